' BYTE, INTEGER and LONG arrays of one, two and three dimensions: filled
' element by element, read back, and laid out with bound 1 varying fastest.
DIM b(10) AS BYTE
DIM w(4, 3) AS INTEGER
DIM l(3, 4, 5) AS LONG
i& = 0
DO WHILE i& < 10
  b(i&) = 250 - i&
  i& = i& + 1
LOOP
s& = 0
i& = 0
DO WHILE i& < 10
  s& = s& + b(i&)
  i& = i& + 1
LOOP
PRINT STR$(b(0)) + STR$(b(9)) + STR$(s&)
i& = 0
DO WHILE i& < 4
  j& = 0
  DO WHILE j& < 3
    w(i&, j&) = i& * 10 + j& - 100
    j& = j& + 1
  LOOP
  i& = i& + 1
LOOP
PRINT STR$(w(0, 0)) + STR$(w(3, 2)) + STR$(w(1, 2)) + STR$(w(2, 1))
PRINT STR$(VARPTR(w(1, 0)) - VARPTR(w(0, 0))) + STR$(VARPTR(w(0, 1)) - VARPTR(w(0, 0)))
i& = 0
DO WHILE i& < 3
  j& = 0
  DO WHILE j& < 4
    k& = 0
    DO WHILE k& < 5
      l(i&, j&, k&) = i& + 10 * j& + 100 * k&
      k& = k& + 1
    LOOP
    j& = j& + 1
  LOOP
  i& = i& + 1
LOOP
s& = 0
i& = 0
DO WHILE i& < 3
  j& = 0
  DO WHILE j& < 4
    k& = 0
    DO WHILE k& < 5
      s& = s& + l(i&, j&, k&)
      k& = k& + 1
    LOOP
    j& = j& + 1
  LOOP
  i& = i& + 1
LOOP
PRINT STR$(s&) + STR$(l(2, 3, 4)) + STR$(l(1, 0, 2))
PRINT STR$(VARPTR(l(1, 0, 0)) - VARPTR(l(0, 0, 0))) + STR$(VARPTR(l(0, 1, 0)) - VARPTR(l(0, 0, 0))) + STR$(VARPTR(l(0, 0, 1)) - VARPTR(l(0, 0, 0)))
' A subscript that itself reads an element of a two-dimensional array.
PRINT STR$(w(b(9) - 240, b(9) - 239)) + STR$(l(w(1, 0) + 92, w(0, 1) + 102, 4))

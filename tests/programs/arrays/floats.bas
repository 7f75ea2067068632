' SINGLE, DOUBLE and EXTENDED arrays of one, two and three dimensions, and
' REDIM of a SINGLE array.
DIM s(5) AS SINGLE
DIM d(3, 4) AS DOUBLE
DIM e(2, 3, 2) AS EXTENDED
i& = 0
DO WHILE i& < 5
  s(i&) = i& * 1.5
  i& = i& + 1
LOOP
PRINT STR$(s(0)) + STR$(s(1)) + STR$(s(4)) + STR$(s(2) + s(3))
i& = 0
DO WHILE i& < 3
  j& = 0
  DO WHILE j& < 4
    d(i&, j&) = i& + j& * 0.25
    j& = j& + 1
  LOOP
  i& = i& + 1
LOOP
PRINT STR$(d(2, 3)) + STR$(d(1, 2)) + STR$(d(0, 1)) + STR$(VARPTR(d(0, 1)) - VARPTR(d(0, 0)))
e(1, 2, 1) = 0 - 2.5
e(0, 0, 0) = 1.25
e(1, 0, 1) = e(1, 2, 1) * e(0, 0, 0)
PRINT STR$(e(1, 2, 1)) + STR$(e(1, 0, 1)) + STR$(e(0, 1, 0)) + STR$(VARPTR(e(0, 0, 1)) - VARPTR(e(0, 0, 0)))
REDIM s(100)
s(99) = 0.5
PRINT STR$(s(4)) + STR$(s(99)) + STR$(s(50))

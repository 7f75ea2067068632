' Arrays local to procedures: allocated each call when DIM is reached, with
' multipliers in the frame; records local to a procedure; a shared global
' array used and resized inside a procedure; recursion keeps each call's array.
DECLARE SUB Fill(n&)
DECLARE FUNCTION Grid&(r&, c&)
DECLARE FUNCTION Depth&(n&)
DECLARE SUB Grow()
TYPE pair
  a AS INTEGER
  b AS LONG
END TYPE
DIM SHARED big(4) AS LONG
Fill 3
Fill 5
PRINT STR$(Grid&(2, 3)) + STR$(Grid&(3, 1))
PRINT STR$(Depth&(4))
Grow
PRINT STR$(big(0)) + STR$(big(3)) + STR$(big(99))
END

SUB Fill(n&)
  DIM v(n&) AS LONG
  DIM p AS pair
  i& = 0
  DO WHILE i& < n&
    v(i&) = i& * 100
    i& = i& + 1
  LOOP
  p.a = 7
  p.b = v(n& - 1) + p.a
  PRINT STR$(v(0)) + STR$(v(n& - 1)) + STR$(p.b)
END SUB

FUNCTION Grid&(r&, c&)
  DIM g(r&, c& + 1) AS INTEGER
  i& = 0
  DO WHILE i& < r&
    j& = 0
    DO WHILE j& < c&
      g(i&, j&) = i& * 10 + j&
      j& = j& + 1
    LOOP
    i& = i& + 1
  LOOP
  Grid& = g(r& - 1, c& - 1) * 1000 + VARPTR(g(0, 1)) - VARPTR(g(0, 0))
END FUNCTION

FUNCTION Depth&(n&)
  DIM mark(2) AS LONG
  mark(1) = n&
  IF n& > 0 THEN
    d& = Depth&(n& - 1)
  ELSE
    d& = 0
  END IF
  Depth& = d& + mark(1)
END FUNCTION

SUB Grow()
  big(3) = 33
  REDIM big(100)
  big(0) = 5
  big(99) = 99
END SUB

' Arrays passed to procedures (the caller's elements are changed), local
' arrays of recursive calls kept apart, and released at every return.
DECLARE SUB Fill(a(), n&, start&)
DECLARE FUNCTION Total&(a() AS LONG, n&)
DECLARE FUNCTION Depth&(n&)
DECLARE SUB Scale(w() AS INTEGER, n&, f%)
DIM v(10) AS LONG
DIM w(4) AS INTEGER
Fill v(), 10, 5
PRINT STR$(v(0)) + STR$(v(9)) + STR$(Total&(v(), 10))
w(0) = 1
w(1) = 2
w(2) = 3
w(3) = 4
Scale w(), 4, 3
PRINT STR$(w(0)) + STR$(w(1)) + STR$(w(2)) + STR$(w(3))
PRINT STR$(Depth&(4))
i& = 0
s& = 0
DO WHILE i& < 3000
  s& = s& + Depth&(3)
  i& = i& + 1
LOOP
PRINT STR$(s&)
END

SUB Fill(a(), n&, start&)
  i& = 0
  DO WHILE i& < n&
    a(i&) = start& + i&
    i& = i& + 1
  LOOP
END SUB

FUNCTION Total&(a() AS LONG, n&)
  DIM copy(10) AS LONG
  i& = 0
  DO WHILE i& < n&
    copy(i&) = a(i&)
    Total& = Total& + copy(i&)
    i& = i& + 1
  LOOP
END FUNCTION

SUB Scale(w() AS INTEGER, n&, f%)
  i& = 0
  DO WHILE i& < n&
    w(i&) = w(i&) * f%
    i& = i& + 1
  LOOP
END SUB

FUNCTION Depth&(n&)
  DIM t(3) AS LONG
  t(0) = n&
  IF n& > 0 THEN
    t(1) = Depth&(n& - 1)
  END IF
  Depth& = t(0) + t(1)
END FUNCTION

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Array parameters take the dimensions of the array each call passes: numeric,
' record and string arrays of one to three dimensions, global, local and
' shared arrays, arrays passed on to another procedure and through
' recursion; a record and a record array are told apart by their "()".
TYPE Cell
  v AS LONG
  w AS INTEGER
END TYPE
DECLARE SUB Fill(g() AS LONG, label&)
DECLARE FUNCTION Total&(g() AS LONG)
DECLARE FUNCTION Ends&(g() AS LONG, last&)
DECLARE FUNCTION Cube&(k() AS INTEGER, x&, y&, z&)
DECLARE SUB PassOn(g() AS LONG, label&)
DECLARE SUB SetCells(c() AS Cell, one AS Cell)
DECLARE SUB Names(t$(), s$)
DECLARE FUNCTION Depth&(g() AS LONG, n&)
DECLARE SUB Local
DIM SHARED grid(3, 2) AS LONG
DIM line1(4) AS LONG
Fill grid(), 10
line1(0) = 1
line1(3) = 50
PRINT STR$(grid(2, 1)) + STR$(Total&(grid())) + STR$(Ends&(line1(), 3)) + STR$(Ends&(grid(), 2))
PassOn grid(), 20
PRINT STR$(grid(0, 0)) + STR$(grid(2, 1))
DIM k(2, 3, 4) AS INTEGER
k(1, 2, 3) = 123
PRINT STR$(Cube&(k(), 1, 2, 3))
DIM cells(2, 2) AS Cell
DIM solo AS Cell
SetCells cells(), solo
PRINT STR$(cells(1, 1).v) + STR$(cells(0, 1).w) + STR$(solo.v)
DIM words(2, 3) AS VLSTRING * 132
Names words(), "ab"
PRINT words(1, 2) + "|" + words(0, 0)
PRINT STR$(Depth&(grid(), 3))
Local
END

' Element (i, j) gets label + 10 * i + j, through two subscripts or one.
SUB Fill(g() AS LONG, label&)
  IF Total&(g()) < 0 THEN EXIT SUB
  g(0) = label&
  g(2, 1) = label& + 21
END SUB

FUNCTION Total&(g() AS LONG)
  Total& = g(0) + g(2, 1)
END FUNCTION

' One subscript counts through the elements, whatever the shape.
FUNCTION Ends&(g() AS LONG, last&)
  Ends& = g(0) + g(last&)
END FUNCTION

FUNCTION Cube&(k() AS INTEGER, x&, y&, z&)
  Cube& = k(x&, y&, z&) + k(0, 0, 0)
END FUNCTION

SUB PassOn(g() AS LONG, label&)
  Fill g(), label&
END SUB

SUB SetCells(c() AS Cell, one AS Cell)
  c(1, 1).v = 11
  c(0, 1).w = 7
  one.v = 5
END SUB

SUB Names(t$(), s$)
  t$(1, 2) = s$ + "c"
  t$(0, 0) = "zero"
END SUB

FUNCTION Depth&(g() AS LONG, n&)
  IF n& = 0 THEN
    Depth& = g(2, 1)
  ELSE
    Depth& = Depth&(g(), n& - 1) + 1
  END IF
END FUNCTION

' A procedure's own arrays, and a shared one, passed from inside it.
SUB Local
  DIM mine(4, 3) AS LONG
  DIM flat(6) AS LONG
  mine(2, 1) = 4
  Fill mine(), 30
  flat(5) = 40
  Fill grid(), 60
  PRINT STR$(mine(2, 1)) + STR$(mine(0, 0)) + STR$(Ends&(flat(), 5)) + STR$(Total&(mine())) + STR$(grid(2, 1))
  DIM own(3, 4) AS VLSTRING * 132
  Names own(), "xy"
  PRINT own(1, 2) + "|" + own(0, 0)
END SUB

' Records passed to procedures by reference, local records, and methods of
' a TYPE (its fields are the method's parameters).
TYPE point
  x AS INTEGER
  y AS INTEGER
END TYPE
DECLARE SUB Move(p AS point, dx%)
DECLARE FUNCTION SumXY%(q AS point)
DECLARE SUB point::Shift(d%)
DECLARE FUNCTION point::Sum%()
DIM other AS point
DIM a AS point
other.x = 100
a.x = 1
a.y = 10
Move a, 5
PRINT STR$(a.x) + STR$(SumXY%(a)) + STR$(other.x)
a->Shift 4
PRINT STR$(a.x) + STR$(a.y) + STR$(a->Sum%())
END

SUB Move(p AS point, dx%)
  DIM t AS point
  t.x = dx%
  p.x = p.x + t.x
END SUB

FUNCTION SumXY%(q AS point)
  SumXY% = q.x + q.y
END FUNCTION

SUB point::Shift(d%)
  x = x + d%
  y = y + d%
END SUB

FUNCTION point::Sum%()
  point<-Sum% = x + y
END FUNCTION

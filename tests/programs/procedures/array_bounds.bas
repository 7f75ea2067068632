' QFORGE: -checkbounds true
' EXIT: 12
' With subscript checks, each subscript on an array parameter is checked
' against the bounds of the array the call passed.
DECLARE SUB Put2(g() AS LONG, x&, y&)
DIM grid(3, 2) AS LONG
Put2 grid(), 2, 1
PRINT STR$(grid(2, 1))
Put2 grid(), 1, 2
PRINT "not reached"
END

SUB Put2(g() AS LONG, x&, y&)
  g(x&, y&) = 5
END SUB

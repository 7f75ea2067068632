' Arrays and TYPE records are passed by reference: the procedure changes
' the caller's, and indexes an array with the caller's dimensions.
TYPE Pair
  a AS LONG
  b AS LONG
END TYPE
DECLARE SUB Change(p AS Pair)
DECLARE SUB Double(v() AS LONG, n&)
DECLARE SUB Mark(g() AS LONG)
DECLARE SUB Name(w$())
DIM q AS Pair
q.a = 1
q.b = 2
Change q
DIM v(3) AS LONG
v(0) = 1
v(2) = 3
Double v(), 3
DIM grid(3, 2) AS LONG
Mark grid()
DIM names$(3)
Name names$()
PRINT STR$(q.a) + STR$(q.b) + STR$(v(0)) + STR$(v(2)) + STR$(grid(1, 1)) + " " + names$(2)
END

SUB Change(p AS Pair)
  p.a = p.a * 10
END SUB

SUB Double(v() AS LONG, n&)
  FOR i = 0 TO n& - 1
    v(i) = v(i) * 2
  NEXT
END SUB

SUB Mark(g() AS LONG)
  g(1, 1) = 9
END SUB

SUB Name(w$())
  w$(2) = "two"
END SUB

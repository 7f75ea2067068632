' ALSO QFORGE: -stringformat fixedlenght
' A procedure's $ arrays belong to each call, in every string format: the
' caller's array keeps its strings while a deeper call grows its own, and a
' call that ends gives its strings' room back.
DECLARE SUB Nest(n&)
DECLARE FUNCTION Count&(n&)
g$ = "global"
Nest 3
PRINT g$
FOR k& = 1 TO 300
  t& = t& + Count&(k&)
NEXT
PRINT STR$(t&)
END

SUB Nest(n&)
  DIM w$(3)
  s$ = "s" + STR$(n&)
  w$(0) = "level" + STR$(n&)
  w$(2) = STRING$(n& * 40, 65 + n&)
  IF n& > 0 THEN Nest n& - 1
  REDIM w$(5)
  w$(4) = MID$(w$(2), 0, 3)
  PRINT w$(0) + " " + s$ + STR$(LEN(w$(2))) + " " + w$(4)
END SUB

FUNCTION Count&(n&)
  DIM v$(2)
  v$(1) = STRING$(100, 66)
  Count& = LEN(v$(1)) + n&
END FUNCTION

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' A call that passes BYREF strings and arrays together: each array argument's
' descriptor is found past the strings pushed before it, in recursion too.
DECLARE SUB Fill(BYREF s$, a() AS LONG, t$, b() AS DOUBLE, BYREF u$)
DECLARE SUB Walk(BYREF acc$, a() AS LONG, n&)
DIM a(4) AS LONG, b(3) AS DOUBLE
s$ = "x"
u$ = "u"
Fill s$, a(), "yz", b(), u$
PRINT s$ + "|" + u$ + "|" + STR$(a(3)) + "|" + STR$(b(2))
r$ = ""
Walk r$, a(), 3
PRINT r$
END

SUB Fill(BYREF s$, a() AS LONG, t$, b() AS DOUBLE, BYREF u$)
  s$ = s$ + t$
  u$ = t$ + u$
  FOR i& = 0 TO 3
    a(i&) = i& * 10 + LEN(s$)
  NEXT
  b(2) = 2.5
END SUB

SUB Walk(BYREF acc$, a() AS LONG, n&)
  IF n& < 0 THEN EXIT SUB
  acc$ = acc$ + STR$(a(n&)) + ";"
  Walk acc$, a(), n& - 1
END SUB

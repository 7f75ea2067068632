' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' A FUNCTION with a string parameter called 20,000 times: every call
' allocates and frees the parameter, string temporaries and a local array
' that REDIM grows (it moves to a new block). The test machine once ran out
' of addresses here; the program must end normally.
DECLARE FUNCTION Work$(s$, n&)
total& = 0
i& = 0
DO WHILE i& < 20000
  r$ = Work$("abc" + STR$(i&), i&)
  total& = total& + LEN(r$)
  i& = i& + 1
LOOP
PRINT r$
PRINT STR$(total&)
END

FUNCTION Work$(s$, n&)
  DIM a(4) AS LONG
  a(3) = n&
  REDIM a(200)
  a(199) = a(3) + 1
  Work$ = s$ + "/" + STR$(a(199))
END FUNCTION

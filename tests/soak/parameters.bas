' QFORGE: -stringsize 16
' String parameters and results: each round passes a string to a
' FUNCTION that returns a string (short strings keep the rounds cheap: the
' procedure's string area is allocated and cleared on every call).
DECLARE FUNCTION Same$(s$)
rounds& = 100000
i& = 0
DO WHILE i& < rounds&
  r$ = Same$("ab")
  i& = i& + 1
LOOP
PRINT r$
END

FUNCTION Same$(s$)
  Same$ = s$
END FUNCTION

' QFORGE: -checkbounds true
' EXIT: 13
' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' A recursion that holds string temporaries at every level stops with
' run-time error 13 once it passes the stack, not when the temporaries run out.
DECLARE FUNCTION Down&(n&)
PRINT "start"
PRINT STR$(Down&(1))
END
FUNCTION Down&(n&)
  Down& = LEN("ab" + STR$(Down&(n& + 1)))
END FUNCTION

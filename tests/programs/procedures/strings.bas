' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' STRING FUNCTIONs and string parameters by value and by reference.
DECLARE FUNCTION Greet$(n$)
DECLARE SUB Append(BYREF s$, t$)
DECLARE FUNCTION Twice$(s AS STRING)
DECLARE SUB Show(label$, v&)
PRINT Greet$("World")
s$ = "ab"
Append s$, "cd"
Append s$, Twice$("e")
PRINT s$
PRINT Twice$(Greet$("x")) + "."
Show "n =", 5
END

FUNCTION Greet$(n$)
  Greet$ = "Hello, " + n$ + "!"
END FUNCTION

SUB Append(BYREF s$, t$)
  s$ = s$ + t$
  t$ = "changed"
END SUB

FUNCTION Twice$(s AS STRING)
  Twice$ = s + s
END FUNCTION

SUB Show(label$, v&)
  PRINT label$ + STR$(v&)
END SUB

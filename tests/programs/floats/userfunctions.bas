' FUNCTIONs of floating type: called as first and as second operands,
' inside parenthesised operands, and recursively while a caller's
' parenthesised operand waits for the call.
DECLARE FUNCTION Half#(v#)
DECLARE FUNCTION Area!(r!)
DECLARE FUNCTION Third@(v@)
DECLARE FUNCTION Nest#(n&)
PRINT STR$(Half#(5)) + STR$(Area!(2) / 4) + STR$(1 + Half#(3)) + STR$(Third@(1.5))
PRINT STR$(10 - Half#(4) * 3) + STR$(2 * (1 + Half#(4 + 2)))
PRINT STR$(Nest#(3))
END

FUNCTION Half#(v#)
  Half# = v# / 2.0
END FUNCTION

FUNCTION Area!(r!)
  Area! = r! * r! * 3.0
END FUNCTION

FUNCTION Third@(v@)
  Third@ = v@ / 3.0
END FUNCTION

' Each level parks its running value while the next level parks its own.
FUNCTION Nest#(n&)
  IF n& <= 0 THEN
    Nest# = 1.0
  ELSE
    Nest# = n& * (0.5 + Nest#(n& - 1))
  END IF
END FUNCTION

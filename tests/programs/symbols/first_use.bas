' A variable is created on its first use wherever a variable may stand, and
' starts at 0 (a string: empty).
' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
DECLARE SUB SetIt(BYREF v&)
DECLARE SUB Local
INC k
DEC d#
PRINT STR$(k) + STR$(d#)
SetIt q&
PRINT STR$(q&)
PRINT "[" + s$ + "]" + STR$(LEN(t$))
OPEN "FIRST.BIN" FOR BINARY AS #1
PUT #1, 0, w%
PUT #1, , e$
GET #1, 0, m%
PRINT STR$(m%) + STR$(LOF(1))
CLOSE #1
p = VARPTR(z)
Local
END

SUB SetIt(BYREF v&)
  v& = 7
END SUB

SUB Local
  INC n%
  INC n%
  SetIt r&
  PRINT STR$(n%) + STR$(r&) + "[" + u$ + "]"
END SUB

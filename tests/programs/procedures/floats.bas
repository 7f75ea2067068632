' FUNCTIONs of every numeric type, and floating parameters by value and by
' reference: all their bytes reach the procedure.
DECLARE FUNCTION Half!(v!)
DECLARE FUNCTION Area#(r AS DOUBLE, BYREF n%)
DECLARE FUNCTION Big@(x@)
DECLARE FUNCTION Low%(a%, b%)
DECLARE SUB Bump(BYREF d#)
calls% = 0
PRINT STR$(Half!(5))
PRINT STR$(Area#(2.5, calls%) + 1) + STR$(calls%)
PRINT STR$(Big@(1.25) * 2)
PRINT STR$(Low%(-7, 3))
d# = 0.125
Bump d#
PRINT STR$(d#)
END

FUNCTION Half!(v!)
  Half! = v! / 2
END FUNCTION

FUNCTION Area#(r AS DOUBLE, BYREF n%)
  n% = n% + 1
  Area# = r * r * 4
END FUNCTION

FUNCTION Big@(x@)
  Big@ = x@ * 1000000
END FUNCTION

FUNCTION Low%(a%, b%)
  IF a% < b% THEN
    Low% = a%
  ELSE
    Low% = b%
  END IF
END FUNCTION

SUB Bump(BYREF d#)
  d# = d# * 8 + 0.5
END SUB

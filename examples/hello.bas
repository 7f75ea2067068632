' A first program: text, loops, an array, a floating value, a recursive
' FUNCTION, SELECT CASE and a subroutine.
DECLARE FUNCTION Fact&(n&)
CLS
PRINT "Hello from Quillforge!"
total = 0
FOR i = 1 TO 10
  total = total + i
NEXT
PRINT "The sum of 1 to 10 is" + STR$(total)
DIM squares(6) AS LONG   ' elements 0 to 5
FOR i = 1 TO 5
  squares(i) = i * i
NEXT
PRINT "Squares:" + STR$(squares(1)) + STR$(squares(3)) + STR$(squares(5))
PRINT "10! =" + STR$(Fact&(10))
r# = 1.0 / 8
PRINT "One eighth is" + STR$(r#)
SELECT CASE total
  CASE IS > 50
    PRINT "A big sum."
  CASE ELSE
    PRINT "A small sum."
END SELECT
GOSUB Done
END

Done:
  PRINT "Bye."
RETURN

FUNCTION Fact&(n&)
  IF n& <= 1 THEN
    Fact& = 1
  ELSE
    Fact& = n& * Fact&(n& - 1)
  END IF
END FUNCTION

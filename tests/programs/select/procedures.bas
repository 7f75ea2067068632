' SELECT CASE in procedures: a parameter as the selector, and a FUNCTION
' with its own block called from an item of another block's compare chain.
DECLARE FUNCTION Kind&(v&)
DECLARE SUB Show(v&)
DIM SHARED limit AS LONG
limit = 8
Show 1
Show 5
Show 9
SELECT CASE 7
CASE Kind&(3), 7
  PRINT "seven"
CASE ELSE
  PRINT "wrong: the compare value was lost"
END SELECT
PRINT STR$(Kind&(3)) + STR$(Kind&(4))
END

FUNCTION Kind&(v&)
  SELECT CASE v&
  CASE 3
    Kind& = 30
  CASE ELSE
    Kind& = 0
  END SELECT
END FUNCTION

SUB Show(v&)
  SELECT CASE v&
  CASE 1 TO 4
    PRINT "low" + STR$(v&)
  CASE IS > limit
    PRINT "high" + STR$(v&)
  CASE ELSE
    PRINT "middle" + STR$(v&)
  END SELECT
END SUB

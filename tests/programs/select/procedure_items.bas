' CASE items that use the variables and parameters of their SUB or
' FUNCTION: integer, floating and string items, ranges, IS comparisons,
' a nested block, a recursive FUNCTION, and a name first seen in an item
' (a new local, 0).
DECLARE SUB Grade(score&, pass&)
DECLARE FUNCTION Depth&(n&)
DECLARE SUB Words(w$)
DECLARE SUB Near(x#)
Grade 75, 60
Grade 40, 60
Grade 95, 60
PRINT STR$(Depth&(3))
Words "pear"
Words "fig"
Near 2.5
Near 9
END

SUB Grade(score&, pass&)
  top& = pass& + 30
  SELECT CASE score&
  CASE IS >= top&
    PRINT "top" + STR$(score&)
  CASE pass& TO top& - 1
    SELECT CASE score& - pass&
    CASE 0 TO pass& \ 4
      PRINT "close pass" + STR$(score&)
    CASE ELSE
      PRINT "pass" + STR$(score&)
    END SELECT
  CASE unseen&
    PRINT "wrong: unseen& is 0"
  CASE ELSE
    PRINT "fail" + STR$(score&)
  END SELECT
END SUB

FUNCTION Depth&(n&)
  SELECT CASE n&
  CASE n& - n&
    Depth& = 0
  CASE ELSE
    Depth& = 10 + Depth&(n& - 1)
  END SELECT
END FUNCTION

SUB Words(w$)
  short$ = "fig"
  SELECT CASE w$
  CASE short$, short$ + "s"
    PRINT "short " + w$
  CASE IS > short$
    PRINT "after " + short$ + ": " + w$
  END SELECT
END SUB

SUB Near(x#)
  centre# = 2.4
  SELECT CASE x#
  CASE centre# - 0.5 TO centre# + 0.5
    PRINT "near"
  CASE IS > centre# * 2
    PRINT "far"
  END SELECT
END SUB

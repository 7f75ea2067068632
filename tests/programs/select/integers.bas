' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Integer selectors: lists, IS comparisons, CASE ELSE, no match, empty
' blocks, ranges.
i& = 0
DO WHILE i& < 9
  SELECT CASE i&
  CASE 0
    PRINT "zero"
  CASE 1, 2, 3
    PRINT "small" + STR$(i&)
  CASE IS >= 7, 4
    PRINT "big or four" + STR$(i&)
  CASE IS < 6
    PRINT "five" + STR$(i&)
  CASE ELSE ' the rest
    PRINT "else" + STR$(i&)
  END SELECT
  i& = i& + 1
LOOP
k& = 5
SELECT CASE k&
CASE IS < 5
  PRINT "wrong <"
CASE IS <= 4
  PRINT "wrong <="
CASE IS > 5
  PRINT "wrong >"
CASE IS >= 6
  PRINT "wrong >="
CASE IS <> 5
  PRINT "wrong <>"
CASE IS =< 5
  PRINT "=< matches"
END SELECT
SELECT CASE k& + 1
CASE IS => 6: PRINT "=> matches"
CASE ELSE: PRINT "wrong =>"
END SELECT
SELECT CASE 0 - 3
CASE IS > 0
  PRINT "wrong: signed compare"
CASE IS = -3
  PRINT "negative"
END SELECT
SELECT CASE k&
  PRINT "no clause matched"
CASE 1
  PRINT "wrong 1"
CASE 2: PRINT "wrong 2"
END SELECT
SELECT CASE k&
END SELECT
s$ = ""
i& = -2
DO WHILE i& < 12
  SELECT CASE i&
  CASE -1 TO 2, 10
    s$ = s$ + "a"
  CASE 5 - 1 TO 3 * 2
    s$ = s$ + "b"
  CASE 9 to 7
    s$ = s$ + "!"
  CASE ELSE
    s$ = s$ + "."
  END SELECT
  i& = i& + 1
LOOP
PRINT s$
PRINT "done"

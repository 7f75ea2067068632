' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' String selectors: equality over lists, IS ordering, ranges, CASE ELSE, no match,
' and a block that selects a clause thousands of times (its temporary comes
' back each time).
f$ = "pear"
SELECT CASE f$
CASE "apple", "pear"
  PRINT "fruit " + f$
CASE ELSE
  PRINT "wrong"
END SELECT
f$ = "Pear"
SELECT CASE f$ + "s"
CASE "pears"
  PRINT "wrong: case matters"
CASE IS < "Q", "x"
  PRINT "before Q: " + f$ + "s"
END SELECT
f$ = "zebra"
SELECT CASE f$
CASE IS <= "m"
  PRINT "wrong <="
CASE IS > "zebr"
  PRINT "longer is greater"
END SELECT
SELECT CASE f$
CASE IS <> "zebra"
  PRINT "wrong <>"
CASE IS >= "zz"
  PRINT "wrong >="
CASE ""
  PRINT "wrong empty"
END SELECT
PRINT "no match for " + f$
f$ = "cat"
SELECT CASE f$
CASE "a" TO "b", "x"
  PRINT "wrong range"
CASE "b" TO "d"
  PRINT "range " + f$
END SELECT
f$ = "zebra"
n& = 0
i& = 0
DO WHILE i& < 5000
  SELECT CASE f$
  CASE "zebra"
    n& = n& + 1
  END SELECT
  SELECT CASE "a"
  CASE "b"
  END SELECT
  i& = i& + 1
LOOP
PRINT "matched" + STR$(n&) + " times, then " + LCASE$("OK")

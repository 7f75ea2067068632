' ALSO QFORGE: -fpuworkmethod extended
' Floating selectors: equality, every IS comparison, ranges, nested floating
' blocks in a loop, and an integer selector meeting floating values.
x# = 2.5
SELECT CASE x#
CASE 1, 2
  PRINT "wrong"
CASE 2.5
  PRINT "two and a half"
END SELECT
SELECT CASE x# * 2
CASE IS < 4.9: PRINT "wrong <"
CASE IS > 5.1: PRINT "wrong >"
CASE IS <= 4.99: PRINT "wrong <="
CASE IS >= 5.01: PRINT "wrong >="
CASE IS <> 5: PRINT "wrong <>"
CASE IS >= 5: PRINT "five by >="
END SELECT
SELECT CASE x# - 3
CASE IS > 0: PRINT "wrong >"
CASE -0.75 TO -0.25: PRINT "range"
END SELECT
SELECT CASE x# / 10
CASE IS < 0.25: PRINT "wrong <"
CASE IS > 0.25: PRINT "wrong >"
CASE ELSE: PRINT "a quarter"
END SELECT
i& = 2
SELECT CASE i&
CASE 2.5, 1.9
  PRINT "wrong: 2 is no 2.5"
CASE IS < 2.5
  PRINT "2 below 2.5"
END SELECT
n& = 0
y! = 0
DO WHILE y! < 3
  SELECT CASE y!
  CASE 0.5 TO 1.5
    SELECT CASE y! * 2
    CASE 2
      n& = n& + 100
    CASE ELSE
      n& = n& + 10
    END SELECT
  CASE ELSE
    n& = n& + 1
  END SELECT
  y! = y! + 0.5
LOOP
PRINT STR$(n&)

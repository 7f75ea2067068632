' Nested SELECT CASE blocks inside a DO loop: inner blocks of each kind,
' EXIT DO and RETURN from inside a nested block, many rounds through the
' blocks (the stack must stay balanced), and the outer block going on after
' an inner one.
i& = 0
DO
  i& = i& + 1
  SELECT CASE i& MOD 3
  CASE 0
    SELECT CASE i&
    CASE 3
      PRINT "three"
    CASE IS > 100000
      SELECT CASE "x"
      CASE "x"
        EXIT DO
      END SELECT
    END SELECT
  CASE 1
    SELECT CASE i&
    CASE 1, 4
      PRINT "one or four:" + STR$(i&)
    END SELECT
    IF i& = 7 THEN
      GOSUB report
    END IF
  CASE ELSE
    SELECT CASE i& \ 2
    CASE 1
      PRINT "two"
    END SELECT
  END SELECT
LOOP
PRINT "left at" + STR$(i&)
SELECT CASE 1
CASE 1
  SELECT CASE 2
  CASE 2
    PRINT "inner"
  END SELECT
  PRINT "outer goes on"
CASE 2
  PRINT "wrong"
END SELECT
END

report:
SELECT CASE i&
CASE 7
  SELECT CASE i& + 1
  CASE 8
    PRINT "report at seven"
    RETURN
  END SELECT
END SELECT
PRINT "wrong: fell through"
RETURN

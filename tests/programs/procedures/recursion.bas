' Recursive FUNCTIONs and SUBs: every call keeps its own parameters and locals.
DECLARE FUNCTION Fact&(n&)
DECLARE FUNCTION Fib&(n&)
DECLARE FUNCTION Ack&(m&, n&)
DECLARE SUB Hanoi(n&, a&, b&, c&)
DECLARE FUNCTION SumDown%(n%)
DIM SHARED moves AS LONG
PRINT STR$(Fact&(10))
PRINT STR$(Fib&(15))
PRINT STR$(Ack&(2, 3))
moves = 0
Hanoi 6, 1, 3, 2
PRINT STR$(moves)
PRINT STR$(SumDown%(100))
PRINT STR$(Fact&(5) + Fib&(10) * 2)
END

FUNCTION Fact&(n&)
  IF n& <= 1 THEN
    Fact& = 1
  ELSE
    Fact& = n& * Fact&(n& - 1)
  END IF
END FUNCTION

FUNCTION Fib&(n&)
  a& = 0
  b& = 0
  IF n& < 2 THEN
    Fib& = n&
  ELSE
    a& = Fib&(n& - 1)
    b& = Fib&(n& - 2)
    Fib& = a& + b&
  END IF
END FUNCTION

FUNCTION Ack&(m&, n&)
  IF m& = 0 THEN
    Ack& = n& + 1
  ELSEIF n& = 0 THEN
    Ack& = Ack&(m& - 1, 1)
  ELSE
    Ack& = Ack&(m& - 1, Ack&(m&, n& - 1))
  END IF
END FUNCTION

SUB Hanoi(n&, a&, b&, c&)
  IF n& > 0 THEN
    Hanoi n& - 1, a&, c&, b&
    moves = moves + 1
    Hanoi n& - 1, c&, b&, a&
  END IF
END SUB

FUNCTION SumDown%(n%)
  IF n% = 0 THEN EXIT FUNCTION
  SumDown% = n% + SumDown%(n% - 1)
END FUNCTION

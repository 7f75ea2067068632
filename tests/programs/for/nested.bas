' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Nested loops, NEXT closing two loops, EXIT FOR, GOTO out of a loop, and
' FOR mixed with DO and IF blocks.
total = 0
FOR i = 1 TO 4
  FOR j = 1 TO 3
    total = total + i * j
  NEXT j
NEXT i
PRINT "table:" + STR$(total)
total = 0
FOR i = 1 TO 3
FOR j = i TO 3
total = total + 1
NEXT j, i
PRINT "triangle:" + STR$(total)
FOR i = 1 TO 100
  IF i * i > 50 THEN
    EXIT FOR
  END IF
NEXT
PRINT "exit at" + STR$(i)
s$ = ""
FOR i = 1 TO 3
  FOR j = 1 TO 10
    IF j > i THEN EXIT FOR
    s$ = s$ + STR$(j)
  NEXT
  s$ = s$ + ";"
NEXT
PRINT s$
FOR i = 1 TO 10
  IF i = 4 THEN GOTO done
NEXT
done:
PRINT "goto at" + STR$(i)
n = 0
DO
  FOR i = 1 TO 3
    n = n + 1
  NEXT
  IF n >= 9 THEN EXIT DO
LOOP
PRINT "do around for:" + STR$(n)
n = 0
FOR i = 1 TO 3
  DO WHILE n < i * 2
    n = n + 1
  LOOP
NEXT
PRINT "do inside for:" + STR$(n)
DIM t(4, 3) AS LONG
FOR i = 0 TO 3
  FOR j = 0 TO 2
    t(i, j) = i * 10 + j
  NEXT
NEXT
total = 0
FOR j = 2 TO 0 STEP -1
  FOR i = 3 TO 0 STEP -1
    total = total + t(i, j)
  NEXT
NEXT
PRINT "array table:" + STR$(total)
n = 0
FOR i = t(0, 1) TO t(1, 2) STEP t(0, 2)
  n = n + 1
NEXT
PRINT "bounds from elements:" + STR$(n) + STR$(i)

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Counting up and down, with literal and computed steps, and loops that
' run no pass at all. The variable is one step past the end afterwards.
s$ = ""
FOR i = 1 TO 5
  s$ = s$ + STR$(i)
NEXT i
PRINT s$ + " after" + STR$(i)
s$ = ""
FOR i = 5 TO 1 STEP -1
  s$ = s$ + STR$(i)
NEXT
PRINT s$ + " after" + STR$(i)
s$ = ""
FOR i = 1 TO 9 STEP 3
  s$ = s$ + STR$(i)
NEXT
PRINT s$ + " after" + STR$(i)
s$ = ""
FOR i = 10 TO 0 STEP -4
  s$ = s$ + STR$(i)
NEXT
PRINT s$ + " after" + STR$(i)
n = 0
FOR i = 5 TO 1
  n = n + 1
NEXT
PRINT "5 TO 1:" + STR$(n) + STR$(i)
n = 0
FOR i = 0 TO 1 STEP -1
  n = n + 1
NEXT
PRINT "0 TO 1 STEP -1:" + STR$(n) + STR$(i)
n = 0
FOR i = 3 TO 3
  n = n + 1
NEXT
PRINT "3 TO 3:" + STR$(n) + STR$(i)
k = 2
s$ = ""
FOR i = 1 TO 6 STEP k
  s$ = s$ + STR$(i)
NEXT
PRINT "STEP k:" + s$
e = 3
n = 0
FOR i = 1 TO e
  e = 10
  n = n + 1
NEXT
PRINT "end read once:" + STR$(n)
s$ = ""
FOR i = -3 TO 3 STEP 2
  s$ = s$ + STR$(i)
NEXT
PRINT s$

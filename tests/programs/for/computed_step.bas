' FOR with a STEP held in a variable or computed: the loop counts the way
' the step's sign points when the loop starts.
DECLARE SUB Down(n&)
st = -4
s$ = ""
FOR i = 20 TO 3 STEP st
  s$ = s$ + STR$(i)
NEXT
PRINT s$
up = 3
s$ = ""
FOR i = 1 TO 10 STEP up
  s$ = s$ + STR$(i)
NEXT
PRINT s$
' No pass when the start lies beyond the end in the step's direction.
s$ = "none:"
FOR i = 1 TO 5 STEP st
  s$ = s$ + STR$(i)
NEXT
FOR i = 5 TO 1 STEP up
  s$ = s$ + STR$(i)
NEXT
PRINT s$
' INTEGER and BYTE variables stop at the end of their range.
s$ = ""
k% = -2
FOR n% = -32765 TO -40000 STEP k%
  s$ = s$ + STR$(n%)
NEXT
PRINT s$
DIM b AS BYTE
s$ = ""
FOR b = 4 TO 0 STEP 0 - 2
  s$ = s$ + STR$(b)
NEXT
PRINT s$
' Floating loops, the step from an expression.
h# = 0.5
s$ = ""
FOR x# = 2 TO 1 STEP 0 - h#
  s$ = s$ + STR$(x#)
NEXT
FOR x# = 1 TO 2 STEP h#
  s$ = s$ + STR$(x#)
NEXT
PRINT s$
' The literal steps are unchanged, and a recursive SUB keeps its loop.
s$ = ""
FOR i = 3 TO 1 STEP -1
  s$ = s$ + STR$(i)
NEXT
PRINT s$
Down 3
END

SUB Down(n&)
  d& = -1
  FOR j& = n& TO 1 STEP d&
    IF j& = n& THEN PRINT "level" + STR$(n&)
    IF n& > 1 & j& = n& THEN Down n& - 1
  NEXT
  PRINT "done" + STR$(n&)
END SUB

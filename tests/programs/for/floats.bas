' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Floating loops: fractional steps up and down, an end the steps do not hit,
' no pass, computed end and step, and integer variables counted against a
' floating end.
s$ = ""
FOR x! = 0 TO 1 STEP 0.25
  s$ = s$ + STR$(x!)
NEXT x!
PRINT s$ + " after" + STR$(x!)
s$ = ""
FOR d# = 0 TO 1 STEP 0.3
  s$ = s$ + STR$(d#)
NEXT
PRINT s$
s$ = ""
FOR d# = 2 TO 0 STEP -0.5
  s$ = s$ + STR$(d#)
NEXT
PRINT s$
n = 0
FOR x! = 1 TO 0.5
  n = n + 1
NEXT
PRINT "no pass:" + STR$(n) + STR$(x!)
e! = 2.5
k! = 0.5
s$ = ""
FOR x! = 1 TO e! STEP k!
  s$ = s$ + STR$(x!)
NEXT
PRINT s$
s$ = ""
FOR e@ = 1 TO 2 STEP 0.5
  s$ = s$ + STR$(e@)
NEXT
PRINT "extended:" + s$
s$ = ""
FOR i% = 1 TO 2.5
  s$ = s$ + STR$(i%)
NEXT
PRINT "integer:" + s$
DIM b AS BYTE
n = 0
FOR b = 250 TO 300.5
  n = n + 1
NEXT
PRINT "byte:" + STR$(n)
s$ = ""
FOR l& = 3 TO 1 STEP -1.0
  s$ = s$ + STR$(l&)
NEXT
PRINT "long:" + s$
total# = 0
FOR i = 1 TO 4
  FOR x! = 0.5 TO 1 STEP 0.5
    total# = total# + x! * i
  NEXT
NEXT
PRINT "nested:" + STR$(total#)

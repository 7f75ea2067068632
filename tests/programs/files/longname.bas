' EXIT: 7
' A name longer than the system takes is refused whole: no file of a
' shorter name made of it is created.
n$ = ""
FOR i% = 1 TO 300
  n$ = n$ + "A"
NEXT i%
PRINT "opening"
OPEN n$ FOR BINARY AS 1
PRINT "not reached"

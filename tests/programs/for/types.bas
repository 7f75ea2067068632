' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Every integer type as the control variable, up to the ends of its range.
DIM b AS BYTE
DIM w AS INTEGER
DIM l AS LONG
s$ = ""
FOR b = 250 TO 255
  s$ = s$ + STR$(b)
NEXT
PRINT "byte up:" + s$
s$ = ""
FOR b = 3 TO 0 STEP -1
  s$ = s$ + STR$(b)
NEXT
PRINT "byte down:" + s$
n = 0
FOR b = 250 TO 300
  n = n + 1
NEXT
PRINT "byte past 255:" + STR$(n)
n = 0
FOR b = 200 TO 255 STEP 50
  n = n + 1
NEXT
PRINT "byte step 50:" + STR$(n) + STR$(b)
s$ = ""
FOR w = -2 TO 2
  s$ = s$ + STR$(w)
NEXT
PRINT "integer:" + s$
s$ = ""
FOR w = 32765 TO 32767
  s$ = s$ + STR$(w)
NEXT
PRINT "integer top:" + s$
s$ = ""
FOR w = 2 TO -2 STEP -2
  s$ = s$ + STR$(w)
NEXT
PRINT "integer down:" + s$
n = 0
FOR w = -32766 TO -32768 STEP -1
  n = n + 1
NEXT
PRINT "integer bottom:" + STR$(n)
n = 0
FOR l = 2147483645 TO 2147483647
  n = n + 1
NEXT
PRINT "long top:" + STR$(n)
n = 0
FOR l = 0 TO 2147483647 STEP 1000000000
  n = n + 1
NEXT
PRINT "long big step:" + STR$(n)
n = 0
FOR l = -2147483646 TO 0 - 2147483647 - 1 STEP -1
  n = n + 1
NEXT
PRINT "long bottom:" + STR$(n)

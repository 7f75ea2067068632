' ALSO QFORGE: -fpuworkmethod extended
' ALSO OUT: compare.extended.out
' Comparisons of floating values with each other and with integers, in
' both working widths of the FPU (with EXTENDED literals 0.1 + 0.2 rounds to
' the DOUBLE just below 0.3).
a# = 0.1 + 0.2
b! = 0.5
c% = 1
IF a# > 0.3 THEN PRINT "a > .3"
IF a# <= 0.3 THEN PRINT "a <= .3"
IF a# < 0.31 THEN PRINT "a < .31"
IF b! = 0.5 THEN PRINT "b = .5"
IF b! <> c% THEN PRINT "b <> c"
IF c% > b! THEN PRINT "c > b"
IF c% - b! * 2 = 0 THEN PRINT "c - 2b = 0"
IF NOT b! >= 1 THEN PRINT "not b >= 1"
IF b! <= 0.5 & b! >= 0.5 THEN PRINT "both"
IF b! > 1 | a# > 0.2 THEN PRINT "either"
n = 0
x# = 0.0
DO WHILE x# < 1
  x# = x# + 0.125
  n = n + 1
LOOP
PRINT STR$(n) + STR$(x#)

' EXIT: 15
' A procedure indexing its array parameter with another number of subscripts
' than the array passed has stops the program, whatever the options.
DECLARE SUB Show(g() AS LONG)
DIM grid(3, 2) AS LONG
DIM row(5) AS LONG
grid(1, 1) = 7
Show grid()
Show row()
PRINT "not reached"
END

SUB Show(g() AS LONG)
  PRINT STR$(g(1, 1))
END SUB

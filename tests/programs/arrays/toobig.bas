' An array whose size does not fit in memory stops the program with
' "Out of memory" before anything is written.
' EXIT: 2
PRINT "start"
rows& = 100000
DIM huge(rows&, 100000) AS LONG
PRINT "not reached"

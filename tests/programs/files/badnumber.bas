' EXIT: 5
' A file number outside 1 to 31 stops the program with a run-time error.
PRINT "before"
OPEN "X.DAT" FOR BINARY AS 40
PRINT "after"

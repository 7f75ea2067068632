' EXIT: 9
' A negative position is no position: GET there stops the program
' instead of reading from the start.
t$ = "abc"
OPEN "N.DAT" FOR BINARY AS 1
PUT #1, 0, t$
GET #1, 0, t$
PRINT "at 0: " + t$
GET #1, -1, t$
PRINT "not reached"

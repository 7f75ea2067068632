' EXIT: 9
' ACCESS WRITE creates a missing file and lets only PUT through; ACCESS
' READ lets only GET through: a PUT to it is refused as DOS and Windows
' refuse it, and the file stays as it was.
w$ = "xy"
OPEN "W.DAT" FOR BINARY ACCESS WRITE AS 1
PUT #1, 0, w$
CLOSE 1
OPEN "W.DAT" FOR BINARY ACCESS READ WRITE AS 1
r$ = SPACE$(2)
GET #1, 0, r$
PRINT "written: " + r$
CLOSE 1
OPEN "INPUT.TXT" FOR BINARY ACCESS READ AS 2
t$ = SPACE$(4)
GET #2, 0, t$
PRINT "read: " + t$
PUT #2, 0, w$
PRINT "not reached"

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Reads a file that was there before the program ran.
OPEN "INPUT.TXT" FOR BINARY ACCESS READ AS 3
size& = LOF(3)
PRINT "size:" + STR$(size&)
t$ = SPACE$(size&)
GET #3, , t$
PRINT t$
PRINT "eof:" + STR$(EOF(3))
CLOSE 3

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Writes a file with PUT, reads it back with GET, moves with SEEK.
DIM c AS BYTE
f$ = "DATA.BIN"
OPEN f$ FOR BINARY AS #1
PRINT "eof new:" + STR$(EOF(1))
n% = 258
l& = 100000
s$ = "ABCDEF"
PUT #1, , n%
PUT #1, , l&
PUT 1, , s$
PRINT "lof:" + STR$(LOF(1)) + " pos:" + STR$(SEEK(1))
CLOSE #1
OPEN MID$(f$, 0, 4) + ".BIN" FOR BINARY AS 2
PRINT "eof start:" + STR$(EOF(2))
m% = 0
k& = 0
GET #2, , m%
GET #2, , k&
PRINT STR$(m%) + STR$(k&)
t$ = SPACE$(3)
GET #2, 8, t$
PRINT t$ + " pos:" + STR$(SEEK(2))
SEEK #2, 0
GET #2, , c
PRINT "byte:" + STR$(c) + " pos:" + STR$(SEEK(2))
SEEK 2, LOF(2)
PRINT "eof end:" + STR$(EOF(2))
PUT #2, , n%
PUT #2, 6, 2, SADD(s$) + 4
PRINT "lof:" + STR$(LOF(2))
GET #2, 100, m%
PRINT "past end:" + STR$(m%) + STR$(EOF(2))
CLOSE

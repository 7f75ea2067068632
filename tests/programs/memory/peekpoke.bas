' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Stores of each width read back with PEEK, PEEKW and PEEKD; a store never
' touches the bytes behind its own width.
DIM d AS LONG
DIM e AS LONG
a& = VARPTR(d)
POKED a&, 305419896
PRINT STR$(d)
PRINT STR$(PEEK(a&)) + STR$(PEEKB(a& + 1)) + STR$(PEEKW(a& + 2)) + STR$(PEEKD(a&))
POKE a&, 255
PRINT STR$(d) + STR$(PEEK(a&))
e = 65543
POKEW VARPTR(e), 2
PRINT STR$(e)
POKED VARPTR(e), -1
PRINT STR$(PEEK(VARPTR(e))) + STR$(PEEKW(VARPTR(e))) + STR$(PEEKD(VARPTR(e)))
' As a second operand the read must leave the running value alone.
x& = 1000 + PEEK(a&)
y& = 1 - PEEKW(VARPTR(e))
z& = 2 * PEEKD(a&)
PRINT STR$(x&) + STR$(y&) + STR$(z&)
' Into a string's characters through SADD.
s$ = "hello"
POKE SADD(s$), 72
PRINT s$
POKES SADD(s$) + 1, "EY"
PRINT s$
POKES SADD(s$) + 3, 1, "LLL"
PRINT s$
PRINT STR$(PEEK(SADD(s$) + 4))

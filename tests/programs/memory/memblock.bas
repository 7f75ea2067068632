' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' MEMFILL and MEMCOPY of each width; overlapping copies arrive intact in
' both directions.
s$ = STRING$(10, 46)
MEMFILL SADD(s$), 65, 3
PRINT s$
MEMFILLW SADD(s$) + 4, 16706, 2
PRINT s$
MEMFILLD SADD(s$) + 8, 67, 0
MEMFILLB SADD(s$) + 9, 68, 1
PRINT s$
t$ = "abcdefghij"
MEMCOPY SADD(t$), SADD(t$) + 2, 5
PRINT t$
t$ = "abcdefghij"
MEMCOPYB SADD(t$) + 2, SADD(t$), 5
PRINT t$
u$ = "ABCDEFGHIJKL"
MEMCOPYD SADD(u$), SADD(u$) + 4, 2
PRINT u$
u$ = "ABCDEFGHIJKL"
MEMCOPYW SADD(u$) + 1, SADD(u$) + 2, 3
PRINT u$
v$ = "0123456789"
MEMCOPY SADD(t$), SADD(v$) + 5, 3
MEMCOPY SADD(t$), SADD(v$), 0
PRINT v$

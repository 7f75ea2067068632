' REDIM grows an array and keeps what it held; new elements start at 0.
DIM g(3) AS LONG
g(0) = 7
g(1) = 8
g(2) = 9
REDIM g(1000)
g(999) = 5
PRINT STR$(g(0)) + STR$(g(1)) + STR$(g(2)) + STR$(g(500)) + STR$(g(999))
DIM t(2, 2) AS INTEGER
t(0, 0) = 1
t(1, 0) = 2
t(0, 1) = 3
t(1, 1) = 4
REDIM PRESERVE t(2, 50)
t(1, 49) = 6
PRINT STR$(t(0, 0)) + STR$(t(1, 0)) + STR$(t(0, 1)) + STR$(t(1, 1)) + STR$(t(0, 30)) + STR$(t(1, 49))
PRINT STR$(VARPTR(t(0, 49)) - VARPTR(t(0, 0)))

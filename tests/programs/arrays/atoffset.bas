' ATOFFSET arrays and scalars lie over memory of the program's choosing;
' SETNEWOFFSET moves them elsewhere.
DIM src(8) AS LONG
src(2) = 1234567
src(3) = 0 - 2
DIM view(16) AS INTEGER ATOFFSET(VARPTR(src(0)))
PRINT STR$(view(4)) + STR$(view(5)) + STR$(view(6)) + STR$(view(7))
SETNEWOFFSET view, VARPTR(src(3))
PRINT STR$(view(0)) + STR$(view(1))
DIM v AS LONG ATOFFSET(VARPTR(src(2)))
v = 5
PRINT STR$(src(2)) + STR$(v)
SETNEWOFFSET v, VARPTR(src(3))
v = v + 10
PRINT STR$(src(3)) + STR$(src(2))

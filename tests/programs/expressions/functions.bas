' Built-in integer functions and nested groups.
' Each result is stored in a LONG and printed.
DIM shown AS LONG
a = -7
shown = ABS(a)
PRINT STR$(shown)
shown = SGN(5)
PRINT STR$(shown)
shown = SGN(a)
PRINT STR$(shown)
shown = SGN(0)
PRINT STR$(shown)
shown = INT(5)
PRINT STR$(shown)
shown = (1 + (2 * (3 - 2)))
PRINT STR$(shown)
shown = 1 + ((2 + 1) * (4 - 2)) + 2
PRINT STR$(shown)
shown = -(a) - 1
PRINT STR$(shown)
b = 40
shown = PEEKD(VARPTR(b)) + 2
PRINT STR$(shown)

' Integer arithmetic, precedence and division of negative numbers.
' Each result is stored in a LONG and printed.
DIM shown AS LONG
a = 1 + 2 * 3
shown = a
PRINT STR$(shown)
shown = (a + 0) * 2
PRINT STR$(shown)
shown = 2 * 3 + 2 * 7
PRINT STR$(shown)
shown = a - 2 - 4
PRINT STR$(shown)
n = -7
shown = n \ 2
PRINT STR$(shown)
shown = n MOD 2
PRINT STR$(shown)
shown = n \ 1
PRINT STR$(shown)
shown = n \ 8
PRINT STR$(shown)
shown = 7 \ 2
PRINT STR$(shown)
shown = 7 MOD 3
PRINT STR$(shown)
shown = 17 MOD 5
PRINT STR$(shown)
shown = a + b + 6
PRINT STR$(shown)

' Integer arithmetic, precedence and division of negative numbers.
' Each result is stored in a LONG and printed.
DIM shown AS LONG
a = 1 + 2 * 3
shown = a
PRINT shown
shown = (a + 0) * 2
PRINT shown
shown = 2 * 3 + 2 * 7
PRINT shown
shown = a - 2 - 4
PRINT shown
n = -7
shown = n \ 2
PRINT shown
shown = n MOD 2
PRINT shown
shown = n \ 1
PRINT shown
shown = n \ 8
PRINT shown
shown = 7 \ 2
PRINT shown
shown = 7 MOD 3
PRINT shown
shown = 17 MOD 5
PRINT shown
shown = a + b + 6
PRINT shown

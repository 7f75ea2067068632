' Integer arithmetic with negative numbers, division, MOD and wrap-around.
a& = -7
b& = 2
PRINT STR$(a& \ b&) + STR$(a& MOD b&) + STR$(a& * b&) + STR$(a& + b&) + STR$(a& - b&)
c& = 2147483647
c& = c& + 1
PRINT STR$(c&)
i% = 32767
i% = i% + 1
PRINT STR$(i%)
x& = 1000
y& = -3
PRINT STR$(x& \ y&) + STR$(x& MOD y&) + STR$(0 - x& \ y&)
PRINT STR$(ABS(-5)) + STR$(SGN(-9)) + STR$(SGN(0)) + STR$(SGN(12))

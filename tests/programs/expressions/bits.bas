' Bit operators, shifts and rotations with constant and variable counts.
' Each result is stored in a LONG and printed.
DIM shown AS LONG
a = 5
b = 3
shown = a << 1 + 2
PRINT STR$(shown)
shown = 12 >> 2
PRINT STR$(shown)
shown = a XOR b
PRINT STR$(shown)
shown = a OR 1
PRINT STR$(shown)
shown = 1 ROR 1
PRINT STR$(shown)
c = 1
shown = 1 ROL c ROR c
PRINT STR$(shown)
shown = a * 8
PRINT STR$(shown)
shown = 0FFh AND NOT 0
PRINT STR$(shown)

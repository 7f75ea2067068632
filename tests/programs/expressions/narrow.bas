' INTEGER values are signed, BYTE values are unsigned.
' Each result is stored in a LONG and printed.
DIM shown AS LONG
DIM w AS INTEGER
DIM y AS BYTE
w = -1
shown = w
PRINT STR$(shown)
shown = w + w
PRINT STR$(shown)
y = 255
shown = y
PRINT STR$(shown)
shown = y + 1 - 256
PRINT STR$(shown)
y = y + 255
shown = y
PRINT STR$(shown)
w = 32767
w = w + 1
shown = w
PRINT STR$(shown)
shown = w - 1
PRINT STR$(shown)
shown = NOT w
PRINT STR$(shown)

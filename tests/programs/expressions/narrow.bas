' INTEGER values are signed, BYTE values are unsigned.
' Each result is stored in a LONG and printed.
DIM shown AS LONG
DIM w AS INTEGER
DIM y AS BYTE
w = -1
shown = w
PRINT shown
shown = w + w
PRINT shown
y = 255
shown = y
PRINT shown
shown = y + 1 - 256
PRINT shown
y = y + 255
shown = y
PRINT shown
w = 32767
w = w + 1
shown = w
PRINT shown
shown = w - 1
PRINT shown
shown = NOT w
PRINT shown

' INC and DEC on each integer width, with wrap-around, and on SINGLE, DOUBLE
' and EXTENDED variables (read back as their bits: no floating-point needed).
' The variables lie side by side: a wider store would show in a neighbour.
DIM b AS BYTE
DIM i AS INTEGER
DIM l AS LONG
DIM s AS SINGLE
DIM d AS DOUBLE
DIM x AS EXTENDED
i = 32767
l = -1
b = 254
INC b
PRINT STR$(b)
INC b
PRINT STR$(b) + STR$(i)
DEC b
PRINT STR$(b)
INC i
PRINT STR$(i) + STR$(b) + STR$(l)
DEC i
DEC i
PRINT STR$(i)
INC l
INC l
PRINT STR$(l)
DEC l
DEC l
DEC l
PRINT STR$(l) + STR$(i)
INC s
INC s
INC s
PRINT STR$(PEEKD(VARPTR(s)))
INC d
PRINT STR$(PEEKD(VARPTR(d))) + STR$(PEEKD(VARPTR(d) + 4))
DEC d
DEC d
PRINT STR$(PEEKD(VARPTR(d))) + STR$(PEEKD(VARPTR(d) + 4)) + STR$(PEEKD(VARPTR(s)))
DEC x
PRINT STR$(PEEKD(VARPTR(x))) + STR$(PEEKD(VARPTR(x) + 4)) + STR$(PEEKW(VARPTR(x) + 8))

' Stores, block moves and INC/DEC on array elements and record fields.
DIM w(8) AS LONG
base& = VARPTR(w(0))
POKED VARPTR(w(2)), 100000
POKEW VARPTR(w(3)), 65535
POKE VARPTR(w(3)) + 2, 1
PRINT STR$(w(2)) + STR$(w(3)) + STR$(w(4))
PRINT STR$(PEEKD(base& + 8)) + STR$(PEEKW(base& + 12)) + STR$(PEEK(base& + 14))
MEMFILLD VARPTR(w(4)), 7, 3
MEMCOPYD VARPTR(w(2)), VARPTR(w(3)), 4
PRINT STR$(w(2)) + STR$(w(3)) + STR$(w(4)) + STR$(w(5)) + STR$(w(6)) + STR$(w(7))
DIM b(3) AS BYTE
DIM i(4) AS INTEGER
DIM s(4) AS SINGLE
b(1) = 255
i(2) = 0 - 32768
INC b(1)
DEC i(2)
INC i(1)
INC s(3)
DEC s(3)
DEC s(3)
n& = 2
INC w(n& + 1)
DEC w
PRINT STR$(b(1)) + STR$(b(2)) + STR$(i(2)) + STR$(i(1)) + STR$(i(3))
PRINT STR$(PEEKD(VARPTR(s(3)))) + STR$(w(3)) + STR$(w(0))
TYPE pair
  lo AS BYTE
  hi AS INTEGER
  f AS DOUBLE
END TYPE
DIM p AS pair
DIM ps(3) AS pair
p.lo = 9
INC p.lo
DEC p.hi
INC ps(1).hi
INC ps(1).hi
INC ps(2).f
PRINT STR$(p.lo) + STR$(p.hi) + STR$(ps(1).hi) + STR$(ps(0).hi) + STR$(PEEKD(VARPTR(ps(2).f) + 4))

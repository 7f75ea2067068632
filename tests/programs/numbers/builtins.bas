' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Built-in functions as first and as second operands.
a$ = "Hello"
n& = LEN(a$)
PRINT STR$(n&) + STR$(10 + LEN(a$)) + STR$(ASC(a$)) + STR$(1 + ASC("B"))
PRINT STR$(VAL("  -12abc")) + STR$(VAL("&H1F")) + STR$(2 * VAL("21"))
PRINT STR$(ABS(-3) + ABS(4)) + STR$(SGN(-2) * 5) + STR$(INT(7) \ 2)
v& = 305419896
PRINT STR$(PEEKB(VARPTR(v&))) + STR$(PEEKW(VARPTR(v&))) + STR$(PEEKD(VARPTR(v&)) - v&)
PRINT STR$(1 + PEEKB(VARPTR(v&) + 3))

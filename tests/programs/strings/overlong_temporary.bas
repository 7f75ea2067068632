' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' QFORGE: -tempstringsize 12
' EXIT: 3
' A value longer than the temporary area's blocks stops the program with the
' library's run-time error instead of overwriting memory.
a$ = STRING$(5000, 65)
PRINT "not reached"

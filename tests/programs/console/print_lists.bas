' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' PRINT lists: ";" joins items, "," moves to the next 14-column zone, a
' number prints as STR$ gives it and a blank after it, and a trailing ";"
' or "," leaves the text position on the row for the next PRINT.
x = 5
n& = -12
y! = 2.5
name$ = "Ada"
PRINT "x ="; x
PRINT "n ="; n&; "y ="; y!
PRINT x, n&, y!, name$
PRINT "a"; "b";
PRINT "c"
PRINT 1, 2,
PRINT 3
PRINT "12345678901234", "z"
PRINT , "second zone"
PRINT x + 1; LEN(name$) * 2
PRINT name$; " is"; LEN(name$); "long"
PRINT 7
PRINT "done"

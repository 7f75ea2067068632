' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' String functions and comparisons.
' MID$ counts its start from 0.
s$ = "  Quill  "
PRINT "[" + LTRIM$(s$) + "][" + RTRIM$(s$) + "]"
PRINT UCASE$("Forge") + LCASE$("Forge")
PRINT MID$("abcdef", 2, 3) + "|" + STRING$(3, 42) + "|" + SPACE$(2) + "|" + CHR$(65)
t$ = "apple"
IF t$ < "banana" THEN PRINT "less"
IF t$ = "apple" THEN PRINT "equal"
IF "abc" < "abcd" THEN PRINT "prefix sorts first"
IF "b" > "abc" THEN PRINT "greater"
u$ = t$ + "-" + t$
PRINT u$ + STR$(LEN(u$))

' Integer and string constants used in expressions.
CONST base = 10, twice = base * 2, mask = 0FFh AND NOT 0Fh
CONST greet = "Hello", full = greet + ", world", quote = "it's"
a& = base + twice
PRINT STR$(a&)
PRINT STR$(mask) + STR$(0 - base)
b& = twice * 3 - base
PRINT STR$(b&)
PRINT full
PRINT quote + " " + greet + "!"
PRINT STR$(LEN(full))
IF a& = base * 3 THEN
  PRINT "compare ok"
END IF

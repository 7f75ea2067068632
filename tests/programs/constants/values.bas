' Integer and string constants used in expressions.
CONST base = 10, twice = base * 2, mask = 0FFh AND NOT 0Fh
CONST greet = "Hello", full = greet + ", world", quote = "it's", nothing = ""
' Floating constants.
CONST pi = 3.14159, big = 2.0 * 5, huge = 1E+300 * 10, small = 0 - 2.5E-7
a& = base + twice
PRINT STR$(a&)
PRINT STR$(mask) + STR$(0 - base)
b& = twice * 3 - base
PRINT STR$(b&)
PRINT full
PRINT quote + " " + greet + "!"
PRINT STR$(LEN(full)) + " [" + nothing + "]" + STR$(LEN(nothing))
x# = pi * 2
PRINT STR$(x#) + STR$(pi + base) + STR$(big / 4)
IF a& = base * 3 THEN
  PRINT "compare ok"
END IF

' QFRUN: --keys 'Ada\n42, 2.5\nx1\nabc\n  spaced, text \nBoy\bb\n7\n'
' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' INPUT reads a line with echo: its fields are split at commas and stored
' into the variables; a field that is no number gives 0, as VAL does.
' LINE INPUT takes the whole line. Backspace takes back a character.
DIM scores(3) AS LONG
INPUT "Name"; who$
INPUT "Two numbers", a, b!
INPUT scores(1)
INPUT "Bad number"; bad
LINE INPUT "Line: "; l$
INPUT "Edited"; e$
INPUT scores(2)
PRINT "Hello "; who$; a + 1; b! * 2; scores(1); bad
PRINT "["; l$; "] "; e$; scores(2)

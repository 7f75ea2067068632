' A program that names its own variables, arrays and procedures like the
' dialect's additions keeps them: its own names win.
DECLARE SUB Randomize (n AS LONG)
DECLARE FUNCTION Instr& (a AS LONG)
input = 3
line = input * 2
DIM rnd(2) AS LONG
rnd(1) = 40
x = rnd(1) + input + line
PRINT STR$(x) + STR$(Instr&(5))
Randomize 9
END

SUB Randomize (n AS LONG)
  PRINT "my own randomize" + STR$(n)
END SUB

FUNCTION Instr& (a AS LONG)
  Instr& = a * 10
END FUNCTION

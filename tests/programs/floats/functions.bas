' Built-in functions of floating values, as first and as second operands.
DIM p AS DOUBLE
p = 3.14159265358979323846
PRINT STR$(SIN(p / 6)) + STR$(COS(p)) + STR$(TAN(p / 4)) + STR$(SIN(0.0))
PRINT STR$(SQRT(2.0)) + STR$(SQRT(16.0)) + STR$(ABS(0 - 2.5)) + STR$(ABS(p - p))
PRINT STR$(SGN(0 - 2.5)) + STR$(SGN(0.0)) + STR$(SGN(0.25))
x! = 9
PRINT STR$(2.5 * SQRT(x!)) + STR$(1.0 - COS(p * 2)) + STR$(10.5 - ABS(x! - 20))
PRINT STR$(x! + SQRT(x! * 4 + 64) * 2) + STR$(3.0 - SGN(x!))
d# = VAL("2.5E3")
e@ = VAL("  -12.75abc") * 2
PRINT STR$(d#) + STR$(e@) + STR$(x! + VAL("0.5")) + STR$(VAL(".25") + VAL("1"))
n% = VAL("2.7")
PRINT STR$(n%) + STR$(VAL("2.7"))
t# = TIMER
IF t# >= 0 THEN PRINT "timer ok"

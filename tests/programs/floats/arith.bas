' Arithmetic in the three floating types, literals in every written form,
' and the text STR$ gives for them.
DIM s AS SINGLE
DIM d AS DOUBLE
DIM e AS EXTENDED
s = 1.5
d = 2.25
e = 0.5
PRINT STR$(s) + STR$(d) + STR$(e)
PRINT STR$(s + d) + STR$(s - d) + STR$(s * d) + STR$(d / s)
PRINT STR$(e * 3 + d) + STR$(d - s - e)
d = 1.0 / 3
PRINT STR$(d)
s = 1.0 / 3
PRINT STR$(s)
e = 2.0 / 3
PRINT STR$(e)
d = 0.1 + 0.2
PRINT STR$(d)
s = 0.1
PRINT STR$(s)
d = 1e5 + .5 + 1d2 + 0FFh
PRINT STR$(d)
d = 1.5e-7
PRINT STR$(d)
d = 1e15 * 2.0
PRINT STR$(d)
d = 0 - 2.5
PRINT STR$(d) + STR$(d * d) + STR$(0.0)
d = 1e300 * 1e300
PRINT STR$(d)

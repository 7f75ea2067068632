' STR$ follows the type of the expression it is given: a SINGLE prints the
' fewest digits that read back as the same SINGLE, DOUBLE and EXTENDED up to
' 15 digits, also when the value happens to be exact in a SINGLE. Numbers
' without a suffix and integers take the type of the other operands.
' Infinities and NaN are told from the bits, made by arithmetic or poked.
DECLARE FUNCTION Quarter!(v!)
DIM s AS SINGLE
DIM d AS DOUBLE
DIM e AS EXTENDED
d = 6103.515625
s = d
e = d
PRINT STR$(d) + STR$(s) + STR$(e) + STR$(6103.515625) + STR$(6103.515625!)
s = 0.1
d = 0.1
e = 0.1
PRINT STR$(s) + STR$(d) + STR$(e) + STR$(s * 2) + STR$(s * 2#) + STR$(s + d)
PRINT STR$(SQRT(s)) + STR$(SQRT(d)) + STR$(-(s)) + STR$(Quarter!(1)) + STR$(Quarter!(1) + e)
s = 16777216
d = 123456789
PRINT STR$(s) + STR$(d) + STR$(s * 8) + STR$(d * 8)
s = 123456789
PRINT STR$(s) + STR$(1 / 3.0) + STR$(0.1 + 0.2)
s = 3.4e38
d = 1e300
PRINT STR$(s) + STR$(d) + STR$(s * 10#)
s = 1.5e-7
d = 1.5e-7
PRINT STR$(s) + STR$(d) + STR$(s / 3) + STR$(d / 3)
s = 1e-40
d = 4.9e-324
PRINT STR$(s) + STR$(d)
d = 1e300 * 1e300
s = d
PRINT STR$(d) + STR$(0 - d) + STR$(d - d) + STR$(s) + STR$(0 - s) + STR$(s - s)
POKED VARPTR(s), 7F800000h
PRINT STR$(s)
POKED VARPTR(s), 0FF800000h
PRINT STR$(s)
POKED VARPTR(s), 7FC00000h
PRINT STR$(s)
POKED VARPTR(s), 0FFC00001h
PRINT STR$(s)
POKED VARPTR(s), 80000000h
PRINT STR$(s)
POKED VARPTR(d), 0
POKED VARPTR(d) + 4, 0FFF00000h
PRINT STR$(d)
POKED VARPTR(d), 1
POKED VARPTR(d) + 4, 7FF00000h
PRINT STR$(d)
POKED VARPTR(d), 0
POKED VARPTR(d) + 4, 80000000h
PRINT STR$(d)
POKED VARPTR(e), 0
POKED VARPTR(e) + 4, 80000000h
POKEW VARPTR(e) + 8, 0FFFFh
PRINT STR$(e)
END

FUNCTION Quarter!(v!)
  Quarter! = v! / 4
END FUNCTION

€DIM a(10)
a(3) = 1
b$ = "x"
PRINT STR$(a(3)) + b$

' Integer and floating values in one expression, and floating values stored
' into integer variables (rounded to the nearest, halves to even).
a% = 7
b& = 2
x! = 0.5
PRINT STR$(a% + x!) + STR$(b& * x!) + STR$(a% / b& + x!) + STR$(a% - b& * x!)
i% = 2.5
j% = 3.5
k& = 0 - 2.5
l& = 2.6
m& = -2.4
PRINT STR$(i%) + STR$(j%) + STR$(k&) + STR$(l&) + STR$(m&)
y@ = 7.75
n& = y@ * 2
PRINT STR$(n&)
PRINT STR$(INT(y@)) + STR$(INT(0 - y@)) + STR$(INT(2.5) + 0.25)
z# = a% * 1.5 + b& * 2.5 - x!
PRINT STR$(z#)
c% = a% + x! * 4
PRINT STR$(c%)
DIM q AS BYTE
q = 200
PRINT STR$(q * 0.5) + STR$(1.5 + q)
PRINT STR$(x! MOD 3 + 10.25) + STR$(7.6 MOD 3)
PRINT STR$(x! * 4 + LEN("abc")) + STR$(2.5 * INT(x! + 7.9)) + STR$(1.5 - VAL(MID$("x2.25", 1, 4)))

' Sums 1/i for i from 1 to 100,000 in DOUBLE (the harmonic number, about 12.09).
s# = 0
i& = 1
DO WHILE i& <= 100000
  s# = s# + 1.0 / i&
  i& = i& + 1
LOOP
PRINT STR$(s#)

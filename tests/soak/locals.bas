' Local arrays: each call of the SUB allocates a numeric and a string
' array and gives them back when it returns.
DECLARE SUB Work(n&)
rounds& = 100000
i& = 0
DO WHILE i& < rounds&
  Work i&
  i& = i& + 1
LOOP
PRINT "done"
END

SUB Work(n&)
  DIM a(8) AS LONG
  DIM t$(2)
  a(7) = n&
END SUB

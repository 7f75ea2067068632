' Local arrays: each call of the SUB allocates a local array and gives it
' back when it returns.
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
  a(7) = n&
END SUB

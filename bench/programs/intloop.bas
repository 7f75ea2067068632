' Counts the numbers below 100,000 that are divisible by 3 or 7.
n = 0
i = 1
DO WHILE i < 100000
  IF i MOD 3 = 0 | i MOD 7 = 0 THEN n = n + 1
  i = i + 1
LOOP
PRINT STR$(n)

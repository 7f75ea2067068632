' Sieve of Eratosthenes: counts the primes below 100,000 (9592).
DIM composite(100000) AS BYTE
count = 0
i = 2
DO WHILE i < 100000
  IF composite(i) = 0 THEN
    count = count + 1
    IF i < 317 THEN
      j = i * i
      DO WHILE j < 100000
        composite(j) = 1
        j = j + i
      LOOP
    END IF
  END IF
  i = i + 1
LOOP
PRINT STR$(count)

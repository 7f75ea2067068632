' Sieve of Eratosthenes over a BYTE array: the primes below 10000.
DIM composite(10000) AS BYTE
count& = 0
last& = 0
i& = 2
DO WHILE i& < 10000
  IF composite(i&) = 0 THEN
    count& = count& + 1
    last& = i&
    j& = i& * i&
    DO WHILE j& < 10000
      composite(j&) = 1
      j& = j& + i&
    LOOP
  END IF
  i& = i& + 1
LOOP
PRINT STR$(count&) + STR$(last&)

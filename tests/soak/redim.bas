' REDIM: each round grows an array and shrinks it back (the block moves).
DIM a(4) AS LONG
rounds& = 100000
i& = 0
DO WHILE i& < rounds&
  REDIM a(8)
  a(7) = i&
  REDIM a(4)
  i& = i& + 1
LOOP
PRINT "done"

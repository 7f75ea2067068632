' Arrays declared SHARED, and several arrays in one DIM, used from the main program.
DIM SHARED total(5) AS LONG, n AS INTEGER, hits(2, 3) AS INTEGER
n = 5
i& = 0
DO WHILE i& < n
  total(i&) = i& * i&
  i& = i& + 1
LOOP
hits(1, 2) = 12
hits(0, 0) = 0 - 1
PRINT STR$(total(4)) + STR$(total(2)) + STR$(hits(1, 2)) + STR$(hits(0, 0)) + STR$(hits(1, 1))

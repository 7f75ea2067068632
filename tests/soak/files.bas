' Files: each round opens a file, writes to it and closes it.
rounds& = 100000
i& = 0
DO WHILE i& < rounds&
  OPEN "SOAK.DAT" FOR BINARY AS #1
  PUT #1, , i&
  CLOSE #1
  i& = i& + 1
LOOP
PRINT "done"

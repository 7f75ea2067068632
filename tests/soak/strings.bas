' String temporaries: each round builds an expression of several
' temporaries and assigns it.
rounds& = 100000
i& = 0
DO WHILE i& < rounds&
  s$ = UCASE$(MID$("abcdef", i& AND 3, 2) + CHR$(65))
  i& = i& + 1
LOOP
PRINT s$

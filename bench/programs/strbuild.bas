' Builds a string of 400 characters (the default string size holds 500) one character at a time.
s$ = ""
i = 0
DO WHILE i < 400
  s$ = s$ + CHR$(65 + i MOD 26)
  i = i + 1
LOOP
PRINT STR$(LEN(s$))

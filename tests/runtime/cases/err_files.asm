; GET from a file number that is not open: exit code 8 (a number outside
; 1 to 31 is checked first: see err_badfile)
; EXIT: 8
MOV EAX, 4
MOV EBX, [varedi]
MOV ECX, 4
CALL FileGet

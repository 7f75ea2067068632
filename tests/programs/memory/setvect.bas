' DOS32 ONLY
' SETVECT installs a handler of this program; INT calls it with the
' registers of the block, and an INT instruction reaches it too.
' ga, gb, gc, gd are the first variables (offsets 0 to 12): the handler
' stores EAX, EBX, ECX and EDX there.
DIM ga AS LONG
DIM gb AS LONG
DIM gc AS LONG
DIM gd AS LONG
DIM calls AS LONG
DIM ra AS LONG
DIM rb AS LONG
DIM rc AS LONG
DIM rd AS LONG
SETVECT 96, LPTR(handler)
ra = 1234
rb = 2
rc = -3
rd = 65540
INT 96, VARPTR(ra)
PRINT STR$(ga) + STR$(gb) + STR$(gc) + STR$(gd) + STR$(calls)
ra = 99
INT 96, VARPTR(ra)
_ASM
MOV EAX, 77
INT 60h
_END ASM
PRINT STR$(ga) + STR$(calls)
END
handler:
_ASM
PUSHAD
MOV EDI, [varedi]
MOV [EDI], EAX
MOV [EDI+4], EBX
MOV [EDI+8], ECX
MOV [EDI+12], EDX
_END ASM
calls = calls + 1
_ASM
POPAD
IRETD
_END ASM

' DOS32 ONLY
' SETVECT installs a handler of this program; INT calls it with the
' registers of the block, and an INT instruction reaches it too.
' got is the first variable (offset 0): the handler stores EAX there.
DIM got AS LONG
DIM calls AS LONG
DIM ra AS LONG
DIM rb AS LONG
DIM rc AS LONG
DIM rd AS LONG
SETVECT 96, LPTR(handler)
ra = 1234
INT 96, VARPTR(ra)
PRINT STR$(got) + STR$(calls)
ra = 99
INT 96, VARPTR(ra)
_ASM
MOV EAX, 77
INT 60h
_END ASM
PRINT STR$(got) + STR$(calls)
END
handler:
_ASM
PUSHAD
MOV EDI, [varedi]
MOV [EDI], EAX
_END ASM
calls = calls + 1
_ASM
POPAD
IRETD
_END ASM

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' DOS32 ONLY
' INT calls the protected-mode handler with EAX, EBX, ECX, EDX from a block
' of four LONGs; INT16 runs a real-mode interrupt on a register structure.
DIM ra AS LONG
DIM rb AS LONG
DIM rc AS LONG
DIM rd AS LONG
PRINT "start"
' DOS character output (AH=02h, DL = character) at the cursor.
ra = 512
rd = 65
INT 33, VARPTR(ra)
rd = 66
INT 33, VARPTR(ra)
' BIOS teletype (AH=0Eh, AL = character, BL = colour).
ra = 3651
rb = 7
INT 16, VARPTR(ra)
LOCATE 3, 1
' DOS version (AH=30h) through the real-mode structure: AL major, AH minor.
r$ = STRING$(50, 0)
POKED SADD(r$) + 28, 12288
INT16 33, SADD(r$)
PRINT "DOS" + STR$(PEEK(SADD(r$) + 28)) + STR$(PEEK(SADD(r$) + 29))

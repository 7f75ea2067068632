' The text screen through absolute memory: the library keeps its offset in
' textscreenoffset. scr is the first variable, at offset 0 of the block.
DIM scr AS LONG
_ASM
MOV EAX, [textscreenoffset]
MOV [EDI], EAX
_END ASM
PRINT "first"
' Row 3 (counted from 0: 2), columns 1 and 2: character and attribute.
POKE scr + 2 * (80 * 2), 88
POKEW scr + 2 * (80 * 2 + 1), 1881
MEMFILLW scr + 2 * (80 * 2 + 5), 1838, 3
LOCATE 5, 1
PRINT STR$(PEEK(scr)) + STR$(PEEKW(scr + 2)) + STR$(PEEK(scr + 2 * (80 * 2 + 1)))

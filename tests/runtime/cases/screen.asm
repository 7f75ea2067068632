; text screen: CLS, LOCATE (1-based), PRINT alone, a row longer than 80
; characters, and scrolling past row 25 (rows leave the top in order)
@printlit "this row is cleared"
CALL CLS
MOV EAX, 3
MOV [texty], ax
MOV EAX, 10
MOV [textx], ax
@printlit "at 3,10"
INC word [texty]
@begin
@lit "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234"
@end
@print
MOV DWORD [push3], 1
screenloop:
@begin
@lit "line"
@strint [push3]
@end
@print
INC DWORD [push3]
CMP DWORD [push3], 30
JLE screenloop
; LOCATE out of range is brought back onto the screen
MOV EAX, 99
MOV [texty], ax
MOV EAX, -5
MOV [textx], ax
@printlit "bottom"
MOV EAX, 1
MOV [texty], ax
MOV EAX, 200
MOV [textx], ax
@printlit "XY"

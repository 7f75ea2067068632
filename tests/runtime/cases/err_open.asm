; a file that cannot be created (no such directory): exit code 7 with the name
; EXIT: 7
MOV EAX, 1
PUSH eax
@begin
@lit "NODIR\X.TXT"
@end
MOV EBX, eax
POP eax
CALL OpenFile

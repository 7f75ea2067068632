; files: OPEN creates a missing file, PUT/GET/SEEK/LOF/EOF, reading past
; the end gives zeros and EOF -1, an existing file opens, large transfers
; cross the DOS buffer, CLOSE and CLOSE all
MOV EAX, 1
PUSH eax
@begin
@lit "DATA.BIN"
@end
MOV EBX, eax
POP eax
CALL OpenFile
; a new file is at its end
@begin
@lit "eof new"
@strint [fileeof+4]
@end
@print
MOV EAX, 1
MOV EBX, hellotext
MOV ECX, 5
CALL FilePut
MOV EAX, 1
MOV EBX, longvalue
MOV ECX, 4
CALL FilePut
MOV EAX, 1
CALL Lof
MOV [push3], EAX
MOV EAX, 1
CALL NEAR Getfilepos
MOV [push4], EAX
@begin
@lit "lof"
@strint [push3]
@lit " pos"
@strint [push4]
@lit " eof"
@strint [fileeof+4]
@end
@print
; SEEK #1, 0 and read back
MOV EAX, 1
MOV EBX, 0
CALL Setfilepos
MOV EAX, 1
MOV EBX, 5
MOV ECX, 5
MOV EAX, 1
MOV EBX, buffer
MOV ECX, 5
CALL FileGet
@begin
@lit "eof at 5"
@strint [fileeof+4]
@lit " "
MOV ECX, buffer
MOV EBX, 5
CALL NEAR copytostring
@end
@print
MOV EAX, 1
MOV EBX, readlong
MOV ECX, 4
CALL FileGet
@begin
@lit "long"
@strint [readlong]
@lit " eof"
@strint [fileeof+4]
@end
@print
; past the end: zeros
MOV DWORD [readlong], -1
MOV EAX, 1
MOV EBX, readlong
MOV ECX, 4
CALL FileGet
@begin
@lit "past end"
@strint [readlong]
@end
@print
MOV EAX, 1
CALL CloseFile
; an existing file
MOV EAX, 2
PUSH eax
@begin
@lit "INPUT.TXT"
@end
MOV EBX, eax
POP eax
CALL OpenFile
MOV EAX, 2
CALL Lof
MOV [push3], EAX
@begin
@lit "input lof"
@strint [push3]
@lit " eof"
@strint [fileeof+8]
@end
@print
; 100000 bytes through file 3 and back
MOV EAX, 100000
Call NEAR AllocBlock
MOV [push1], EAX
MOV EDI, EAX
XOR ECX, ECX
filesfill:
MOV [EDI+ECX], CL
INC ECX
CMP ECX, 100000
JB filesfill
MOV EDI, [varedi]
MOV EAX, 3
PUSH eax
@begin
@lit "BIG.BIN"
@end
MOV EBX, eax
POP eax
CALL OpenFile
MOV EAX, 3
MOV EBX, [push1]
MOV ECX, 100000
CALL FilePut
MOV EAX, [push1]
MOV EBX, 100000
CALL Clearblock
MOV EAX, 3
MOV EBX, 0
CALL Setfilepos
MOV EAX, 3
MOV EBX, [push1]
MOV ECX, 100000
CALL FileGet
MOV EDI, [push1]
XOR ECX, ECX
filescheck:
CMP [EDI+ECX], CL
JNE filesbad
INC ECX
CMP ECX, 100000
JB filescheck
MOV EDI, [varedi]
MOV EAX, 3
CALL Lof
MOV [push3], EAX
@begin
@lit "big ok"
@strint [push3]
@strint [fileeof+12]
@end
@print
Call CloseAll
; after CLOSE all, EOF words are 0 again and the numbers can be opened anew
@begin
@lit "closed"
@strint [fileeof+8]
@strint [fileeof+12]
@end
@print
JMP filesend
filesbad:
MOV EDI, [varedi]
@printlit "big FAILED"
filesend:
@data
hellotext DB 'Hello'
longvalue DD 12345678h
buffer times 8 DB 0
readlong DD 0

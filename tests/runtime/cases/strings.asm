; QFRUN: --keys "x\\{UP}"
; string routines: CmpStrings ordering, case, trims, STRING$, MID$ copies,
; INKEY$, fixed-length stores (clearstring + copydata2)
@begin
MOV ECX, sl0
MOV EBX,  3
CALL NEAR copytostring
@end
@begin
MOV ECX, sl1
MOV EBX,  3
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
MOV ECX, sl2
MOV EBX,  3
CALL NEAR copytostring
@end
@begin
MOV ECX, sl3
MOV EBX,  3
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
MOV ECX, sl4
MOV EBX,  3
CALL NEAR copytostring
@end
@begin
MOV ECX, sl5
MOV EBX,  3
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
MOV ECX, sl6
MOV EBX,  2
CALL NEAR copytostring
@end
@begin
MOV ECX, sl7
MOV EBX,  3
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
MOV ECX, sl8
MOV EBX,  3
CALL NEAR copytostring
@end
@begin
MOV ECX, sl9
MOV EBX,  2
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
@end
@begin
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
@end
@begin
MOV ECX, sl10
MOV EBX,  1
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
MOV ECX, sl11
MOV EBX,  1
CALL NEAR copytostring
@end
@begin
MOV ECX, sl12
MOV EBX,  1
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
MOV ECX, sl13
MOV EBX,  1
CALL NEAR copytostring
@end
@begin
MOV ECX, sl14
MOV EBX,  1
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
MOV ECX, sl15
MOV EBX,  11
CALL NEAR copytostring
@end
@begin
MOV ECX, sl16
MOV EBX,  11
CALL NEAR copytostring
@end
@cmp
MOV [push3], EAX
MOV [push4], ECX
@begin
@strint [push3]
@strint [push4]
@end
@print
@begin
MOV ECX, sl17
MOV EBX,  1
CALL NEAR copytostring
PUSH EAX
@begin
MOV ECX, sl18
MOV EBX,  18
CALL NEAR copytostring
@end
MOV EBX, EAX
POP EAX
CALL Lcase$
DEC DWORD [curtmpblock]
MOV ECX, sl19
MOV EBX,  1
CALL NEAR copytostring
PUSH EAX
@begin
MOV ECX, sl20
MOV EBX,  18
CALL NEAR copytostring
@end
MOV EBX, EAX
POP EAX
CALL Ucase$
DEC DWORD [curtmpblock]
MOV ECX, sl21
MOV EBX,  1
CALL NEAR copytostring
@end
@print
@begin
MOV ECX, sl22
MOV EBX,  1
CALL NEAR copytostring
PUSH EAX
@begin
MOV ECX, sl23
MOV EBX,  8
CALL NEAR copytostring
@end
MOV EBX, EAX
DEC DWORD [curtmpblock]
POP EAX
call ltrim$
MOV ECX, sl24
MOV EBX,  1
CALL NEAR copytostring
PUSH EAX
@begin
MOV ECX, sl25
MOV EBX,  8
CALL NEAR copytostring
@end
MOV EBX, EAX
DEC DWORD [curtmpblock]
POP EAX
call rtrim$
MOV ECX, sl26
MOV EBX,  1
CALL NEAR copytostring
PUSH EAX
@begin
MOV ECX, sl27
MOV EBX,  4
CALL NEAR copytostring
@end
MOV EBX, EAX
DEC DWORD [curtmpblock]
POP EAX
call ltrim$
MOV ECX, sl28
MOV EBX,  1
CALL NEAR copytostring
PUSH EAX
@begin
@end
MOV EBX, EAX
DEC DWORD [curtmpblock]
POP EAX
call rtrim$
MOV ECX, sl29
MOV EBX,  1
CALL NEAR copytostring
@end
@print
@begin
MOV ECX, sl30
MOV EBX,  1
CALL NEAR copytostring
PUSH EAX
MOV EAX, 42
PUSH EAX
MOV EAX, 3
MOV ECX, EAX
POP EBX
POP EAX
CALL String$
PUSH EAX
MOV EAX, 32
PUSH EAX
MOV EAX, 2
MOV ECX, EAX
POP EBX
POP EAX
CALL String$
PUSH EAX
MOV EAX, 65
PUSH EAX
MOV EAX, 0
MOV ECX, EAX
POP EBX
POP EAX
CALL String$
PUSH EAX
MOV EAX, 65
PUSH EAX
MOV EAX, -4
MOV ECX, EAX
POP EBX
POP EAX
CALL String$
MOV ECX, sl31
MOV EBX,  1
CALL NEAR copytostring
@end
@print
@begin
PUSH EAX
MOV EAX, 2
PUSH EAX
MOV EAX, 3
PUSH EAX
@begin
MOV ECX, sl32
MOV EBX,  7
CALL NEAR copytostring
@end
MOV ECX, EAX
POP EBX
POP EDX
ADD ECX, 4
ADD ECX, EDX
POP EAX
CALL copytostring
DEC DWORD [curtmpblock]
PUSH EAX
MOV EAX, 65
MOV ECX, EAX
POP EAX
INC DWORD [EAX]
MOV EBX, [EAX]
MOV byte [EAX+EBX+3], CL
@end
@print
@begin
CALL INKEY$
@end
MOV [push3], EBX
MOVZX ECX, byte [EAX+4]
MOV [push4], ECX
MOVZX ECX, byte [EAX+5]
MOV [push5], ECX
DEC DWORD [curtmpblock]
@begin
@strint [push3]
@strint [push4]
@strint [push5]
@end
@print
@begin
CALL INKEY$
@end
MOV [push3], EBX
MOVZX ECX, byte [EAX+4]
MOV [push4], ECX
MOVZX ECX, byte [EAX+5]
MOV [push5], ECX
DEC DWORD [curtmpblock]
@begin
@strint [push3]
@strint [push4]
@strint [push5]
@end
@print
@begin
CALL INKEY$
@end
MOV [push3], EBX
MOVZX ECX, byte [EAX+4]
MOV [push4], ECX
MOVZX ECX, byte [EAX+5]
MOV [push5], ECX
DEC DWORD [curtmpblock]
@begin
@strint [push3]
@end
@print
MOV EAX, 16
Call NEAR AllocBlock
MOV [push2], EAX
@begin
MOV ECX, sl33
MOV EBX,  3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, 6
MOV ECX, [push2]
MOV [push1], ECX
CALL NEAR clearstring
MOV ECX, [push1]
MOV EBX, [EAX]
ADD EAX, 4
CALL NEAR copydata2
@begin
MOV ECX, sl34
MOV EBX,  1
CALL NEAR copytostring
MOV ECX, [push2]
MOV EBX, 6
CALL NEAR copytostring
MOV ECX, sl35
MOV EBX,  1
CALL NEAR copytostring
MOV ECX, [push2]
MOV EBX, 1
ADD ECX, 6
CALL NEAR copytostring
@end
@print
@begin
MOV ECX, sl36
MOV EBX,  10
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, 6
MOV ECX, [push2]
MOV [push1], ECX
CALL NEAR clearstring
MOV ECX, [push1]
MOV EBX, [EAX]
ADD EAX, 4
CALL NEAR copydata2
@begin
MOV ECX, sl37
MOV EBX,  1
CALL NEAR copytostring
MOV ECX, [push2]
MOV EBX, 6
CALL NEAR copytostring
MOV ECX, sl38
MOV EBX,  1
CALL NEAR copytostring
MOV ECX, [push2]
MOV EBX, 1
ADD ECX, 6
CALL NEAR copytostring
@end
@print
@begin
@strint [curtmpblock]
@end
@print
@data
sl0 DB 97,98,99
sl1 DB 97,98,99
sl2 DB 97,98,99
sl3 DB 97,98,100
sl4 DB 97,98,100
sl5 DB 97,98,99
sl6 DB 97,98
sl7 DB 97,98,99
sl8 DB 97,98,99
sl9 DB 97,98
sl10 DB 97
sl11 DB 66
sl12 DB 97
sl13 DB 233
sl14 DB 122
sl15 DB 115,97,109,101,32,108,101,110,103,116,104
sl16 DB 115,97,109,101,32,108,101,110,103,116,72
sl17 DB 91
sl18 DB 72,101,108,108,111,32,87,111,114,108,100,32,49,50,51,32,122,123
sl19 DB 124
sl20 DB 72,101,108,108,111,32,87,111,114,108,100,32,49,50,51,32,90,64
sl21 DB 93
sl22 DB 91
sl23 DB 32,32,32,97,32,98,32,32
sl24 DB 124
sl25 DB 32,32,32,97,32,98,32,32
sl26 DB 124
sl27 DB 32,32,32,32
sl28 DB 124
sl29 DB 93
sl30 DB 60
sl31 DB 62
sl32 DB 97,98,99,100,101,102,103
sl33 DB 97,98,99
sl34 DB 91
sl35 DB 93
sl36 DB 97,98,99,100,101,102,103,104,105,106
sl37 DB 91
sl38 DB 93

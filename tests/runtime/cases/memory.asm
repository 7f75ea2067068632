; memory blocks: AllocBlock gives cleared memory and a handle in SI:DI,
; ChangeBlockSize keeps the contents (growing clears the new bytes, the
; block may move), Clearblock clears, FreeBlock gives the block back;
; registers the contracts keep are kept
MOV EAX, 1000
MOV EBX, 11111111h
MOV ECX, 22222222h
MOV EDX, 33333333h
Call NEAR AllocBlock
MOV [push1], EAX
MOV [push2], SI
MOV [push2+2], DI
; kept registers
CMP EBX, 11111111h
JNE memfail
CMP ECX, 22222222h
JNE memfail
CMP EDX, 33333333h
JNE memfail
; cleared: sum of all 1000 bytes is 0, then fill with 5
MOV EDI, EAX
XOR EDX, EDX
MOV ECX, 1000
memsum:
MOVZX EBX, byte [EDI]
ADD EDX, EBX
INC EDI
DEC ECX
JNZ memsum
CMP EDX, 0
JNE memfail
MOV EDI, [push1]
MOV ECX, 1000
MOV AL, 5
CLD
REP STOSB
MOV EDI, [varedi]
; grow to 300000 bytes
MOV SI, [push2]
MOV DI, [push2+2]
MOV EAX, 300000
Call NEAR ChangeBlockSize
MOV [push1], EAX
MOV [push2], SI
MOV [push2+2], DI
CMP byte [EAX], 5
JNE memfail
CMP byte [EAX+999], 5
JNE memfail
CMP byte [EAX+1000], 0
JNE memfail
CMP byte [EAX+299999], 0
JNE memfail
MOV byte [EAX+299999], 7
; Clearblock over the first 500 bytes
MOV EBX, 500
CALL Clearblock
CMP byte [EAX+499], 0
JNE memfail
CMP byte [EAX+500], 5
JNE memfail
; shrink to 10 bytes
MOV SI, [push2]
MOV DI, [push2+2]
MOV EAX, 10
Call NEAR ChangeBlockSize
CMP byte [EAX+9], 0
JNE memfail
MOV SI, [push2]
MOV DI, [push2+2]
Call NEAR FreeBlock
; many blocks of 1 MiB, each freed again: no memory is lost
MOV DWORD [push3], 500
memloop:
MOV EAX, 1048576
Call NEAR AllocBlock
Call NEAR FreeBlock
DEC DWORD [push3]
JNZ memloop
MOV EDI, [varedi]
@printlit "memory ok"
JMP memend
memfail:
@printlit "memory FAILED"
memend:

; Failures chosen by the first key: d divide error, g bad selector,
; h HLT, i UD2, m unmapped memory, u unsupported service, p pointer call
; from protected mode, l endless loop, c a counted loop that exits.
%include "stub.inc"
main:
        PRINT 'before'
        xor eax, eax
        int 16h
        cmp al, 'd'
        je divide
        cmp al, 'g'
        je badsel
        cmp al, 'h'
        je halt
        cmp al, 'i'
        je invalid
        cmp al, 'm'
        je unmapped
        cmp al, 'u'
        je unsup
        cmp al, 'p'
        je pointer
        cmp al, 'l'
        je forever
        cmp al, 'c'
        je counted
        EXIT 2
divide: xor edx, edx
        mov eax, 1
        xor ecx, ecx
        div ecx
badsel: mov ax, 1234h
        mov es, ax
halt:   hlt
invalid:
        ud2
unmapped:
        mov eax, [dword 70000000h]
unsup:  mov ax, 4400h
        int 21h
pointer:
        mov ah, 09h
        mov edx, 0
        int 21h
forever:
        jmp forever
counted:
        mov ecx, 100000
.again: dec ecx
        jnz .again
        EXIT 0
        IMAGE_END

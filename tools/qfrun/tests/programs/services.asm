; Service details a real host and DOS share: each line prints what a call
; returned (AX, or a value read back).
%include "stub.inc"
%macro SHOW 0
        movzx eax, ax
        call puthex
        call newline
%endmacro
main:
        call setup
        ; video mode 2 (clears the screen) reads back as 2
        mov ax, 0002h
        int 10h
        mov ah, 0Fh
        int 10h
        movzx eax, al
        call puthex
        call newline
        ; no descriptors asked for
        xor ax, ax
        xor cx, cx
        int 31h
        jnc fail
        SHOW
        ; 96 KiB of DOS memory: the first descriptor spans it all, the
        ; second the 32 KiB past the first 64 KiB
        mov ax, 0100h
        mov bx, 1800h
        int 31h
        jc fail
        mov [dsel], dx
        movzx edx, dx
        lsl eax, edx
        call puthex
        call newline
        add edx, 8
        lsl eax, edx
        call puthex
        call newline
        ; 0101h takes only a selector that 0100h gave
        mov ax, 0101h
        mov dx, ds
        int 31h
        jnc fail
        SHOW
        mov ax, 0101h
        mov dx, [dsel]
        int 31h
        jc fail
        ; a buffer that passes its segment's limit: 48 bytes at 4080
        mov ax, 0100h
        mov bx, 100h
        int 31h
        jc fail
        push es
        mov es, dx
        mov edi, 0FF0h
        mov ax, 0500h
        int 31h
        pop es
        jnc fail
        SHOW
        ; handle 3 closed is invalid, then the next file opened gets it
        mov ah, 3Eh
        mov bx, 3
        int 21h
        jc fail
        mov eax, 4000h
        mov ebx, 3
        xor ecx, ecx
        xor edx, edx
        call int21rm
        jnc fail
        SHOW
        mov esi, name
        xor edi, edi
        call todos
        mov eax, 3C00h
        xor ecx, ecx
        xor edx, edx
        call int21rm
        jc fail
        SHOW
        PRINT 'all ok'
        EXIT 0
fail:   PRINT 'FAILED'
        EXIT 1
name:   db 'new.txt', 0
dsel:   dw 0
        IMAGE_END

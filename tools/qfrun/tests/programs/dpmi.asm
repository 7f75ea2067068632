; DPMI services: memory blocks, descriptors, vectors, DOS memory.
%include "stub.inc"
%macro CHECK 1
        jc %1
%endmacro
main:
        call setup
        mov ax, 0400h
        int 31h
        call puthex
        call newline
        ; a 1 MiB block, its last dword written through DS
        mov ax, 0501h
        mov bx, 0010h
        xor cx, cx
        int 31h
        jc fail
        mov [handle], di
        mov [handle+2], si
        shl ebx, 16
        mov bx, cx
        sub ebx, [imgbase]
        ; fresh memory is not cleared
        mov eax, [ebx]
        call puthex
        call newline
        mov dword [ebx + 100000h - 4], 12345678h
        ; grows to 2 MiB: the block moves, the contents stay, the handle
        ; changes and the old one is no longer valid
        mov ax, 0503h
        mov bx, 0020h
        xor cx, cx
        mov si, [handle+2]
        mov di, [handle]
        int 31h
        jc fail
        cmp si, [handle+2]
        jne .newhandle
        cmp di, [handle]
        je fail
.newhandle:
        mov [newhandle], di
        mov [newhandle+2], si
        shl ebx, 16
        mov bx, cx
        sub ebx, [imgbase]
        cmp dword [ebx + 100000h - 4], 12345678h
        jne fail
        mov dword [ebx + 200000h - 4], 1
        PRINT 'resize ok', 13, 10
        mov ax, 0502h
        mov si, [handle+2]
        mov di, [handle]
        int 31h
        jnc fail
        movzx eax, ax
        call puthex
        call newline
        mov ax, 0502h
        mov si, [newhandle+2]
        mov di, [newhandle]
        int 31h
        jc fail
        ; more than the host has
        mov ax, 0501h
        mov bx, 4000h
        xor cx, cx
        int 31h
        jnc fail
        call puthex
        call newline
        ; a selector for the text screen, written through FS
        xor ax, ax
        mov cx, 1
        int 31h
        jc fail
        mov [sel], ax
        mov bx, ax
        mov ax, 7
        mov cx, 000Bh
        mov dx, 8000h
        int 31h
        jc fail
        mov ax, 8
        xor cx, cx
        mov dx, 0FFFh
        int 31h
        jc fail
        mov ax, 9
        mov cx, 00F2h
        int 31h
        jc fail
        mov ax, 9
        mov cx, 0092h
        int 31h
        jnc fail
        call puthex
        call newline
        mov fs, [sel]
        mov word [fs:79*2], 075Ah
        mov ax, 6
        mov bx, [sel]
        int 31h
        shl ecx, 16
        mov cx, dx
        mov eax, ecx
        call puthex
        call newline
        mov ax, 000Bh
        mov bx, [sel]
        mov edi, descbuf
        int 31h
        jc fail
        movzx eax, byte [descbuf+5]
        call puthex
        call newline
        ; the INT statement's call through the vector from 0204h
        mov ax, 0204h
        mov bl, 10h
        int 31h
        mov [intoffset], edx
        mov [intoffset+4], cx
        mov ax, 0E21h
        mov bx, 7
        pushfd
        cli
        call far dword [intoffset]
        call newline
        ; a handler of our own for INT 60h; a data selector is refused
        mov ax, 0205h
        mov bl, 60h
        mov cx, ds
        mov edx, handler
        int 31h
        jnc fail
        call puthex
        call newline
        mov ax, 0205h
        mov bl, 60h
        mov cx, cs
        mov edx, handler
        int 31h
        jc fail
        mov eax, 1
        int 60h
        call puthex
        call newline
        ; DOS memory through its selector
        mov ax, 0100h
        mov bx, 10h
        int 31h
        jc fail
        mov es, dx
        mov byte [es:0Fh], 7
        push ds
        pop es
        mov ax, 0101h
        int 31h
        jc fail
        mov ax, 0500h
        mov edi, meminfo
        int 31h
        cmp dword [meminfo], 0
        je fail
        PRINT 'all ok'
        EXIT 0
fail:   PRINT 'FAILED'
        EXIT 1
handler:
        add eax, 41h
        iretd
        align 4
handle:    dd 0
newhandle: dd 0
sel:       dw 0
intoffset: dd 0
           dw 0
descbuf:   times 8 db 0
meminfo:   times 48 db 0
        IMAGE_END

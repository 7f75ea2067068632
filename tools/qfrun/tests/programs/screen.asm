; Screen: a direct write to video memory, 30 lines through the teletype
; (six scroll off), one more row scrolled off by INT 10h AX=0601h, then
; INT 10h AH=02h/09h/03h. Exits with cursor row + column.
%include "stub.inc"
main:
        call setup
        mov edi, 0B8000h + 40 * 2
        sub edi, [imgbase]
        mov esi, video
.copy:  lodsb
        test al, al
        jz .lines
        mov ah, 07h
        stosw
        jmp .copy
.lines: mov ecx, 1
.line:  mov eax, ecx
        xor edx, edx
        mov ebx, 10
        div ebx
        add al, '0'
        add dl, '0'
        mov [number], al
        mov [number+1], dl
        mov esi, linetext
        call puts
        inc ecx
        cmp ecx, 30
        jbe .line
        mov ax, 0601h
        xor cx, cx
        mov dx, 184Fh
        mov bh, 07h
        int 10h
        mov ah, 02h
        xor bh, bh
        mov dx, 1805h
        int 10h
        mov ax, 0958h
        mov bx, 0007h
        mov cx, 3
        int 10h
        mov ah, 03h
        xor bh, bh
        int 10h
        movzx eax, dh
        movzx edx, dl
        add eax, edx
        or eax, 4C00h
        int 21h
video:    db 'VIDEO', 0
linetext: db 'Line '
number:   db '00', 13, 10, 0
        IMAGE_END

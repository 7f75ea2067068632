; A real-mode handler of the program's own, reached from protected mode:
; through INT 31h AX=0300h and by reflection of INT 60h.
%include "stub.inc"
main:
        call setup
        ; the handler in DOS memory: push ax; mov ah, 2; mov dl, 'R';
        ; int 21h; pop ax; inc ax; iret
        mov edi, [dosbuf]
        mov esi, rmcode
        mov ecx, rmcode_end - rmcode
        rep movsb
        mov ax, 0201h
        mov bl, 60h
        mov cx, [dosseg]
        xor dx, dx
        int 31h
        jc fail
        mov dword [rr_eax], 1233h
        mov word [rr_flags], 0
        mov dword [rr_sssp], 0
        mov edi, rr
        mov ax, 0300h
        mov bx, 60h
        xor ecx, ecx
        int 31h
        jc fail
        mov eax, [rr_eax]
        call puthex
        call newline
        mov eax, 41h
        int 60h
        call puthex
        EXIT 0
fail:   PRINT 'FAILED'
        EXIT 1
rmcode: db 50h, 0B4h, 02h, 0B2h, 'R', 0CDh, 21h, 58h, 40h, 0CFh
rmcode_end:
        IMAGE_END

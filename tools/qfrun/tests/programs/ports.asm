; Port I/O: the CRT controller's index (3D4h) and data (3D5h) registers keep
; what is written, a word access covers two ports in turn, other ports read
; FFh and ignore output; the status port 3DAh alternates its retrace bits.
%include "stub.inc"
main:
        mov dx, 3D4h
        mov al, 0Ah
        out dx, al
        inc dx
        mov al, 20h
        out dx, al
        dec dx
        in ax, dx               ; index 0Ah, data 20h
        movzx eax, ax
        call puthex
        call newline
        mov ax, 1E0Eh           ; register 0Eh := 1Eh in one word
        out dx, ax
        inc dx
        in al, dx
        movzx eax, al
        call puthex
        call newline
        mov dx, 300h
        mov eax, 12345678h
        out dx, eax
        in eax, dx
        call puthex
        call newline
        mov dx, 3DAh
        in al, dx
        mov bl, al
        in al, dx
        xor al, bl
        and eax, 9
        call puthex
        call newline
        EXIT 0
        IMAGE_END

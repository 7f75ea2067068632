; Files inside --dir through INT 21h in real mode (INT 31h AX=0300h).
%include "stub.inc"
%macro OPEN 1
        jmp %%go
%%name: db %1, 0
%%go:   mov esi, %%name
        xor edi, edi
        call todos
        mov eax, 3D00h
        xor edx, edx
        call int21rm
%endmacro
main:
        call setup
        mov esi, outname
        xor edi, edi
        call todos
        mov esi, text
        mov edi, 100h
        call todos
        mov eax, 3C00h
        xor ecx, ecx
        xor edx, edx
        call int21rm
        jc fail
        mov [fhandle], ax
        mov eax, 4000h
        movzx ebx, word [fhandle]
        mov ecx, textlen
        mov edx, 100h
        call int21rm
        jc fail
        cmp eax, textlen
        jne fail
        mov eax, 3E00h
        call int21rm
        jc fail
        ; read it back
        OPEN 'out.txt'
        jc fail
        mov [fhandle], ax
        movzx ebx, ax
        mov eax, 4202h
        xor ecx, ecx
        xor edx, edx
        call int21rm
        jc fail
        call puthex
        call newline
        mov eax, 4200h
        xor ecx, ecx
        xor edx, edx
        call int21rm
        mov eax, 3F00h
        mov ecx, 100
        mov edx, 200h
        call int21rm
        jc fail
        cmp eax, textlen
        jne fail
        mov esi, [dosbuf]
        add esi, 200h
        mov byte [esi + eax], 0
        call puts
        call newline
        mov eax, 3E00h
        call int21rm
        ; refusals and DOS errors: the error code is printed
        OPEN '..\escape.txt'
        call result
        OPEN 'c:\sub\..\out.txt'
        call result
        OPEN 'link.txt'
        call result
        OPEN 'missing.txt'
        call result
        OPEN 'd:\out.txt'
        call result
        OPEN 'sub\inner.txt'
        call result
        ; delete
        mov esi, delname
        xor edi, edi
        call todos
        mov eax, 4100h
        xor edx, edx
        call int21rm
        call result
        ; text to handle 1 goes to the screen
        mov eax, 4000h
        mov ebx, 1
        mov ecx, 9
        mov edx, 100h
        call int21rm
        call newline
        EXIT 0
fail:   PRINT 'FAILED'
        EXIT 1
; Prints CF and AX of the last call: "ok" or "error XXXXXXXX".
result: jc .err
        PRINT 'ok', 13, 10
        ret
.err:   PRINT 'error '
        and eax, 0FFFFh
        call puthex
        call newline
        ret
outname: db 'out.txt', 0
delname: db 'DEL.TXT', 0
text:    db 'Written by qfrun', 0
textlen  equ 16
fhandle: dw 0
        IMAGE_END

; What a program may take of the host, chosen by the first key:
; w writes 4 KiB at a time into BIG.TXT until the disk (--disk) is full,
;   then seeks to the last position DOS has and one past it, deletes the
;   file and writes again; n opens and deletes names that are no plain
;   file; m allocates and frees 16 MiB blocks until the limit stops it.
%include "stub.inc"
%macro CALLNAME 2                       ; AX value, name: INT 21h on the name
        jmp %%go
%%name: db %2, 0
%%go:   mov esi, %%name
        xor edi, edi
        call todos
        mov eax, %1
        xor ecx, ecx
        xor edx, edx
        call int21rm
%endmacro
main:
        call setup
        xor eax, eax
        int 16h
        cmp al, 'w'
        je writes
        cmp al, 'n'
        je names
        cmp al, 'm'
        je memory
        EXIT 2

writes: call fill
        CALLNAME 3C00h, 'big.txt'
        jc fail
        mov [fhandle], ax
        mov ebp, 4
.again: call put4k                      ; 4096, 4096, what is left, 0
        call puthex
        call newline
        dec ebp
        jnz .again
        mov eax, 4200h                  ; 7FFFFFFFh from the start
        movzx ebx, word [fhandle]
        mov ecx, 7FFFh
        mov edx, 0FFFFh
        call int21rm
        call result
        mov eax, 4201h                  ; and as much again: FFFFFFFEh
        mov ecx, 7FFFh
        mov edx, 0FFFFh
        call int21rm
        call result
        mov ebp, 2
.last:  mov eax, 4201h                  ; FFFFFFFFh, DOS's last position, then refused
        xor ecx, ecx
        mov edx, 1
        call int21rm
        call result
        dec ebp
        jnz .last
        mov eax, 3E00h
        call int21rm
        CALLNAME 4100h, 'big.txt'       ; its room is free again
        call result
        CALLNAME 3C00h, 'big.txt'
        mov [fhandle], ax
        call put4k
        call puthex
        call newline
        EXIT 0

names:  CALLNAME 3D00h, 'pipe'          ; a FIFO: refused at once
        call result
        CALLNAME 3C00h, 'pipe'
        call result
        CALLNAME 4100h, 'link.txt'      ; a symbolic link is not deleted
        call result
        CALLNAME 3D00h, 'in.txt\'       ; no file of that name
        call result
        CALLNAME 3D00h, 'in.txt'
        call result
        EXIT 0

memory: mov ebp, 1000
.again: mov ax, 0501h
        mov bx, 100h                    ; 16 MiB
        xor ecx, ecx
        int 31h
        jc fail
        mov ax, 0502h
        int 31h
        dec ebp
        jnz .again
        EXIT 0

; Writes 4 KiB from the DOS buffer at 100h to [fhandle]: EAX = bytes written.
put4k:  mov eax, 4000h
        movzx ebx, word [fhandle]
        mov ecx, 1000h
        mov edx, 100h
        call int21rm
        jc fail
        and eax, 0FFFFh
        ret
fill:   mov edi, [dosbuf]
        add edi, 100h
        mov ecx, 1000h
        mov al, 'x'
        rep stosb
        ret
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
fhandle: dw 0
        IMAGE_END

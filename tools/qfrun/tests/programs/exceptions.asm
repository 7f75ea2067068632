; DPMI exception handlers (INT 31h AX=0202h/0203h): divide error, invalid
; opcode (UD2, and two that the emulator library cannot translate), general protection and an unmapped access are handed to the
; program's handler, which resumes elsewhere; then a handler that passes the
; exception on to the previous (host) handler ends the run.
%include "stub.inc"
%macro TRAP 2   ; exception number, faulting instruction
        mov dword [expect], %%insn
        mov dword [resume], %%after
%%insn: %2
%%after:
%endmacro
main:
        mov ax, 0202h
        mov bl, 0
        int 31h
        mov [oldhandler], edx
        mov [oldhandler+4], cx
        mov edi, vectors
.set:   movzx ebx, byte [edi]
        cmp bl, 0FFh
        je .go
        mov ax, 0203h
        mov cx, cs
        mov edx, handler
        int 31h
        jc fail
        inc edi
        jmp .set
.go:    xor ecx, ecx
        xor edx, edx
        TRAP 0, {div ecx}
        TRAP 6, {ud2}
        ; code the emulator library cannot translate, raised as the CPU does
        TRAP 6, {db 0FFh, 0D8h}         ; far call through a register
        TRAP 6, {db 0F0h, 0A7h}         ; LOCK CMPSD
        TRAP 0Dh, {mov es, [badsel]}
        mov dword [expect], 0FFFFFFFFh   ; an unmapped access: not exact
        mov dword [resume], .after
        mov eax, [dword 70000000h]
.after: PRINT 'resumed', 13, 10
        mov ax, 0203h
        mov bl, 0
        mov cx, cs
        mov edx, chain
        int 31h
        xor ecx, ecx
        div ecx
        EXIT 1
fail:   PRINT 'FAILED'
        EXIT 1

handler:
        PRINT 'exception '
        mov eax, [esp+8]        ; error code
        call puthex
        mov eax, [esp+12]       ; faulting EIP
        cmp dword [expect], 0FFFFFFFFh
        je .any
        cmp eax, [expect]
        jne .bad
.any:   PRINT ' ok', 13, 10
        mov eax, [resume]
        mov [esp+12], eax
        retf
.bad:   PRINT ' at the wrong place', 13, 10
        EXIT 1

chain:  jmp far dword [oldhandler]

vectors:    db 0, 6, 0Dh, 0Eh, 0FFh
        align 4
expect:     dd 0
resume:     dd 0
oldhandler: dd 0
            dw 0
badsel:     dw 1234h
        IMAGE_END

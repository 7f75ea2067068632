; 100,000 rounds of allocate, grow, shrink and free: the host must take
; freed linear space again (a loop that only ever got fresh addresses runs
; out of them long before the end). Each round checks that a grown block
; kept its contents under a new handle and that a shrunk block stayed
; where it was. Prints the number of rounds and "ok".
%include "stub.inc"
ROUNDS equ 100000
main:
        call setup
        xor ebp, ebp                    ; round
round:
        ; block A: 4 KiB plus up to 7 x 20,000 bytes, varying by round
        mov eax, ebp
        and eax, 7
        imul eax, eax, 20000
        add eax, 4096
        mov [sizea], eax
        call alloc
        mov [handlea], esi
        mov [basea], ebx
        mov [ebx], ebp                  ; first and last dword of A
        mov ecx, [sizea]
        mov [ebx + ecx - 4], ebp
        ; A grows past 256 KiB: a new place, a new handle, the same contents
        mov eax, [sizea]
        add eax, 300000
        mov esi, [handlea]
        call resize
        cmp esi, [handlea]
        je fail
        mov edx, [sizea]
        cmp [ebx], ebp
        jne fail
        cmp [ebx + edx - 4], ebp
        jne fail
        mov [handlea], esi
        ; A shrinks to one page: it stays, with its handle
        mov [basea], ebx
        mov eax, 4096
        mov esi, [handlea]
        call resize
        cmp ebx, [basea]
        jne fail
        cmp esi, [handlea]
        jne fail
        cmp [ebx], ebp
        jne fail
        mov esi, [handlea]
        call free_block
        jc fail
        inc ebp
        cmp ebp, ROUNDS
        jb round
        mov eax, ebp
        call puthex
        PRINT ' ok'
        EXIT 0
fail:   PRINT 'FAILED in round '
        mov eax, ebp
        call puthex
        EXIT 1

%include "blocks.inc"

        align 4
sizea:   dd 0
basea:   dd 0
handlea: dd 0
        IMAGE_END

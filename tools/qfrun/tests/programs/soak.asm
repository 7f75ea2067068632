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

; EAX = size -> EBX = DS offset of the block, ESI = handle
alloc:  mov ecx, eax
        shr eax, 16
        mov ebx, eax
        mov ax, 0501h
        int 31h
        jc fail
        jmp addresses

; ESI = handle, EAX = new size -> EBX = DS offset, ESI = handle
resize: mov ecx, eax
        shr eax, 16
        mov ebx, eax
        mov edi, esi
        shr esi, 16
        mov ax, 0503h
        int 31h
        jc fail
addresses:
        shl ebx, 16
        mov bx, cx
        sub ebx, [imgbase]
        shl esi, 16
        mov si, di
        ret

; ESI = handle -> CF and AX as INT 31h AX=0502h left them
free_block:
        push esi
        mov edi, esi
        shr esi, 16
        mov ax, 0502h
        int 31h
        pop esi
        ret

        align 4
sizea:   dd 0
basea:   dd 0
handlea: dd 0
        IMAGE_END

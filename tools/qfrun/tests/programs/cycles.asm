; A small DPMI block allocated and freed 200 times, as a procedure that
; allocates in every call does: the first 64 blocks (the image's and 63 of
; these) get a region of their own (below the pool at EF000000h), later ones
; lie in the pool, so that the
; host does not map and unmap a region for each. Prints the count and "ok".
%include "stub.inc"
ROUNDS equ 200
main:
        call setup
        xor ebp, ebp
round:  mov eax, 100
        call alloc
        mov [ebx], ebp                  ; the block is there to be written
        mov eax, ebx
        add eax, [imgbase]              ; its linear address
        cmp eax, 0EF000000h             ; the image's block was the first
        setae al
        cmp ebp, 63
        setae ah
        cmp al, ah
        jne fail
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
        IMAGE_END

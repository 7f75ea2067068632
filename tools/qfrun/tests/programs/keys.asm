; Keyboard: INT 16h peek and reads, a line through DOS handle 0, then the
; input runs out: Escape once, then a read that waits ends the run.
%include "stub.inc"
main:
        call setup
        mov ah, 01h
        int 16h
        jz fail
        call puthex
        call newline
        mov ecx, 3
.keys:  xor eax, eax
        int 16h
        call puthex
        call newline
        loop .keys
        mov eax, 3F00h
        xor ebx, ebx
        mov ecx, 80
        xor edx, edx
        call int21rm
        jc fail
        call puthex
        call newline
        mov ah, 01h
        int 16h
        jnz fail
        PRINT 'no key', 13, 10
        xor eax, eax
        int 16h
        call puthex
        call newline
        ; waits for a key: with no key left the run ends (status 129)
        xor eax, eax
        int 16h
        EXIT 0
fail:   PRINT 'FAILED'
        EXIT 1
        IMAGE_END

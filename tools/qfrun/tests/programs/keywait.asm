; Polls INT 16h AH=01h for a key that never comes, as an INKEY$ loop does.
%include "stub.inc"
main:
        call setup
        PRINT 'waiting', 13, 10
.poll:  mov ah, 01h
        int 16h
        jz .poll
        EXIT 0
        IMAGE_END

; Text through the BIOS teletype and DOS AH=02h, then exit code 3.
%include "stub.inc"
main:
        PRINT 'Hello from protected mode', 13, 10
        mov ah, 2
        mov dl, 'D'
        int 21h
        mov dl, 'O'
        int 21h
        mov dl, 'S'
        int 21h
        EXIT 3
        IMAGE_END

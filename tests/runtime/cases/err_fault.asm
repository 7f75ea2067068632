; a stray memory access (far outside any block) stops the program with a
; message and exit code 11 instead of going on with corrupted memory
; EXIT: 11
MOV EAX, 70000000h
MOV DWORD [EAX], 1
@printlit "not reached"

; more memory than the host has: exit code 2
; EXIT: 2
@printlit "asking"
MOV EAX, 40000000h
Call NEAR AllocBlock
@printlit "not reached"

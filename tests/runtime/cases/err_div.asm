; an integer division by zero (the CPU's divide fault) stops the program
; with a message and exit code 10
; EXIT: 10
@printlit "dividing"
MOV EAX, 7
MOV EBX, 0
MOV EDX, 0
IDIV EBX
@printlit "not reached"

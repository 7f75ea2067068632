; file number 32: exit code 5
; EXIT: 5
MOV EAX, 32
CALL CloseFile

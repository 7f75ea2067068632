; a string temporary that would overflow its block (64 bytes here) stops
; the program with a message and exit code 3, after what was printed
; MKPROG: --tss 6
; EXIT: 3
@printlit "before"
@begin
@lit "0123456789012345678901234567890123456789"
@lit "01234567890123456789"
@strint 12
@lit "x"
@end
@print
@printlit "not reached"

; TIMER counts seconds since midnight from the BIOS ticks; the test
; machine starts its clock at --time and ticks with the instructions run
; QFRUN: --time 01:00:00
CALL Timer
FISTP DWORD [tmpvar]
@begin
@lit "timer"
@strint [tmpvar]
@end
@print
; the value goes up while the program runs
CALL Timer
FSTP QWORD [tmpfpuvar2]
MOV ECX, 30000000
timerwait:
DEC ECX
JNZ timerwait
CALL Timer
FCOMP QWORD [tmpfpuvar2]
FSTSW AX
SAHF
JA timerup
@printlit "timer did not advance"
JMP timerend
timerup:
@printlit "timer advances"
timerend:

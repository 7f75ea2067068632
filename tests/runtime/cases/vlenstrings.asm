; variable-length strings as the generated code keeps them: the first store
; places a string, a longer value moves the strings behind it right
; (Moveright), a shorter one left (Moveleft)
; set every string to the start of the block, as the frame does
MOV EAX, [stringblockoffset]
MOV [vlenstringoffset0], EAX
MOV [vlenstringoffset1], EAX
MOV [vlenstringoffset2], EAX
@begin
@lit "alpha"
@end
PUSH EAX
MOV EDX, [EAX]
CALL NEAR vlenGetMaxOffset
CMP DWORD [vlenstringwork0], 0
JE findoffset0
MOV ECX, [vlenstringsize0]
CMP EDX, ECX
JG vlengreater0
JL vlenless0
JMP skipstore0
vlengreater0:
SUB EDX, ECX
MOV EAX, [vlenstringoffset0]
ADD EAX, [vlenstringsize0]
ADD EBX, [vlenstringoffset0]
CALL NEAR vlenupdateright
CALL NEAR Moveright
JMP skipstore0
vlenless0:
SUB ECX, EDX
MOV EAX, [vlenstringoffset0]
ADD EAX, [vlenstringsize0]
ADD EBX, [vlenstringoffset0]
CALL NEAR vlenupdateleft
CALL NEAR Moveleft
JMP skipstore0
findoffset0:
ADD [vlenstringoffset0], EBX
MOV DWORD [vlenstringwork0], 1
skipstore0:
POP EAX
MOV ECX, [vlenstringoffset0]
MOV EBX, [EAX]
MOV [vlenstringsize0], EBX
ADD EAX, 4
Call copydata2
DEC DWORD [curtmpblock]
@begin
@lit "beta"
@end
PUSH EAX
MOV EDX, [EAX]
CALL NEAR vlenGetMaxOffset
CMP DWORD [vlenstringwork1], 0
JE findoffset1
MOV ECX, [vlenstringsize1]
CMP EDX, ECX
JG vlengreater1
JL vlenless1
JMP skipstore1
vlengreater1:
SUB EDX, ECX
MOV EAX, [vlenstringoffset1]
ADD EAX, [vlenstringsize1]
ADD EBX, [vlenstringoffset1]
CALL NEAR vlenupdateright
CALL NEAR Moveright
JMP skipstore1
vlenless1:
SUB ECX, EDX
MOV EAX, [vlenstringoffset1]
ADD EAX, [vlenstringsize1]
ADD EBX, [vlenstringoffset1]
CALL NEAR vlenupdateleft
CALL NEAR Moveleft
JMP skipstore1
findoffset1:
ADD [vlenstringoffset1], EBX
MOV DWORD [vlenstringwork1], 1
skipstore1:
POP EAX
MOV ECX, [vlenstringoffset1]
MOV EBX, [EAX]
MOV [vlenstringsize1], EBX
ADD EAX, 4
Call copydata2
DEC DWORD [curtmpblock]
@begin
@lit "gamma"
@end
PUSH EAX
MOV EDX, [EAX]
CALL NEAR vlenGetMaxOffset
CMP DWORD [vlenstringwork2], 0
JE findoffset2
MOV ECX, [vlenstringsize2]
CMP EDX, ECX
JG vlengreater2
JL vlenless2
JMP skipstore2
vlengreater2:
SUB EDX, ECX
MOV EAX, [vlenstringoffset2]
ADD EAX, [vlenstringsize2]
ADD EBX, [vlenstringoffset2]
CALL NEAR vlenupdateright
CALL NEAR Moveright
JMP skipstore2
vlenless2:
SUB ECX, EDX
MOV EAX, [vlenstringoffset2]
ADD EAX, [vlenstringsize2]
ADD EBX, [vlenstringoffset2]
CALL NEAR vlenupdateleft
CALL NEAR Moveleft
JMP skipstore2
findoffset2:
ADD [vlenstringoffset2], EBX
MOV DWORD [vlenstringwork2], 1
skipstore2:
POP EAX
MOV ECX, [vlenstringoffset2]
MOV EBX, [EAX]
MOV [vlenstringsize2], EBX
ADD EAX, 4
Call copydata2
DEC DWORD [curtmpblock]
@begin
@lit "["
MOV EBX, [vlenstringsize0]
MOV ECX, [vlenstringoffset0]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize1]
MOV ECX, [vlenstringoffset1]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize2]
MOV ECX, [vlenstringoffset2]
CALL NEAR copytostring
@lit "|"
@lit "]"
@end
@print
@begin
@lit "alphabet soup"
@end
PUSH EAX
MOV EDX, [EAX]
CALL NEAR vlenGetMaxOffset
CMP DWORD [vlenstringwork0], 0
JE findoffset3
MOV ECX, [vlenstringsize0]
CMP EDX, ECX
JG vlengreater3
JL vlenless3
JMP skipstore3
vlengreater3:
SUB EDX, ECX
MOV EAX, [vlenstringoffset0]
ADD EAX, [vlenstringsize0]
ADD EBX, [vlenstringoffset0]
CALL NEAR vlenupdateright
CALL NEAR Moveright
JMP skipstore3
vlenless3:
SUB ECX, EDX
MOV EAX, [vlenstringoffset0]
ADD EAX, [vlenstringsize0]
ADD EBX, [vlenstringoffset0]
CALL NEAR vlenupdateleft
CALL NEAR Moveleft
JMP skipstore3
findoffset3:
ADD [vlenstringoffset0], EBX
MOV DWORD [vlenstringwork0], 1
skipstore3:
POP EAX
MOV ECX, [vlenstringoffset0]
MOV EBX, [EAX]
MOV [vlenstringsize0], EBX
ADD EAX, 4
Call copydata2
DEC DWORD [curtmpblock]
@begin
@lit "["
MOV EBX, [vlenstringsize0]
MOV ECX, [vlenstringoffset0]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize1]
MOV ECX, [vlenstringoffset1]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize2]
MOV ECX, [vlenstringoffset2]
CALL NEAR copytostring
@lit "|"
@lit "]"
@end
@print
@begin
@lit "b"
@end
PUSH EAX
MOV EDX, [EAX]
CALL NEAR vlenGetMaxOffset
CMP DWORD [vlenstringwork1], 0
JE findoffset4
MOV ECX, [vlenstringsize1]
CMP EDX, ECX
JG vlengreater4
JL vlenless4
JMP skipstore4
vlengreater4:
SUB EDX, ECX
MOV EAX, [vlenstringoffset1]
ADD EAX, [vlenstringsize1]
ADD EBX, [vlenstringoffset1]
CALL NEAR vlenupdateright
CALL NEAR Moveright
JMP skipstore4
vlenless4:
SUB ECX, EDX
MOV EAX, [vlenstringoffset1]
ADD EAX, [vlenstringsize1]
ADD EBX, [vlenstringoffset1]
CALL NEAR vlenupdateleft
CALL NEAR Moveleft
JMP skipstore4
findoffset4:
ADD [vlenstringoffset1], EBX
MOV DWORD [vlenstringwork1], 1
skipstore4:
POP EAX
MOV ECX, [vlenstringoffset1]
MOV EBX, [EAX]
MOV [vlenstringsize1], EBX
ADD EAX, 4
Call copydata2
DEC DWORD [curtmpblock]
@begin
@lit "["
MOV EBX, [vlenstringsize0]
MOV ECX, [vlenstringoffset0]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize1]
MOV ECX, [vlenstringoffset1]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize2]
MOV ECX, [vlenstringoffset2]
CALL NEAR copytostring
@lit "|"
@lit "]"
@end
@print
@begin
@lit ""
@end
PUSH EAX
MOV EDX, [EAX]
CALL NEAR vlenGetMaxOffset
CMP DWORD [vlenstringwork2], 0
JE findoffset5
MOV ECX, [vlenstringsize2]
CMP EDX, ECX
JG vlengreater5
JL vlenless5
JMP skipstore5
vlengreater5:
SUB EDX, ECX
MOV EAX, [vlenstringoffset2]
ADD EAX, [vlenstringsize2]
ADD EBX, [vlenstringoffset2]
CALL NEAR vlenupdateright
CALL NEAR Moveright
JMP skipstore5
vlenless5:
SUB ECX, EDX
MOV EAX, [vlenstringoffset2]
ADD EAX, [vlenstringsize2]
ADD EBX, [vlenstringoffset2]
CALL NEAR vlenupdateleft
CALL NEAR Moveleft
JMP skipstore5
findoffset5:
ADD [vlenstringoffset2], EBX
MOV DWORD [vlenstringwork2], 1
skipstore5:
POP EAX
MOV ECX, [vlenstringoffset2]
MOV EBX, [EAX]
MOV [vlenstringsize2], EBX
ADD EAX, 4
Call copydata2
DEC DWORD [curtmpblock]
@begin
@lit "a longer beta"
@end
PUSH EAX
MOV EDX, [EAX]
CALL NEAR vlenGetMaxOffset
CMP DWORD [vlenstringwork1], 0
JE findoffset6
MOV ECX, [vlenstringsize1]
CMP EDX, ECX
JG vlengreater6
JL vlenless6
JMP skipstore6
vlengreater6:
SUB EDX, ECX
MOV EAX, [vlenstringoffset1]
ADD EAX, [vlenstringsize1]
ADD EBX, [vlenstringoffset1]
CALL NEAR vlenupdateright
CALL NEAR Moveright
JMP skipstore6
vlenless6:
SUB ECX, EDX
MOV EAX, [vlenstringoffset1]
ADD EAX, [vlenstringsize1]
ADD EBX, [vlenstringoffset1]
CALL NEAR vlenupdateleft
CALL NEAR Moveleft
JMP skipstore6
findoffset6:
ADD [vlenstringoffset1], EBX
MOV DWORD [vlenstringwork1], 1
skipstore6:
POP EAX
MOV ECX, [vlenstringoffset1]
MOV EBX, [EAX]
MOV [vlenstringsize1], EBX
ADD EAX, 4
Call copydata2
DEC DWORD [curtmpblock]
@begin
@lit "["
MOV EBX, [vlenstringsize0]
MOV ECX, [vlenstringoffset0]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize1]
MOV ECX, [vlenstringoffset1]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize2]
MOV ECX, [vlenstringoffset2]
CALL NEAR copytostring
@lit "|"
@lit "]"
@end
@print
@begin
@lit "x"
@end
PUSH EAX
MOV EDX, [EAX]
CALL NEAR vlenGetMaxOffset
CMP DWORD [vlenstringwork0], 0
JE findoffset7
MOV ECX, [vlenstringsize0]
CMP EDX, ECX
JG vlengreater7
JL vlenless7
JMP skipstore7
vlengreater7:
SUB EDX, ECX
MOV EAX, [vlenstringoffset0]
ADD EAX, [vlenstringsize0]
ADD EBX, [vlenstringoffset0]
CALL NEAR vlenupdateright
CALL NEAR Moveright
JMP skipstore7
vlenless7:
SUB ECX, EDX
MOV EAX, [vlenstringoffset0]
ADD EAX, [vlenstringsize0]
ADD EBX, [vlenstringoffset0]
CALL NEAR vlenupdateleft
CALL NEAR Moveleft
JMP skipstore7
findoffset7:
ADD [vlenstringoffset0], EBX
MOV DWORD [vlenstringwork0], 1
skipstore7:
POP EAX
MOV ECX, [vlenstringoffset0]
MOV EBX, [EAX]
MOV [vlenstringsize0], EBX
ADD EAX, 4
Call copydata2
DEC DWORD [curtmpblock]
@begin
@lit "["
MOV EBX, [vlenstringsize0]
MOV ECX, [vlenstringoffset0]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize1]
MOV ECX, [vlenstringoffset1]
CALL NEAR copytostring
@lit "|"
MOV EBX, [vlenstringsize2]
MOV ECX, [vlenstringoffset2]
CALL NEAR copytostring
@lit "|"
@lit "]"
@end
@print
JMP vlenskiproutines
vlenGetMaxOffset:
MOV EBX, 0
CMP DWORD [vlenstringwork0], 0
JE NEAR lasts0
MOV EAX, [vlenstringoffset0]
SUB EAX, [stringblockoffset]
ADD EBX, EAX
JMP NEAR nexts0
lasts0:
nexts0:
CMP DWORD [vlenstringwork1], 0
JE NEAR lasts1
MOV EAX, [vlenstringoffset1]
SUB EAX, [vlenstringoffset0]
ADD EBX, EAX
JMP NEAR nexts1
lasts1:
  ADD EBX, [vlenstringsize0]
nexts1:
CMP DWORD [vlenstringwork2], 0
JE NEAR lasts2
MOV EAX, [vlenstringoffset2]
SUB EAX, [vlenstringoffset1]
ADD EBX, EAX
JMP NEAR nexts2
lasts2:
  ADD EBX, [vlenstringsize1]
nexts2:
ADD EBX, [vlenstringsize2]
RET
vlenupdateright:
CMP DWORD [vlenstringwork0], 0
JE NEAR next2s0
CMP [vlenstringoffset0], EAX
JNGE next2s0
ADD [vlenstringoffset0], EDX
next2s0:
CMP DWORD [vlenstringwork1], 0
JE NEAR next2s1
CMP [vlenstringoffset1], EAX
JNGE next2s1
ADD [vlenstringoffset1], EDX
next2s1:
CMP DWORD [vlenstringwork2], 0
JE NEAR next2s2
CMP [vlenstringoffset2], EAX
JNGE next2s2
ADD [vlenstringoffset2], EDX
next2s2:
RET
vlenupdateleft:
CMP DWORD [vlenstringwork0], 0
JE NEAR next3s0
CMP [vlenstringoffset0], EAX
JNGE next3s0
SUB [vlenstringoffset0], ECX
next3s0:
CMP DWORD [vlenstringwork1], 0
JE NEAR next3s1
CMP [vlenstringoffset1], EAX
JNGE next3s1
SUB [vlenstringoffset1], ECX
next3s1:
CMP DWORD [vlenstringwork2], 0
JE NEAR next3s2
CMP [vlenstringoffset2], EAX
JNGE next3s2
SUB [vlenstringoffset2], ECX
next3s2:
RET
vlenskiproutines:
@data
vlenstringoffset0 DD 0
vlenstringsize0 DD 0
vlenstringwork0 DD 0
vlenstringoffset1 DD 0
vlenstringsize1 DD 0
vlenstringwork1 DD 0
vlenstringoffset2 DD 0
vlenstringsize2 DD 0
vlenstringwork2 DD 0

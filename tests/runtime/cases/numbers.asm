; STR$ of floating values (double_2_asc, single_2_asc; infinities and NaN
; made from their bits) and of integers, VAL and FVal
@begin
@strdbl dv0
@end
@print
@begin
@strdbl dv1
@end
@print
@begin
@strdbl dv2
@end
@print
@begin
@strdbl dv3
@end
@print
@begin
@strdbl dv4
@end
@print
@begin
@strdbl dv5
@end
@print
@begin
@strdbl dv6
@end
@print
@begin
@strdbl dv7
@end
@print
@begin
@strdbl dv8
@end
@print
@begin
@strdbl dv9
@end
@print
@begin
@strdbl dv10
@end
@print
@begin
@strdbl dv11
@end
@print
@begin
@strdbl dv12
@end
@print
@begin
@strdbl dv13
@end
@print
@begin
@strdbl dv14
@end
@print
@begin
@strdbl dv15
@end
@print
@begin
@strdbl dv16
@end
@print
@begin
@strdbl dv17
@end
@print
@begin
@strdbl dv18
@end
@print
@begin
@strdbl dv19
@end
@print
@begin
MOV ECX, vs0
MOV EBX, 8
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs0
MOV EBX, 8
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs1
MOV EBX, 3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs1
MOV EBX, 3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs2
MOV EBX, 3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs2
MOV EBX, 3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs3
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs3
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs4
MOV EBX, 10
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs4
MOV EBX, 10
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs6
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs6
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs7
MOV EBX, 8
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs7
MOV EBX, 8
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs8
MOV EBX, 3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs8
MOV EBX, 3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs9
MOV EBX, 2
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs9
MOV EBX, 2
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs10
MOV EBX, 7
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs10
MOV EBX, 7
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs11
MOV EBX, 3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs11
MOV EBX, 3
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs12
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs12
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs13
MOV EBX, 5
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs13
MOV EBX, 5
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
MOV ECX, vs14
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
MOV ECX, vs14
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR FVal
MOV EDI, [varedi]
FSTP QWORD [dvtmp]
@begin
@strint [push3]
@lit " /"
@strdbl dvtmp
@end
@print
@begin
PUSH EAX
MOV EAX, -9
CALL NEAR ABSeax
MOV EBX, EAX
POP EAX
PUSH EAX
CALL STR$
POP EAX
PUSH EAX
MOV EBX, -9
CALL NEAR ABSebx
POP EAX
PUSH EAX
CALL STR$
POP EAX
PUSH EAX
MOV EAX, -9
CALL NEAR SGNeax
MOV EBX, EAX
POP EAX
PUSH EAX
CALL STR$
POP EAX
PUSH EAX
MOV EBX, 0
CALL NEAR SGNebx
POP EAX
PUSH EAX
CALL STR$
POP EAX
PUSH EAX
MOV EBX, 77
CALL NEAR SGNebx
POP EAX
PUSH EAX
CALL STR$
POP EAX
@end
@print
@begin
@strsgl sv0
@end
@print
@begin
@strsgl sv1
@end
@print
@begin
@strsgl sv2
@end
@print
@begin
@strsgl sv3
@end
@print
@begin
@strsgl sv4
@end
@print
@begin
@strsgl sv5
@end
@print
@begin
@strsgl sv6
@end
@print
@begin
@strsgl sv7
@end
@print
FLD QWORD [dv19]
FADD QWORD [dvpoint2]
FSTP QWORD [dvsum]
@begin
@strdbl dvsum
@end
@print
@begin
MOV ECX, vb0
MOV EBX, 4
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
@strint [push3]
@end
@print
@begin
MOV ECX, vb1
MOV EBX, 11
CALL NEAR copytostring
@end
DEC DWORD [curtmpblock]
MOV EBX, EAX
CALL NEAR Val
MOV EDI, [varedi]
MOV [push3], EAX
@begin
@strint [push3]
@end
@print
@begin
@strdbl dv20
@end
@print
@begin
@strdbl dv21
@end
@print
@begin
@strdbl dv22
@end
@print
@begin
@strdbl dv23
@end
@print
@begin
@strdbl dv24
@end
@print
@begin
@strdbl dv25
@end
@print
@begin
@strdbl dv26
@end
@print
@begin
@strsgl sv8
@end
@print
@begin
@strsgl sv9
@end
@print
@begin
@strsgl sv10
@end
@print
@begin
@strsgl sv11
@end
@print
@begin
@strsgl sv12
@end
@print
@begin
@strsgl sv13
@end
@print
@begin
@strsgl sv14
@end
@print
@begin
@strsgl sv15
@end
@print
@begin
@strsgl sv16
@end
@print
@data
dv0 DQ 2.5
dv1 DQ 0.125
dv2 DQ -1234567.0
dv3 DQ 1e15
dv4 DQ 1.5e-7
dv5 DQ 0.3
dv6 DQ 100.0
dv7 DQ 0.0
dv8 DQ -0.5
dv9 DQ 123456789012345678.0
dv10 DQ 0.00001
dv11 DQ 0.00001234
dv12 DQ 3.141592653589793
dv13 DQ 999999999999999.0
dv14 DQ 9999999999999999.0
dv15 DQ 1e300
dv16 DQ -2.5e-300
dv17 DQ 4.9e-324
dv18 DQ 1.7976931348623157e308
dv19 DQ 0.1
vs0 DB 32,32,45,49,50,97,98,99
vs1 DB 51,46,55
vs2 DB 49,101,51
vs3 DB 38,72,70,70
vs4 DB 38,72,70,70,70,70,70,70,70,70
vs6 DB 32,32,46,53
vs7 DB 45,49,46,53,69,43,50,120
vs8 DB 49,50,101
vs9 DB 43,55
vs10 DB 49,46,50,53,68,45,50
vs11 DB 97,98,99
vs12 DB 9,32,52,50
vs13 DB 38,66,49,48,49
vs14 DB 38,111,49,55
dvtmp DQ 0
sv0 DD 0.1
sv1 DD 16777215.0
sv2 DD 3.14159274
sv3 DD 0.33333334
sv4 DD 1e10
sv5 DD -2.5
sv6 DD 1.0e-3
sv7 DD 123456.7
dvpoint2 DQ 0.2
dv20 DQ 6103.515625
dv21 DQ __?Infinity?__
dv22 DQ -__?Infinity?__
dv23 DQ __?QNaN?__
dv24 DD 0, 0FFF80000h
dv25 DD 0, 80000000h
dv26 DD 1, 7FF00000h
sv8 DD 6103.515625
sv9 DD __?Infinity?__
sv10 DD -__?Infinity?__
sv11 DD 0FFC00000h
sv12 DD 80000000h
sv13 DD 1
sv14 DD 3.4028235e38
sv15 DD 16777216.0
sv16 DD 0.5
dvsum DQ 0
vb0 DB 49,101,51,48
vb1 DB 45,53,48,48,48,48,48,48,48,48,48

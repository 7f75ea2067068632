' OUT and INP on the CRT controller's index and data ports, which keep what
' is written; a word goes to two ports in turn; nothing answers elsewhere.
OUT &H3D4, 10
OUT &H3D5, 32
PRINT STR$(INP(&H3D4)) + STR$(INP(&H3D5))
OUTW &H3D4, 7694
PRINT STR$(INPB(&H3D5)) + STR$(INPW(&H3D4))
x& = 5 + INP(&H3D5)
PRINT STR$(x&)
OUT &H3D4, 10
PRINT STR$(INP(&H3D5)) + STR$(INPD(&H300)) + STR$(INP(&H300))
OUTD &H300, 1

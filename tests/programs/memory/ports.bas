' DOS32 ONLY
' OUT and INP on the CRT controller's index and data ports, which keep what
' is written (index 980 = 3D4h, data 981); a word goes to two ports in turn;
' nothing answers elsewhere (768 = 300h).
OUT 980, 10
OUT 981, 32
PRINT STR$(INP(980)) + STR$(INP(981))
OUTW 980, 7694
PRINT STR$(INPB(981)) + STR$(INPW(980))
x& = 5 + INP(981)
PRINT STR$(x&)
OUT 980, 10
PRINT STR$(INP(981)) + STR$(INPD(768)) + STR$(INP(768))
OUTD 768, 1

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' RND after RANDOMIZE gives the same numbers on both targets; INSTR counts
' from 0 as MID$ does and gives -1 when the text is not there.
RANDOMIZE 7
first! = RND
FOR i = 1 TO 4
  PRINT INT(RND * 100);
NEXT
PRINT
RANDOMIZE (7)
again! = RND
IF first! = again! THEN PRINT "same start"
inrange = 1
FOR i = 1 TO 1000
  r! = RND
  IF r! < 0 | r! >= 1 THEN inrange = 0
NEXT
PRINT "in range"; inrange
s$ = "banana"
PRINT INSTR(s$, "an"); INSTR(2, s$, "an"); INSTR(4, s$, "an"); INSTR(s$, "x")
PRINT INSTR(s$, ""); INSTR(6, s$, ""); INSTR(-3, s$, "b"); INSTR(1, "ab", "abc")
IF INSTR(s$, "nan") = 2 THEN PRINT MID$(s$, INSTR(s$, "nan"), 3)

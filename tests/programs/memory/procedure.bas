' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' DOS32 ONLY
' Inside a procedure ESI addresses the frame: the statements that borrow it
' give it back, so locals and parameters read correctly afterwards.
DECLARE SUB Work(n&, BYREF total&)
PRINT "start"
r& = 0
Work 5, r&
PRINT STR$(r&)
END

SUB Work(n&, BYREF total&)
  DIM loc AS LONG
  DIM regs(4) AS LONG
  loc = 40
  s$ = "abcdef"
  POKES SADD(s$), "XY"
  MEMCOPY SADD(s$), SADD(s$) + 2, 2
  MEMFILL SADD(s$) + 5, 90, 1
  regs(0) = 512
  regs(3) = 33
  INT 33, VARPTR(regs(0))
  LOCATE 3, 1
  INC loc
  INC regs(3)
  DEC n&
  INC total&
  PRINT s$ + STR$(loc) + STR$(n&) + STR$(regs(3))
  total& = total& + loc + n&
END SUB

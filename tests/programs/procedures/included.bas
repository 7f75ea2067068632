' Procedures of an included file, called from the main program and from a
' procedure of the main file; END inside a procedure ends the program.
%%INCLUDE "lib.inc"
DECLARE SUB Finish(code&)
PRINT STR$(Square&(12))
Hello "there"
Finish 7
PRINT "not reached"
END

SUB Finish(code&)
  PRINT "finishing" + STR$(code& + Square&(2))
  END
  PRINT "not reached either"
END SUB

 PRINT "kept"
%%INCLUDE "PROG.BAS"
"

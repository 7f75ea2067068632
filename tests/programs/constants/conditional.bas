' Conditional compilation on constants and on the target.
' WIN32 OUT: conditional.w32.out
CONST debug = 1, level = 3, tag = "demo", cannot = 0
%%IF debug = 1 THEN
PRINT "debug on"
%%ELSE
PRINT "debug off"
%%ENDIF
%%IF level > 2 & tag = "demo" THEN
PRINT "level and tag"
%%ENDIF
%%IF NOT level = 3 | debug = 0 THEN
PRINT "wrong"
%%ELSE
PRINT "not taken"
%%ENDIF
%%IF cannot = 0 THEN
PRINT "cannot is a name"
%%ENDIF
%%IF PLATFORM = DOS32 THEN
PRINT "dos"
%%ELSE
PRINT "win"
%%ENDIF
%%IFC debug
PRINT "debug defined"
%%ENDIF
%%IFC NOT release
PRINT "release not defined"
%%IF debug = 1 THEN
PRINT "nested"
%%ENDIF
%%ENDIF
%%IFC release
PRINT "never"
%%IF level = 3 THEN
PRINT "never nested"
%%ELSE
PRINT "never else"
%%ENDIF
%%ENDIF
PRINT "end"

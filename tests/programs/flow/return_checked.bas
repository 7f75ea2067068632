' QFORGE: -checkbounds true
' EXIT: 14
' With -checkbounds a RETURN takes only the return address of the GOSUB
' pending in its own procedure: here the SUB the GOSUB's lines call has none.
DECLARE SUB Inner
x = 3
GOSUB Twice
PRINT STR$(x)
GOSUB Deeper
PRINT "not reached"
END

Twice:
  x = x * 2
  GOSUB Add
RETURN

Add:
  x = x + 1
RETURN

Deeper:
  Inner
RETURN

SUB Inner
  PRINT "in the SUB"
  RETURN
END SUB

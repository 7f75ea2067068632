' A BYREF string is the caller's string with the caller's room: a longer
' value is cut as an assignment to the caller's variable cuts it, a
' fixed-length string is filled with blanks, and the strings beside it
' stay as they were, also when the parameter is passed on, in recursion and
' in a method's string field.
TYPE Tag
  label AS STRING * 6
  n AS LONG
END TYPE
DECLARE SUB Grow(BYREF s$)
DECLARE SUB Pass(BYREF s$)
DECLARE SUB Deep(BYREF s$, n&)
DECLARE SUB Tag::Mark()
DECLARE SUB Show(BYREF s$)
_SETSTRINGSIZE 8
a$ = "abc"
b$ = "next"
Grow a$
PRINT "[" + a$ + "]" + STR$(LEN(a$)) + " [" + b$ + "]"
DIM f AS STRING * 5
DIM v AS VLSTRING * 4
DIM after AS STRING * 3
after = "zzz"
f = "ab"
Show f
Grow f
v = "q"
Pass v
PRINT "[" + f + "][" + v + "][" + after + "]" + STR$(LEN(f)) + STR$(LEN(v))
DIM w$(3)
w$(1) = "w"
Grow w$(1)
PRINT STR$(LEN(w$(1))) + " [" + w$(2) + "]"
DIM t AS Tag
t.n = 7
t.label = "x"
t->Mark
Grow t.label
PRINT "[" + t.label + "]" + STR$(t.n)
c$ = "r"
Deep c$, 3
PRINT "[" + c$ + "]"
Grow fresh$
PRINT "[" + fresh$ + "]"
END

SUB Grow(BYREF s$)
  s$ = s$ + STRING$(200, 33)
END SUB

SUB Pass(BYREF s$)
  Grow s$
END SUB

SUB Deep(BYREF s$, n&)
  s$ = s$ + "-"
  IF n& > 0 THEN Deep s$, n& - 1
  s$ = s$ + STR$(n&)
END SUB

SUB Show(BYREF s$)
  PRINT "(" + s$ + ")" + STR$(LEN(s$))
END SUB

SUB Tag::Mark()
  label = "marked-long"
END SUB

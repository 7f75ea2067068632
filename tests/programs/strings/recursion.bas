' ALSO QFORGE: -stringformat fixedlenght
' ALSO OUT: recursion.long.out
' ALSO QFORGE: -stringformat realvarlenght
' ALSO OUT: recursion.long.out
' Strings in recursion: arguments, results and the procedure's own strings
' belong to each call; results are as long as the format's variables; BYREF
' strings are the caller's own, also when passed on or when they are a
' string of the same procedure's caller.
DECLARE FUNCTION Rev$(s$)
DECLARE FUNCTION Build$(n&, s$)
DECLARE FUNCTION Big$(n&)
DECLARE FUNCTION Pair$(a$, b$, c$, d$, e$)
DECLARE SUB Walk(n&)
DECLARE SUB Up(BYREF s$)
DECLARE SUB Bang(BYREF s$)
DECLARE SUB Twice(BYREF s$)
DECLARE SUB Gen(BYREF o$, n&)
DECLARE FUNCTION Fib$(n&)
PRINT Rev$("abcdefghij")
r$ = Build$(300, "ab")
PRINT STR$(LEN(r$)) + " " + MID$(r$, 0, 8) + " " + MID$(r$, LEN(r$) - 6, 6)
Walk 3
b$ = Big$(700)
PRINT STR$(LEN(b$)) + " " + MID$(b$, 0, 3)
PRINT "<" + Pair$("a", "b", "c", "d", Pair$("1", "2", "3", "4", "5")) + ">"
a$ = "hello"
Up a$
PRINT a$
a$ = "hello"
Bang a$
PRINT a$
a$ = "x"
Twice a$
PRINT a$ + " " + STR$(LEN(a$))
x$ = ""
Gen x$, 4
PRINT x$
PRINT Fib$(6)
END

FUNCTION Rev$(s$)
  IF LEN(s$) <= 1 THEN
    Rev$ = s$
  ELSE
    Rev$ = Rev$(MID$(s$, 1, LEN(s$) - 1)) + MID$(s$, 0, 1)
  END IF
END FUNCTION

FUNCTION Build$(n&, s$)
  IF n& = 0 THEN
    Build$ = "<" + s$
  ELSE
    Build$ = Build$(n& - 1, "a" + MID$(s$, 0, 3)) + CHR$(48 + (n& MOD 10))
  END IF
END FUNCTION

FUNCTION Big$(n&)
  Big$ = STRING$(n&, 66)
END FUNCTION

FUNCTION Pair$(a$, b$, c$, d$, e$)
  Pair$ = a$ + b$ + c$ + d$ + e$
END FUNCTION

SUB Walk(n&)
  t$ = "level" + STR$(n&)
  IF n& > 1 THEN Walk n& - 1
  PRINT t$
END SUB

SUB Up(BYREF s$)
  s$ = UCASE$(s$)
END SUB

SUB Bang(BYREF s$)
  s$ = s$ + "!"
END SUB

SUB Twice(BYREF s$)
  Bang s$
  s$ = s$ + s$ + STRING$(300, 45)
  Bang s$
END SUB

SUB Gen(BYREF o$, n&)
  part$ = ""
  IF n& > 0 THEN Gen part$, n& - 1
  o$ = "(" + part$ + STR$(n&) + ")"
END SUB

FUNCTION Fib$(n&)
  IF n& < 2 THEN
    Fib$ = STR$(n&)
  ELSE
    a$ = Fib$(n& - 1)
    b$ = Fib$(n& - 2)
    Fib$ = "[" + a$ + b$ + "]"
  END IF
END FUNCTION

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' An assembly procedure's BYREF string slot holds the address of the
' caller's characters (VARPTR of the argument), in every string format; an
' EXPORTed procedure reads its BYREF string the same way and is called so
' from BASIC, and other procedures are not.
DECLARE SUB Toggle(BYREF s$)
DECLARE FUNCTION Second&(BYREF s$)
DECLARE SUB Greet(BYREF s$) EXPORT GreetAll
DECLARE SUB Plain(BYREF s$)
a$ = "hello"
b$ = "world"
Toggle a$
Toggle b$
PRINT a$ + " " + b$ + STR$(Second&(a$)) + STR$(Second&(b$))
Greet a$
PRINT a$
Plain b$
PRINT b$
END

' Toggle: the first letter in the other case.
ASM_SUB Toggle(BYREF s$)
MOV EAX, [ESP+4]
XOR BYTE [EAX], 32
RETN 4
END ASM_SUB

' Second&: the code of the second character.
ASM_FUNCTION Second&(BYREF s$)
MOV EAX, [ESP+4]
MOVZX EAX, BYTE [EAX+1]
RETN 4
END ASM_FUNCTION

SUB Greet(BYREF s$) EXPORT
  s$ = s$ + ", " + MID$(s$, 1, 3)
  Plain s$
END SUB

SUB Plain(BYREF s$)
  s$ = s$ + "!"
  Toggle s$
END SUB

' By-value and by-reference parameters, locals that shadow globals, SHARED.
DECLARE SUB Swap2(BYREF a&, BYREF b&)
DECLARE SUB NoChange(x&)
DECLARE SUB AddTo(BYREF total%, amount%)
DECLARE SUB Shadow
DECLARE SUB Bump()
DECLARE FUNCTION Twice&(v AS LONG)
DECLARE SUB Mixed(a%, b&, BYREF c%, d%)
DIM SHARED counter AS LONG
x& = 1
y& = 2
Swap2 x&, y&
PRINT STR$(x&) + STR$(y&)
NoChange x&
PRINT STR$(x&)
t% = 10
AddTo t%, 5
AddTo t%, -3
PRINT STR$(t%)
Shadow
PRINT STR$(x&)
counter = 40
Bump
Bump
PRINT STR$(counter)
PRINT STR$(Twice&(21) + Twice&(Twice&(1)))
r% = 0
Mixed 1000, 200, r%, 3
PRINT STR$(r%)
END

SUB Swap2(BYREF a&, BYREF b&)
  t& = a&
  a& = b&
  b& = t&
END SUB

SUB NoChange(x&)
  x& = 77
END SUB

SUB AddTo(BYREF total%, amount%)
  total% = total% + amount%
END SUB

SUB Shadow
  x& = 99
  PRINT STR$(x&)
END SUB

SUB Bump()
  counter = counter + 1
  IF counter < 42 THEN EXIT SUB
  counter = counter + 100
END SUB

FUNCTION Twice&(v AS LONG)
  Twice& = v + v
END FUNCTION

SUB Mixed(a%, b&, BYREF c%, d%)
  c% = a% + b& + d%
END SUB

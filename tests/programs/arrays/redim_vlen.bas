' ALSO QFORGE: -stringformat fixedlenght
' REDIM of a "$" array gives it the new bounds, in every format that has
' them: the elements kept keep their strings, new ones are empty, and a
' BYREF element is the element itself.
DECLARE SUB Grow(BYREF s$)
DIM w$(3)
w$(1) = "one"
w$(2) = "two"
REDIM w$(5)
w$(3) = "abc"
x$ = "ZZZZZZ"
Grow w$(3)
PRINT w$(1) + "|" + w$(2) + "|" + w$(3) + "|" + w$(4) + "|" + x$
REDIM w$(2)
w$(1) = w$(1) + "!"
PRINT w$(0) + "|" + w$(1) + "|" + x$
END

SUB Grow(BYREF s$)
  s$ = s$ + "def"
END SUB

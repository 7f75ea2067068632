' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Integer and floating operands of every form on both sides of every
' comparison in IF, each form against each form.
' Written by generate.py: change that script, not this file.
TYPE inner
  x AS INTEGER
END TYPE
TYPE rec
  i AS INTEGER
  b AS BYTE
  d AS DOUBLE
  x AS EXTENDED
  t AS STRING * 3
  p AS inner
END TYPE
TYPE item
  l AS LONG
  s AS SINGLE
  w AS STRING * 1
END TYPE
DECLARE FUNCTION FI&(v&)
DECLARE FUNCTION FF#(v#)
DECLARE FUNCTION FS$(v$)
CONST KI = 5, KF = 1.25, KS = "abd"
DIM r AS rec
DIM rs(3) AS item
DIM ie%(4)
DIM fe!(3)
DIM se(3) AS VLSTRING * 8
iv& = 3
ie%(2) = 5
r.i = 3
r.b = 7
r.p.x = 5
rs(1).l = 7
fv# = 2.5
fe!(1) = 3
r.d = 2.5
r.x = 1.25
rs(1).s = 0.75
sv$ = "abc"
se(2) = "abd"
r.t = "abc"
rs(1).w = "b"
n& = 0
t& = 0
IF iv& = iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar = ivar"
n& = n& + 1
t& = 0
IF iv& >< iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar >< ivar"
n& = n& + 1
t& = 0
IF iv& < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < ivar"
n& = n& + 1
t& = 0
IF iv& > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > ivar"
n& = n& + 1
t& = 0
IF iv& <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= ivar"
n& = n& + 1
t& = 0
IF iv& => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => ivar"
n& = n& + 1
t& = 0
IF iv& = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = ielem"
n& = n& + 1
t& = 0
IF iv& >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< ielem"
n& = n& + 1
t& = 0
IF iv& < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar < ielem"
n& = n& + 1
t& = 0
IF iv& > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > ielem"
n& = n& + 1
t& = 0
IF iv& <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= ielem"
n& = n& + 1
t& = 0
IF iv& => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar => ielem"
n& = n& + 1
t& = 0
IF iv& = r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar = ifield"
n& = n& + 1
t& = 0
IF iv& >< r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar >< ifield"
n& = n& + 1
t& = 0
IF iv& < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < ifield"
n& = n& + 1
t& = 0
IF iv& > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > ifield"
n& = n& + 1
t& = 0
IF iv& <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= ifield"
n& = n& + 1
t& = 0
IF iv& => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => ifield"
n& = n& + 1
t& = 0
IF iv& = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = ibyte"
n& = n& + 1
t& = 0
IF iv& >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< ibyte"
n& = n& + 1
t& = 0
IF iv& < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar < ibyte"
n& = n& + 1
t& = 0
IF iv& > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > ibyte"
n& = n& + 1
t& = 0
IF iv& <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= ibyte"
n& = n& + 1
t& = 0
IF iv& => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar => ibyte"
n& = n& + 1
t& = 0
IF iv& = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = inested"
n& = n& + 1
t& = 0
IF iv& >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< inested"
n& = n& + 1
t& = 0
IF iv& < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar < inested"
n& = n& + 1
t& = 0
IF iv& > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > inested"
n& = n& + 1
t& = 0
IF iv& <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= inested"
n& = n& + 1
t& = 0
IF iv& => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar => inested"
n& = n& + 1
t& = 0
IF iv& = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = ielemfield"
n& = n& + 1
t& = 0
IF iv& >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< ielemfield"
n& = n& + 1
t& = 0
IF iv& < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar < ielemfield"
n& = n& + 1
t& = 0
IF iv& > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > ielemfield"
n& = n& + 1
t& = 0
IF iv& <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= ielemfield"
n& = n& + 1
t& = 0
IF iv& => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar => ielemfield"
n& = n& + 1
t& = 0
IF iv& = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = iconst"
n& = n& + 1
t& = 0
IF iv& >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< iconst"
n& = n& + 1
t& = 0
IF iv& < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar < iconst"
n& = n& + 1
t& = 0
IF iv& > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > iconst"
n& = n& + 1
t& = 0
IF iv& <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= iconst"
n& = n& + 1
t& = 0
IF iv& => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar => iconst"
n& = n& + 1
t& = 0
IF iv& = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = iliteral"
n& = n& + 1
t& = 0
IF iv& >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< iliteral"
n& = n& + 1
t& = 0
IF iv& < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar < iliteral"
n& = n& + 1
t& = 0
IF iv& > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > iliteral"
n& = n& + 1
t& = 0
IF iv& <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= iliteral"
n& = n& + 1
t& = 0
IF iv& => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar => iliteral"
n& = n& + 1
t& = 0
IF iv& = FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar = ifunc"
n& = n& + 1
t& = 0
IF iv& >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar >< ifunc"
n& = n& + 1
t& = 0
IF iv& < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < ifunc"
n& = n& + 1
t& = 0
IF iv& > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > ifunc"
n& = n& + 1
t& = 0
IF iv& <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= ifunc"
n& = n& + 1
t& = 0
IF iv& => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => ifunc"
n& = n& + 1
t& = 0
IF iv& = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = ibuiltin"
n& = n& + 1
t& = 0
IF iv& >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< ibuiltin"
n& = n& + 1
t& = 0
IF iv& < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar < ibuiltin"
n& = n& + 1
t& = 0
IF iv& > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > ibuiltin"
n& = n& + 1
t& = 0
IF iv& <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= ibuiltin"
n& = n& + 1
t& = 0
IF iv& => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar => ibuiltin"
n& = n& + 1
t& = 0
IF iv& = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = fvar"
n& = n& + 1
t& = 0
IF iv& >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< fvar"
n& = n& + 1
t& = 0
IF iv& < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < fvar"
n& = n& + 1
t& = 0
IF iv& > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar > fvar"
n& = n& + 1
t& = 0
IF iv& <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar <= fvar"
n& = n& + 1
t& = 0
IF iv& => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => fvar"
n& = n& + 1
t& = 0
IF iv& = fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar = felem"
n& = n& + 1
t& = 0
IF iv& >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar >< felem"
n& = n& + 1
t& = 0
IF iv& < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < felem"
n& = n& + 1
t& = 0
IF iv& > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > felem"
n& = n& + 1
t& = 0
IF iv& <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= felem"
n& = n& + 1
t& = 0
IF iv& => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => felem"
n& = n& + 1
t& = 0
IF iv& = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = ffield"
n& = n& + 1
t& = 0
IF iv& >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< ffield"
n& = n& + 1
t& = 0
IF iv& < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < ffield"
n& = n& + 1
t& = 0
IF iv& > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar > ffield"
n& = n& + 1
t& = 0
IF iv& <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar <= ffield"
n& = n& + 1
t& = 0
IF iv& => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => ffield"
n& = n& + 1
t& = 0
IF iv& = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = fext"
n& = n& + 1
t& = 0
IF iv& >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< fext"
n& = n& + 1
t& = 0
IF iv& < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < fext"
n& = n& + 1
t& = 0
IF iv& > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar > fext"
n& = n& + 1
t& = 0
IF iv& <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar <= fext"
n& = n& + 1
t& = 0
IF iv& => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => fext"
n& = n& + 1
t& = 0
IF iv& = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = felemfield"
n& = n& + 1
t& = 0
IF iv& >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< felemfield"
n& = n& + 1
t& = 0
IF iv& < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < felemfield"
n& = n& + 1
t& = 0
IF iv& > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar > felemfield"
n& = n& + 1
t& = 0
IF iv& <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar <= felemfield"
n& = n& + 1
t& = 0
IF iv& => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => felemfield"
n& = n& + 1
t& = 0
IF iv& = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = fconst"
n& = n& + 1
t& = 0
IF iv& >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< fconst"
n& = n& + 1
t& = 0
IF iv& < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < fconst"
n& = n& + 1
t& = 0
IF iv& > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar > fconst"
n& = n& + 1
t& = 0
IF iv& <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar <= fconst"
n& = n& + 1
t& = 0
IF iv& => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => fconst"
n& = n& + 1
t& = 0
IF iv& = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = fliteral"
n& = n& + 1
t& = 0
IF iv& >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< fliteral"
n& = n& + 1
t& = 0
IF iv& < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < fliteral"
n& = n& + 1
t& = 0
IF iv& > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar > fliteral"
n& = n& + 1
t& = 0
IF iv& <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar <= fliteral"
n& = n& + 1
t& = 0
IF iv& => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => fliteral"
n& = n& + 1
t& = 0
IF iv& = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = ffunc"
n& = n& + 1
t& = 0
IF iv& >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< ffunc"
n& = n& + 1
t& = 0
IF iv& < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < ffunc"
n& = n& + 1
t& = 0
IF iv& > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar > ffunc"
n& = n& + 1
t& = 0
IF iv& <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar <= ffunc"
n& = n& + 1
t& = 0
IF iv& => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => ffunc"
n& = n& + 1
t& = 0
IF iv& = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar = fbuiltin"
n& = n& + 1
t& = 0
IF iv& >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar >< fbuiltin"
n& = n& + 1
t& = 0
IF iv& < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < fbuiltin"
n& = n& + 1
t& = 0
IF iv& > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar > fbuiltin"
n& = n& + 1
t& = 0
IF iv& <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar <= fbuiltin"
n& = n& + 1
t& = 0
IF iv& => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => fbuiltin"
n& = n& + 1
t& = 0
IF iv& = VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar = fval"
n& = n& + 1
t& = 0
IF iv& >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar >< fval"
n& = n& + 1
t& = 0
IF iv& < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar < fval"
n& = n& + 1
t& = 0
IF iv& > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ivar > fval"
n& = n& + 1
t& = 0
IF iv& <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar <= fval"
n& = n& + 1
t& = 0
IF iv& => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ivar => fval"
n& = n& + 1
t& = 0
IF ie%(2) = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = ivar"
n& = n& + 1
t& = 0
IF ie%(2) >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< ivar"
n& = n& + 1
t& = 0
IF ie%(2) < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < ivar"
n& = n& + 1
t& = 0
IF ie%(2) > iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > ivar"
n& = n& + 1
t& = 0
IF ie%(2) <= iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= ivar"
n& = n& + 1
t& = 0
IF ie%(2) => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => ivar"
n& = n& + 1
t& = 0
IF ie%(2) = ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem = ielem"
n& = n& + 1
t& = 0
IF ie%(2) >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem >< ielem"
n& = n& + 1
t& = 0
IF ie%(2) < ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < ielem"
n& = n& + 1
t& = 0
IF ie%(2) > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem > ielem"
n& = n& + 1
t& = 0
IF ie%(2) <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem <= ielem"
n& = n& + 1
t& = 0
IF ie%(2) => ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => ielem"
n& = n& + 1
t& = 0
IF ie%(2) = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = ifield"
n& = n& + 1
t& = 0
IF ie%(2) >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< ifield"
n& = n& + 1
t& = 0
IF ie%(2) < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < ifield"
n& = n& + 1
t& = 0
IF ie%(2) > r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > ifield"
n& = n& + 1
t& = 0
IF ie%(2) <= r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= ifield"
n& = n& + 1
t& = 0
IF ie%(2) => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => ifield"
n& = n& + 1
t& = 0
IF ie%(2) = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = ibyte"
n& = n& + 1
t& = 0
IF ie%(2) >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< ibyte"
n& = n& + 1
t& = 0
IF ie%(2) < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem < ibyte"
n& = n& + 1
t& = 0
IF ie%(2) > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem > ibyte"
n& = n& + 1
t& = 0
IF ie%(2) <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem <= ibyte"
n& = n& + 1
t& = 0
IF ie%(2) => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem => ibyte"
n& = n& + 1
t& = 0
IF ie%(2) = r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem = inested"
n& = n& + 1
t& = 0
IF ie%(2) >< r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem >< inested"
n& = n& + 1
t& = 0
IF ie%(2) < r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < inested"
n& = n& + 1
t& = 0
IF ie%(2) > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem > inested"
n& = n& + 1
t& = 0
IF ie%(2) <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem <= inested"
n& = n& + 1
t& = 0
IF ie%(2) => r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => inested"
n& = n& + 1
t& = 0
IF ie%(2) = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = ielemfield"
n& = n& + 1
t& = 0
IF ie%(2) >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< ielemfield"
n& = n& + 1
t& = 0
IF ie%(2) < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem < ielemfield"
n& = n& + 1
t& = 0
IF ie%(2) > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem > ielemfield"
n& = n& + 1
t& = 0
IF ie%(2) <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem <= ielemfield"
n& = n& + 1
t& = 0
IF ie%(2) => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem => ielemfield"
n& = n& + 1
t& = 0
IF ie%(2) = KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem = iconst"
n& = n& + 1
t& = 0
IF ie%(2) >< KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem >< iconst"
n& = n& + 1
t& = 0
IF ie%(2) < KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < iconst"
n& = n& + 1
t& = 0
IF ie%(2) > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem > iconst"
n& = n& + 1
t& = 0
IF ie%(2) <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem <= iconst"
n& = n& + 1
t& = 0
IF ie%(2) => KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => iconst"
n& = n& + 1
t& = 0
IF ie%(2) = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = iliteral"
n& = n& + 1
t& = 0
IF ie%(2) >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< iliteral"
n& = n& + 1
t& = 0
IF ie%(2) < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem < iliteral"
n& = n& + 1
t& = 0
IF ie%(2) > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem > iliteral"
n& = n& + 1
t& = 0
IF ie%(2) <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem <= iliteral"
n& = n& + 1
t& = 0
IF ie%(2) => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem => iliteral"
n& = n& + 1
t& = 0
IF ie%(2) = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = ifunc"
n& = n& + 1
t& = 0
IF ie%(2) >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< ifunc"
n& = n& + 1
t& = 0
IF ie%(2) < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < ifunc"
n& = n& + 1
t& = 0
IF ie%(2) > FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > ifunc"
n& = n& + 1
t& = 0
IF ie%(2) <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= ifunc"
n& = n& + 1
t& = 0
IF ie%(2) => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => ifunc"
n& = n& + 1
t& = 0
IF ie%(2) = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem = ibuiltin"
n& = n& + 1
t& = 0
IF ie%(2) >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem >< ibuiltin"
n& = n& + 1
t& = 0
IF ie%(2) < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < ibuiltin"
n& = n& + 1
t& = 0
IF ie%(2) > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem > ibuiltin"
n& = n& + 1
t& = 0
IF ie%(2) <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem <= ibuiltin"
n& = n& + 1
t& = 0
IF ie%(2) => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => ibuiltin"
n& = n& + 1
t& = 0
IF ie%(2) = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = fvar"
n& = n& + 1
t& = 0
IF ie%(2) >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< fvar"
n& = n& + 1
t& = 0
IF ie%(2) < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < fvar"
n& = n& + 1
t& = 0
IF ie%(2) > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > fvar"
n& = n& + 1
t& = 0
IF ie%(2) <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= fvar"
n& = n& + 1
t& = 0
IF ie%(2) => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => fvar"
n& = n& + 1
t& = 0
IF ie%(2) = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = felem"
n& = n& + 1
t& = 0
IF ie%(2) >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< felem"
n& = n& + 1
t& = 0
IF ie%(2) < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < felem"
n& = n& + 1
t& = 0
IF ie%(2) > fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > felem"
n& = n& + 1
t& = 0
IF ie%(2) <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= felem"
n& = n& + 1
t& = 0
IF ie%(2) => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => felem"
n& = n& + 1
t& = 0
IF ie%(2) = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = ffield"
n& = n& + 1
t& = 0
IF ie%(2) >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< ffield"
n& = n& + 1
t& = 0
IF ie%(2) < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < ffield"
n& = n& + 1
t& = 0
IF ie%(2) > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > ffield"
n& = n& + 1
t& = 0
IF ie%(2) <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= ffield"
n& = n& + 1
t& = 0
IF ie%(2) => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => ffield"
n& = n& + 1
t& = 0
IF ie%(2) = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = fext"
n& = n& + 1
t& = 0
IF ie%(2) >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< fext"
n& = n& + 1
t& = 0
IF ie%(2) < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < fext"
n& = n& + 1
t& = 0
IF ie%(2) > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > fext"
n& = n& + 1
t& = 0
IF ie%(2) <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= fext"
n& = n& + 1
t& = 0
IF ie%(2) => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => fext"
n& = n& + 1
t& = 0
IF ie%(2) = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = felemfield"
n& = n& + 1
t& = 0
IF ie%(2) >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< felemfield"
n& = n& + 1
t& = 0
IF ie%(2) < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < felemfield"
n& = n& + 1
t& = 0
IF ie%(2) > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > felemfield"
n& = n& + 1
t& = 0
IF ie%(2) <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= felemfield"
n& = n& + 1
t& = 0
IF ie%(2) => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => felemfield"
n& = n& + 1
t& = 0
IF ie%(2) = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = fconst"
n& = n& + 1
t& = 0
IF ie%(2) >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< fconst"
n& = n& + 1
t& = 0
IF ie%(2) < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < fconst"
n& = n& + 1
t& = 0
IF ie%(2) > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > fconst"
n& = n& + 1
t& = 0
IF ie%(2) <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= fconst"
n& = n& + 1
t& = 0
IF ie%(2) => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => fconst"
n& = n& + 1
t& = 0
IF ie%(2) = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = fliteral"
n& = n& + 1
t& = 0
IF ie%(2) >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< fliteral"
n& = n& + 1
t& = 0
IF ie%(2) < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < fliteral"
n& = n& + 1
t& = 0
IF ie%(2) > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > fliteral"
n& = n& + 1
t& = 0
IF ie%(2) <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= fliteral"
n& = n& + 1
t& = 0
IF ie%(2) => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => fliteral"
n& = n& + 1
t& = 0
IF ie%(2) = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = ffunc"
n& = n& + 1
t& = 0
IF ie%(2) >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< ffunc"
n& = n& + 1
t& = 0
IF ie%(2) < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < ffunc"
n& = n& + 1
t& = 0
IF ie%(2) > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > ffunc"
n& = n& + 1
t& = 0
IF ie%(2) <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= ffunc"
n& = n& + 1
t& = 0
IF ie%(2) => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => ffunc"
n& = n& + 1
t& = 0
IF ie%(2) = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = fbuiltin"
n& = n& + 1
t& = 0
IF ie%(2) >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< fbuiltin"
n& = n& + 1
t& = 0
IF ie%(2) < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < fbuiltin"
n& = n& + 1
t& = 0
IF ie%(2) > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > fbuiltin"
n& = n& + 1
t& = 0
IF ie%(2) <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= fbuiltin"
n& = n& + 1
t& = 0
IF ie%(2) => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => fbuiltin"
n& = n& + 1
t& = 0
IF ie%(2) = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem = fval"
n& = n& + 1
t& = 0
IF ie%(2) >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem >< fval"
n& = n& + 1
t& = 0
IF ie%(2) < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem < fval"
n& = n& + 1
t& = 0
IF ie%(2) > VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem > fval"
n& = n& + 1
t& = 0
IF ie%(2) <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielem <= fval"
n& = n& + 1
t& = 0
IF ie%(2) => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielem => fval"
n& = n& + 1
t& = 0
IF r.i = iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield = ivar"
n& = n& + 1
t& = 0
IF r.i >< iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield >< ivar"
n& = n& + 1
t& = 0
IF r.i < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < ivar"
n& = n& + 1
t& = 0
IF r.i > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > ivar"
n& = n& + 1
t& = 0
IF r.i <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= ivar"
n& = n& + 1
t& = 0
IF r.i => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => ivar"
n& = n& + 1
t& = 0
IF r.i = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = ielem"
n& = n& + 1
t& = 0
IF r.i >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< ielem"
n& = n& + 1
t& = 0
IF r.i < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield < ielem"
n& = n& + 1
t& = 0
IF r.i > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > ielem"
n& = n& + 1
t& = 0
IF r.i <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= ielem"
n& = n& + 1
t& = 0
IF r.i => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield => ielem"
n& = n& + 1
t& = 0
IF r.i = r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield = ifield"
n& = n& + 1
t& = 0
IF r.i >< r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield >< ifield"
n& = n& + 1
t& = 0
IF r.i < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < ifield"
n& = n& + 1
t& = 0
IF r.i > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > ifield"
n& = n& + 1
t& = 0
IF r.i <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= ifield"
n& = n& + 1
t& = 0
IF r.i => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => ifield"
n& = n& + 1
t& = 0
IF r.i = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = ibyte"
n& = n& + 1
t& = 0
IF r.i >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< ibyte"
n& = n& + 1
t& = 0
IF r.i < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield < ibyte"
n& = n& + 1
t& = 0
IF r.i > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > ibyte"
n& = n& + 1
t& = 0
IF r.i <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= ibyte"
n& = n& + 1
t& = 0
IF r.i => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield => ibyte"
n& = n& + 1
t& = 0
IF r.i = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = inested"
n& = n& + 1
t& = 0
IF r.i >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< inested"
n& = n& + 1
t& = 0
IF r.i < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield < inested"
n& = n& + 1
t& = 0
IF r.i > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > inested"
n& = n& + 1
t& = 0
IF r.i <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= inested"
n& = n& + 1
t& = 0
IF r.i => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield => inested"
n& = n& + 1
t& = 0
IF r.i = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = ielemfield"
n& = n& + 1
t& = 0
IF r.i >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< ielemfield"
n& = n& + 1
t& = 0
IF r.i < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield < ielemfield"
n& = n& + 1
t& = 0
IF r.i > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > ielemfield"
n& = n& + 1
t& = 0
IF r.i <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= ielemfield"
n& = n& + 1
t& = 0
IF r.i => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield => ielemfield"
n& = n& + 1
t& = 0
IF r.i = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = iconst"
n& = n& + 1
t& = 0
IF r.i >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< iconst"
n& = n& + 1
t& = 0
IF r.i < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield < iconst"
n& = n& + 1
t& = 0
IF r.i > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > iconst"
n& = n& + 1
t& = 0
IF r.i <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= iconst"
n& = n& + 1
t& = 0
IF r.i => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield => iconst"
n& = n& + 1
t& = 0
IF r.i = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = iliteral"
n& = n& + 1
t& = 0
IF r.i >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< iliteral"
n& = n& + 1
t& = 0
IF r.i < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield < iliteral"
n& = n& + 1
t& = 0
IF r.i > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > iliteral"
n& = n& + 1
t& = 0
IF r.i <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= iliteral"
n& = n& + 1
t& = 0
IF r.i => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield => iliteral"
n& = n& + 1
t& = 0
IF r.i = FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield = ifunc"
n& = n& + 1
t& = 0
IF r.i >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield >< ifunc"
n& = n& + 1
t& = 0
IF r.i < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < ifunc"
n& = n& + 1
t& = 0
IF r.i > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > ifunc"
n& = n& + 1
t& = 0
IF r.i <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= ifunc"
n& = n& + 1
t& = 0
IF r.i => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => ifunc"
n& = n& + 1
t& = 0
IF r.i = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = ibuiltin"
n& = n& + 1
t& = 0
IF r.i >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< ibuiltin"
n& = n& + 1
t& = 0
IF r.i < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield < ibuiltin"
n& = n& + 1
t& = 0
IF r.i > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > ibuiltin"
n& = n& + 1
t& = 0
IF r.i <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= ibuiltin"
n& = n& + 1
t& = 0
IF r.i => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield => ibuiltin"
n& = n& + 1
t& = 0
IF r.i = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = fvar"
n& = n& + 1
t& = 0
IF r.i >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< fvar"
n& = n& + 1
t& = 0
IF r.i < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < fvar"
n& = n& + 1
t& = 0
IF r.i > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield > fvar"
n& = n& + 1
t& = 0
IF r.i <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield <= fvar"
n& = n& + 1
t& = 0
IF r.i => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => fvar"
n& = n& + 1
t& = 0
IF r.i = fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield = felem"
n& = n& + 1
t& = 0
IF r.i >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield >< felem"
n& = n& + 1
t& = 0
IF r.i < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < felem"
n& = n& + 1
t& = 0
IF r.i > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > felem"
n& = n& + 1
t& = 0
IF r.i <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= felem"
n& = n& + 1
t& = 0
IF r.i => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => felem"
n& = n& + 1
t& = 0
IF r.i = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = ffield"
n& = n& + 1
t& = 0
IF r.i >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< ffield"
n& = n& + 1
t& = 0
IF r.i < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < ffield"
n& = n& + 1
t& = 0
IF r.i > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield > ffield"
n& = n& + 1
t& = 0
IF r.i <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield <= ffield"
n& = n& + 1
t& = 0
IF r.i => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => ffield"
n& = n& + 1
t& = 0
IF r.i = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = fext"
n& = n& + 1
t& = 0
IF r.i >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< fext"
n& = n& + 1
t& = 0
IF r.i < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < fext"
n& = n& + 1
t& = 0
IF r.i > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield > fext"
n& = n& + 1
t& = 0
IF r.i <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield <= fext"
n& = n& + 1
t& = 0
IF r.i => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => fext"
n& = n& + 1
t& = 0
IF r.i = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = felemfield"
n& = n& + 1
t& = 0
IF r.i >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< felemfield"
n& = n& + 1
t& = 0
IF r.i < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < felemfield"
n& = n& + 1
t& = 0
IF r.i > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield > felemfield"
n& = n& + 1
t& = 0
IF r.i <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield <= felemfield"
n& = n& + 1
t& = 0
IF r.i => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => felemfield"
n& = n& + 1
t& = 0
IF r.i = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = fconst"
n& = n& + 1
t& = 0
IF r.i >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< fconst"
n& = n& + 1
t& = 0
IF r.i < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < fconst"
n& = n& + 1
t& = 0
IF r.i > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield > fconst"
n& = n& + 1
t& = 0
IF r.i <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield <= fconst"
n& = n& + 1
t& = 0
IF r.i => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => fconst"
n& = n& + 1
t& = 0
IF r.i = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = fliteral"
n& = n& + 1
t& = 0
IF r.i >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< fliteral"
n& = n& + 1
t& = 0
IF r.i < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < fliteral"
n& = n& + 1
t& = 0
IF r.i > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield > fliteral"
n& = n& + 1
t& = 0
IF r.i <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield <= fliteral"
n& = n& + 1
t& = 0
IF r.i => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => fliteral"
n& = n& + 1
t& = 0
IF r.i = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = ffunc"
n& = n& + 1
t& = 0
IF r.i >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< ffunc"
n& = n& + 1
t& = 0
IF r.i < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < ffunc"
n& = n& + 1
t& = 0
IF r.i > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield > ffunc"
n& = n& + 1
t& = 0
IF r.i <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield <= ffunc"
n& = n& + 1
t& = 0
IF r.i => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => ffunc"
n& = n& + 1
t& = 0
IF r.i = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield = fbuiltin"
n& = n& + 1
t& = 0
IF r.i >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield >< fbuiltin"
n& = n& + 1
t& = 0
IF r.i < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < fbuiltin"
n& = n& + 1
t& = 0
IF r.i > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield > fbuiltin"
n& = n& + 1
t& = 0
IF r.i <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield <= fbuiltin"
n& = n& + 1
t& = 0
IF r.i => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => fbuiltin"
n& = n& + 1
t& = 0
IF r.i = VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield = fval"
n& = n& + 1
t& = 0
IF r.i >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield >< fval"
n& = n& + 1
t& = 0
IF r.i < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield < fval"
n& = n& + 1
t& = 0
IF r.i > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifield > fval"
n& = n& + 1
t& = 0
IF r.i <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield <= fval"
n& = n& + 1
t& = 0
IF r.i => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifield => fval"
n& = n& + 1
t& = 0
IF r.b = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = ivar"
n& = n& + 1
t& = 0
IF r.b >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< ivar"
n& = n& + 1
t& = 0
IF r.b < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ivar"
n& = n& + 1
t& = 0
IF r.b > iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > ivar"
n& = n& + 1
t& = 0
IF r.b <= iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= ivar"
n& = n& + 1
t& = 0
IF r.b => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ivar"
n& = n& + 1
t& = 0
IF r.b = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = ielem"
n& = n& + 1
t& = 0
IF r.b >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< ielem"
n& = n& + 1
t& = 0
IF r.b < ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ielem"
n& = n& + 1
t& = 0
IF r.b > ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > ielem"
n& = n& + 1
t& = 0
IF r.b <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= ielem"
n& = n& + 1
t& = 0
IF r.b => ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ielem"
n& = n& + 1
t& = 0
IF r.b = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = ifield"
n& = n& + 1
t& = 0
IF r.b >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< ifield"
n& = n& + 1
t& = 0
IF r.b < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ifield"
n& = n& + 1
t& = 0
IF r.b > r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > ifield"
n& = n& + 1
t& = 0
IF r.b <= r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= ifield"
n& = n& + 1
t& = 0
IF r.b => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ifield"
n& = n& + 1
t& = 0
IF r.b = r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte = ibyte"
n& = n& + 1
t& = 0
IF r.b >< r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte >< ibyte"
n& = n& + 1
t& = 0
IF r.b < r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ibyte"
n& = n& + 1
t& = 0
IF r.b > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte > ibyte"
n& = n& + 1
t& = 0
IF r.b <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte <= ibyte"
n& = n& + 1
t& = 0
IF r.b => r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ibyte"
n& = n& + 1
t& = 0
IF r.b = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = inested"
n& = n& + 1
t& = 0
IF r.b >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< inested"
n& = n& + 1
t& = 0
IF r.b < r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < inested"
n& = n& + 1
t& = 0
IF r.b > r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > inested"
n& = n& + 1
t& = 0
IF r.b <= r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= inested"
n& = n& + 1
t& = 0
IF r.b => r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => inested"
n& = n& + 1
t& = 0
IF r.b = rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte = ielemfield"
n& = n& + 1
t& = 0
IF r.b >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte >< ielemfield"
n& = n& + 1
t& = 0
IF r.b < rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ielemfield"
n& = n& + 1
t& = 0
IF r.b > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte > ielemfield"
n& = n& + 1
t& = 0
IF r.b <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte <= ielemfield"
n& = n& + 1
t& = 0
IF r.b => rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ielemfield"
n& = n& + 1
t& = 0
IF r.b = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = iconst"
n& = n& + 1
t& = 0
IF r.b >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< iconst"
n& = n& + 1
t& = 0
IF r.b < KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < iconst"
n& = n& + 1
t& = 0
IF r.b > KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > iconst"
n& = n& + 1
t& = 0
IF r.b <= KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= iconst"
n& = n& + 1
t& = 0
IF r.b => KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => iconst"
n& = n& + 1
t& = 0
IF r.b = 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte = iliteral"
n& = n& + 1
t& = 0
IF r.b >< 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte >< iliteral"
n& = n& + 1
t& = 0
IF r.b < 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < iliteral"
n& = n& + 1
t& = 0
IF r.b > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte > iliteral"
n& = n& + 1
t& = 0
IF r.b <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte <= iliteral"
n& = n& + 1
t& = 0
IF r.b => 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => iliteral"
n& = n& + 1
t& = 0
IF r.b = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = ifunc"
n& = n& + 1
t& = 0
IF r.b >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< ifunc"
n& = n& + 1
t& = 0
IF r.b < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ifunc"
n& = n& + 1
t& = 0
IF r.b > FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > ifunc"
n& = n& + 1
t& = 0
IF r.b <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= ifunc"
n& = n& + 1
t& = 0
IF r.b => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ifunc"
n& = n& + 1
t& = 0
IF r.b = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = ibuiltin"
n& = n& + 1
t& = 0
IF r.b >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< ibuiltin"
n& = n& + 1
t& = 0
IF r.b < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ibuiltin"
n& = n& + 1
t& = 0
IF r.b > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > ibuiltin"
n& = n& + 1
t& = 0
IF r.b <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= ibuiltin"
n& = n& + 1
t& = 0
IF r.b => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ibuiltin"
n& = n& + 1
t& = 0
IF r.b = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = fvar"
n& = n& + 1
t& = 0
IF r.b >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< fvar"
n& = n& + 1
t& = 0
IF r.b < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < fvar"
n& = n& + 1
t& = 0
IF r.b > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > fvar"
n& = n& + 1
t& = 0
IF r.b <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= fvar"
n& = n& + 1
t& = 0
IF r.b => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => fvar"
n& = n& + 1
t& = 0
IF r.b = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = felem"
n& = n& + 1
t& = 0
IF r.b >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< felem"
n& = n& + 1
t& = 0
IF r.b < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < felem"
n& = n& + 1
t& = 0
IF r.b > fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > felem"
n& = n& + 1
t& = 0
IF r.b <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= felem"
n& = n& + 1
t& = 0
IF r.b => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => felem"
n& = n& + 1
t& = 0
IF r.b = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = ffield"
n& = n& + 1
t& = 0
IF r.b >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< ffield"
n& = n& + 1
t& = 0
IF r.b < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ffield"
n& = n& + 1
t& = 0
IF r.b > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > ffield"
n& = n& + 1
t& = 0
IF r.b <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= ffield"
n& = n& + 1
t& = 0
IF r.b => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ffield"
n& = n& + 1
t& = 0
IF r.b = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = fext"
n& = n& + 1
t& = 0
IF r.b >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< fext"
n& = n& + 1
t& = 0
IF r.b < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < fext"
n& = n& + 1
t& = 0
IF r.b > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > fext"
n& = n& + 1
t& = 0
IF r.b <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= fext"
n& = n& + 1
t& = 0
IF r.b => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => fext"
n& = n& + 1
t& = 0
IF r.b = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = felemfield"
n& = n& + 1
t& = 0
IF r.b >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< felemfield"
n& = n& + 1
t& = 0
IF r.b < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < felemfield"
n& = n& + 1
t& = 0
IF r.b > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > felemfield"
n& = n& + 1
t& = 0
IF r.b <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= felemfield"
n& = n& + 1
t& = 0
IF r.b => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => felemfield"
n& = n& + 1
t& = 0
IF r.b = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = fconst"
n& = n& + 1
t& = 0
IF r.b >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< fconst"
n& = n& + 1
t& = 0
IF r.b < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < fconst"
n& = n& + 1
t& = 0
IF r.b > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > fconst"
n& = n& + 1
t& = 0
IF r.b <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= fconst"
n& = n& + 1
t& = 0
IF r.b => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => fconst"
n& = n& + 1
t& = 0
IF r.b = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = fliteral"
n& = n& + 1
t& = 0
IF r.b >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< fliteral"
n& = n& + 1
t& = 0
IF r.b < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < fliteral"
n& = n& + 1
t& = 0
IF r.b > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > fliteral"
n& = n& + 1
t& = 0
IF r.b <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= fliteral"
n& = n& + 1
t& = 0
IF r.b => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => fliteral"
n& = n& + 1
t& = 0
IF r.b = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = ffunc"
n& = n& + 1
t& = 0
IF r.b >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< ffunc"
n& = n& + 1
t& = 0
IF r.b < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < ffunc"
n& = n& + 1
t& = 0
IF r.b > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > ffunc"
n& = n& + 1
t& = 0
IF r.b <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= ffunc"
n& = n& + 1
t& = 0
IF r.b => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => ffunc"
n& = n& + 1
t& = 0
IF r.b = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = fbuiltin"
n& = n& + 1
t& = 0
IF r.b >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< fbuiltin"
n& = n& + 1
t& = 0
IF r.b < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < fbuiltin"
n& = n& + 1
t& = 0
IF r.b > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > fbuiltin"
n& = n& + 1
t& = 0
IF r.b <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= fbuiltin"
n& = n& + 1
t& = 0
IF r.b => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => fbuiltin"
n& = n& + 1
t& = 0
IF r.b = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte = fval"
n& = n& + 1
t& = 0
IF r.b >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte >< fval"
n& = n& + 1
t& = 0
IF r.b < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte < fval"
n& = n& + 1
t& = 0
IF r.b > VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte > fval"
n& = n& + 1
t& = 0
IF r.b <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibyte <= fval"
n& = n& + 1
t& = 0
IF r.b => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibyte => fval"
n& = n& + 1
t& = 0
IF r.p.x = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = ivar"
n& = n& + 1
t& = 0
IF r.p.x >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< ivar"
n& = n& + 1
t& = 0
IF r.p.x < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < ivar"
n& = n& + 1
t& = 0
IF r.p.x > iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > ivar"
n& = n& + 1
t& = 0
IF r.p.x <= iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= ivar"
n& = n& + 1
t& = 0
IF r.p.x => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => ivar"
n& = n& + 1
t& = 0
IF r.p.x = ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested = ielem"
n& = n& + 1
t& = 0
IF r.p.x >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested >< ielem"
n& = n& + 1
t& = 0
IF r.p.x < ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < ielem"
n& = n& + 1
t& = 0
IF r.p.x > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested > ielem"
n& = n& + 1
t& = 0
IF r.p.x <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested <= ielem"
n& = n& + 1
t& = 0
IF r.p.x => ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => ielem"
n& = n& + 1
t& = 0
IF r.p.x = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = ifield"
n& = n& + 1
t& = 0
IF r.p.x >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< ifield"
n& = n& + 1
t& = 0
IF r.p.x < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < ifield"
n& = n& + 1
t& = 0
IF r.p.x > r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > ifield"
n& = n& + 1
t& = 0
IF r.p.x <= r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= ifield"
n& = n& + 1
t& = 0
IF r.p.x => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => ifield"
n& = n& + 1
t& = 0
IF r.p.x = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = ibyte"
n& = n& + 1
t& = 0
IF r.p.x >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< ibyte"
n& = n& + 1
t& = 0
IF r.p.x < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested < ibyte"
n& = n& + 1
t& = 0
IF r.p.x > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested > ibyte"
n& = n& + 1
t& = 0
IF r.p.x <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested <= ibyte"
n& = n& + 1
t& = 0
IF r.p.x => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested => ibyte"
n& = n& + 1
t& = 0
IF r.p.x = r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested = inested"
n& = n& + 1
t& = 0
IF r.p.x >< r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested >< inested"
n& = n& + 1
t& = 0
IF r.p.x < r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < inested"
n& = n& + 1
t& = 0
IF r.p.x > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested > inested"
n& = n& + 1
t& = 0
IF r.p.x <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested <= inested"
n& = n& + 1
t& = 0
IF r.p.x => r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => inested"
n& = n& + 1
t& = 0
IF r.p.x = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = ielemfield"
n& = n& + 1
t& = 0
IF r.p.x >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< ielemfield"
n& = n& + 1
t& = 0
IF r.p.x < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested < ielemfield"
n& = n& + 1
t& = 0
IF r.p.x > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested > ielemfield"
n& = n& + 1
t& = 0
IF r.p.x <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested <= ielemfield"
n& = n& + 1
t& = 0
IF r.p.x => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested => ielemfield"
n& = n& + 1
t& = 0
IF r.p.x = KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested = iconst"
n& = n& + 1
t& = 0
IF r.p.x >< KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested >< iconst"
n& = n& + 1
t& = 0
IF r.p.x < KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < iconst"
n& = n& + 1
t& = 0
IF r.p.x > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested > iconst"
n& = n& + 1
t& = 0
IF r.p.x <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested <= iconst"
n& = n& + 1
t& = 0
IF r.p.x => KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => iconst"
n& = n& + 1
t& = 0
IF r.p.x = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = iliteral"
n& = n& + 1
t& = 0
IF r.p.x >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< iliteral"
n& = n& + 1
t& = 0
IF r.p.x < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested < iliteral"
n& = n& + 1
t& = 0
IF r.p.x > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested > iliteral"
n& = n& + 1
t& = 0
IF r.p.x <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested <= iliteral"
n& = n& + 1
t& = 0
IF r.p.x => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested => iliteral"
n& = n& + 1
t& = 0
IF r.p.x = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = ifunc"
n& = n& + 1
t& = 0
IF r.p.x >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< ifunc"
n& = n& + 1
t& = 0
IF r.p.x < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < ifunc"
n& = n& + 1
t& = 0
IF r.p.x > FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > ifunc"
n& = n& + 1
t& = 0
IF r.p.x <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= ifunc"
n& = n& + 1
t& = 0
IF r.p.x => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => ifunc"
n& = n& + 1
t& = 0
IF r.p.x = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested = ibuiltin"
n& = n& + 1
t& = 0
IF r.p.x >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested >< ibuiltin"
n& = n& + 1
t& = 0
IF r.p.x < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < ibuiltin"
n& = n& + 1
t& = 0
IF r.p.x > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested > ibuiltin"
n& = n& + 1
t& = 0
IF r.p.x <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested <= ibuiltin"
n& = n& + 1
t& = 0
IF r.p.x => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => ibuiltin"
n& = n& + 1
t& = 0
IF r.p.x = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = fvar"
n& = n& + 1
t& = 0
IF r.p.x >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< fvar"
n& = n& + 1
t& = 0
IF r.p.x < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < fvar"
n& = n& + 1
t& = 0
IF r.p.x > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > fvar"
n& = n& + 1
t& = 0
IF r.p.x <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= fvar"
n& = n& + 1
t& = 0
IF r.p.x => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => fvar"
n& = n& + 1
t& = 0
IF r.p.x = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = felem"
n& = n& + 1
t& = 0
IF r.p.x >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< felem"
n& = n& + 1
t& = 0
IF r.p.x < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < felem"
n& = n& + 1
t& = 0
IF r.p.x > fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > felem"
n& = n& + 1
t& = 0
IF r.p.x <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= felem"
n& = n& + 1
t& = 0
IF r.p.x => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => felem"
n& = n& + 1
t& = 0
IF r.p.x = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = ffield"
n& = n& + 1
t& = 0
IF r.p.x >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< ffield"
n& = n& + 1
t& = 0
IF r.p.x < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < ffield"
n& = n& + 1
t& = 0
IF r.p.x > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > ffield"
n& = n& + 1
t& = 0
IF r.p.x <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= ffield"
n& = n& + 1
t& = 0
IF r.p.x => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => ffield"
n& = n& + 1
t& = 0
IF r.p.x = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = fext"
n& = n& + 1
t& = 0
IF r.p.x >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< fext"
n& = n& + 1
t& = 0
IF r.p.x < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < fext"
n& = n& + 1
t& = 0
IF r.p.x > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > fext"
n& = n& + 1
t& = 0
IF r.p.x <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= fext"
n& = n& + 1
t& = 0
IF r.p.x => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => fext"
n& = n& + 1
t& = 0
IF r.p.x = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = felemfield"
n& = n& + 1
t& = 0
IF r.p.x >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< felemfield"
n& = n& + 1
t& = 0
IF r.p.x < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < felemfield"
n& = n& + 1
t& = 0
IF r.p.x > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > felemfield"
n& = n& + 1
t& = 0
IF r.p.x <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= felemfield"
n& = n& + 1
t& = 0
IF r.p.x => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => felemfield"
n& = n& + 1
t& = 0
IF r.p.x = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = fconst"
n& = n& + 1
t& = 0
IF r.p.x >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< fconst"
n& = n& + 1
t& = 0
IF r.p.x < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < fconst"
n& = n& + 1
t& = 0
IF r.p.x > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > fconst"
n& = n& + 1
t& = 0
IF r.p.x <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= fconst"
n& = n& + 1
t& = 0
IF r.p.x => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => fconst"
n& = n& + 1
t& = 0
IF r.p.x = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = fliteral"
n& = n& + 1
t& = 0
IF r.p.x >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< fliteral"
n& = n& + 1
t& = 0
IF r.p.x < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < fliteral"
n& = n& + 1
t& = 0
IF r.p.x > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > fliteral"
n& = n& + 1
t& = 0
IF r.p.x <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= fliteral"
n& = n& + 1
t& = 0
IF r.p.x => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => fliteral"
n& = n& + 1
t& = 0
IF r.p.x = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = ffunc"
n& = n& + 1
t& = 0
IF r.p.x >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< ffunc"
n& = n& + 1
t& = 0
IF r.p.x < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < ffunc"
n& = n& + 1
t& = 0
IF r.p.x > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > ffunc"
n& = n& + 1
t& = 0
IF r.p.x <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= ffunc"
n& = n& + 1
t& = 0
IF r.p.x => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => ffunc"
n& = n& + 1
t& = 0
IF r.p.x = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = fbuiltin"
n& = n& + 1
t& = 0
IF r.p.x >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< fbuiltin"
n& = n& + 1
t& = 0
IF r.p.x < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < fbuiltin"
n& = n& + 1
t& = 0
IF r.p.x > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > fbuiltin"
n& = n& + 1
t& = 0
IF r.p.x <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= fbuiltin"
n& = n& + 1
t& = 0
IF r.p.x => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => fbuiltin"
n& = n& + 1
t& = 0
IF r.p.x = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested = fval"
n& = n& + 1
t& = 0
IF r.p.x >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested >< fval"
n& = n& + 1
t& = 0
IF r.p.x < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested < fval"
n& = n& + 1
t& = 0
IF r.p.x > VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested > fval"
n& = n& + 1
t& = 0
IF r.p.x <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF inested <= fval"
n& = n& + 1
t& = 0
IF r.p.x => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF inested => fval"
n& = n& + 1
t& = 0
IF rs(1).l = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = ivar"
n& = n& + 1
t& = 0
IF rs(1).l >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< ivar"
n& = n& + 1
t& = 0
IF rs(1).l < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ivar"
n& = n& + 1
t& = 0
IF rs(1).l > iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > ivar"
n& = n& + 1
t& = 0
IF rs(1).l <= iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= ivar"
n& = n& + 1
t& = 0
IF rs(1).l => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ivar"
n& = n& + 1
t& = 0
IF rs(1).l = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = ielem"
n& = n& + 1
t& = 0
IF rs(1).l >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< ielem"
n& = n& + 1
t& = 0
IF rs(1).l < ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ielem"
n& = n& + 1
t& = 0
IF rs(1).l > ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > ielem"
n& = n& + 1
t& = 0
IF rs(1).l <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= ielem"
n& = n& + 1
t& = 0
IF rs(1).l => ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ielem"
n& = n& + 1
t& = 0
IF rs(1).l = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = ifield"
n& = n& + 1
t& = 0
IF rs(1).l >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< ifield"
n& = n& + 1
t& = 0
IF rs(1).l < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ifield"
n& = n& + 1
t& = 0
IF rs(1).l > r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > ifield"
n& = n& + 1
t& = 0
IF rs(1).l <= r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= ifield"
n& = n& + 1
t& = 0
IF rs(1).l => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ifield"
n& = n& + 1
t& = 0
IF rs(1).l = r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield = ibyte"
n& = n& + 1
t& = 0
IF rs(1).l >< r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield >< ibyte"
n& = n& + 1
t& = 0
IF rs(1).l < r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ibyte"
n& = n& + 1
t& = 0
IF rs(1).l > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield > ibyte"
n& = n& + 1
t& = 0
IF rs(1).l <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield <= ibyte"
n& = n& + 1
t& = 0
IF rs(1).l => r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ibyte"
n& = n& + 1
t& = 0
IF rs(1).l = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = inested"
n& = n& + 1
t& = 0
IF rs(1).l >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< inested"
n& = n& + 1
t& = 0
IF rs(1).l < r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < inested"
n& = n& + 1
t& = 0
IF rs(1).l > r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > inested"
n& = n& + 1
t& = 0
IF rs(1).l <= r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= inested"
n& = n& + 1
t& = 0
IF rs(1).l => r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => inested"
n& = n& + 1
t& = 0
IF rs(1).l = rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield = ielemfield"
n& = n& + 1
t& = 0
IF rs(1).l >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield >< ielemfield"
n& = n& + 1
t& = 0
IF rs(1).l < rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ielemfield"
n& = n& + 1
t& = 0
IF rs(1).l > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield > ielemfield"
n& = n& + 1
t& = 0
IF rs(1).l <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield <= ielemfield"
n& = n& + 1
t& = 0
IF rs(1).l => rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ielemfield"
n& = n& + 1
t& = 0
IF rs(1).l = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = iconst"
n& = n& + 1
t& = 0
IF rs(1).l >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< iconst"
n& = n& + 1
t& = 0
IF rs(1).l < KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < iconst"
n& = n& + 1
t& = 0
IF rs(1).l > KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > iconst"
n& = n& + 1
t& = 0
IF rs(1).l <= KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= iconst"
n& = n& + 1
t& = 0
IF rs(1).l => KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => iconst"
n& = n& + 1
t& = 0
IF rs(1).l = 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield = iliteral"
n& = n& + 1
t& = 0
IF rs(1).l >< 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield >< iliteral"
n& = n& + 1
t& = 0
IF rs(1).l < 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < iliteral"
n& = n& + 1
t& = 0
IF rs(1).l > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield > iliteral"
n& = n& + 1
t& = 0
IF rs(1).l <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield <= iliteral"
n& = n& + 1
t& = 0
IF rs(1).l => 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => iliteral"
n& = n& + 1
t& = 0
IF rs(1).l = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = ifunc"
n& = n& + 1
t& = 0
IF rs(1).l >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< ifunc"
n& = n& + 1
t& = 0
IF rs(1).l < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ifunc"
n& = n& + 1
t& = 0
IF rs(1).l > FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > ifunc"
n& = n& + 1
t& = 0
IF rs(1).l <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= ifunc"
n& = n& + 1
t& = 0
IF rs(1).l => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ifunc"
n& = n& + 1
t& = 0
IF rs(1).l = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).l >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).l < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).l > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).l <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).l => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).l = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = fvar"
n& = n& + 1
t& = 0
IF rs(1).l >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< fvar"
n& = n& + 1
t& = 0
IF rs(1).l < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < fvar"
n& = n& + 1
t& = 0
IF rs(1).l > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > fvar"
n& = n& + 1
t& = 0
IF rs(1).l <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= fvar"
n& = n& + 1
t& = 0
IF rs(1).l => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => fvar"
n& = n& + 1
t& = 0
IF rs(1).l = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = felem"
n& = n& + 1
t& = 0
IF rs(1).l >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< felem"
n& = n& + 1
t& = 0
IF rs(1).l < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < felem"
n& = n& + 1
t& = 0
IF rs(1).l > fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > felem"
n& = n& + 1
t& = 0
IF rs(1).l <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= felem"
n& = n& + 1
t& = 0
IF rs(1).l => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => felem"
n& = n& + 1
t& = 0
IF rs(1).l = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = ffield"
n& = n& + 1
t& = 0
IF rs(1).l >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< ffield"
n& = n& + 1
t& = 0
IF rs(1).l < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ffield"
n& = n& + 1
t& = 0
IF rs(1).l > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > ffield"
n& = n& + 1
t& = 0
IF rs(1).l <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= ffield"
n& = n& + 1
t& = 0
IF rs(1).l => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ffield"
n& = n& + 1
t& = 0
IF rs(1).l = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = fext"
n& = n& + 1
t& = 0
IF rs(1).l >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< fext"
n& = n& + 1
t& = 0
IF rs(1).l < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < fext"
n& = n& + 1
t& = 0
IF rs(1).l > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > fext"
n& = n& + 1
t& = 0
IF rs(1).l <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= fext"
n& = n& + 1
t& = 0
IF rs(1).l => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => fext"
n& = n& + 1
t& = 0
IF rs(1).l = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = felemfield"
n& = n& + 1
t& = 0
IF rs(1).l >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< felemfield"
n& = n& + 1
t& = 0
IF rs(1).l < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < felemfield"
n& = n& + 1
t& = 0
IF rs(1).l > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > felemfield"
n& = n& + 1
t& = 0
IF rs(1).l <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= felemfield"
n& = n& + 1
t& = 0
IF rs(1).l => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => felemfield"
n& = n& + 1
t& = 0
IF rs(1).l = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = fconst"
n& = n& + 1
t& = 0
IF rs(1).l >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< fconst"
n& = n& + 1
t& = 0
IF rs(1).l < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < fconst"
n& = n& + 1
t& = 0
IF rs(1).l > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > fconst"
n& = n& + 1
t& = 0
IF rs(1).l <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= fconst"
n& = n& + 1
t& = 0
IF rs(1).l => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => fconst"
n& = n& + 1
t& = 0
IF rs(1).l = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = fliteral"
n& = n& + 1
t& = 0
IF rs(1).l >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< fliteral"
n& = n& + 1
t& = 0
IF rs(1).l < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < fliteral"
n& = n& + 1
t& = 0
IF rs(1).l > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > fliteral"
n& = n& + 1
t& = 0
IF rs(1).l <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= fliteral"
n& = n& + 1
t& = 0
IF rs(1).l => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => fliteral"
n& = n& + 1
t& = 0
IF rs(1).l = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = ffunc"
n& = n& + 1
t& = 0
IF rs(1).l >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< ffunc"
n& = n& + 1
t& = 0
IF rs(1).l < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < ffunc"
n& = n& + 1
t& = 0
IF rs(1).l > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > ffunc"
n& = n& + 1
t& = 0
IF rs(1).l <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= ffunc"
n& = n& + 1
t& = 0
IF rs(1).l => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => ffunc"
n& = n& + 1
t& = 0
IF rs(1).l = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).l >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).l < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).l > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).l <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).l => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).l = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield = fval"
n& = n& + 1
t& = 0
IF rs(1).l >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield >< fval"
n& = n& + 1
t& = 0
IF rs(1).l < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield < fval"
n& = n& + 1
t& = 0
IF rs(1).l > VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield > fval"
n& = n& + 1
t& = 0
IF rs(1).l <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ielemfield <= fval"
n& = n& + 1
t& = 0
IF rs(1).l => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ielemfield => fval"
n& = n& + 1
t& = 0
IF KI = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = ivar"
n& = n& + 1
t& = 0
IF KI >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< ivar"
n& = n& + 1
t& = 0
IF KI < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < ivar"
n& = n& + 1
t& = 0
IF KI > iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > ivar"
n& = n& + 1
t& = 0
IF KI <= iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= ivar"
n& = n& + 1
t& = 0
IF KI => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => ivar"
n& = n& + 1
t& = 0
IF KI = ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst = ielem"
n& = n& + 1
t& = 0
IF KI >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst >< ielem"
n& = n& + 1
t& = 0
IF KI < ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < ielem"
n& = n& + 1
t& = 0
IF KI > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst > ielem"
n& = n& + 1
t& = 0
IF KI <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst <= ielem"
n& = n& + 1
t& = 0
IF KI => ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => ielem"
n& = n& + 1
t& = 0
IF KI = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = ifield"
n& = n& + 1
t& = 0
IF KI >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< ifield"
n& = n& + 1
t& = 0
IF KI < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < ifield"
n& = n& + 1
t& = 0
IF KI > r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > ifield"
n& = n& + 1
t& = 0
IF KI <= r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= ifield"
n& = n& + 1
t& = 0
IF KI => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => ifield"
n& = n& + 1
t& = 0
IF KI = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = ibyte"
n& = n& + 1
t& = 0
IF KI >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< ibyte"
n& = n& + 1
t& = 0
IF KI < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst < ibyte"
n& = n& + 1
t& = 0
IF KI > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst > ibyte"
n& = n& + 1
t& = 0
IF KI <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst <= ibyte"
n& = n& + 1
t& = 0
IF KI => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst => ibyte"
n& = n& + 1
t& = 0
IF KI = r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst = inested"
n& = n& + 1
t& = 0
IF KI >< r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst >< inested"
n& = n& + 1
t& = 0
IF KI < r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < inested"
n& = n& + 1
t& = 0
IF KI > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst > inested"
n& = n& + 1
t& = 0
IF KI <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst <= inested"
n& = n& + 1
t& = 0
IF KI => r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => inested"
n& = n& + 1
t& = 0
IF KI = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = ielemfield"
n& = n& + 1
t& = 0
IF KI >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< ielemfield"
n& = n& + 1
t& = 0
IF KI < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst < ielemfield"
n& = n& + 1
t& = 0
IF KI > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst > ielemfield"
n& = n& + 1
t& = 0
IF KI <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst <= ielemfield"
n& = n& + 1
t& = 0
IF KI => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst => ielemfield"
n& = n& + 1
t& = 0
IF KI = KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst = iconst"
n& = n& + 1
t& = 0
IF KI >< KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst >< iconst"
n& = n& + 1
t& = 0
IF KI < KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < iconst"
n& = n& + 1
t& = 0
IF KI > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst > iconst"
n& = n& + 1
t& = 0
IF KI <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst <= iconst"
n& = n& + 1
t& = 0
IF KI => KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => iconst"
n& = n& + 1
t& = 0
IF KI = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = iliteral"
n& = n& + 1
t& = 0
IF KI >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< iliteral"
n& = n& + 1
t& = 0
IF KI < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst < iliteral"
n& = n& + 1
t& = 0
IF KI > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst > iliteral"
n& = n& + 1
t& = 0
IF KI <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst <= iliteral"
n& = n& + 1
t& = 0
IF KI => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst => iliteral"
n& = n& + 1
t& = 0
IF KI = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = ifunc"
n& = n& + 1
t& = 0
IF KI >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< ifunc"
n& = n& + 1
t& = 0
IF KI < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < ifunc"
n& = n& + 1
t& = 0
IF KI > FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > ifunc"
n& = n& + 1
t& = 0
IF KI <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= ifunc"
n& = n& + 1
t& = 0
IF KI => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => ifunc"
n& = n& + 1
t& = 0
IF KI = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst = ibuiltin"
n& = n& + 1
t& = 0
IF KI >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst >< ibuiltin"
n& = n& + 1
t& = 0
IF KI < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < ibuiltin"
n& = n& + 1
t& = 0
IF KI > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst > ibuiltin"
n& = n& + 1
t& = 0
IF KI <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst <= ibuiltin"
n& = n& + 1
t& = 0
IF KI => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => ibuiltin"
n& = n& + 1
t& = 0
IF KI = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = fvar"
n& = n& + 1
t& = 0
IF KI >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< fvar"
n& = n& + 1
t& = 0
IF KI < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < fvar"
n& = n& + 1
t& = 0
IF KI > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > fvar"
n& = n& + 1
t& = 0
IF KI <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= fvar"
n& = n& + 1
t& = 0
IF KI => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => fvar"
n& = n& + 1
t& = 0
IF KI = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = felem"
n& = n& + 1
t& = 0
IF KI >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< felem"
n& = n& + 1
t& = 0
IF KI < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < felem"
n& = n& + 1
t& = 0
IF KI > fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > felem"
n& = n& + 1
t& = 0
IF KI <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= felem"
n& = n& + 1
t& = 0
IF KI => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => felem"
n& = n& + 1
t& = 0
IF KI = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = ffield"
n& = n& + 1
t& = 0
IF KI >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< ffield"
n& = n& + 1
t& = 0
IF KI < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < ffield"
n& = n& + 1
t& = 0
IF KI > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > ffield"
n& = n& + 1
t& = 0
IF KI <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= ffield"
n& = n& + 1
t& = 0
IF KI => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => ffield"
n& = n& + 1
t& = 0
IF KI = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = fext"
n& = n& + 1
t& = 0
IF KI >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< fext"
n& = n& + 1
t& = 0
IF KI < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < fext"
n& = n& + 1
t& = 0
IF KI > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > fext"
n& = n& + 1
t& = 0
IF KI <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= fext"
n& = n& + 1
t& = 0
IF KI => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => fext"
n& = n& + 1
t& = 0
IF KI = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = felemfield"
n& = n& + 1
t& = 0
IF KI >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< felemfield"
n& = n& + 1
t& = 0
IF KI < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < felemfield"
n& = n& + 1
t& = 0
IF KI > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > felemfield"
n& = n& + 1
t& = 0
IF KI <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= felemfield"
n& = n& + 1
t& = 0
IF KI => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => felemfield"
n& = n& + 1
t& = 0
IF KI = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = fconst"
n& = n& + 1
t& = 0
IF KI >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< fconst"
n& = n& + 1
t& = 0
IF KI < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < fconst"
n& = n& + 1
t& = 0
IF KI > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > fconst"
n& = n& + 1
t& = 0
IF KI <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= fconst"
n& = n& + 1
t& = 0
IF KI => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => fconst"
n& = n& + 1
t& = 0
IF KI = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = fliteral"
n& = n& + 1
t& = 0
IF KI >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< fliteral"
n& = n& + 1
t& = 0
IF KI < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < fliteral"
n& = n& + 1
t& = 0
IF KI > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > fliteral"
n& = n& + 1
t& = 0
IF KI <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= fliteral"
n& = n& + 1
t& = 0
IF KI => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => fliteral"
n& = n& + 1
t& = 0
IF KI = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = ffunc"
n& = n& + 1
t& = 0
IF KI >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< ffunc"
n& = n& + 1
t& = 0
IF KI < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < ffunc"
n& = n& + 1
t& = 0
IF KI > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > ffunc"
n& = n& + 1
t& = 0
IF KI <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= ffunc"
n& = n& + 1
t& = 0
IF KI => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => ffunc"
n& = n& + 1
t& = 0
IF KI = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = fbuiltin"
n& = n& + 1
t& = 0
IF KI >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< fbuiltin"
n& = n& + 1
t& = 0
IF KI < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < fbuiltin"
n& = n& + 1
t& = 0
IF KI > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > fbuiltin"
n& = n& + 1
t& = 0
IF KI <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= fbuiltin"
n& = n& + 1
t& = 0
IF KI => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => fbuiltin"
n& = n& + 1
t& = 0
IF KI = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst = fval"
n& = n& + 1
t& = 0
IF KI >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst >< fval"
n& = n& + 1
t& = 0
IF KI < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst < fval"
n& = n& + 1
t& = 0
IF KI > VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst > fval"
n& = n& + 1
t& = 0
IF KI <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iconst <= fval"
n& = n& + 1
t& = 0
IF KI => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iconst => fval"
n& = n& + 1
t& = 0
IF 7 = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = ivar"
n& = n& + 1
t& = 0
IF 7 >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< ivar"
n& = n& + 1
t& = 0
IF 7 < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ivar"
n& = n& + 1
t& = 0
IF 7 > iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > ivar"
n& = n& + 1
t& = 0
IF 7 <= iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= ivar"
n& = n& + 1
t& = 0
IF 7 => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ivar"
n& = n& + 1
t& = 0
IF 7 = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = ielem"
n& = n& + 1
t& = 0
IF 7 >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< ielem"
n& = n& + 1
t& = 0
IF 7 < ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ielem"
n& = n& + 1
t& = 0
IF 7 > ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > ielem"
n& = n& + 1
t& = 0
IF 7 <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= ielem"
n& = n& + 1
t& = 0
IF 7 => ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ielem"
n& = n& + 1
t& = 0
IF 7 = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = ifield"
n& = n& + 1
t& = 0
IF 7 >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< ifield"
n& = n& + 1
t& = 0
IF 7 < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ifield"
n& = n& + 1
t& = 0
IF 7 > r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > ifield"
n& = n& + 1
t& = 0
IF 7 <= r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= ifield"
n& = n& + 1
t& = 0
IF 7 => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ifield"
n& = n& + 1
t& = 0
IF 7 = r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral = ibyte"
n& = n& + 1
t& = 0
IF 7 >< r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral >< ibyte"
n& = n& + 1
t& = 0
IF 7 < r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ibyte"
n& = n& + 1
t& = 0
IF 7 > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral > ibyte"
n& = n& + 1
t& = 0
IF 7 <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral <= ibyte"
n& = n& + 1
t& = 0
IF 7 => r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ibyte"
n& = n& + 1
t& = 0
IF 7 = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = inested"
n& = n& + 1
t& = 0
IF 7 >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< inested"
n& = n& + 1
t& = 0
IF 7 < r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < inested"
n& = n& + 1
t& = 0
IF 7 > r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > inested"
n& = n& + 1
t& = 0
IF 7 <= r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= inested"
n& = n& + 1
t& = 0
IF 7 => r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => inested"
n& = n& + 1
t& = 0
IF 7 = rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral = ielemfield"
n& = n& + 1
t& = 0
IF 7 >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral >< ielemfield"
n& = n& + 1
t& = 0
IF 7 < rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ielemfield"
n& = n& + 1
t& = 0
IF 7 > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral > ielemfield"
n& = n& + 1
t& = 0
IF 7 <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral <= ielemfield"
n& = n& + 1
t& = 0
IF 7 => rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ielemfield"
n& = n& + 1
t& = 0
IF 7 = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = iconst"
n& = n& + 1
t& = 0
IF 7 >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< iconst"
n& = n& + 1
t& = 0
IF 7 < KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < iconst"
n& = n& + 1
t& = 0
IF 7 > KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > iconst"
n& = n& + 1
t& = 0
IF 7 <= KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= iconst"
n& = n& + 1
t& = 0
IF 7 => KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => iconst"
n& = n& + 1
t& = 0
IF 7 = 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral = iliteral"
n& = n& + 1
t& = 0
IF 7 >< 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral >< iliteral"
n& = n& + 1
t& = 0
IF 7 < 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < iliteral"
n& = n& + 1
t& = 0
IF 7 > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral > iliteral"
n& = n& + 1
t& = 0
IF 7 <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral <= iliteral"
n& = n& + 1
t& = 0
IF 7 => 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => iliteral"
n& = n& + 1
t& = 0
IF 7 = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = ifunc"
n& = n& + 1
t& = 0
IF 7 >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< ifunc"
n& = n& + 1
t& = 0
IF 7 < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ifunc"
n& = n& + 1
t& = 0
IF 7 > FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > ifunc"
n& = n& + 1
t& = 0
IF 7 <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= ifunc"
n& = n& + 1
t& = 0
IF 7 => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ifunc"
n& = n& + 1
t& = 0
IF 7 = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = ibuiltin"
n& = n& + 1
t& = 0
IF 7 >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< ibuiltin"
n& = n& + 1
t& = 0
IF 7 < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ibuiltin"
n& = n& + 1
t& = 0
IF 7 > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > ibuiltin"
n& = n& + 1
t& = 0
IF 7 <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= ibuiltin"
n& = n& + 1
t& = 0
IF 7 => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ibuiltin"
n& = n& + 1
t& = 0
IF 7 = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = fvar"
n& = n& + 1
t& = 0
IF 7 >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< fvar"
n& = n& + 1
t& = 0
IF 7 < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < fvar"
n& = n& + 1
t& = 0
IF 7 > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > fvar"
n& = n& + 1
t& = 0
IF 7 <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= fvar"
n& = n& + 1
t& = 0
IF 7 => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => fvar"
n& = n& + 1
t& = 0
IF 7 = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = felem"
n& = n& + 1
t& = 0
IF 7 >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< felem"
n& = n& + 1
t& = 0
IF 7 < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < felem"
n& = n& + 1
t& = 0
IF 7 > fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > felem"
n& = n& + 1
t& = 0
IF 7 <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= felem"
n& = n& + 1
t& = 0
IF 7 => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => felem"
n& = n& + 1
t& = 0
IF 7 = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = ffield"
n& = n& + 1
t& = 0
IF 7 >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< ffield"
n& = n& + 1
t& = 0
IF 7 < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ffield"
n& = n& + 1
t& = 0
IF 7 > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > ffield"
n& = n& + 1
t& = 0
IF 7 <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= ffield"
n& = n& + 1
t& = 0
IF 7 => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ffield"
n& = n& + 1
t& = 0
IF 7 = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = fext"
n& = n& + 1
t& = 0
IF 7 >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< fext"
n& = n& + 1
t& = 0
IF 7 < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < fext"
n& = n& + 1
t& = 0
IF 7 > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > fext"
n& = n& + 1
t& = 0
IF 7 <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= fext"
n& = n& + 1
t& = 0
IF 7 => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => fext"
n& = n& + 1
t& = 0
IF 7 = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = felemfield"
n& = n& + 1
t& = 0
IF 7 >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< felemfield"
n& = n& + 1
t& = 0
IF 7 < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < felemfield"
n& = n& + 1
t& = 0
IF 7 > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > felemfield"
n& = n& + 1
t& = 0
IF 7 <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= felemfield"
n& = n& + 1
t& = 0
IF 7 => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => felemfield"
n& = n& + 1
t& = 0
IF 7 = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = fconst"
n& = n& + 1
t& = 0
IF 7 >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< fconst"
n& = n& + 1
t& = 0
IF 7 < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < fconst"
n& = n& + 1
t& = 0
IF 7 > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > fconst"
n& = n& + 1
t& = 0
IF 7 <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= fconst"
n& = n& + 1
t& = 0
IF 7 => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => fconst"
n& = n& + 1
t& = 0
IF 7 = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = fliteral"
n& = n& + 1
t& = 0
IF 7 >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< fliteral"
n& = n& + 1
t& = 0
IF 7 < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < fliteral"
n& = n& + 1
t& = 0
IF 7 > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > fliteral"
n& = n& + 1
t& = 0
IF 7 <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= fliteral"
n& = n& + 1
t& = 0
IF 7 => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => fliteral"
n& = n& + 1
t& = 0
IF 7 = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = ffunc"
n& = n& + 1
t& = 0
IF 7 >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< ffunc"
n& = n& + 1
t& = 0
IF 7 < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < ffunc"
n& = n& + 1
t& = 0
IF 7 > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > ffunc"
n& = n& + 1
t& = 0
IF 7 <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= ffunc"
n& = n& + 1
t& = 0
IF 7 => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => ffunc"
n& = n& + 1
t& = 0
IF 7 = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = fbuiltin"
n& = n& + 1
t& = 0
IF 7 >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< fbuiltin"
n& = n& + 1
t& = 0
IF 7 < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < fbuiltin"
n& = n& + 1
t& = 0
IF 7 > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > fbuiltin"
n& = n& + 1
t& = 0
IF 7 <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= fbuiltin"
n& = n& + 1
t& = 0
IF 7 => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => fbuiltin"
n& = n& + 1
t& = 0
IF 7 = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral = fval"
n& = n& + 1
t& = 0
IF 7 >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral >< fval"
n& = n& + 1
t& = 0
IF 7 < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral < fval"
n& = n& + 1
t& = 0
IF 7 > VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral > fval"
n& = n& + 1
t& = 0
IF 7 <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF iliteral <= fval"
n& = n& + 1
t& = 0
IF 7 => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF iliteral => fval"
n& = n& + 1
t& = 0
IF FI&(3) = iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc = ivar"
n& = n& + 1
t& = 0
IF FI&(3) >< iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc >< ivar"
n& = n& + 1
t& = 0
IF FI&(3) < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < ivar"
n& = n& + 1
t& = 0
IF FI&(3) > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > ivar"
n& = n& + 1
t& = 0
IF FI&(3) <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= ivar"
n& = n& + 1
t& = 0
IF FI&(3) => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => ivar"
n& = n& + 1
t& = 0
IF FI&(3) = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = ielem"
n& = n& + 1
t& = 0
IF FI&(3) >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< ielem"
n& = n& + 1
t& = 0
IF FI&(3) < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc < ielem"
n& = n& + 1
t& = 0
IF FI&(3) > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > ielem"
n& = n& + 1
t& = 0
IF FI&(3) <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= ielem"
n& = n& + 1
t& = 0
IF FI&(3) => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc => ielem"
n& = n& + 1
t& = 0
IF FI&(3) = r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc = ifield"
n& = n& + 1
t& = 0
IF FI&(3) >< r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc >< ifield"
n& = n& + 1
t& = 0
IF FI&(3) < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < ifield"
n& = n& + 1
t& = 0
IF FI&(3) > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > ifield"
n& = n& + 1
t& = 0
IF FI&(3) <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= ifield"
n& = n& + 1
t& = 0
IF FI&(3) => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => ifield"
n& = n& + 1
t& = 0
IF FI&(3) = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = ibyte"
n& = n& + 1
t& = 0
IF FI&(3) >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< ibyte"
n& = n& + 1
t& = 0
IF FI&(3) < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc < ibyte"
n& = n& + 1
t& = 0
IF FI&(3) > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > ibyte"
n& = n& + 1
t& = 0
IF FI&(3) <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= ibyte"
n& = n& + 1
t& = 0
IF FI&(3) => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc => ibyte"
n& = n& + 1
t& = 0
IF FI&(3) = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = inested"
n& = n& + 1
t& = 0
IF FI&(3) >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< inested"
n& = n& + 1
t& = 0
IF FI&(3) < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc < inested"
n& = n& + 1
t& = 0
IF FI&(3) > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > inested"
n& = n& + 1
t& = 0
IF FI&(3) <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= inested"
n& = n& + 1
t& = 0
IF FI&(3) => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc => inested"
n& = n& + 1
t& = 0
IF FI&(3) = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = ielemfield"
n& = n& + 1
t& = 0
IF FI&(3) >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< ielemfield"
n& = n& + 1
t& = 0
IF FI&(3) < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc < ielemfield"
n& = n& + 1
t& = 0
IF FI&(3) > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > ielemfield"
n& = n& + 1
t& = 0
IF FI&(3) <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= ielemfield"
n& = n& + 1
t& = 0
IF FI&(3) => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc => ielemfield"
n& = n& + 1
t& = 0
IF FI&(3) = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = iconst"
n& = n& + 1
t& = 0
IF FI&(3) >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< iconst"
n& = n& + 1
t& = 0
IF FI&(3) < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc < iconst"
n& = n& + 1
t& = 0
IF FI&(3) > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > iconst"
n& = n& + 1
t& = 0
IF FI&(3) <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= iconst"
n& = n& + 1
t& = 0
IF FI&(3) => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc => iconst"
n& = n& + 1
t& = 0
IF FI&(3) = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = iliteral"
n& = n& + 1
t& = 0
IF FI&(3) >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< iliteral"
n& = n& + 1
t& = 0
IF FI&(3) < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc < iliteral"
n& = n& + 1
t& = 0
IF FI&(3) > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > iliteral"
n& = n& + 1
t& = 0
IF FI&(3) <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= iliteral"
n& = n& + 1
t& = 0
IF FI&(3) => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc => iliteral"
n& = n& + 1
t& = 0
IF FI&(3) = FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc = ifunc"
n& = n& + 1
t& = 0
IF FI&(3) >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc >< ifunc"
n& = n& + 1
t& = 0
IF FI&(3) < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < ifunc"
n& = n& + 1
t& = 0
IF FI&(3) > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > ifunc"
n& = n& + 1
t& = 0
IF FI&(3) <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= ifunc"
n& = n& + 1
t& = 0
IF FI&(3) => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => ifunc"
n& = n& + 1
t& = 0
IF FI&(3) = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = ibuiltin"
n& = n& + 1
t& = 0
IF FI&(3) >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< ibuiltin"
n& = n& + 1
t& = 0
IF FI&(3) < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc < ibuiltin"
n& = n& + 1
t& = 0
IF FI&(3) > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > ibuiltin"
n& = n& + 1
t& = 0
IF FI&(3) <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= ibuiltin"
n& = n& + 1
t& = 0
IF FI&(3) => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc => ibuiltin"
n& = n& + 1
t& = 0
IF FI&(3) = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = fvar"
n& = n& + 1
t& = 0
IF FI&(3) >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< fvar"
n& = n& + 1
t& = 0
IF FI&(3) < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < fvar"
n& = n& + 1
t& = 0
IF FI&(3) > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc > fvar"
n& = n& + 1
t& = 0
IF FI&(3) <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc <= fvar"
n& = n& + 1
t& = 0
IF FI&(3) => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => fvar"
n& = n& + 1
t& = 0
IF FI&(3) = fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc = felem"
n& = n& + 1
t& = 0
IF FI&(3) >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc >< felem"
n& = n& + 1
t& = 0
IF FI&(3) < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < felem"
n& = n& + 1
t& = 0
IF FI&(3) > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > felem"
n& = n& + 1
t& = 0
IF FI&(3) <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= felem"
n& = n& + 1
t& = 0
IF FI&(3) => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => felem"
n& = n& + 1
t& = 0
IF FI&(3) = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = ffield"
n& = n& + 1
t& = 0
IF FI&(3) >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< ffield"
n& = n& + 1
t& = 0
IF FI&(3) < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < ffield"
n& = n& + 1
t& = 0
IF FI&(3) > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc > ffield"
n& = n& + 1
t& = 0
IF FI&(3) <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc <= ffield"
n& = n& + 1
t& = 0
IF FI&(3) => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => ffield"
n& = n& + 1
t& = 0
IF FI&(3) = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = fext"
n& = n& + 1
t& = 0
IF FI&(3) >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< fext"
n& = n& + 1
t& = 0
IF FI&(3) < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < fext"
n& = n& + 1
t& = 0
IF FI&(3) > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc > fext"
n& = n& + 1
t& = 0
IF FI&(3) <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc <= fext"
n& = n& + 1
t& = 0
IF FI&(3) => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => fext"
n& = n& + 1
t& = 0
IF FI&(3) = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = felemfield"
n& = n& + 1
t& = 0
IF FI&(3) >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< felemfield"
n& = n& + 1
t& = 0
IF FI&(3) < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < felemfield"
n& = n& + 1
t& = 0
IF FI&(3) > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc > felemfield"
n& = n& + 1
t& = 0
IF FI&(3) <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc <= felemfield"
n& = n& + 1
t& = 0
IF FI&(3) => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => felemfield"
n& = n& + 1
t& = 0
IF FI&(3) = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = fconst"
n& = n& + 1
t& = 0
IF FI&(3) >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< fconst"
n& = n& + 1
t& = 0
IF FI&(3) < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < fconst"
n& = n& + 1
t& = 0
IF FI&(3) > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc > fconst"
n& = n& + 1
t& = 0
IF FI&(3) <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc <= fconst"
n& = n& + 1
t& = 0
IF FI&(3) => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => fconst"
n& = n& + 1
t& = 0
IF FI&(3) = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = fliteral"
n& = n& + 1
t& = 0
IF FI&(3) >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< fliteral"
n& = n& + 1
t& = 0
IF FI&(3) < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < fliteral"
n& = n& + 1
t& = 0
IF FI&(3) > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc > fliteral"
n& = n& + 1
t& = 0
IF FI&(3) <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc <= fliteral"
n& = n& + 1
t& = 0
IF FI&(3) => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => fliteral"
n& = n& + 1
t& = 0
IF FI&(3) = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = ffunc"
n& = n& + 1
t& = 0
IF FI&(3) >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< ffunc"
n& = n& + 1
t& = 0
IF FI&(3) < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < ffunc"
n& = n& + 1
t& = 0
IF FI&(3) > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc > ffunc"
n& = n& + 1
t& = 0
IF FI&(3) <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc <= ffunc"
n& = n& + 1
t& = 0
IF FI&(3) => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => ffunc"
n& = n& + 1
t& = 0
IF FI&(3) = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc = fbuiltin"
n& = n& + 1
t& = 0
IF FI&(3) >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc >< fbuiltin"
n& = n& + 1
t& = 0
IF FI&(3) < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < fbuiltin"
n& = n& + 1
t& = 0
IF FI&(3) > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc > fbuiltin"
n& = n& + 1
t& = 0
IF FI&(3) <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc <= fbuiltin"
n& = n& + 1
t& = 0
IF FI&(3) => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => fbuiltin"
n& = n& + 1
t& = 0
IF FI&(3) = VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc = fval"
n& = n& + 1
t& = 0
IF FI&(3) >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc >< fval"
n& = n& + 1
t& = 0
IF FI&(3) < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc < fval"
n& = n& + 1
t& = 0
IF FI&(3) > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ifunc > fval"
n& = n& + 1
t& = 0
IF FI&(3) <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc <= fval"
n& = n& + 1
t& = 0
IF FI&(3) => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ifunc => fval"
n& = n& + 1
t& = 0
IF LEN("abcde") = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = ivar"
n& = n& + 1
t& = 0
IF LEN("abcde") >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< ivar"
n& = n& + 1
t& = 0
IF LEN("abcde") < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < ivar"
n& = n& + 1
t& = 0
IF LEN("abcde") > iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > ivar"
n& = n& + 1
t& = 0
IF LEN("abcde") <= iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= ivar"
n& = n& + 1
t& = 0
IF LEN("abcde") => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => ivar"
n& = n& + 1
t& = 0
IF LEN("abcde") = ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin = ielem"
n& = n& + 1
t& = 0
IF LEN("abcde") >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin >< ielem"
n& = n& + 1
t& = 0
IF LEN("abcde") < ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < ielem"
n& = n& + 1
t& = 0
IF LEN("abcde") > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin > ielem"
n& = n& + 1
t& = 0
IF LEN("abcde") <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin <= ielem"
n& = n& + 1
t& = 0
IF LEN("abcde") => ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => ielem"
n& = n& + 1
t& = 0
IF LEN("abcde") = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = ifield"
n& = n& + 1
t& = 0
IF LEN("abcde") >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< ifield"
n& = n& + 1
t& = 0
IF LEN("abcde") < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < ifield"
n& = n& + 1
t& = 0
IF LEN("abcde") > r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > ifield"
n& = n& + 1
t& = 0
IF LEN("abcde") <= r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= ifield"
n& = n& + 1
t& = 0
IF LEN("abcde") => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => ifield"
n& = n& + 1
t& = 0
IF LEN("abcde") = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = ibyte"
n& = n& + 1
t& = 0
IF LEN("abcde") >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< ibyte"
n& = n& + 1
t& = 0
IF LEN("abcde") < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin < ibyte"
n& = n& + 1
t& = 0
IF LEN("abcde") > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin > ibyte"
n& = n& + 1
t& = 0
IF LEN("abcde") <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin <= ibyte"
n& = n& + 1
t& = 0
IF LEN("abcde") => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin => ibyte"
n& = n& + 1
t& = 0
IF LEN("abcde") = r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin = inested"
n& = n& + 1
t& = 0
IF LEN("abcde") >< r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin >< inested"
n& = n& + 1
t& = 0
IF LEN("abcde") < r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < inested"
n& = n& + 1
t& = 0
IF LEN("abcde") > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin > inested"
n& = n& + 1
t& = 0
IF LEN("abcde") <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin <= inested"
n& = n& + 1
t& = 0
IF LEN("abcde") => r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => inested"
n& = n& + 1
t& = 0
IF LEN("abcde") = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = ielemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< ielemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin < ielemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin > ielemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin <= ielemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin => ielemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") = KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin = iconst"
n& = n& + 1
t& = 0
IF LEN("abcde") >< KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin >< iconst"
n& = n& + 1
t& = 0
IF LEN("abcde") < KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < iconst"
n& = n& + 1
t& = 0
IF LEN("abcde") > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin > iconst"
n& = n& + 1
t& = 0
IF LEN("abcde") <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin <= iconst"
n& = n& + 1
t& = 0
IF LEN("abcde") => KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => iconst"
n& = n& + 1
t& = 0
IF LEN("abcde") = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = iliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< iliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin < iliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin > iliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin <= iliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin => iliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = ifunc"
n& = n& + 1
t& = 0
IF LEN("abcde") >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< ifunc"
n& = n& + 1
t& = 0
IF LEN("abcde") < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < ifunc"
n& = n& + 1
t& = 0
IF LEN("abcde") > FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > ifunc"
n& = n& + 1
t& = 0
IF LEN("abcde") <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= ifunc"
n& = n& + 1
t& = 0
IF LEN("abcde") => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => ifunc"
n& = n& + 1
t& = 0
IF LEN("abcde") = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin = ibuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin >< ibuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < ibuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin > ibuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin <= ibuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => ibuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = fvar"
n& = n& + 1
t& = 0
IF LEN("abcde") >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< fvar"
n& = n& + 1
t& = 0
IF LEN("abcde") < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < fvar"
n& = n& + 1
t& = 0
IF LEN("abcde") > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > fvar"
n& = n& + 1
t& = 0
IF LEN("abcde") <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= fvar"
n& = n& + 1
t& = 0
IF LEN("abcde") => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => fvar"
n& = n& + 1
t& = 0
IF LEN("abcde") = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = felem"
n& = n& + 1
t& = 0
IF LEN("abcde") >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< felem"
n& = n& + 1
t& = 0
IF LEN("abcde") < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < felem"
n& = n& + 1
t& = 0
IF LEN("abcde") > fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > felem"
n& = n& + 1
t& = 0
IF LEN("abcde") <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= felem"
n& = n& + 1
t& = 0
IF LEN("abcde") => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => felem"
n& = n& + 1
t& = 0
IF LEN("abcde") = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = ffield"
n& = n& + 1
t& = 0
IF LEN("abcde") >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< ffield"
n& = n& + 1
t& = 0
IF LEN("abcde") < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < ffield"
n& = n& + 1
t& = 0
IF LEN("abcde") > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > ffield"
n& = n& + 1
t& = 0
IF LEN("abcde") <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= ffield"
n& = n& + 1
t& = 0
IF LEN("abcde") => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => ffield"
n& = n& + 1
t& = 0
IF LEN("abcde") = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = fext"
n& = n& + 1
t& = 0
IF LEN("abcde") >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< fext"
n& = n& + 1
t& = 0
IF LEN("abcde") < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < fext"
n& = n& + 1
t& = 0
IF LEN("abcde") > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > fext"
n& = n& + 1
t& = 0
IF LEN("abcde") <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= fext"
n& = n& + 1
t& = 0
IF LEN("abcde") => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => fext"
n& = n& + 1
t& = 0
IF LEN("abcde") = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = felemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< felemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < felemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > felemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= felemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => felemfield"
n& = n& + 1
t& = 0
IF LEN("abcde") = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = fconst"
n& = n& + 1
t& = 0
IF LEN("abcde") >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< fconst"
n& = n& + 1
t& = 0
IF LEN("abcde") < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < fconst"
n& = n& + 1
t& = 0
IF LEN("abcde") > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > fconst"
n& = n& + 1
t& = 0
IF LEN("abcde") <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= fconst"
n& = n& + 1
t& = 0
IF LEN("abcde") => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => fconst"
n& = n& + 1
t& = 0
IF LEN("abcde") = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = fliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< fliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < fliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > fliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= fliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => fliteral"
n& = n& + 1
t& = 0
IF LEN("abcde") = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = ffunc"
n& = n& + 1
t& = 0
IF LEN("abcde") >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< ffunc"
n& = n& + 1
t& = 0
IF LEN("abcde") < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < ffunc"
n& = n& + 1
t& = 0
IF LEN("abcde") > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > ffunc"
n& = n& + 1
t& = 0
IF LEN("abcde") <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= ffunc"
n& = n& + 1
t& = 0
IF LEN("abcde") => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => ffunc"
n& = n& + 1
t& = 0
IF LEN("abcde") = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = fbuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< fbuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < fbuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > fbuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= fbuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => fbuiltin"
n& = n& + 1
t& = 0
IF LEN("abcde") = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin = fval"
n& = n& + 1
t& = 0
IF LEN("abcde") >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin >< fval"
n& = n& + 1
t& = 0
IF LEN("abcde") < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin < fval"
n& = n& + 1
t& = 0
IF LEN("abcde") > VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin > fval"
n& = n& + 1
t& = 0
IF LEN("abcde") <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ibuiltin <= fval"
n& = n& + 1
t& = 0
IF LEN("abcde") => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ibuiltin => fval"
n& = n& + 1
t& = 0
IF fv# = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = ivar"
n& = n& + 1
t& = 0
IF fv# >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< ivar"
n& = n& + 1
t& = 0
IF fv# < iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < ivar"
n& = n& + 1
t& = 0
IF fv# > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ivar"
n& = n& + 1
t& = 0
IF fv# <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ivar"
n& = n& + 1
t& = 0
IF fv# => iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => ivar"
n& = n& + 1
t& = 0
IF fv# = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = ielem"
n& = n& + 1
t& = 0
IF fv# >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< ielem"
n& = n& + 1
t& = 0
IF fv# < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < ielem"
n& = n& + 1
t& = 0
IF fv# > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ielem"
n& = n& + 1
t& = 0
IF fv# <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ielem"
n& = n& + 1
t& = 0
IF fv# => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => ielem"
n& = n& + 1
t& = 0
IF fv# = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = ifield"
n& = n& + 1
t& = 0
IF fv# >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< ifield"
n& = n& + 1
t& = 0
IF fv# < r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < ifield"
n& = n& + 1
t& = 0
IF fv# > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ifield"
n& = n& + 1
t& = 0
IF fv# <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ifield"
n& = n& + 1
t& = 0
IF fv# => r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => ifield"
n& = n& + 1
t& = 0
IF fv# = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = ibyte"
n& = n& + 1
t& = 0
IF fv# >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< ibyte"
n& = n& + 1
t& = 0
IF fv# < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < ibyte"
n& = n& + 1
t& = 0
IF fv# > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ibyte"
n& = n& + 1
t& = 0
IF fv# <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ibyte"
n& = n& + 1
t& = 0
IF fv# => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => ibyte"
n& = n& + 1
t& = 0
IF fv# = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = inested"
n& = n& + 1
t& = 0
IF fv# >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< inested"
n& = n& + 1
t& = 0
IF fv# < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < inested"
n& = n& + 1
t& = 0
IF fv# > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > inested"
n& = n& + 1
t& = 0
IF fv# <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= inested"
n& = n& + 1
t& = 0
IF fv# => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => inested"
n& = n& + 1
t& = 0
IF fv# = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = ielemfield"
n& = n& + 1
t& = 0
IF fv# >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< ielemfield"
n& = n& + 1
t& = 0
IF fv# < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < ielemfield"
n& = n& + 1
t& = 0
IF fv# > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ielemfield"
n& = n& + 1
t& = 0
IF fv# <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ielemfield"
n& = n& + 1
t& = 0
IF fv# => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => ielemfield"
n& = n& + 1
t& = 0
IF fv# = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = iconst"
n& = n& + 1
t& = 0
IF fv# >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< iconst"
n& = n& + 1
t& = 0
IF fv# < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < iconst"
n& = n& + 1
t& = 0
IF fv# > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > iconst"
n& = n& + 1
t& = 0
IF fv# <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= iconst"
n& = n& + 1
t& = 0
IF fv# => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => iconst"
n& = n& + 1
t& = 0
IF fv# = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = iliteral"
n& = n& + 1
t& = 0
IF fv# >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< iliteral"
n& = n& + 1
t& = 0
IF fv# < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < iliteral"
n& = n& + 1
t& = 0
IF fv# > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > iliteral"
n& = n& + 1
t& = 0
IF fv# <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= iliteral"
n& = n& + 1
t& = 0
IF fv# => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => iliteral"
n& = n& + 1
t& = 0
IF fv# = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = ifunc"
n& = n& + 1
t& = 0
IF fv# >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< ifunc"
n& = n& + 1
t& = 0
IF fv# < FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < ifunc"
n& = n& + 1
t& = 0
IF fv# > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ifunc"
n& = n& + 1
t& = 0
IF fv# <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ifunc"
n& = n& + 1
t& = 0
IF fv# => FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => ifunc"
n& = n& + 1
t& = 0
IF fv# = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = ibuiltin"
n& = n& + 1
t& = 0
IF fv# >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< ibuiltin"
n& = n& + 1
t& = 0
IF fv# < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < ibuiltin"
n& = n& + 1
t& = 0
IF fv# > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ibuiltin"
n& = n& + 1
t& = 0
IF fv# <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ibuiltin"
n& = n& + 1
t& = 0
IF fv# => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => ibuiltin"
n& = n& + 1
t& = 0
IF fv# = fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar = fvar"
n& = n& + 1
t& = 0
IF fv# >< fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar >< fvar"
n& = n& + 1
t& = 0
IF fv# < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar < fvar"
n& = n& + 1
t& = 0
IF fv# > fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > fvar"
n& = n& + 1
t& = 0
IF fv# <= fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= fvar"
n& = n& + 1
t& = 0
IF fv# => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar => fvar"
n& = n& + 1
t& = 0
IF fv# = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = felem"
n& = n& + 1
t& = 0
IF fv# >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< felem"
n& = n& + 1
t& = 0
IF fv# < fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < felem"
n& = n& + 1
t& = 0
IF fv# > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > felem"
n& = n& + 1
t& = 0
IF fv# <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= felem"
n& = n& + 1
t& = 0
IF fv# => fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => felem"
n& = n& + 1
t& = 0
IF fv# = r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar = ffield"
n& = n& + 1
t& = 0
IF fv# >< r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar >< ffield"
n& = n& + 1
t& = 0
IF fv# < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar < ffield"
n& = n& + 1
t& = 0
IF fv# > r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ffield"
n& = n& + 1
t& = 0
IF fv# <= r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ffield"
n& = n& + 1
t& = 0
IF fv# => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar => ffield"
n& = n& + 1
t& = 0
IF fv# = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = fext"
n& = n& + 1
t& = 0
IF fv# >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< fext"
n& = n& + 1
t& = 0
IF fv# < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar < fext"
n& = n& + 1
t& = 0
IF fv# > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar > fext"
n& = n& + 1
t& = 0
IF fv# <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar <= fext"
n& = n& + 1
t& = 0
IF fv# => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar => fext"
n& = n& + 1
t& = 0
IF fv# = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = felemfield"
n& = n& + 1
t& = 0
IF fv# >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< felemfield"
n& = n& + 1
t& = 0
IF fv# < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar < felemfield"
n& = n& + 1
t& = 0
IF fv# > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar > felemfield"
n& = n& + 1
t& = 0
IF fv# <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar <= felemfield"
n& = n& + 1
t& = 0
IF fv# => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar => felemfield"
n& = n& + 1
t& = 0
IF fv# = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = fconst"
n& = n& + 1
t& = 0
IF fv# >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< fconst"
n& = n& + 1
t& = 0
IF fv# < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar < fconst"
n& = n& + 1
t& = 0
IF fv# > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar > fconst"
n& = n& + 1
t& = 0
IF fv# <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar <= fconst"
n& = n& + 1
t& = 0
IF fv# => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar => fconst"
n& = n& + 1
t& = 0
IF fv# = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = fliteral"
n& = n& + 1
t& = 0
IF fv# >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< fliteral"
n& = n& + 1
t& = 0
IF fv# < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar < fliteral"
n& = n& + 1
t& = 0
IF fv# > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar > fliteral"
n& = n& + 1
t& = 0
IF fv# <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar <= fliteral"
n& = n& + 1
t& = 0
IF fv# => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar => fliteral"
n& = n& + 1
t& = 0
IF fv# = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar = ffunc"
n& = n& + 1
t& = 0
IF fv# >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar >< ffunc"
n& = n& + 1
t& = 0
IF fv# < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar < ffunc"
n& = n& + 1
t& = 0
IF fv# > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > ffunc"
n& = n& + 1
t& = 0
IF fv# <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= ffunc"
n& = n& + 1
t& = 0
IF fv# => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar => ffunc"
n& = n& + 1
t& = 0
IF fv# = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar = fbuiltin"
n& = n& + 1
t& = 0
IF fv# >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar >< fbuiltin"
n& = n& + 1
t& = 0
IF fv# < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar < fbuiltin"
n& = n& + 1
t& = 0
IF fv# > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > fbuiltin"
n& = n& + 1
t& = 0
IF fv# <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= fbuiltin"
n& = n& + 1
t& = 0
IF fv# => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar => fbuiltin"
n& = n& + 1
t& = 0
IF fv# = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar = fval"
n& = n& + 1
t& = 0
IF fv# >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar >< fval"
n& = n& + 1
t& = 0
IF fv# < VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar < fval"
n& = n& + 1
t& = 0
IF fv# > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar > fval"
n& = n& + 1
t& = 0
IF fv# <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fvar <= fval"
n& = n& + 1
t& = 0
IF fv# => VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fvar => fval"
n& = n& + 1
t& = 0
IF fe!(1) = iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem = ivar"
n& = n& + 1
t& = 0
IF fe!(1) >< iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem >< ivar"
n& = n& + 1
t& = 0
IF fe!(1) < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < ivar"
n& = n& + 1
t& = 0
IF fe!(1) > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > ivar"
n& = n& + 1
t& = 0
IF fe!(1) <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= ivar"
n& = n& + 1
t& = 0
IF fe!(1) => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => ivar"
n& = n& + 1
t& = 0
IF fe!(1) = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = ielem"
n& = n& + 1
t& = 0
IF fe!(1) >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< ielem"
n& = n& + 1
t& = 0
IF fe!(1) < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem < ielem"
n& = n& + 1
t& = 0
IF fe!(1) > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > ielem"
n& = n& + 1
t& = 0
IF fe!(1) <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= ielem"
n& = n& + 1
t& = 0
IF fe!(1) => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem => ielem"
n& = n& + 1
t& = 0
IF fe!(1) = r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem = ifield"
n& = n& + 1
t& = 0
IF fe!(1) >< r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem >< ifield"
n& = n& + 1
t& = 0
IF fe!(1) < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < ifield"
n& = n& + 1
t& = 0
IF fe!(1) > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > ifield"
n& = n& + 1
t& = 0
IF fe!(1) <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= ifield"
n& = n& + 1
t& = 0
IF fe!(1) => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => ifield"
n& = n& + 1
t& = 0
IF fe!(1) = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = ibyte"
n& = n& + 1
t& = 0
IF fe!(1) >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< ibyte"
n& = n& + 1
t& = 0
IF fe!(1) < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem < ibyte"
n& = n& + 1
t& = 0
IF fe!(1) > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > ibyte"
n& = n& + 1
t& = 0
IF fe!(1) <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= ibyte"
n& = n& + 1
t& = 0
IF fe!(1) => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem => ibyte"
n& = n& + 1
t& = 0
IF fe!(1) = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = inested"
n& = n& + 1
t& = 0
IF fe!(1) >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< inested"
n& = n& + 1
t& = 0
IF fe!(1) < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem < inested"
n& = n& + 1
t& = 0
IF fe!(1) > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > inested"
n& = n& + 1
t& = 0
IF fe!(1) <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= inested"
n& = n& + 1
t& = 0
IF fe!(1) => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem => inested"
n& = n& + 1
t& = 0
IF fe!(1) = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = ielemfield"
n& = n& + 1
t& = 0
IF fe!(1) >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< ielemfield"
n& = n& + 1
t& = 0
IF fe!(1) < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem < ielemfield"
n& = n& + 1
t& = 0
IF fe!(1) > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > ielemfield"
n& = n& + 1
t& = 0
IF fe!(1) <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= ielemfield"
n& = n& + 1
t& = 0
IF fe!(1) => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem => ielemfield"
n& = n& + 1
t& = 0
IF fe!(1) = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = iconst"
n& = n& + 1
t& = 0
IF fe!(1) >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< iconst"
n& = n& + 1
t& = 0
IF fe!(1) < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem < iconst"
n& = n& + 1
t& = 0
IF fe!(1) > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > iconst"
n& = n& + 1
t& = 0
IF fe!(1) <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= iconst"
n& = n& + 1
t& = 0
IF fe!(1) => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem => iconst"
n& = n& + 1
t& = 0
IF fe!(1) = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = iliteral"
n& = n& + 1
t& = 0
IF fe!(1) >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< iliteral"
n& = n& + 1
t& = 0
IF fe!(1) < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem < iliteral"
n& = n& + 1
t& = 0
IF fe!(1) > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > iliteral"
n& = n& + 1
t& = 0
IF fe!(1) <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= iliteral"
n& = n& + 1
t& = 0
IF fe!(1) => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem => iliteral"
n& = n& + 1
t& = 0
IF fe!(1) = FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem = ifunc"
n& = n& + 1
t& = 0
IF fe!(1) >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem >< ifunc"
n& = n& + 1
t& = 0
IF fe!(1) < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < ifunc"
n& = n& + 1
t& = 0
IF fe!(1) > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > ifunc"
n& = n& + 1
t& = 0
IF fe!(1) <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= ifunc"
n& = n& + 1
t& = 0
IF fe!(1) => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => ifunc"
n& = n& + 1
t& = 0
IF fe!(1) = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = ibuiltin"
n& = n& + 1
t& = 0
IF fe!(1) >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< ibuiltin"
n& = n& + 1
t& = 0
IF fe!(1) < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem < ibuiltin"
n& = n& + 1
t& = 0
IF fe!(1) > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > ibuiltin"
n& = n& + 1
t& = 0
IF fe!(1) <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= ibuiltin"
n& = n& + 1
t& = 0
IF fe!(1) => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem => ibuiltin"
n& = n& + 1
t& = 0
IF fe!(1) = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = fvar"
n& = n& + 1
t& = 0
IF fe!(1) >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< fvar"
n& = n& + 1
t& = 0
IF fe!(1) < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < fvar"
n& = n& + 1
t& = 0
IF fe!(1) > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem > fvar"
n& = n& + 1
t& = 0
IF fe!(1) <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem <= fvar"
n& = n& + 1
t& = 0
IF fe!(1) => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => fvar"
n& = n& + 1
t& = 0
IF fe!(1) = fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem = felem"
n& = n& + 1
t& = 0
IF fe!(1) >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem >< felem"
n& = n& + 1
t& = 0
IF fe!(1) < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < felem"
n& = n& + 1
t& = 0
IF fe!(1) > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > felem"
n& = n& + 1
t& = 0
IF fe!(1) <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= felem"
n& = n& + 1
t& = 0
IF fe!(1) => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => felem"
n& = n& + 1
t& = 0
IF fe!(1) = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = ffield"
n& = n& + 1
t& = 0
IF fe!(1) >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< ffield"
n& = n& + 1
t& = 0
IF fe!(1) < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < ffield"
n& = n& + 1
t& = 0
IF fe!(1) > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem > ffield"
n& = n& + 1
t& = 0
IF fe!(1) <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem <= ffield"
n& = n& + 1
t& = 0
IF fe!(1) => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => ffield"
n& = n& + 1
t& = 0
IF fe!(1) = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = fext"
n& = n& + 1
t& = 0
IF fe!(1) >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< fext"
n& = n& + 1
t& = 0
IF fe!(1) < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < fext"
n& = n& + 1
t& = 0
IF fe!(1) > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem > fext"
n& = n& + 1
t& = 0
IF fe!(1) <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem <= fext"
n& = n& + 1
t& = 0
IF fe!(1) => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => fext"
n& = n& + 1
t& = 0
IF fe!(1) = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = felemfield"
n& = n& + 1
t& = 0
IF fe!(1) >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< felemfield"
n& = n& + 1
t& = 0
IF fe!(1) < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < felemfield"
n& = n& + 1
t& = 0
IF fe!(1) > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem > felemfield"
n& = n& + 1
t& = 0
IF fe!(1) <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem <= felemfield"
n& = n& + 1
t& = 0
IF fe!(1) => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => felemfield"
n& = n& + 1
t& = 0
IF fe!(1) = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = fconst"
n& = n& + 1
t& = 0
IF fe!(1) >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< fconst"
n& = n& + 1
t& = 0
IF fe!(1) < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < fconst"
n& = n& + 1
t& = 0
IF fe!(1) > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem > fconst"
n& = n& + 1
t& = 0
IF fe!(1) <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem <= fconst"
n& = n& + 1
t& = 0
IF fe!(1) => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => fconst"
n& = n& + 1
t& = 0
IF fe!(1) = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = fliteral"
n& = n& + 1
t& = 0
IF fe!(1) >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< fliteral"
n& = n& + 1
t& = 0
IF fe!(1) < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < fliteral"
n& = n& + 1
t& = 0
IF fe!(1) > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem > fliteral"
n& = n& + 1
t& = 0
IF fe!(1) <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem <= fliteral"
n& = n& + 1
t& = 0
IF fe!(1) => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => fliteral"
n& = n& + 1
t& = 0
IF fe!(1) = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = ffunc"
n& = n& + 1
t& = 0
IF fe!(1) >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< ffunc"
n& = n& + 1
t& = 0
IF fe!(1) < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < ffunc"
n& = n& + 1
t& = 0
IF fe!(1) > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem > ffunc"
n& = n& + 1
t& = 0
IF fe!(1) <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem <= ffunc"
n& = n& + 1
t& = 0
IF fe!(1) => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => ffunc"
n& = n& + 1
t& = 0
IF fe!(1) = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem = fbuiltin"
n& = n& + 1
t& = 0
IF fe!(1) >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem >< fbuiltin"
n& = n& + 1
t& = 0
IF fe!(1) < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < fbuiltin"
n& = n& + 1
t& = 0
IF fe!(1) > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem > fbuiltin"
n& = n& + 1
t& = 0
IF fe!(1) <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem <= fbuiltin"
n& = n& + 1
t& = 0
IF fe!(1) => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => fbuiltin"
n& = n& + 1
t& = 0
IF fe!(1) = VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem = fval"
n& = n& + 1
t& = 0
IF fe!(1) >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem >< fval"
n& = n& + 1
t& = 0
IF fe!(1) < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem < fval"
n& = n& + 1
t& = 0
IF fe!(1) > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felem > fval"
n& = n& + 1
t& = 0
IF fe!(1) <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem <= fval"
n& = n& + 1
t& = 0
IF fe!(1) => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felem => fval"
n& = n& + 1
t& = 0
IF r.d = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = ivar"
n& = n& + 1
t& = 0
IF r.d >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< ivar"
n& = n& + 1
t& = 0
IF r.d < iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < ivar"
n& = n& + 1
t& = 0
IF r.d > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ivar"
n& = n& + 1
t& = 0
IF r.d <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ivar"
n& = n& + 1
t& = 0
IF r.d => iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => ivar"
n& = n& + 1
t& = 0
IF r.d = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = ielem"
n& = n& + 1
t& = 0
IF r.d >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< ielem"
n& = n& + 1
t& = 0
IF r.d < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < ielem"
n& = n& + 1
t& = 0
IF r.d > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ielem"
n& = n& + 1
t& = 0
IF r.d <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ielem"
n& = n& + 1
t& = 0
IF r.d => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => ielem"
n& = n& + 1
t& = 0
IF r.d = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = ifield"
n& = n& + 1
t& = 0
IF r.d >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< ifield"
n& = n& + 1
t& = 0
IF r.d < r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < ifield"
n& = n& + 1
t& = 0
IF r.d > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ifield"
n& = n& + 1
t& = 0
IF r.d <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ifield"
n& = n& + 1
t& = 0
IF r.d => r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => ifield"
n& = n& + 1
t& = 0
IF r.d = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = ibyte"
n& = n& + 1
t& = 0
IF r.d >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< ibyte"
n& = n& + 1
t& = 0
IF r.d < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < ibyte"
n& = n& + 1
t& = 0
IF r.d > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ibyte"
n& = n& + 1
t& = 0
IF r.d <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ibyte"
n& = n& + 1
t& = 0
IF r.d => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => ibyte"
n& = n& + 1
t& = 0
IF r.d = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = inested"
n& = n& + 1
t& = 0
IF r.d >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< inested"
n& = n& + 1
t& = 0
IF r.d < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < inested"
n& = n& + 1
t& = 0
IF r.d > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > inested"
n& = n& + 1
t& = 0
IF r.d <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= inested"
n& = n& + 1
t& = 0
IF r.d => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => inested"
n& = n& + 1
t& = 0
IF r.d = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = ielemfield"
n& = n& + 1
t& = 0
IF r.d >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< ielemfield"
n& = n& + 1
t& = 0
IF r.d < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < ielemfield"
n& = n& + 1
t& = 0
IF r.d > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ielemfield"
n& = n& + 1
t& = 0
IF r.d <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ielemfield"
n& = n& + 1
t& = 0
IF r.d => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => ielemfield"
n& = n& + 1
t& = 0
IF r.d = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = iconst"
n& = n& + 1
t& = 0
IF r.d >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< iconst"
n& = n& + 1
t& = 0
IF r.d < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < iconst"
n& = n& + 1
t& = 0
IF r.d > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > iconst"
n& = n& + 1
t& = 0
IF r.d <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= iconst"
n& = n& + 1
t& = 0
IF r.d => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => iconst"
n& = n& + 1
t& = 0
IF r.d = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = iliteral"
n& = n& + 1
t& = 0
IF r.d >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< iliteral"
n& = n& + 1
t& = 0
IF r.d < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < iliteral"
n& = n& + 1
t& = 0
IF r.d > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > iliteral"
n& = n& + 1
t& = 0
IF r.d <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= iliteral"
n& = n& + 1
t& = 0
IF r.d => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => iliteral"
n& = n& + 1
t& = 0
IF r.d = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = ifunc"
n& = n& + 1
t& = 0
IF r.d >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< ifunc"
n& = n& + 1
t& = 0
IF r.d < FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < ifunc"
n& = n& + 1
t& = 0
IF r.d > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ifunc"
n& = n& + 1
t& = 0
IF r.d <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ifunc"
n& = n& + 1
t& = 0
IF r.d => FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => ifunc"
n& = n& + 1
t& = 0
IF r.d = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = ibuiltin"
n& = n& + 1
t& = 0
IF r.d >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< ibuiltin"
n& = n& + 1
t& = 0
IF r.d < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < ibuiltin"
n& = n& + 1
t& = 0
IF r.d > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ibuiltin"
n& = n& + 1
t& = 0
IF r.d <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ibuiltin"
n& = n& + 1
t& = 0
IF r.d => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => ibuiltin"
n& = n& + 1
t& = 0
IF r.d = fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield = fvar"
n& = n& + 1
t& = 0
IF r.d >< fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield >< fvar"
n& = n& + 1
t& = 0
IF r.d < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield < fvar"
n& = n& + 1
t& = 0
IF r.d > fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > fvar"
n& = n& + 1
t& = 0
IF r.d <= fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= fvar"
n& = n& + 1
t& = 0
IF r.d => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield => fvar"
n& = n& + 1
t& = 0
IF r.d = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = felem"
n& = n& + 1
t& = 0
IF r.d >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< felem"
n& = n& + 1
t& = 0
IF r.d < fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < felem"
n& = n& + 1
t& = 0
IF r.d > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > felem"
n& = n& + 1
t& = 0
IF r.d <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= felem"
n& = n& + 1
t& = 0
IF r.d => fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => felem"
n& = n& + 1
t& = 0
IF r.d = r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield = ffield"
n& = n& + 1
t& = 0
IF r.d >< r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield >< ffield"
n& = n& + 1
t& = 0
IF r.d < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield < ffield"
n& = n& + 1
t& = 0
IF r.d > r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ffield"
n& = n& + 1
t& = 0
IF r.d <= r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ffield"
n& = n& + 1
t& = 0
IF r.d => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield => ffield"
n& = n& + 1
t& = 0
IF r.d = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = fext"
n& = n& + 1
t& = 0
IF r.d >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< fext"
n& = n& + 1
t& = 0
IF r.d < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield < fext"
n& = n& + 1
t& = 0
IF r.d > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield > fext"
n& = n& + 1
t& = 0
IF r.d <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield <= fext"
n& = n& + 1
t& = 0
IF r.d => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield => fext"
n& = n& + 1
t& = 0
IF r.d = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = felemfield"
n& = n& + 1
t& = 0
IF r.d >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< felemfield"
n& = n& + 1
t& = 0
IF r.d < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield < felemfield"
n& = n& + 1
t& = 0
IF r.d > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield > felemfield"
n& = n& + 1
t& = 0
IF r.d <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield <= felemfield"
n& = n& + 1
t& = 0
IF r.d => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield => felemfield"
n& = n& + 1
t& = 0
IF r.d = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = fconst"
n& = n& + 1
t& = 0
IF r.d >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< fconst"
n& = n& + 1
t& = 0
IF r.d < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield < fconst"
n& = n& + 1
t& = 0
IF r.d > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield > fconst"
n& = n& + 1
t& = 0
IF r.d <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield <= fconst"
n& = n& + 1
t& = 0
IF r.d => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield => fconst"
n& = n& + 1
t& = 0
IF r.d = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = fliteral"
n& = n& + 1
t& = 0
IF r.d >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< fliteral"
n& = n& + 1
t& = 0
IF r.d < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield < fliteral"
n& = n& + 1
t& = 0
IF r.d > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield > fliteral"
n& = n& + 1
t& = 0
IF r.d <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield <= fliteral"
n& = n& + 1
t& = 0
IF r.d => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield => fliteral"
n& = n& + 1
t& = 0
IF r.d = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield = ffunc"
n& = n& + 1
t& = 0
IF r.d >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield >< ffunc"
n& = n& + 1
t& = 0
IF r.d < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield < ffunc"
n& = n& + 1
t& = 0
IF r.d > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > ffunc"
n& = n& + 1
t& = 0
IF r.d <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= ffunc"
n& = n& + 1
t& = 0
IF r.d => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield => ffunc"
n& = n& + 1
t& = 0
IF r.d = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield = fbuiltin"
n& = n& + 1
t& = 0
IF r.d >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield >< fbuiltin"
n& = n& + 1
t& = 0
IF r.d < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield < fbuiltin"
n& = n& + 1
t& = 0
IF r.d > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > fbuiltin"
n& = n& + 1
t& = 0
IF r.d <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= fbuiltin"
n& = n& + 1
t& = 0
IF r.d => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield => fbuiltin"
n& = n& + 1
t& = 0
IF r.d = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield = fval"
n& = n& + 1
t& = 0
IF r.d >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield >< fval"
n& = n& + 1
t& = 0
IF r.d < VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield < fval"
n& = n& + 1
t& = 0
IF r.d > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield > fval"
n& = n& + 1
t& = 0
IF r.d <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffield <= fval"
n& = n& + 1
t& = 0
IF r.d => VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffield => fval"
n& = n& + 1
t& = 0
IF r.x = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ivar"
n& = n& + 1
t& = 0
IF r.x >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ivar"
n& = n& + 1
t& = 0
IF r.x < iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ivar"
n& = n& + 1
t& = 0
IF r.x > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ivar"
n& = n& + 1
t& = 0
IF r.x <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ivar"
n& = n& + 1
t& = 0
IF r.x => iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ivar"
n& = n& + 1
t& = 0
IF r.x = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ielem"
n& = n& + 1
t& = 0
IF r.x >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ielem"
n& = n& + 1
t& = 0
IF r.x < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ielem"
n& = n& + 1
t& = 0
IF r.x > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ielem"
n& = n& + 1
t& = 0
IF r.x <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ielem"
n& = n& + 1
t& = 0
IF r.x => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ielem"
n& = n& + 1
t& = 0
IF r.x = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ifield"
n& = n& + 1
t& = 0
IF r.x >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ifield"
n& = n& + 1
t& = 0
IF r.x < r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ifield"
n& = n& + 1
t& = 0
IF r.x > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ifield"
n& = n& + 1
t& = 0
IF r.x <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ifield"
n& = n& + 1
t& = 0
IF r.x => r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ifield"
n& = n& + 1
t& = 0
IF r.x = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ibyte"
n& = n& + 1
t& = 0
IF r.x >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ibyte"
n& = n& + 1
t& = 0
IF r.x < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ibyte"
n& = n& + 1
t& = 0
IF r.x > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ibyte"
n& = n& + 1
t& = 0
IF r.x <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ibyte"
n& = n& + 1
t& = 0
IF r.x => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ibyte"
n& = n& + 1
t& = 0
IF r.x = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = inested"
n& = n& + 1
t& = 0
IF r.x >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< inested"
n& = n& + 1
t& = 0
IF r.x < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < inested"
n& = n& + 1
t& = 0
IF r.x > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > inested"
n& = n& + 1
t& = 0
IF r.x <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= inested"
n& = n& + 1
t& = 0
IF r.x => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => inested"
n& = n& + 1
t& = 0
IF r.x = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ielemfield"
n& = n& + 1
t& = 0
IF r.x >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ielemfield"
n& = n& + 1
t& = 0
IF r.x < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ielemfield"
n& = n& + 1
t& = 0
IF r.x > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ielemfield"
n& = n& + 1
t& = 0
IF r.x <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ielemfield"
n& = n& + 1
t& = 0
IF r.x => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ielemfield"
n& = n& + 1
t& = 0
IF r.x = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = iconst"
n& = n& + 1
t& = 0
IF r.x >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< iconst"
n& = n& + 1
t& = 0
IF r.x < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < iconst"
n& = n& + 1
t& = 0
IF r.x > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > iconst"
n& = n& + 1
t& = 0
IF r.x <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= iconst"
n& = n& + 1
t& = 0
IF r.x => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => iconst"
n& = n& + 1
t& = 0
IF r.x = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = iliteral"
n& = n& + 1
t& = 0
IF r.x >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< iliteral"
n& = n& + 1
t& = 0
IF r.x < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < iliteral"
n& = n& + 1
t& = 0
IF r.x > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > iliteral"
n& = n& + 1
t& = 0
IF r.x <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= iliteral"
n& = n& + 1
t& = 0
IF r.x => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => iliteral"
n& = n& + 1
t& = 0
IF r.x = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ifunc"
n& = n& + 1
t& = 0
IF r.x >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ifunc"
n& = n& + 1
t& = 0
IF r.x < FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ifunc"
n& = n& + 1
t& = 0
IF r.x > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ifunc"
n& = n& + 1
t& = 0
IF r.x <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ifunc"
n& = n& + 1
t& = 0
IF r.x => FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ifunc"
n& = n& + 1
t& = 0
IF r.x = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ibuiltin"
n& = n& + 1
t& = 0
IF r.x >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ibuiltin"
n& = n& + 1
t& = 0
IF r.x < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ibuiltin"
n& = n& + 1
t& = 0
IF r.x > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ibuiltin"
n& = n& + 1
t& = 0
IF r.x <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ibuiltin"
n& = n& + 1
t& = 0
IF r.x => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ibuiltin"
n& = n& + 1
t& = 0
IF r.x = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = fvar"
n& = n& + 1
t& = 0
IF r.x >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< fvar"
n& = n& + 1
t& = 0
IF r.x < fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < fvar"
n& = n& + 1
t& = 0
IF r.x > fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > fvar"
n& = n& + 1
t& = 0
IF r.x <= fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= fvar"
n& = n& + 1
t& = 0
IF r.x => fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => fvar"
n& = n& + 1
t& = 0
IF r.x = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = felem"
n& = n& + 1
t& = 0
IF r.x >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< felem"
n& = n& + 1
t& = 0
IF r.x < fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < felem"
n& = n& + 1
t& = 0
IF r.x > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > felem"
n& = n& + 1
t& = 0
IF r.x <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= felem"
n& = n& + 1
t& = 0
IF r.x => fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => felem"
n& = n& + 1
t& = 0
IF r.x = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ffield"
n& = n& + 1
t& = 0
IF r.x >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ffield"
n& = n& + 1
t& = 0
IF r.x < r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ffield"
n& = n& + 1
t& = 0
IF r.x > r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ffield"
n& = n& + 1
t& = 0
IF r.x <= r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ffield"
n& = n& + 1
t& = 0
IF r.x => r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ffield"
n& = n& + 1
t& = 0
IF r.x = r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext = fext"
n& = n& + 1
t& = 0
IF r.x >< r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext >< fext"
n& = n& + 1
t& = 0
IF r.x < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext < fext"
n& = n& + 1
t& = 0
IF r.x > r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > fext"
n& = n& + 1
t& = 0
IF r.x <= r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= fext"
n& = n& + 1
t& = 0
IF r.x => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext => fext"
n& = n& + 1
t& = 0
IF r.x = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = felemfield"
n& = n& + 1
t& = 0
IF r.x >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< felemfield"
n& = n& + 1
t& = 0
IF r.x < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext < felemfield"
n& = n& + 1
t& = 0
IF r.x > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext > felemfield"
n& = n& + 1
t& = 0
IF r.x <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext <= felemfield"
n& = n& + 1
t& = 0
IF r.x => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext => felemfield"
n& = n& + 1
t& = 0
IF r.x = KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext = fconst"
n& = n& + 1
t& = 0
IF r.x >< KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext >< fconst"
n& = n& + 1
t& = 0
IF r.x < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext < fconst"
n& = n& + 1
t& = 0
IF r.x > KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > fconst"
n& = n& + 1
t& = 0
IF r.x <= KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= fconst"
n& = n& + 1
t& = 0
IF r.x => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext => fconst"
n& = n& + 1
t& = 0
IF r.x = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = fliteral"
n& = n& + 1
t& = 0
IF r.x >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< fliteral"
n& = n& + 1
t& = 0
IF r.x < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext < fliteral"
n& = n& + 1
t& = 0
IF r.x > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext > fliteral"
n& = n& + 1
t& = 0
IF r.x <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext <= fliteral"
n& = n& + 1
t& = 0
IF r.x => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext => fliteral"
n& = n& + 1
t& = 0
IF r.x = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = ffunc"
n& = n& + 1
t& = 0
IF r.x >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< ffunc"
n& = n& + 1
t& = 0
IF r.x < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < ffunc"
n& = n& + 1
t& = 0
IF r.x > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > ffunc"
n& = n& + 1
t& = 0
IF r.x <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= ffunc"
n& = n& + 1
t& = 0
IF r.x => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => ffunc"
n& = n& + 1
t& = 0
IF r.x = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = fbuiltin"
n& = n& + 1
t& = 0
IF r.x >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< fbuiltin"
n& = n& + 1
t& = 0
IF r.x < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < fbuiltin"
n& = n& + 1
t& = 0
IF r.x > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > fbuiltin"
n& = n& + 1
t& = 0
IF r.x <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= fbuiltin"
n& = n& + 1
t& = 0
IF r.x => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => fbuiltin"
n& = n& + 1
t& = 0
IF r.x = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext = fval"
n& = n& + 1
t& = 0
IF r.x >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext >< fval"
n& = n& + 1
t& = 0
IF r.x < VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext < fval"
n& = n& + 1
t& = 0
IF r.x > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext > fval"
n& = n& + 1
t& = 0
IF r.x <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fext <= fval"
n& = n& + 1
t& = 0
IF r.x => VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fext => fval"
n& = n& + 1
t& = 0
IF rs(1).s = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ivar"
n& = n& + 1
t& = 0
IF rs(1).s >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ivar"
n& = n& + 1
t& = 0
IF rs(1).s < iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ivar"
n& = n& + 1
t& = 0
IF rs(1).s > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ivar"
n& = n& + 1
t& = 0
IF rs(1).s <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ivar"
n& = n& + 1
t& = 0
IF rs(1).s => iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ivar"
n& = n& + 1
t& = 0
IF rs(1).s = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ielem"
n& = n& + 1
t& = 0
IF rs(1).s >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ielem"
n& = n& + 1
t& = 0
IF rs(1).s < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ielem"
n& = n& + 1
t& = 0
IF rs(1).s > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ielem"
n& = n& + 1
t& = 0
IF rs(1).s <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ielem"
n& = n& + 1
t& = 0
IF rs(1).s => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ielem"
n& = n& + 1
t& = 0
IF rs(1).s = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ifield"
n& = n& + 1
t& = 0
IF rs(1).s >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ifield"
n& = n& + 1
t& = 0
IF rs(1).s < r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ifield"
n& = n& + 1
t& = 0
IF rs(1).s > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ifield"
n& = n& + 1
t& = 0
IF rs(1).s <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ifield"
n& = n& + 1
t& = 0
IF rs(1).s => r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ifield"
n& = n& + 1
t& = 0
IF rs(1).s = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ibyte"
n& = n& + 1
t& = 0
IF rs(1).s >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ibyte"
n& = n& + 1
t& = 0
IF rs(1).s < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ibyte"
n& = n& + 1
t& = 0
IF rs(1).s > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ibyte"
n& = n& + 1
t& = 0
IF rs(1).s <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ibyte"
n& = n& + 1
t& = 0
IF rs(1).s => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ibyte"
n& = n& + 1
t& = 0
IF rs(1).s = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = inested"
n& = n& + 1
t& = 0
IF rs(1).s >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< inested"
n& = n& + 1
t& = 0
IF rs(1).s < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < inested"
n& = n& + 1
t& = 0
IF rs(1).s > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > inested"
n& = n& + 1
t& = 0
IF rs(1).s <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= inested"
n& = n& + 1
t& = 0
IF rs(1).s => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => inested"
n& = n& + 1
t& = 0
IF rs(1).s = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ielemfield"
n& = n& + 1
t& = 0
IF rs(1).s >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ielemfield"
n& = n& + 1
t& = 0
IF rs(1).s < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ielemfield"
n& = n& + 1
t& = 0
IF rs(1).s > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ielemfield"
n& = n& + 1
t& = 0
IF rs(1).s <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ielemfield"
n& = n& + 1
t& = 0
IF rs(1).s => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ielemfield"
n& = n& + 1
t& = 0
IF rs(1).s = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = iconst"
n& = n& + 1
t& = 0
IF rs(1).s >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< iconst"
n& = n& + 1
t& = 0
IF rs(1).s < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < iconst"
n& = n& + 1
t& = 0
IF rs(1).s > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > iconst"
n& = n& + 1
t& = 0
IF rs(1).s <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= iconst"
n& = n& + 1
t& = 0
IF rs(1).s => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => iconst"
n& = n& + 1
t& = 0
IF rs(1).s = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = iliteral"
n& = n& + 1
t& = 0
IF rs(1).s >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< iliteral"
n& = n& + 1
t& = 0
IF rs(1).s < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < iliteral"
n& = n& + 1
t& = 0
IF rs(1).s > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > iliteral"
n& = n& + 1
t& = 0
IF rs(1).s <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= iliteral"
n& = n& + 1
t& = 0
IF rs(1).s => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => iliteral"
n& = n& + 1
t& = 0
IF rs(1).s = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ifunc"
n& = n& + 1
t& = 0
IF rs(1).s >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ifunc"
n& = n& + 1
t& = 0
IF rs(1).s < FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ifunc"
n& = n& + 1
t& = 0
IF rs(1).s > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ifunc"
n& = n& + 1
t& = 0
IF rs(1).s <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ifunc"
n& = n& + 1
t& = 0
IF rs(1).s => FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ifunc"
n& = n& + 1
t& = 0
IF rs(1).s = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).s >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).s < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).s > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).s <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).s => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ibuiltin"
n& = n& + 1
t& = 0
IF rs(1).s = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = fvar"
n& = n& + 1
t& = 0
IF rs(1).s >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< fvar"
n& = n& + 1
t& = 0
IF rs(1).s < fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < fvar"
n& = n& + 1
t& = 0
IF rs(1).s > fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > fvar"
n& = n& + 1
t& = 0
IF rs(1).s <= fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= fvar"
n& = n& + 1
t& = 0
IF rs(1).s => fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => fvar"
n& = n& + 1
t& = 0
IF rs(1).s = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = felem"
n& = n& + 1
t& = 0
IF rs(1).s >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< felem"
n& = n& + 1
t& = 0
IF rs(1).s < fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < felem"
n& = n& + 1
t& = 0
IF rs(1).s > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > felem"
n& = n& + 1
t& = 0
IF rs(1).s <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= felem"
n& = n& + 1
t& = 0
IF rs(1).s => fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => felem"
n& = n& + 1
t& = 0
IF rs(1).s = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ffield"
n& = n& + 1
t& = 0
IF rs(1).s >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ffield"
n& = n& + 1
t& = 0
IF rs(1).s < r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ffield"
n& = n& + 1
t& = 0
IF rs(1).s > r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ffield"
n& = n& + 1
t& = 0
IF rs(1).s <= r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ffield"
n& = n& + 1
t& = 0
IF rs(1).s => r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ffield"
n& = n& + 1
t& = 0
IF rs(1).s = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = fext"
n& = n& + 1
t& = 0
IF rs(1).s >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< fext"
n& = n& + 1
t& = 0
IF rs(1).s < r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < fext"
n& = n& + 1
t& = 0
IF rs(1).s > r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > fext"
n& = n& + 1
t& = 0
IF rs(1).s <= r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= fext"
n& = n& + 1
t& = 0
IF rs(1).s => r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => fext"
n& = n& + 1
t& = 0
IF rs(1).s = rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield = felemfield"
n& = n& + 1
t& = 0
IF rs(1).s >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield >< felemfield"
n& = n& + 1
t& = 0
IF rs(1).s < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield < felemfield"
n& = n& + 1
t& = 0
IF rs(1).s > rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > felemfield"
n& = n& + 1
t& = 0
IF rs(1).s <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= felemfield"
n& = n& + 1
t& = 0
IF rs(1).s => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield => felemfield"
n& = n& + 1
t& = 0
IF rs(1).s = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = fconst"
n& = n& + 1
t& = 0
IF rs(1).s >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< fconst"
n& = n& + 1
t& = 0
IF rs(1).s < KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < fconst"
n& = n& + 1
t& = 0
IF rs(1).s > KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > fconst"
n& = n& + 1
t& = 0
IF rs(1).s <= KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= fconst"
n& = n& + 1
t& = 0
IF rs(1).s => KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => fconst"
n& = n& + 1
t& = 0
IF rs(1).s = 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield = fliteral"
n& = n& + 1
t& = 0
IF rs(1).s >< 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield >< fliteral"
n& = n& + 1
t& = 0
IF rs(1).s < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield < fliteral"
n& = n& + 1
t& = 0
IF rs(1).s > 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > fliteral"
n& = n& + 1
t& = 0
IF rs(1).s <= 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= fliteral"
n& = n& + 1
t& = 0
IF rs(1).s => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield => fliteral"
n& = n& + 1
t& = 0
IF rs(1).s = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = ffunc"
n& = n& + 1
t& = 0
IF rs(1).s >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< ffunc"
n& = n& + 1
t& = 0
IF rs(1).s < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < ffunc"
n& = n& + 1
t& = 0
IF rs(1).s > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > ffunc"
n& = n& + 1
t& = 0
IF rs(1).s <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= ffunc"
n& = n& + 1
t& = 0
IF rs(1).s => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => ffunc"
n& = n& + 1
t& = 0
IF rs(1).s = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).s >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).s < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).s > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).s <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).s => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => fbuiltin"
n& = n& + 1
t& = 0
IF rs(1).s = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield = fval"
n& = n& + 1
t& = 0
IF rs(1).s >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield >< fval"
n& = n& + 1
t& = 0
IF rs(1).s < VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield < fval"
n& = n& + 1
t& = 0
IF rs(1).s > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield > fval"
n& = n& + 1
t& = 0
IF rs(1).s <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF felemfield <= fval"
n& = n& + 1
t& = 0
IF rs(1).s => VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF felemfield => fval"
n& = n& + 1
t& = 0
IF KF = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ivar"
n& = n& + 1
t& = 0
IF KF >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ivar"
n& = n& + 1
t& = 0
IF KF < iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ivar"
n& = n& + 1
t& = 0
IF KF > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ivar"
n& = n& + 1
t& = 0
IF KF <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ivar"
n& = n& + 1
t& = 0
IF KF => iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ivar"
n& = n& + 1
t& = 0
IF KF = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ielem"
n& = n& + 1
t& = 0
IF KF >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ielem"
n& = n& + 1
t& = 0
IF KF < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ielem"
n& = n& + 1
t& = 0
IF KF > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ielem"
n& = n& + 1
t& = 0
IF KF <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ielem"
n& = n& + 1
t& = 0
IF KF => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ielem"
n& = n& + 1
t& = 0
IF KF = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ifield"
n& = n& + 1
t& = 0
IF KF >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ifield"
n& = n& + 1
t& = 0
IF KF < r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ifield"
n& = n& + 1
t& = 0
IF KF > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ifield"
n& = n& + 1
t& = 0
IF KF <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ifield"
n& = n& + 1
t& = 0
IF KF => r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ifield"
n& = n& + 1
t& = 0
IF KF = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ibyte"
n& = n& + 1
t& = 0
IF KF >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ibyte"
n& = n& + 1
t& = 0
IF KF < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ibyte"
n& = n& + 1
t& = 0
IF KF > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ibyte"
n& = n& + 1
t& = 0
IF KF <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ibyte"
n& = n& + 1
t& = 0
IF KF => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ibyte"
n& = n& + 1
t& = 0
IF KF = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = inested"
n& = n& + 1
t& = 0
IF KF >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< inested"
n& = n& + 1
t& = 0
IF KF < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < inested"
n& = n& + 1
t& = 0
IF KF > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > inested"
n& = n& + 1
t& = 0
IF KF <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= inested"
n& = n& + 1
t& = 0
IF KF => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => inested"
n& = n& + 1
t& = 0
IF KF = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ielemfield"
n& = n& + 1
t& = 0
IF KF >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ielemfield"
n& = n& + 1
t& = 0
IF KF < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ielemfield"
n& = n& + 1
t& = 0
IF KF > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ielemfield"
n& = n& + 1
t& = 0
IF KF <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ielemfield"
n& = n& + 1
t& = 0
IF KF => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ielemfield"
n& = n& + 1
t& = 0
IF KF = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = iconst"
n& = n& + 1
t& = 0
IF KF >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< iconst"
n& = n& + 1
t& = 0
IF KF < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < iconst"
n& = n& + 1
t& = 0
IF KF > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > iconst"
n& = n& + 1
t& = 0
IF KF <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= iconst"
n& = n& + 1
t& = 0
IF KF => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => iconst"
n& = n& + 1
t& = 0
IF KF = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = iliteral"
n& = n& + 1
t& = 0
IF KF >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< iliteral"
n& = n& + 1
t& = 0
IF KF < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < iliteral"
n& = n& + 1
t& = 0
IF KF > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > iliteral"
n& = n& + 1
t& = 0
IF KF <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= iliteral"
n& = n& + 1
t& = 0
IF KF => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => iliteral"
n& = n& + 1
t& = 0
IF KF = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ifunc"
n& = n& + 1
t& = 0
IF KF >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ifunc"
n& = n& + 1
t& = 0
IF KF < FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ifunc"
n& = n& + 1
t& = 0
IF KF > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ifunc"
n& = n& + 1
t& = 0
IF KF <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ifunc"
n& = n& + 1
t& = 0
IF KF => FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ifunc"
n& = n& + 1
t& = 0
IF KF = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ibuiltin"
n& = n& + 1
t& = 0
IF KF >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ibuiltin"
n& = n& + 1
t& = 0
IF KF < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ibuiltin"
n& = n& + 1
t& = 0
IF KF > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ibuiltin"
n& = n& + 1
t& = 0
IF KF <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ibuiltin"
n& = n& + 1
t& = 0
IF KF => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ibuiltin"
n& = n& + 1
t& = 0
IF KF = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = fvar"
n& = n& + 1
t& = 0
IF KF >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< fvar"
n& = n& + 1
t& = 0
IF KF < fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < fvar"
n& = n& + 1
t& = 0
IF KF > fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > fvar"
n& = n& + 1
t& = 0
IF KF <= fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= fvar"
n& = n& + 1
t& = 0
IF KF => fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => fvar"
n& = n& + 1
t& = 0
IF KF = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = felem"
n& = n& + 1
t& = 0
IF KF >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< felem"
n& = n& + 1
t& = 0
IF KF < fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < felem"
n& = n& + 1
t& = 0
IF KF > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > felem"
n& = n& + 1
t& = 0
IF KF <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= felem"
n& = n& + 1
t& = 0
IF KF => fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => felem"
n& = n& + 1
t& = 0
IF KF = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ffield"
n& = n& + 1
t& = 0
IF KF >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ffield"
n& = n& + 1
t& = 0
IF KF < r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ffield"
n& = n& + 1
t& = 0
IF KF > r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ffield"
n& = n& + 1
t& = 0
IF KF <= r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ffield"
n& = n& + 1
t& = 0
IF KF => r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ffield"
n& = n& + 1
t& = 0
IF KF = r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst = fext"
n& = n& + 1
t& = 0
IF KF >< r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst >< fext"
n& = n& + 1
t& = 0
IF KF < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst < fext"
n& = n& + 1
t& = 0
IF KF > r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > fext"
n& = n& + 1
t& = 0
IF KF <= r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= fext"
n& = n& + 1
t& = 0
IF KF => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst => fext"
n& = n& + 1
t& = 0
IF KF = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = felemfield"
n& = n& + 1
t& = 0
IF KF >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< felemfield"
n& = n& + 1
t& = 0
IF KF < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst < felemfield"
n& = n& + 1
t& = 0
IF KF > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst > felemfield"
n& = n& + 1
t& = 0
IF KF <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst <= felemfield"
n& = n& + 1
t& = 0
IF KF => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst => felemfield"
n& = n& + 1
t& = 0
IF KF = KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst = fconst"
n& = n& + 1
t& = 0
IF KF >< KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst >< fconst"
n& = n& + 1
t& = 0
IF KF < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst < fconst"
n& = n& + 1
t& = 0
IF KF > KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > fconst"
n& = n& + 1
t& = 0
IF KF <= KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= fconst"
n& = n& + 1
t& = 0
IF KF => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst => fconst"
n& = n& + 1
t& = 0
IF KF = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = fliteral"
n& = n& + 1
t& = 0
IF KF >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< fliteral"
n& = n& + 1
t& = 0
IF KF < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst < fliteral"
n& = n& + 1
t& = 0
IF KF > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst > fliteral"
n& = n& + 1
t& = 0
IF KF <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst <= fliteral"
n& = n& + 1
t& = 0
IF KF => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst => fliteral"
n& = n& + 1
t& = 0
IF KF = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = ffunc"
n& = n& + 1
t& = 0
IF KF >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< ffunc"
n& = n& + 1
t& = 0
IF KF < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < ffunc"
n& = n& + 1
t& = 0
IF KF > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > ffunc"
n& = n& + 1
t& = 0
IF KF <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= ffunc"
n& = n& + 1
t& = 0
IF KF => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => ffunc"
n& = n& + 1
t& = 0
IF KF = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = fbuiltin"
n& = n& + 1
t& = 0
IF KF >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< fbuiltin"
n& = n& + 1
t& = 0
IF KF < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < fbuiltin"
n& = n& + 1
t& = 0
IF KF > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > fbuiltin"
n& = n& + 1
t& = 0
IF KF <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= fbuiltin"
n& = n& + 1
t& = 0
IF KF => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => fbuiltin"
n& = n& + 1
t& = 0
IF KF = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst = fval"
n& = n& + 1
t& = 0
IF KF >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst >< fval"
n& = n& + 1
t& = 0
IF KF < VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst < fval"
n& = n& + 1
t& = 0
IF KF > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst > fval"
n& = n& + 1
t& = 0
IF KF <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fconst <= fval"
n& = n& + 1
t& = 0
IF KF => VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fconst => fval"
n& = n& + 1
t& = 0
IF 0.75 = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ivar"
n& = n& + 1
t& = 0
IF 0.75 >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ivar"
n& = n& + 1
t& = 0
IF 0.75 < iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ivar"
n& = n& + 1
t& = 0
IF 0.75 > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ivar"
n& = n& + 1
t& = 0
IF 0.75 <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ivar"
n& = n& + 1
t& = 0
IF 0.75 => iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ivar"
n& = n& + 1
t& = 0
IF 0.75 = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ielem"
n& = n& + 1
t& = 0
IF 0.75 >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ielem"
n& = n& + 1
t& = 0
IF 0.75 < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ielem"
n& = n& + 1
t& = 0
IF 0.75 > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ielem"
n& = n& + 1
t& = 0
IF 0.75 <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ielem"
n& = n& + 1
t& = 0
IF 0.75 => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ielem"
n& = n& + 1
t& = 0
IF 0.75 = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ifield"
n& = n& + 1
t& = 0
IF 0.75 >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ifield"
n& = n& + 1
t& = 0
IF 0.75 < r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ifield"
n& = n& + 1
t& = 0
IF 0.75 > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ifield"
n& = n& + 1
t& = 0
IF 0.75 <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ifield"
n& = n& + 1
t& = 0
IF 0.75 => r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ifield"
n& = n& + 1
t& = 0
IF 0.75 = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ibyte"
n& = n& + 1
t& = 0
IF 0.75 >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ibyte"
n& = n& + 1
t& = 0
IF 0.75 < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ibyte"
n& = n& + 1
t& = 0
IF 0.75 > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ibyte"
n& = n& + 1
t& = 0
IF 0.75 <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ibyte"
n& = n& + 1
t& = 0
IF 0.75 => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ibyte"
n& = n& + 1
t& = 0
IF 0.75 = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = inested"
n& = n& + 1
t& = 0
IF 0.75 >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< inested"
n& = n& + 1
t& = 0
IF 0.75 < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < inested"
n& = n& + 1
t& = 0
IF 0.75 > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > inested"
n& = n& + 1
t& = 0
IF 0.75 <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= inested"
n& = n& + 1
t& = 0
IF 0.75 => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => inested"
n& = n& + 1
t& = 0
IF 0.75 = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ielemfield"
n& = n& + 1
t& = 0
IF 0.75 >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ielemfield"
n& = n& + 1
t& = 0
IF 0.75 < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ielemfield"
n& = n& + 1
t& = 0
IF 0.75 > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ielemfield"
n& = n& + 1
t& = 0
IF 0.75 <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ielemfield"
n& = n& + 1
t& = 0
IF 0.75 => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ielemfield"
n& = n& + 1
t& = 0
IF 0.75 = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = iconst"
n& = n& + 1
t& = 0
IF 0.75 >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< iconst"
n& = n& + 1
t& = 0
IF 0.75 < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < iconst"
n& = n& + 1
t& = 0
IF 0.75 > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > iconst"
n& = n& + 1
t& = 0
IF 0.75 <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= iconst"
n& = n& + 1
t& = 0
IF 0.75 => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => iconst"
n& = n& + 1
t& = 0
IF 0.75 = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = iliteral"
n& = n& + 1
t& = 0
IF 0.75 >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< iliteral"
n& = n& + 1
t& = 0
IF 0.75 < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < iliteral"
n& = n& + 1
t& = 0
IF 0.75 > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > iliteral"
n& = n& + 1
t& = 0
IF 0.75 <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= iliteral"
n& = n& + 1
t& = 0
IF 0.75 => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => iliteral"
n& = n& + 1
t& = 0
IF 0.75 = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ifunc"
n& = n& + 1
t& = 0
IF 0.75 >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ifunc"
n& = n& + 1
t& = 0
IF 0.75 < FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ifunc"
n& = n& + 1
t& = 0
IF 0.75 > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ifunc"
n& = n& + 1
t& = 0
IF 0.75 <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ifunc"
n& = n& + 1
t& = 0
IF 0.75 => FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ifunc"
n& = n& + 1
t& = 0
IF 0.75 = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ibuiltin"
n& = n& + 1
t& = 0
IF 0.75 >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ibuiltin"
n& = n& + 1
t& = 0
IF 0.75 < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ibuiltin"
n& = n& + 1
t& = 0
IF 0.75 > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ibuiltin"
n& = n& + 1
t& = 0
IF 0.75 <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ibuiltin"
n& = n& + 1
t& = 0
IF 0.75 => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ibuiltin"
n& = n& + 1
t& = 0
IF 0.75 = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = fvar"
n& = n& + 1
t& = 0
IF 0.75 >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< fvar"
n& = n& + 1
t& = 0
IF 0.75 < fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < fvar"
n& = n& + 1
t& = 0
IF 0.75 > fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > fvar"
n& = n& + 1
t& = 0
IF 0.75 <= fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= fvar"
n& = n& + 1
t& = 0
IF 0.75 => fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => fvar"
n& = n& + 1
t& = 0
IF 0.75 = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = felem"
n& = n& + 1
t& = 0
IF 0.75 >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< felem"
n& = n& + 1
t& = 0
IF 0.75 < fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < felem"
n& = n& + 1
t& = 0
IF 0.75 > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > felem"
n& = n& + 1
t& = 0
IF 0.75 <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= felem"
n& = n& + 1
t& = 0
IF 0.75 => fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => felem"
n& = n& + 1
t& = 0
IF 0.75 = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ffield"
n& = n& + 1
t& = 0
IF 0.75 >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ffield"
n& = n& + 1
t& = 0
IF 0.75 < r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ffield"
n& = n& + 1
t& = 0
IF 0.75 > r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ffield"
n& = n& + 1
t& = 0
IF 0.75 <= r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ffield"
n& = n& + 1
t& = 0
IF 0.75 => r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ffield"
n& = n& + 1
t& = 0
IF 0.75 = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = fext"
n& = n& + 1
t& = 0
IF 0.75 >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< fext"
n& = n& + 1
t& = 0
IF 0.75 < r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < fext"
n& = n& + 1
t& = 0
IF 0.75 > r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > fext"
n& = n& + 1
t& = 0
IF 0.75 <= r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= fext"
n& = n& + 1
t& = 0
IF 0.75 => r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => fext"
n& = n& + 1
t& = 0
IF 0.75 = rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral = felemfield"
n& = n& + 1
t& = 0
IF 0.75 >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral >< felemfield"
n& = n& + 1
t& = 0
IF 0.75 < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral < felemfield"
n& = n& + 1
t& = 0
IF 0.75 > rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > felemfield"
n& = n& + 1
t& = 0
IF 0.75 <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= felemfield"
n& = n& + 1
t& = 0
IF 0.75 => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral => felemfield"
n& = n& + 1
t& = 0
IF 0.75 = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = fconst"
n& = n& + 1
t& = 0
IF 0.75 >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< fconst"
n& = n& + 1
t& = 0
IF 0.75 < KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < fconst"
n& = n& + 1
t& = 0
IF 0.75 > KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > fconst"
n& = n& + 1
t& = 0
IF 0.75 <= KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= fconst"
n& = n& + 1
t& = 0
IF 0.75 => KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => fconst"
n& = n& + 1
t& = 0
IF 0.75 = 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral = fliteral"
n& = n& + 1
t& = 0
IF 0.75 >< 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral >< fliteral"
n& = n& + 1
t& = 0
IF 0.75 < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral < fliteral"
n& = n& + 1
t& = 0
IF 0.75 > 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > fliteral"
n& = n& + 1
t& = 0
IF 0.75 <= 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= fliteral"
n& = n& + 1
t& = 0
IF 0.75 => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral => fliteral"
n& = n& + 1
t& = 0
IF 0.75 = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = ffunc"
n& = n& + 1
t& = 0
IF 0.75 >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< ffunc"
n& = n& + 1
t& = 0
IF 0.75 < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < ffunc"
n& = n& + 1
t& = 0
IF 0.75 > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > ffunc"
n& = n& + 1
t& = 0
IF 0.75 <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= ffunc"
n& = n& + 1
t& = 0
IF 0.75 => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => ffunc"
n& = n& + 1
t& = 0
IF 0.75 = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = fbuiltin"
n& = n& + 1
t& = 0
IF 0.75 >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< fbuiltin"
n& = n& + 1
t& = 0
IF 0.75 < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < fbuiltin"
n& = n& + 1
t& = 0
IF 0.75 > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > fbuiltin"
n& = n& + 1
t& = 0
IF 0.75 <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= fbuiltin"
n& = n& + 1
t& = 0
IF 0.75 => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => fbuiltin"
n& = n& + 1
t& = 0
IF 0.75 = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral = fval"
n& = n& + 1
t& = 0
IF 0.75 >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral >< fval"
n& = n& + 1
t& = 0
IF 0.75 < VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral < fval"
n& = n& + 1
t& = 0
IF 0.75 > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral > fval"
n& = n& + 1
t& = 0
IF 0.75 <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fliteral <= fval"
n& = n& + 1
t& = 0
IF 0.75 => VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fliteral => fval"
n& = n& + 1
t& = 0
IF FF#(2.5) = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = ivar"
n& = n& + 1
t& = 0
IF FF#(2.5) >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< ivar"
n& = n& + 1
t& = 0
IF FF#(2.5) < iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < ivar"
n& = n& + 1
t& = 0
IF FF#(2.5) > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ivar"
n& = n& + 1
t& = 0
IF FF#(2.5) <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ivar"
n& = n& + 1
t& = 0
IF FF#(2.5) => iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => ivar"
n& = n& + 1
t& = 0
IF FF#(2.5) = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = ielem"
n& = n& + 1
t& = 0
IF FF#(2.5) >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< ielem"
n& = n& + 1
t& = 0
IF FF#(2.5) < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < ielem"
n& = n& + 1
t& = 0
IF FF#(2.5) > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ielem"
n& = n& + 1
t& = 0
IF FF#(2.5) <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ielem"
n& = n& + 1
t& = 0
IF FF#(2.5) => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => ielem"
n& = n& + 1
t& = 0
IF FF#(2.5) = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = ifield"
n& = n& + 1
t& = 0
IF FF#(2.5) >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< ifield"
n& = n& + 1
t& = 0
IF FF#(2.5) < r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < ifield"
n& = n& + 1
t& = 0
IF FF#(2.5) > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ifield"
n& = n& + 1
t& = 0
IF FF#(2.5) <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ifield"
n& = n& + 1
t& = 0
IF FF#(2.5) => r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => ifield"
n& = n& + 1
t& = 0
IF FF#(2.5) = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = ibyte"
n& = n& + 1
t& = 0
IF FF#(2.5) >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< ibyte"
n& = n& + 1
t& = 0
IF FF#(2.5) < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < ibyte"
n& = n& + 1
t& = 0
IF FF#(2.5) > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ibyte"
n& = n& + 1
t& = 0
IF FF#(2.5) <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ibyte"
n& = n& + 1
t& = 0
IF FF#(2.5) => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => ibyte"
n& = n& + 1
t& = 0
IF FF#(2.5) = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = inested"
n& = n& + 1
t& = 0
IF FF#(2.5) >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< inested"
n& = n& + 1
t& = 0
IF FF#(2.5) < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < inested"
n& = n& + 1
t& = 0
IF FF#(2.5) > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > inested"
n& = n& + 1
t& = 0
IF FF#(2.5) <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= inested"
n& = n& + 1
t& = 0
IF FF#(2.5) => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => inested"
n& = n& + 1
t& = 0
IF FF#(2.5) = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = ielemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< ielemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < ielemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ielemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ielemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => ielemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = iconst"
n& = n& + 1
t& = 0
IF FF#(2.5) >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< iconst"
n& = n& + 1
t& = 0
IF FF#(2.5) < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < iconst"
n& = n& + 1
t& = 0
IF FF#(2.5) > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > iconst"
n& = n& + 1
t& = 0
IF FF#(2.5) <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= iconst"
n& = n& + 1
t& = 0
IF FF#(2.5) => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => iconst"
n& = n& + 1
t& = 0
IF FF#(2.5) = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = iliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< iliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < iliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > iliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= iliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => iliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = ifunc"
n& = n& + 1
t& = 0
IF FF#(2.5) >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< ifunc"
n& = n& + 1
t& = 0
IF FF#(2.5) < FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < ifunc"
n& = n& + 1
t& = 0
IF FF#(2.5) > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ifunc"
n& = n& + 1
t& = 0
IF FF#(2.5) <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ifunc"
n& = n& + 1
t& = 0
IF FF#(2.5) => FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => ifunc"
n& = n& + 1
t& = 0
IF FF#(2.5) = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = ibuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< ibuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < ibuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ibuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ibuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => ibuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) = fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc = fvar"
n& = n& + 1
t& = 0
IF FF#(2.5) >< fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc >< fvar"
n& = n& + 1
t& = 0
IF FF#(2.5) < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc < fvar"
n& = n& + 1
t& = 0
IF FF#(2.5) > fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > fvar"
n& = n& + 1
t& = 0
IF FF#(2.5) <= fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= fvar"
n& = n& + 1
t& = 0
IF FF#(2.5) => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc => fvar"
n& = n& + 1
t& = 0
IF FF#(2.5) = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = felem"
n& = n& + 1
t& = 0
IF FF#(2.5) >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< felem"
n& = n& + 1
t& = 0
IF FF#(2.5) < fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < felem"
n& = n& + 1
t& = 0
IF FF#(2.5) > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > felem"
n& = n& + 1
t& = 0
IF FF#(2.5) <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= felem"
n& = n& + 1
t& = 0
IF FF#(2.5) => fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => felem"
n& = n& + 1
t& = 0
IF FF#(2.5) = r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc = ffield"
n& = n& + 1
t& = 0
IF FF#(2.5) >< r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc >< ffield"
n& = n& + 1
t& = 0
IF FF#(2.5) < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc < ffield"
n& = n& + 1
t& = 0
IF FF#(2.5) > r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ffield"
n& = n& + 1
t& = 0
IF FF#(2.5) <= r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ffield"
n& = n& + 1
t& = 0
IF FF#(2.5) => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc => ffield"
n& = n& + 1
t& = 0
IF FF#(2.5) = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = fext"
n& = n& + 1
t& = 0
IF FF#(2.5) >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< fext"
n& = n& + 1
t& = 0
IF FF#(2.5) < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc < fext"
n& = n& + 1
t& = 0
IF FF#(2.5) > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc > fext"
n& = n& + 1
t& = 0
IF FF#(2.5) <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc <= fext"
n& = n& + 1
t& = 0
IF FF#(2.5) => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc => fext"
n& = n& + 1
t& = 0
IF FF#(2.5) = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = felemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< felemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc < felemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc > felemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc <= felemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc => felemfield"
n& = n& + 1
t& = 0
IF FF#(2.5) = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = fconst"
n& = n& + 1
t& = 0
IF FF#(2.5) >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< fconst"
n& = n& + 1
t& = 0
IF FF#(2.5) < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc < fconst"
n& = n& + 1
t& = 0
IF FF#(2.5) > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc > fconst"
n& = n& + 1
t& = 0
IF FF#(2.5) <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc <= fconst"
n& = n& + 1
t& = 0
IF FF#(2.5) => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc => fconst"
n& = n& + 1
t& = 0
IF FF#(2.5) = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = fliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< fliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc < fliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc > fliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc <= fliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc => fliteral"
n& = n& + 1
t& = 0
IF FF#(2.5) = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc = ffunc"
n& = n& + 1
t& = 0
IF FF#(2.5) >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc >< ffunc"
n& = n& + 1
t& = 0
IF FF#(2.5) < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc < ffunc"
n& = n& + 1
t& = 0
IF FF#(2.5) > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > ffunc"
n& = n& + 1
t& = 0
IF FF#(2.5) <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= ffunc"
n& = n& + 1
t& = 0
IF FF#(2.5) => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc => ffunc"
n& = n& + 1
t& = 0
IF FF#(2.5) = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc = fbuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc >< fbuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc < fbuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > fbuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= fbuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc => fbuiltin"
n& = n& + 1
t& = 0
IF FF#(2.5) = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc = fval"
n& = n& + 1
t& = 0
IF FF#(2.5) >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc >< fval"
n& = n& + 1
t& = 0
IF FF#(2.5) < VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc < fval"
n& = n& + 1
t& = 0
IF FF#(2.5) > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc > fval"
n& = n& + 1
t& = 0
IF FF#(2.5) <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF ffunc <= fval"
n& = n& + 1
t& = 0
IF FF#(2.5) => VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF ffunc => fval"
n& = n& + 1
t& = 0
IF SQRT(6.25) = iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = ivar"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< ivar"
n& = n& + 1
t& = 0
IF SQRT(6.25) < iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < ivar"
n& = n& + 1
t& = 0
IF SQRT(6.25) > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ivar"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ivar"
n& = n& + 1
t& = 0
IF SQRT(6.25) => iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => ivar"
n& = n& + 1
t& = 0
IF SQRT(6.25) = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = ielem"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< ielem"
n& = n& + 1
t& = 0
IF SQRT(6.25) < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < ielem"
n& = n& + 1
t& = 0
IF SQRT(6.25) > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ielem"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ielem"
n& = n& + 1
t& = 0
IF SQRT(6.25) => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => ielem"
n& = n& + 1
t& = 0
IF SQRT(6.25) = r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = ifield"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< ifield"
n& = n& + 1
t& = 0
IF SQRT(6.25) < r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < ifield"
n& = n& + 1
t& = 0
IF SQRT(6.25) > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ifield"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ifield"
n& = n& + 1
t& = 0
IF SQRT(6.25) => r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => ifield"
n& = n& + 1
t& = 0
IF SQRT(6.25) = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = ibyte"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< ibyte"
n& = n& + 1
t& = 0
IF SQRT(6.25) < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < ibyte"
n& = n& + 1
t& = 0
IF SQRT(6.25) > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ibyte"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ibyte"
n& = n& + 1
t& = 0
IF SQRT(6.25) => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => ibyte"
n& = n& + 1
t& = 0
IF SQRT(6.25) = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = inested"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< inested"
n& = n& + 1
t& = 0
IF SQRT(6.25) < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < inested"
n& = n& + 1
t& = 0
IF SQRT(6.25) > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > inested"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= inested"
n& = n& + 1
t& = 0
IF SQRT(6.25) => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => inested"
n& = n& + 1
t& = 0
IF SQRT(6.25) = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = ielemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< ielemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < ielemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ielemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ielemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => ielemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = iconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< iconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < iconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > iconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= iconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => iconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = iliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< iliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < iliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > iliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= iliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => iliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) = FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = ifunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< ifunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) < FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < ifunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ifunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ifunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) => FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => ifunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = ibuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< ibuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < ibuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ibuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ibuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => ibuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) = fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin = fvar"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin >< fvar"
n& = n& + 1
t& = 0
IF SQRT(6.25) < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin < fvar"
n& = n& + 1
t& = 0
IF SQRT(6.25) > fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > fvar"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= fvar"
n& = n& + 1
t& = 0
IF SQRT(6.25) => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin => fvar"
n& = n& + 1
t& = 0
IF SQRT(6.25) = fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = felem"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< felem"
n& = n& + 1
t& = 0
IF SQRT(6.25) < fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < felem"
n& = n& + 1
t& = 0
IF SQRT(6.25) > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > felem"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= felem"
n& = n& + 1
t& = 0
IF SQRT(6.25) => fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => felem"
n& = n& + 1
t& = 0
IF SQRT(6.25) = r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin = ffield"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin >< ffield"
n& = n& + 1
t& = 0
IF SQRT(6.25) < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin < ffield"
n& = n& + 1
t& = 0
IF SQRT(6.25) > r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ffield"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ffield"
n& = n& + 1
t& = 0
IF SQRT(6.25) => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin => ffield"
n& = n& + 1
t& = 0
IF SQRT(6.25) = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = fext"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< fext"
n& = n& + 1
t& = 0
IF SQRT(6.25) < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin < fext"
n& = n& + 1
t& = 0
IF SQRT(6.25) > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin > fext"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin <= fext"
n& = n& + 1
t& = 0
IF SQRT(6.25) => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin => fext"
n& = n& + 1
t& = 0
IF SQRT(6.25) = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = felemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< felemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin < felemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin > felemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin <= felemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin => felemfield"
n& = n& + 1
t& = 0
IF SQRT(6.25) = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = fconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< fconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin < fconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin > fconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin <= fconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin => fconst"
n& = n& + 1
t& = 0
IF SQRT(6.25) = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = fliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< fliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin < fliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin > fliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin <= fliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin => fliteral"
n& = n& + 1
t& = 0
IF SQRT(6.25) = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin = ffunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin >< ffunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin < ffunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > ffunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= ffunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin => ffunc"
n& = n& + 1
t& = 0
IF SQRT(6.25) = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin = fbuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin >< fbuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin < fbuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > fbuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= fbuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin => fbuiltin"
n& = n& + 1
t& = 0
IF SQRT(6.25) = VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin = fval"
n& = n& + 1
t& = 0
IF SQRT(6.25) >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin >< fval"
n& = n& + 1
t& = 0
IF SQRT(6.25) < VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin < fval"
n& = n& + 1
t& = 0
IF SQRT(6.25) > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin > fval"
n& = n& + 1
t& = 0
IF SQRT(6.25) <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fbuiltin <= fval"
n& = n& + 1
t& = 0
IF SQRT(6.25) => VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fbuiltin => fval"
n& = n& + 1
t& = 0
IF VAL("3") = iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval = ivar"
n& = n& + 1
t& = 0
IF VAL("3") >< iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval >< ivar"
n& = n& + 1
t& = 0
IF VAL("3") < iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < ivar"
n& = n& + 1
t& = 0
IF VAL("3") > iv& THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > ivar"
n& = n& + 1
t& = 0
IF VAL("3") <= iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= ivar"
n& = n& + 1
t& = 0
IF VAL("3") => iv& THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => ivar"
n& = n& + 1
t& = 0
IF VAL("3") = ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = ielem"
n& = n& + 1
t& = 0
IF VAL("3") >< ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< ielem"
n& = n& + 1
t& = 0
IF VAL("3") < ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval < ielem"
n& = n& + 1
t& = 0
IF VAL("3") > ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > ielem"
n& = n& + 1
t& = 0
IF VAL("3") <= ie%(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= ielem"
n& = n& + 1
t& = 0
IF VAL("3") => ie%(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval => ielem"
n& = n& + 1
t& = 0
IF VAL("3") = r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval = ifield"
n& = n& + 1
t& = 0
IF VAL("3") >< r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval >< ifield"
n& = n& + 1
t& = 0
IF VAL("3") < r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < ifield"
n& = n& + 1
t& = 0
IF VAL("3") > r.i THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > ifield"
n& = n& + 1
t& = 0
IF VAL("3") <= r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= ifield"
n& = n& + 1
t& = 0
IF VAL("3") => r.i THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => ifield"
n& = n& + 1
t& = 0
IF VAL("3") = r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = ibyte"
n& = n& + 1
t& = 0
IF VAL("3") >< r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< ibyte"
n& = n& + 1
t& = 0
IF VAL("3") < r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval < ibyte"
n& = n& + 1
t& = 0
IF VAL("3") > r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > ibyte"
n& = n& + 1
t& = 0
IF VAL("3") <= r.b THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= ibyte"
n& = n& + 1
t& = 0
IF VAL("3") => r.b THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval => ibyte"
n& = n& + 1
t& = 0
IF VAL("3") = r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = inested"
n& = n& + 1
t& = 0
IF VAL("3") >< r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< inested"
n& = n& + 1
t& = 0
IF VAL("3") < r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval < inested"
n& = n& + 1
t& = 0
IF VAL("3") > r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > inested"
n& = n& + 1
t& = 0
IF VAL("3") <= r.p.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= inested"
n& = n& + 1
t& = 0
IF VAL("3") => r.p.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval => inested"
n& = n& + 1
t& = 0
IF VAL("3") = rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = ielemfield"
n& = n& + 1
t& = 0
IF VAL("3") >< rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< ielemfield"
n& = n& + 1
t& = 0
IF VAL("3") < rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval < ielemfield"
n& = n& + 1
t& = 0
IF VAL("3") > rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > ielemfield"
n& = n& + 1
t& = 0
IF VAL("3") <= rs(1).l THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= ielemfield"
n& = n& + 1
t& = 0
IF VAL("3") => rs(1).l THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval => ielemfield"
n& = n& + 1
t& = 0
IF VAL("3") = KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = iconst"
n& = n& + 1
t& = 0
IF VAL("3") >< KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< iconst"
n& = n& + 1
t& = 0
IF VAL("3") < KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval < iconst"
n& = n& + 1
t& = 0
IF VAL("3") > KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > iconst"
n& = n& + 1
t& = 0
IF VAL("3") <= KI THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= iconst"
n& = n& + 1
t& = 0
IF VAL("3") => KI THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval => iconst"
n& = n& + 1
t& = 0
IF VAL("3") = 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = iliteral"
n& = n& + 1
t& = 0
IF VAL("3") >< 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< iliteral"
n& = n& + 1
t& = 0
IF VAL("3") < 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval < iliteral"
n& = n& + 1
t& = 0
IF VAL("3") > 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > iliteral"
n& = n& + 1
t& = 0
IF VAL("3") <= 7 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= iliteral"
n& = n& + 1
t& = 0
IF VAL("3") => 7 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval => iliteral"
n& = n& + 1
t& = 0
IF VAL("3") = FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval = ifunc"
n& = n& + 1
t& = 0
IF VAL("3") >< FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval >< ifunc"
n& = n& + 1
t& = 0
IF VAL("3") < FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < ifunc"
n& = n& + 1
t& = 0
IF VAL("3") > FI&(3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > ifunc"
n& = n& + 1
t& = 0
IF VAL("3") <= FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= ifunc"
n& = n& + 1
t& = 0
IF VAL("3") => FI&(3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => ifunc"
n& = n& + 1
t& = 0
IF VAL("3") = LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = ibuiltin"
n& = n& + 1
t& = 0
IF VAL("3") >< LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< ibuiltin"
n& = n& + 1
t& = 0
IF VAL("3") < LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval < ibuiltin"
n& = n& + 1
t& = 0
IF VAL("3") > LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > ibuiltin"
n& = n& + 1
t& = 0
IF VAL("3") <= LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= ibuiltin"
n& = n& + 1
t& = 0
IF VAL("3") => LEN("abcde") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval => ibuiltin"
n& = n& + 1
t& = 0
IF VAL("3") = fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = fvar"
n& = n& + 1
t& = 0
IF VAL("3") >< fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< fvar"
n& = n& + 1
t& = 0
IF VAL("3") < fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < fvar"
n& = n& + 1
t& = 0
IF VAL("3") > fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval > fvar"
n& = n& + 1
t& = 0
IF VAL("3") <= fv# THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval <= fvar"
n& = n& + 1
t& = 0
IF VAL("3") => fv# THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => fvar"
n& = n& + 1
t& = 0
IF VAL("3") = fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval = felem"
n& = n& + 1
t& = 0
IF VAL("3") >< fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval >< felem"
n& = n& + 1
t& = 0
IF VAL("3") < fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < felem"
n& = n& + 1
t& = 0
IF VAL("3") > fe!(1) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > felem"
n& = n& + 1
t& = 0
IF VAL("3") <= fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= felem"
n& = n& + 1
t& = 0
IF VAL("3") => fe!(1) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => felem"
n& = n& + 1
t& = 0
IF VAL("3") = r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = ffield"
n& = n& + 1
t& = 0
IF VAL("3") >< r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< ffield"
n& = n& + 1
t& = 0
IF VAL("3") < r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < ffield"
n& = n& + 1
t& = 0
IF VAL("3") > r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval > ffield"
n& = n& + 1
t& = 0
IF VAL("3") <= r.d THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval <= ffield"
n& = n& + 1
t& = 0
IF VAL("3") => r.d THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => ffield"
n& = n& + 1
t& = 0
IF VAL("3") = r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = fext"
n& = n& + 1
t& = 0
IF VAL("3") >< r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< fext"
n& = n& + 1
t& = 0
IF VAL("3") < r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < fext"
n& = n& + 1
t& = 0
IF VAL("3") > r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval > fext"
n& = n& + 1
t& = 0
IF VAL("3") <= r.x THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval <= fext"
n& = n& + 1
t& = 0
IF VAL("3") => r.x THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => fext"
n& = n& + 1
t& = 0
IF VAL("3") = rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = felemfield"
n& = n& + 1
t& = 0
IF VAL("3") >< rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< felemfield"
n& = n& + 1
t& = 0
IF VAL("3") < rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < felemfield"
n& = n& + 1
t& = 0
IF VAL("3") > rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval > felemfield"
n& = n& + 1
t& = 0
IF VAL("3") <= rs(1).s THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval <= felemfield"
n& = n& + 1
t& = 0
IF VAL("3") => rs(1).s THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => felemfield"
n& = n& + 1
t& = 0
IF VAL("3") = KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = fconst"
n& = n& + 1
t& = 0
IF VAL("3") >< KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< fconst"
n& = n& + 1
t& = 0
IF VAL("3") < KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < fconst"
n& = n& + 1
t& = 0
IF VAL("3") > KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval > fconst"
n& = n& + 1
t& = 0
IF VAL("3") <= KF THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval <= fconst"
n& = n& + 1
t& = 0
IF VAL("3") => KF THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => fconst"
n& = n& + 1
t& = 0
IF VAL("3") = 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = fliteral"
n& = n& + 1
t& = 0
IF VAL("3") >< 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< fliteral"
n& = n& + 1
t& = 0
IF VAL("3") < 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < fliteral"
n& = n& + 1
t& = 0
IF VAL("3") > 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval > fliteral"
n& = n& + 1
t& = 0
IF VAL("3") <= 0.75 THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval <= fliteral"
n& = n& + 1
t& = 0
IF VAL("3") => 0.75 THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => fliteral"
n& = n& + 1
t& = 0
IF VAL("3") = FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = ffunc"
n& = n& + 1
t& = 0
IF VAL("3") >< FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< ffunc"
n& = n& + 1
t& = 0
IF VAL("3") < FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < ffunc"
n& = n& + 1
t& = 0
IF VAL("3") > FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval > ffunc"
n& = n& + 1
t& = 0
IF VAL("3") <= FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval <= ffunc"
n& = n& + 1
t& = 0
IF VAL("3") => FF#(2.5) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => ffunc"
n& = n& + 1
t& = 0
IF VAL("3") = SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval = fbuiltin"
n& = n& + 1
t& = 0
IF VAL("3") >< SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval >< fbuiltin"
n& = n& + 1
t& = 0
IF VAL("3") < SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < fbuiltin"
n& = n& + 1
t& = 0
IF VAL("3") > SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval > fbuiltin"
n& = n& + 1
t& = 0
IF VAL("3") <= SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval <= fbuiltin"
n& = n& + 1
t& = 0
IF VAL("3") => SQRT(6.25) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => fbuiltin"
n& = n& + 1
t& = 0
IF VAL("3") = VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval = fval"
n& = n& + 1
t& = 0
IF VAL("3") >< VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval >< fval"
n& = n& + 1
t& = 0
IF VAL("3") < VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval < fval"
n& = n& + 1
t& = 0
IF VAL("3") > VAL("3") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF fval > fval"
n& = n& + 1
t& = 0
IF VAL("3") <= VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval <= fval"
n& = n& + 1
t& = 0
IF VAL("3") => VAL("3") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF fval => fval"
n& = n& + 1
PRINT "IF:" + STR$(n&)
END

FUNCTION FI&(v&)
  FI& = v&
  IF FI& <> v& THEN FI& = 0 - 1
END FUNCTION

FUNCTION FF#(v#)
  ' Its own name starts the condition: the result, not a call.
  FF# = v#
  IF FF# <> v# THEN FF# = 0 - 1
END FUNCTION

FUNCTION FS$(v$)
  FS$ = v$
  IF FS$ <> v$ THEN FS$ = "wrong"
END FUNCTION

' ALSO QFORGE: -fpuworkmethod extended
' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Integer and floating operands of every form on both sides of every
' comparison in IF (...), ELSEIF and as SELECT CASE selector and IS item.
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
IF (iv& = r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar = ibyte"
n& = n& + 1
t& = 0
IF (iv& >< r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar >< ibyte"
n& = n& + 1
t& = 0
IF (iv& < r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar < ibyte"
n& = n& + 1
t& = 0
IF (iv& > r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar > ibyte"
n& = n& + 1
t& = 0
IF (iv& <= r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar <= ibyte"
n& = n& + 1
t& = 0
IF (iv& => r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar => ibyte"
n& = n& + 1
t& = 0
IF (r.b = iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte = ivar"
n& = n& + 1
t& = 0
IF (r.b >< iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte >< ivar"
n& = n& + 1
t& = 0
IF (r.b < iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte < ivar"
n& = n& + 1
t& = 0
IF (r.b > iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte > ivar"
n& = n& + 1
t& = 0
IF (r.b <= iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte <= ivar"
n& = n& + 1
t& = 0
IF (r.b => iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte => ivar"
n& = n& + 1
t& = 0
IF (iv& = FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar = ffunc"
n& = n& + 1
t& = 0
IF (iv& >< FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar >< ffunc"
n& = n& + 1
t& = 0
IF (iv& < FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar < ffunc"
n& = n& + 1
t& = 0
IF (iv& > FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar > ffunc"
n& = n& + 1
t& = 0
IF (iv& <= FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar <= ffunc"
n& = n& + 1
t& = 0
IF (iv& => FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar => ffunc"
n& = n& + 1
t& = 0
IF (FF#(2.5) = iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc = ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) >< iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc >< ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) < iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc < ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) > iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc > ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) <= iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc <= ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) => iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc => ivar"
n& = n& + 1
t& = 0
IF (ie%(2) = r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem = inested"
n& = n& + 1
t& = 0
IF (ie%(2) >< r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem >< inested"
n& = n& + 1
t& = 0
IF (ie%(2) < r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem < inested"
n& = n& + 1
t& = 0
IF (ie%(2) > r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem > inested"
n& = n& + 1
t& = 0
IF (ie%(2) <= r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem <= inested"
n& = n& + 1
t& = 0
IF (ie%(2) => r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem => inested"
n& = n& + 1
t& = 0
IF (r.p.x = ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested = ielem"
n& = n& + 1
t& = 0
IF (r.p.x >< ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested >< ielem"
n& = n& + 1
t& = 0
IF (r.p.x < ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested < ielem"
n& = n& + 1
t& = 0
IF (r.p.x > ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested > ielem"
n& = n& + 1
t& = 0
IF (r.p.x <= ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested <= ielem"
n& = n& + 1
t& = 0
IF (r.p.x => ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested => ielem"
n& = n& + 1
t& = 0
IF (ie%(2) = SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem = fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) >< SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem >< fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) < SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem < fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) > SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem > fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) <= SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem <= fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) => SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem => fbuiltin"
n& = n& + 1
t& = 0
IF (SQRT(6.25) = ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin = ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) >< ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin >< ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) < ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin < ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) > ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin > ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) <= ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin <= ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) => ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin => ielem"
n& = n& + 1
t& = 0
IF (r.i = rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield = ielemfield"
n& = n& + 1
t& = 0
IF (r.i >< rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield >< ielemfield"
n& = n& + 1
t& = 0
IF (r.i < rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield < ielemfield"
n& = n& + 1
t& = 0
IF (r.i > rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield > ielemfield"
n& = n& + 1
t& = 0
IF (r.i <= rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield <= ielemfield"
n& = n& + 1
t& = 0
IF (r.i => rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield => ielemfield"
n& = n& + 1
t& = 0
IF (rs(1).l = r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield = ifield"
n& = n& + 1
t& = 0
IF (rs(1).l >< r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield >< ifield"
n& = n& + 1
t& = 0
IF (rs(1).l < r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield < ifield"
n& = n& + 1
t& = 0
IF (rs(1).l > r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield > ifield"
n& = n& + 1
t& = 0
IF (rs(1).l <= r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield <= ifield"
n& = n& + 1
t& = 0
IF (rs(1).l => r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield => ifield"
n& = n& + 1
t& = 0
IF (r.i = VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield = fval"
n& = n& + 1
t& = 0
IF (r.i >< VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield >< fval"
n& = n& + 1
t& = 0
IF (r.i < VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield < fval"
n& = n& + 1
t& = 0
IF (r.i > VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield > fval"
n& = n& + 1
t& = 0
IF (r.i <= VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield <= fval"
n& = n& + 1
t& = 0
IF (r.i => VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield => fval"
n& = n& + 1
t& = 0
IF (VAL("3") = r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval = ifield"
n& = n& + 1
t& = 0
IF (VAL("3") >< r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval >< ifield"
n& = n& + 1
t& = 0
IF (VAL("3") < r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval < ifield"
n& = n& + 1
t& = 0
IF (VAL("3") > r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval > ifield"
n& = n& + 1
t& = 0
IF (VAL("3") <= r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval <= ifield"
n& = n& + 1
t& = 0
IF (VAL("3") => r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval => ifield"
n& = n& + 1
t& = 0
IF (r.b = KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte = iconst"
n& = n& + 1
t& = 0
IF (r.b >< KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte >< iconst"
n& = n& + 1
t& = 0
IF (r.b < KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte < iconst"
n& = n& + 1
t& = 0
IF (r.b > KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte > iconst"
n& = n& + 1
t& = 0
IF (r.b <= KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte <= iconst"
n& = n& + 1
t& = 0
IF (r.b => KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte => iconst"
n& = n& + 1
t& = 0
IF (KI = r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst = ibyte"
n& = n& + 1
t& = 0
IF (KI >< r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst >< ibyte"
n& = n& + 1
t& = 0
IF (KI < r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst < ibyte"
n& = n& + 1
t& = 0
IF (KI > r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst > ibyte"
n& = n& + 1
t& = 0
IF (KI <= r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst <= ibyte"
n& = n& + 1
t& = 0
IF (KI => r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst => ibyte"
n& = n& + 1
t& = 0
IF (r.b = fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte = fvar"
n& = n& + 1
t& = 0
IF (r.b >< fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte >< fvar"
n& = n& + 1
t& = 0
IF (r.b < fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte < fvar"
n& = n& + 1
t& = 0
IF (r.b > fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte > fvar"
n& = n& + 1
t& = 0
IF (r.b <= fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte <= fvar"
n& = n& + 1
t& = 0
IF (r.b => fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte => fvar"
n& = n& + 1
t& = 0
IF (fv# = r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar = ibyte"
n& = n& + 1
t& = 0
IF (fv# >< r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar >< ibyte"
n& = n& + 1
t& = 0
IF (fv# < r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar < ibyte"
n& = n& + 1
t& = 0
IF (fv# > r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar > ibyte"
n& = n& + 1
t& = 0
IF (fv# <= r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar <= ibyte"
n& = n& + 1
t& = 0
IF (fv# => r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar => ibyte"
n& = n& + 1
t& = 0
IF (r.p.x = 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested = iliteral"
n& = n& + 1
t& = 0
IF (r.p.x >< 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested >< iliteral"
n& = n& + 1
t& = 0
IF (r.p.x < 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested < iliteral"
n& = n& + 1
t& = 0
IF (r.p.x > 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested > iliteral"
n& = n& + 1
t& = 0
IF (r.p.x <= 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested <= iliteral"
n& = n& + 1
t& = 0
IF (r.p.x => 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested => iliteral"
n& = n& + 1
t& = 0
IF (7 = r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral = inested"
n& = n& + 1
t& = 0
IF (7 >< r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral >< inested"
n& = n& + 1
t& = 0
IF (7 < r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral < inested"
n& = n& + 1
t& = 0
IF (7 > r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral > inested"
n& = n& + 1
t& = 0
IF (7 <= r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral <= inested"
n& = n& + 1
t& = 0
IF (7 => r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral => inested"
n& = n& + 1
t& = 0
IF (r.p.x = fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested = felem"
n& = n& + 1
t& = 0
IF (r.p.x >< fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested >< felem"
n& = n& + 1
t& = 0
IF (r.p.x < fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested < felem"
n& = n& + 1
t& = 0
IF (r.p.x > fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested > felem"
n& = n& + 1
t& = 0
IF (r.p.x <= fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested <= felem"
n& = n& + 1
t& = 0
IF (r.p.x => fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested => felem"
n& = n& + 1
t& = 0
IF (fe!(1) = r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem = inested"
n& = n& + 1
t& = 0
IF (fe!(1) >< r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem >< inested"
n& = n& + 1
t& = 0
IF (fe!(1) < r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem < inested"
n& = n& + 1
t& = 0
IF (fe!(1) > r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem > inested"
n& = n& + 1
t& = 0
IF (fe!(1) <= r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem <= inested"
n& = n& + 1
t& = 0
IF (fe!(1) => r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem => inested"
n& = n& + 1
t& = 0
IF (rs(1).l = FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield = ifunc"
n& = n& + 1
t& = 0
IF (rs(1).l >< FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield >< ifunc"
n& = n& + 1
t& = 0
IF (rs(1).l < FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield < ifunc"
n& = n& + 1
t& = 0
IF (rs(1).l > FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield > ifunc"
n& = n& + 1
t& = 0
IF (rs(1).l <= FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield <= ifunc"
n& = n& + 1
t& = 0
IF (rs(1).l => FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield => ifunc"
n& = n& + 1
t& = 0
IF (FI&(3) = rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc = ielemfield"
n& = n& + 1
t& = 0
IF (FI&(3) >< rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc >< ielemfield"
n& = n& + 1
t& = 0
IF (FI&(3) < rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc < ielemfield"
n& = n& + 1
t& = 0
IF (FI&(3) > rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc > ielemfield"
n& = n& + 1
t& = 0
IF (FI&(3) <= rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc <= ielemfield"
n& = n& + 1
t& = 0
IF (FI&(3) => rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc => ielemfield"
n& = n& + 1
t& = 0
IF (rs(1).l = r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield = ffield"
n& = n& + 1
t& = 0
IF (rs(1).l >< r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield >< ffield"
n& = n& + 1
t& = 0
IF (rs(1).l < r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield < ffield"
n& = n& + 1
t& = 0
IF (rs(1).l > r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield > ffield"
n& = n& + 1
t& = 0
IF (rs(1).l <= r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield <= ffield"
n& = n& + 1
t& = 0
IF (rs(1).l => r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield => ffield"
n& = n& + 1
t& = 0
IF (r.d = rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield = ielemfield"
n& = n& + 1
t& = 0
IF (r.d >< rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield >< ielemfield"
n& = n& + 1
t& = 0
IF (r.d < rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield < ielemfield"
n& = n& + 1
t& = 0
IF (r.d > rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield > ielemfield"
n& = n& + 1
t& = 0
IF (r.d <= rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield <= ielemfield"
n& = n& + 1
t& = 0
IF (r.d => rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield => ielemfield"
n& = n& + 1
t& = 0
IF (KI = LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst = ibuiltin"
n& = n& + 1
t& = 0
IF (KI >< LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst >< ibuiltin"
n& = n& + 1
t& = 0
IF (KI < LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst < ibuiltin"
n& = n& + 1
t& = 0
IF (KI > LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst > ibuiltin"
n& = n& + 1
t& = 0
IF (KI <= LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst <= ibuiltin"
n& = n& + 1
t& = 0
IF (KI => LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst => ibuiltin"
n& = n& + 1
t& = 0
IF (LEN("abcde") = KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin = iconst"
n& = n& + 1
t& = 0
IF (LEN("abcde") >< KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin >< iconst"
n& = n& + 1
t& = 0
IF (LEN("abcde") < KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin < iconst"
n& = n& + 1
t& = 0
IF (LEN("abcde") > KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin > iconst"
n& = n& + 1
t& = 0
IF (LEN("abcde") <= KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin <= iconst"
n& = n& + 1
t& = 0
IF (LEN("abcde") => KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin => iconst"
n& = n& + 1
t& = 0
IF (KI = r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst = fext"
n& = n& + 1
t& = 0
IF (KI >< r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst >< fext"
n& = n& + 1
t& = 0
IF (KI < r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst < fext"
n& = n& + 1
t& = 0
IF (KI > r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst > fext"
n& = n& + 1
t& = 0
IF (KI <= r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst <= fext"
n& = n& + 1
t& = 0
IF (KI => r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst => fext"
n& = n& + 1
t& = 0
IF (r.x = KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext = iconst"
n& = n& + 1
t& = 0
IF (r.x >< KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext >< iconst"
n& = n& + 1
t& = 0
IF (r.x < KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext < iconst"
n& = n& + 1
t& = 0
IF (r.x > KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext > iconst"
n& = n& + 1
t& = 0
IF (r.x <= KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext <= iconst"
n& = n& + 1
t& = 0
IF (r.x => KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext => iconst"
n& = n& + 1
t& = 0
IF (7 = iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral = ivar"
n& = n& + 1
t& = 0
IF (7 >< iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral >< ivar"
n& = n& + 1
t& = 0
IF (7 < iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral < ivar"
n& = n& + 1
t& = 0
IF (7 > iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral > ivar"
n& = n& + 1
t& = 0
IF (7 <= iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral <= ivar"
n& = n& + 1
t& = 0
IF (7 => iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral => ivar"
n& = n& + 1
t& = 0
IF (iv& = 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar = iliteral"
n& = n& + 1
t& = 0
IF (iv& >< 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar >< iliteral"
n& = n& + 1
t& = 0
IF (iv& < 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar < iliteral"
n& = n& + 1
t& = 0
IF (iv& > 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar > iliteral"
n& = n& + 1
t& = 0
IF (iv& <= 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar <= iliteral"
n& = n& + 1
t& = 0
IF (iv& => 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar => iliteral"
n& = n& + 1
t& = 0
IF (7 = rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral = felemfield"
n& = n& + 1
t& = 0
IF (7 >< rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral >< felemfield"
n& = n& + 1
t& = 0
IF (7 < rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral < felemfield"
n& = n& + 1
t& = 0
IF (7 > rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral > felemfield"
n& = n& + 1
t& = 0
IF (7 <= rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral <= felemfield"
n& = n& + 1
t& = 0
IF (7 => rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral => felemfield"
n& = n& + 1
t& = 0
IF (rs(1).s = 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield = iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s >< 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield >< iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s < 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield < iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s > 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield > iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s <= 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield <= iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s => 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield => iliteral"
n& = n& + 1
t& = 0
IF (FI&(3) = ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc = ielem"
n& = n& + 1
t& = 0
IF (FI&(3) >< ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc >< ielem"
n& = n& + 1
t& = 0
IF (FI&(3) < ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc < ielem"
n& = n& + 1
t& = 0
IF (FI&(3) > ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc > ielem"
n& = n& + 1
t& = 0
IF (FI&(3) <= ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc <= ielem"
n& = n& + 1
t& = 0
IF (FI&(3) => ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc => ielem"
n& = n& + 1
t& = 0
IF (ie%(2) = FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem = ifunc"
n& = n& + 1
t& = 0
IF (ie%(2) >< FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem >< ifunc"
n& = n& + 1
t& = 0
IF (ie%(2) < FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem < ifunc"
n& = n& + 1
t& = 0
IF (ie%(2) > FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem > ifunc"
n& = n& + 1
t& = 0
IF (ie%(2) <= FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem <= ifunc"
n& = n& + 1
t& = 0
IF (ie%(2) => FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem => ifunc"
n& = n& + 1
t& = 0
IF (FI&(3) = KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc = fconst"
n& = n& + 1
t& = 0
IF (FI&(3) >< KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc >< fconst"
n& = n& + 1
t& = 0
IF (FI&(3) < KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc < fconst"
n& = n& + 1
t& = 0
IF (FI&(3) > KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc > fconst"
n& = n& + 1
t& = 0
IF (FI&(3) <= KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc <= fconst"
n& = n& + 1
t& = 0
IF (FI&(3) => KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc => fconst"
n& = n& + 1
t& = 0
IF (KF = FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst = ifunc"
n& = n& + 1
t& = 0
IF (KF >< FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst >< ifunc"
n& = n& + 1
t& = 0
IF (KF < FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst < ifunc"
n& = n& + 1
t& = 0
IF (KF > FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst > ifunc"
n& = n& + 1
t& = 0
IF (KF <= FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst <= ifunc"
n& = n& + 1
t& = 0
IF (KF => FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst => ifunc"
n& = n& + 1
t& = 0
IF (LEN("abcde") = r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin = ifield"
n& = n& + 1
t& = 0
IF (LEN("abcde") >< r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin >< ifield"
n& = n& + 1
t& = 0
IF (LEN("abcde") < r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin < ifield"
n& = n& + 1
t& = 0
IF (LEN("abcde") > r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin > ifield"
n& = n& + 1
t& = 0
IF (LEN("abcde") <= r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin <= ifield"
n& = n& + 1
t& = 0
IF (LEN("abcde") => r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin => ifield"
n& = n& + 1
t& = 0
IF (r.i = LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield = ibuiltin"
n& = n& + 1
t& = 0
IF (r.i >< LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield >< ibuiltin"
n& = n& + 1
t& = 0
IF (r.i < LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield < ibuiltin"
n& = n& + 1
t& = 0
IF (r.i > LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield > ibuiltin"
n& = n& + 1
t& = 0
IF (r.i <= LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield <= ibuiltin"
n& = n& + 1
t& = 0
IF (r.i => LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield => ibuiltin"
n& = n& + 1
t& = 0
IF (LEN("abcde") = 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin = fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") >< 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin >< fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") < 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin < fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") > 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin > fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") <= 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin <= fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") => 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin => fliteral"
n& = n& + 1
t& = 0
IF (0.75 = LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral = ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 >< LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral >< ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 < LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral < ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 > LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral > ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 <= LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral <= ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 => LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral => ibuiltin"
n& = n& + 1
t& = 0
IF (fv# = r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar = ibyte"
n& = n& + 1
t& = 0
IF (fv# >< r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar >< ibyte"
n& = n& + 1
t& = 0
IF (fv# < r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar < ibyte"
n& = n& + 1
t& = 0
IF (fv# > r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar > ibyte"
n& = n& + 1
t& = 0
IF (fv# <= r.b) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar <= ibyte"
n& = n& + 1
t& = 0
IF (fv# => r.b) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar => ibyte"
n& = n& + 1
t& = 0
IF (r.b = fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte = fvar"
n& = n& + 1
t& = 0
IF (r.b >< fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte >< fvar"
n& = n& + 1
t& = 0
IF (r.b < fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte < fvar"
n& = n& + 1
t& = 0
IF (r.b > fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte > fvar"
n& = n& + 1
t& = 0
IF (r.b <= fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibyte <= fvar"
n& = n& + 1
t& = 0
IF (r.b => fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibyte => fvar"
n& = n& + 1
t& = 0
IF (fv# = FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar = ffunc"
n& = n& + 1
t& = 0
IF (fv# >< FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar >< ffunc"
n& = n& + 1
t& = 0
IF (fv# < FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar < ffunc"
n& = n& + 1
t& = 0
IF (fv# > FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar > ffunc"
n& = n& + 1
t& = 0
IF (fv# <= FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar <= ffunc"
n& = n& + 1
t& = 0
IF (fv# => FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar => ffunc"
n& = n& + 1
t& = 0
IF (FF#(2.5) = fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc = fvar"
n& = n& + 1
t& = 0
IF (FF#(2.5) >< fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc >< fvar"
n& = n& + 1
t& = 0
IF (FF#(2.5) < fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc < fvar"
n& = n& + 1
t& = 0
IF (FF#(2.5) > fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc > fvar"
n& = n& + 1
t& = 0
IF (FF#(2.5) <= fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc <= fvar"
n& = n& + 1
t& = 0
IF (FF#(2.5) => fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc => fvar"
n& = n& + 1
t& = 0
IF (fe!(1) = r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem = inested"
n& = n& + 1
t& = 0
IF (fe!(1) >< r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem >< inested"
n& = n& + 1
t& = 0
IF (fe!(1) < r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem < inested"
n& = n& + 1
t& = 0
IF (fe!(1) > r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem > inested"
n& = n& + 1
t& = 0
IF (fe!(1) <= r.p.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem <= inested"
n& = n& + 1
t& = 0
IF (fe!(1) => r.p.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem => inested"
n& = n& + 1
t& = 0
IF (r.p.x = fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested = felem"
n& = n& + 1
t& = 0
IF (r.p.x >< fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested >< felem"
n& = n& + 1
t& = 0
IF (r.p.x < fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested < felem"
n& = n& + 1
t& = 0
IF (r.p.x > fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested > felem"
n& = n& + 1
t& = 0
IF (r.p.x <= fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () inested <= felem"
n& = n& + 1
t& = 0
IF (r.p.x => fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () inested => felem"
n& = n& + 1
t& = 0
IF (fe!(1) = SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem = fbuiltin"
n& = n& + 1
t& = 0
IF (fe!(1) >< SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem >< fbuiltin"
n& = n& + 1
t& = 0
IF (fe!(1) < SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem < fbuiltin"
n& = n& + 1
t& = 0
IF (fe!(1) > SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem > fbuiltin"
n& = n& + 1
t& = 0
IF (fe!(1) <= SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem <= fbuiltin"
n& = n& + 1
t& = 0
IF (fe!(1) => SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem => fbuiltin"
n& = n& + 1
t& = 0
IF (SQRT(6.25) = fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin = felem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) >< fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin >< felem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) < fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin < felem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) > fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin > felem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) <= fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin <= felem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) => fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin => felem"
n& = n& + 1
t& = 0
IF (r.d = rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield = ielemfield"
n& = n& + 1
t& = 0
IF (r.d >< rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield >< ielemfield"
n& = n& + 1
t& = 0
IF (r.d < rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield < ielemfield"
n& = n& + 1
t& = 0
IF (r.d > rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield > ielemfield"
n& = n& + 1
t& = 0
IF (r.d <= rs(1).l) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield <= ielemfield"
n& = n& + 1
t& = 0
IF (r.d => rs(1).l) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield => ielemfield"
n& = n& + 1
t& = 0
IF (rs(1).l = r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield = ffield"
n& = n& + 1
t& = 0
IF (rs(1).l >< r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield >< ffield"
n& = n& + 1
t& = 0
IF (rs(1).l < r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield < ffield"
n& = n& + 1
t& = 0
IF (rs(1).l > r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield > ffield"
n& = n& + 1
t& = 0
IF (rs(1).l <= r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielemfield <= ffield"
n& = n& + 1
t& = 0
IF (rs(1).l => r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielemfield => ffield"
n& = n& + 1
t& = 0
IF (r.d = VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield = fval"
n& = n& + 1
t& = 0
IF (r.d >< VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield >< fval"
n& = n& + 1
t& = 0
IF (r.d < VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield < fval"
n& = n& + 1
t& = 0
IF (r.d > VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield > fval"
n& = n& + 1
t& = 0
IF (r.d <= VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield <= fval"
n& = n& + 1
t& = 0
IF (r.d => VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield => fval"
n& = n& + 1
t& = 0
IF (VAL("3") = r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval = ffield"
n& = n& + 1
t& = 0
IF (VAL("3") >< r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval >< ffield"
n& = n& + 1
t& = 0
IF (VAL("3") < r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval < ffield"
n& = n& + 1
t& = 0
IF (VAL("3") > r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval > ffield"
n& = n& + 1
t& = 0
IF (VAL("3") <= r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval <= ffield"
n& = n& + 1
t& = 0
IF (VAL("3") => r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval => ffield"
n& = n& + 1
t& = 0
IF (r.x = KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext = iconst"
n& = n& + 1
t& = 0
IF (r.x >< KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext >< iconst"
n& = n& + 1
t& = 0
IF (r.x < KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext < iconst"
n& = n& + 1
t& = 0
IF (r.x > KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext > iconst"
n& = n& + 1
t& = 0
IF (r.x <= KI) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext <= iconst"
n& = n& + 1
t& = 0
IF (r.x => KI) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext => iconst"
n& = n& + 1
t& = 0
IF (KI = r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst = fext"
n& = n& + 1
t& = 0
IF (KI >< r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst >< fext"
n& = n& + 1
t& = 0
IF (KI < r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst < fext"
n& = n& + 1
t& = 0
IF (KI > r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst > fext"
n& = n& + 1
t& = 0
IF (KI <= r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iconst <= fext"
n& = n& + 1
t& = 0
IF (KI => r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iconst => fext"
n& = n& + 1
t& = 0
IF (r.x = fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext = fvar"
n& = n& + 1
t& = 0
IF (r.x >< fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext >< fvar"
n& = n& + 1
t& = 0
IF (r.x < fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext < fvar"
n& = n& + 1
t& = 0
IF (r.x > fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext > fvar"
n& = n& + 1
t& = 0
IF (r.x <= fv#) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext <= fvar"
n& = n& + 1
t& = 0
IF (r.x => fv#) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext => fvar"
n& = n& + 1
t& = 0
IF (fv# = r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar = fext"
n& = n& + 1
t& = 0
IF (fv# >< r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar >< fext"
n& = n& + 1
t& = 0
IF (fv# < r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar < fext"
n& = n& + 1
t& = 0
IF (fv# > r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar > fext"
n& = n& + 1
t& = 0
IF (fv# <= r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fvar <= fext"
n& = n& + 1
t& = 0
IF (fv# => r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fvar => fext"
n& = n& + 1
t& = 0
IF (rs(1).s = 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield = iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s >< 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield >< iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s < 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield < iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s > 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield > iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s <= 7) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield <= iliteral"
n& = n& + 1
t& = 0
IF (rs(1).s => 7) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield => iliteral"
n& = n& + 1
t& = 0
IF (7 = rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral = felemfield"
n& = n& + 1
t& = 0
IF (7 >< rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral >< felemfield"
n& = n& + 1
t& = 0
IF (7 < rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral < felemfield"
n& = n& + 1
t& = 0
IF (7 > rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral > felemfield"
n& = n& + 1
t& = 0
IF (7 <= rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () iliteral <= felemfield"
n& = n& + 1
t& = 0
IF (7 => rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () iliteral => felemfield"
n& = n& + 1
t& = 0
IF (rs(1).s = fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield = felem"
n& = n& + 1
t& = 0
IF (rs(1).s >< fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield >< felem"
n& = n& + 1
t& = 0
IF (rs(1).s < fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield < felem"
n& = n& + 1
t& = 0
IF (rs(1).s > fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield > felem"
n& = n& + 1
t& = 0
IF (rs(1).s <= fe!(1)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield <= felem"
n& = n& + 1
t& = 0
IF (rs(1).s => fe!(1)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield => felem"
n& = n& + 1
t& = 0
IF (fe!(1) = rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem = felemfield"
n& = n& + 1
t& = 0
IF (fe!(1) >< rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem >< felemfield"
n& = n& + 1
t& = 0
IF (fe!(1) < rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem < felemfield"
n& = n& + 1
t& = 0
IF (fe!(1) > rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem > felemfield"
n& = n& + 1
t& = 0
IF (fe!(1) <= rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felem <= felemfield"
n& = n& + 1
t& = 0
IF (fe!(1) => rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felem => felemfield"
n& = n& + 1
t& = 0
IF (KF = FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst = ifunc"
n& = n& + 1
t& = 0
IF (KF >< FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst >< ifunc"
n& = n& + 1
t& = 0
IF (KF < FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst < ifunc"
n& = n& + 1
t& = 0
IF (KF > FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst > ifunc"
n& = n& + 1
t& = 0
IF (KF <= FI&(3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst <= ifunc"
n& = n& + 1
t& = 0
IF (KF => FI&(3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst => ifunc"
n& = n& + 1
t& = 0
IF (FI&(3) = KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc = fconst"
n& = n& + 1
t& = 0
IF (FI&(3) >< KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc >< fconst"
n& = n& + 1
t& = 0
IF (FI&(3) < KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc < fconst"
n& = n& + 1
t& = 0
IF (FI&(3) > KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc > fconst"
n& = n& + 1
t& = 0
IF (FI&(3) <= KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifunc <= fconst"
n& = n& + 1
t& = 0
IF (FI&(3) => KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifunc => fconst"
n& = n& + 1
t& = 0
IF (KF = r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst = ffield"
n& = n& + 1
t& = 0
IF (KF >< r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst >< ffield"
n& = n& + 1
t& = 0
IF (KF < r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst < ffield"
n& = n& + 1
t& = 0
IF (KF > r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst > ffield"
n& = n& + 1
t& = 0
IF (KF <= r.d) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst <= ffield"
n& = n& + 1
t& = 0
IF (KF => r.d) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst => ffield"
n& = n& + 1
t& = 0
IF (r.d = KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield = fconst"
n& = n& + 1
t& = 0
IF (r.d >< KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield >< fconst"
n& = n& + 1
t& = 0
IF (r.d < KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield < fconst"
n& = n& + 1
t& = 0
IF (r.d > KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield > fconst"
n& = n& + 1
t& = 0
IF (r.d <= KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffield <= fconst"
n& = n& + 1
t& = 0
IF (r.d => KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffield => fconst"
n& = n& + 1
t& = 0
IF (0.75 = LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral = ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 >< LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral >< ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 < LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral < ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 > LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral > ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 <= LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral <= ibuiltin"
n& = n& + 1
t& = 0
IF (0.75 => LEN("abcde")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral => ibuiltin"
n& = n& + 1
t& = 0
IF (LEN("abcde") = 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin = fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") >< 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin >< fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") < 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin < fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") > 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin > fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") <= 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ibuiltin <= fliteral"
n& = n& + 1
t& = 0
IF (LEN("abcde") => 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ibuiltin => fliteral"
n& = n& + 1
t& = 0
IF (0.75 = r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral = fext"
n& = n& + 1
t& = 0
IF (0.75 >< r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral >< fext"
n& = n& + 1
t& = 0
IF (0.75 < r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral < fext"
n& = n& + 1
t& = 0
IF (0.75 > r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral > fext"
n& = n& + 1
t& = 0
IF (0.75 <= r.x) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral <= fext"
n& = n& + 1
t& = 0
IF (0.75 => r.x) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral => fext"
n& = n& + 1
t& = 0
IF (r.x = 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext = fliteral"
n& = n& + 1
t& = 0
IF (r.x >< 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext >< fliteral"
n& = n& + 1
t& = 0
IF (r.x < 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext < fliteral"
n& = n& + 1
t& = 0
IF (r.x > 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext > fliteral"
n& = n& + 1
t& = 0
IF (r.x <= 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fext <= fliteral"
n& = n& + 1
t& = 0
IF (r.x => 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fext => fliteral"
n& = n& + 1
t& = 0
IF (FF#(2.5) = iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc = ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) >< iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc >< ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) < iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc < ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) > iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc > ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) <= iv&) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc <= ivar"
n& = n& + 1
t& = 0
IF (FF#(2.5) => iv&) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc => ivar"
n& = n& + 1
t& = 0
IF (iv& = FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar = ffunc"
n& = n& + 1
t& = 0
IF (iv& >< FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar >< ffunc"
n& = n& + 1
t& = 0
IF (iv& < FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar < ffunc"
n& = n& + 1
t& = 0
IF (iv& > FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar > ffunc"
n& = n& + 1
t& = 0
IF (iv& <= FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ivar <= ffunc"
n& = n& + 1
t& = 0
IF (iv& => FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ivar => ffunc"
n& = n& + 1
t& = 0
IF (FF#(2.5) = rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc = felemfield"
n& = n& + 1
t& = 0
IF (FF#(2.5) >< rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc >< felemfield"
n& = n& + 1
t& = 0
IF (FF#(2.5) < rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc < felemfield"
n& = n& + 1
t& = 0
IF (FF#(2.5) > rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc > felemfield"
n& = n& + 1
t& = 0
IF (FF#(2.5) <= rs(1).s) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ffunc <= felemfield"
n& = n& + 1
t& = 0
IF (FF#(2.5) => rs(1).s) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ffunc => felemfield"
n& = n& + 1
t& = 0
IF (rs(1).s = FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield = ffunc"
n& = n& + 1
t& = 0
IF (rs(1).s >< FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield >< ffunc"
n& = n& + 1
t& = 0
IF (rs(1).s < FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield < ffunc"
n& = n& + 1
t& = 0
IF (rs(1).s > FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield > ffunc"
n& = n& + 1
t& = 0
IF (rs(1).s <= FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () felemfield <= ffunc"
n& = n& + 1
t& = 0
IF (rs(1).s => FF#(2.5)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () felemfield => ffunc"
n& = n& + 1
t& = 0
IF (SQRT(6.25) = ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin = ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) >< ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin >< ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) < ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin < ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) > ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin > ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) <= ie%(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin <= ielem"
n& = n& + 1
t& = 0
IF (SQRT(6.25) => ie%(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin => ielem"
n& = n& + 1
t& = 0
IF (ie%(2) = SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem = fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) >< SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem >< fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) < SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem < fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) > SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem > fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) <= SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ielem <= fbuiltin"
n& = n& + 1
t& = 0
IF (ie%(2) => SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ielem => fbuiltin"
n& = n& + 1
t& = 0
IF (SQRT(6.25) = KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin = fconst"
n& = n& + 1
t& = 0
IF (SQRT(6.25) >< KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin >< fconst"
n& = n& + 1
t& = 0
IF (SQRT(6.25) < KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin < fconst"
n& = n& + 1
t& = 0
IF (SQRT(6.25) > KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin > fconst"
n& = n& + 1
t& = 0
IF (SQRT(6.25) <= KF) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fbuiltin <= fconst"
n& = n& + 1
t& = 0
IF (SQRT(6.25) => KF) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fbuiltin => fconst"
n& = n& + 1
t& = 0
IF (KF = SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst = fbuiltin"
n& = n& + 1
t& = 0
IF (KF >< SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst >< fbuiltin"
n& = n& + 1
t& = 0
IF (KF < SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst < fbuiltin"
n& = n& + 1
t& = 0
IF (KF > SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst > fbuiltin"
n& = n& + 1
t& = 0
IF (KF <= SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fconst <= fbuiltin"
n& = n& + 1
t& = 0
IF (KF => SQRT(6.25)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fconst => fbuiltin"
n& = n& + 1
t& = 0
IF (VAL("3") = r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval = ifield"
n& = n& + 1
t& = 0
IF (VAL("3") >< r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval >< ifield"
n& = n& + 1
t& = 0
IF (VAL("3") < r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval < ifield"
n& = n& + 1
t& = 0
IF (VAL("3") > r.i) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval > ifield"
n& = n& + 1
t& = 0
IF (VAL("3") <= r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval <= ifield"
n& = n& + 1
t& = 0
IF (VAL("3") => r.i) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval => ifield"
n& = n& + 1
t& = 0
IF (r.i = VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield = fval"
n& = n& + 1
t& = 0
IF (r.i >< VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield >< fval"
n& = n& + 1
t& = 0
IF (r.i < VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield < fval"
n& = n& + 1
t& = 0
IF (r.i > VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () ifield > fval"
n& = n& + 1
t& = 0
IF (r.i <= VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield <= fval"
n& = n& + 1
t& = 0
IF (r.i => VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () ifield => fval"
n& = n& + 1
t& = 0
IF (VAL("3") = 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval = fliteral"
n& = n& + 1
t& = 0
IF (VAL("3") >< 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval >< fliteral"
n& = n& + 1
t& = 0
IF (VAL("3") < 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval < fliteral"
n& = n& + 1
t& = 0
IF (VAL("3") > 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval > fliteral"
n& = n& + 1
t& = 0
IF (VAL("3") <= 0.75) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fval <= fliteral"
n& = n& + 1
t& = 0
IF (VAL("3") => 0.75) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fval => fliteral"
n& = n& + 1
t& = 0
IF (0.75 = VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral = fval"
n& = n& + 1
t& = 0
IF (0.75 >< VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral >< fval"
n& = n& + 1
t& = 0
IF (0.75 < VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral < fval"
n& = n& + 1
t& = 0
IF (0.75 > VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral > fval"
n& = n& + 1
t& = 0
IF (0.75 <= VAL("3")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () fliteral <= fval"
n& = n& + 1
t& = 0
IF (0.75 => VAL("3")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () fliteral => fval"
n& = n& + 1
PRINT "IF ():" + STR$(n&)
n& = 0
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& = r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar = ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& >< r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar >< ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& < r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar < ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& > r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar > ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& <= r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar <= ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& => r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar => ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b = iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte = ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b >< iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte >< ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b < iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte < ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b > iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte > ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b <= iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte <= ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b => iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte => ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& = FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar = ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& >< FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar >< ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& < FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar < ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& > FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar > ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& <= FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar <= ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& => FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar => ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) = iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc = ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) >< iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc >< ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) < iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc < ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) > iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc > ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) <= iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc <= ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) => iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc => ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) = r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem = inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) >< r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem >< inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) < r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem < inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) > r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem > inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) <= r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem <= inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) => r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem => inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x = ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested = ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x >< ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested >< ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x < ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested < ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x > ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested > ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x <= ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested <= ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x => ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested => ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) = SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem = fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) >< SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem >< fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) < SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem < fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) > SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem > fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) <= SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem <= fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) => SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem => fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) = ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin = ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) >< ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin >< ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) < ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin < ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) > ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin > ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) <= ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin <= ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) => ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin => ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i = rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield = ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i >< rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield >< ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i < rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield < ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i > rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield > ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i <= rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield <= ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i => rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield => ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l = r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield = ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l >< r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield >< ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l < r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield < ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l > r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield > ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l <= r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield <= ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l => r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield => ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i = VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield = fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i >< VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield >< fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i < VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield < fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i > VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield > fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i <= VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield <= fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i => VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield => fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") = r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval = ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") >< r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval >< ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") < r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval < ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") > r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval > ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") <= r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval <= ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") => r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval => ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b = KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte = iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b >< KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte >< iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b < KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte < iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b > KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte > iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b <= KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte <= iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b => KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte => iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI = r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst = ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI >< r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst >< ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI < r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst < ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI > r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst > ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI <= r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst <= ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI => r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst => ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b = fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte = fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b >< fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte >< fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b < fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte < fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b > fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte > fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b <= fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte <= fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b => fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte => fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# = r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar = ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# >< r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar >< ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# < r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar < ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# > r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar > ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# <= r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar <= ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# => r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar => ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x = 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested = iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x >< 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested >< iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x < 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested < iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x > 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested > iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x <= 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested <= iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x => 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested => iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 = r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral = inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 >< r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral >< inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 < r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral < inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 > r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral > inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 <= r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral <= inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 => r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral => inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x = fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested = felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x >< fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested >< felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x < fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested < felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x > fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested > felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x <= fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested <= felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x => fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested => felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) = r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem = inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) >< r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem >< inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) < r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem < inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) > r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem > inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) <= r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem <= inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) => r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem => inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l = FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield = ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l >< FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield >< ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l < FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield < ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l > FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield > ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l <= FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield <= ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l => FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield => ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) = rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc = ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) >< rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc >< ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) < rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc < ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) > rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc > ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) <= rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc <= ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) => rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc => ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l = r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield = ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l >< r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield >< ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l < r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield < ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l > r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield > ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l <= r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield <= ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l => r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield => ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d = rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield = ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d >< rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield >< ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d < rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield < ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d > rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield > ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d <= rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield <= ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d => rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield => ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI = LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst = ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI >< LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst >< ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI < LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst < ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI > LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst > ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI <= LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst <= ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI => LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst => ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") = KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin = iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") >< KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin >< iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") < KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin < iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") > KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin > iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") <= KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin <= iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") => KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin => iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI = r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst = fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI >< r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst >< fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI < r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst < fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI > r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst > fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI <= r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst <= fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI => r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst => fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x = KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext = iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x >< KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext >< iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x < KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext < iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x > KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext > iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x <= KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext <= iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x => KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext => iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 = iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral = ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 >< iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral >< ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 < iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral < ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 > iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral > ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 <= iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral <= ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 => iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral => ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& = 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar = iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& >< 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar >< iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& < 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar < iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& > 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar > iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& <= 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar <= iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& => 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar => iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 = rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral = felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 >< rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral >< felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 < rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral < felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 > rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral > felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 <= rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral <= felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 => rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral => felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s = 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield = iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s >< 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield >< iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s < 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield < iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s > 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield > iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s <= 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield <= iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s => 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield => iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) = ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc = ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) >< ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc >< ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) < ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc < ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) > ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc > ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) <= ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc <= ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) => ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc => ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) = FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem = ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) >< FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem >< ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) < FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem < ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) > FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem > ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) <= FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem <= ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) => FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem => ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) = KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc = fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) >< KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc >< fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) < KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc < fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) > KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc > fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) <= KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc <= fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) => KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc => fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF = FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst = ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF >< FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst >< ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF < FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst < ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF > FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst > ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF <= FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst <= ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF => FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst => ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") = r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin = ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") >< r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin >< ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") < r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin < ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") > r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin > ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") <= r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin <= ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") => r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin => ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i = LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield = ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i >< LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield >< ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i < LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield < ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i > LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield > ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i <= LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield <= ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i => LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield => ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") = 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin = fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") >< 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin >< fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") < 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin < fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") > 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin > fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") <= 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin <= fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") => 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin => fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 = LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral = ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 >< LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral >< ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 < LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral < ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 > LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral > ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 <= LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral <= ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 => LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral => ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# = r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar = ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# >< r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar >< ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# < r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar < ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# > r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar > ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# <= r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar <= ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# => r.b THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar => ibyte"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b = fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte = fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b >< fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte >< fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b < fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte < fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b > fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte > fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b <= fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibyte <= fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.b => fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibyte => fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# = FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar = ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# >< FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar >< ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# < FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar < ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# > FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar > ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# <= FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar <= ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# => FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar => ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) = fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc = fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) >< fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc >< fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) < fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc < fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) > fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc > fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) <= fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc <= fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) => fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc => fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) = r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem = inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) >< r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem >< inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) < r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem < inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) > r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem > inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) <= r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem <= inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) => r.p.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem => inested"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x = fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested = felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x >< fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested >< felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x < fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested < felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x > fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested > felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x <= fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF inested <= felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.p.x => fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF inested => felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) = SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem = fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) >< SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem >< fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) < SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem < fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) > SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem > fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) <= SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem <= fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) => SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem => fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) = fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin = felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) >< fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin >< felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) < fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin < felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) > fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin > felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) <= fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin <= felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) => fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin => felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d = rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield = ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d >< rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield >< ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d < rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield < ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d > rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield > ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d <= rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield <= ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d => rs(1).l THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield => ielemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l = r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield = ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l >< r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield >< ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l < r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield < ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l > r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield > ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l <= r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielemfield <= ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).l => r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielemfield => ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d = VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield = fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d >< VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield >< fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d < VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield < fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d > VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield > fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d <= VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield <= fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d => VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield => fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") = r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval = ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") >< r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval >< ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") < r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval < ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") > r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval > ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") <= r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval <= ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") => r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval => ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x = KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext = iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x >< KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext >< iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x < KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext < iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x > KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext > iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x <= KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext <= iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x => KI THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext => iconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI = r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst = fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI >< r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst >< fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI < r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst < fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI > r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst > fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI <= r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iconst <= fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KI => r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iconst => fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x = fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext = fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x >< fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext >< fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x < fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext < fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x > fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext > fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x <= fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext <= fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x => fv# THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext => fvar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# = r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar = fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# >< r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar >< fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# < r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar < fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# > r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar > fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# <= r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fvar <= fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fv# => r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fvar => fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s = 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield = iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s >< 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield >< iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s < 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield < iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s > 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield > iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s <= 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield <= iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s => 7 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield => iliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 = rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral = felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 >< rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral >< felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 < rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral < felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 > rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral > felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 <= rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF iliteral <= felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 7 => rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF iliteral => felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s = fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield = felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s >< fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield >< felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s < fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield < felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s > fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield > felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s <= fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield <= felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s => fe!(1) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield => felem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) = rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem = felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) >< rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem >< felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) < rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem < felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) > rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem > felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) <= rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felem <= felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF fe!(1) => rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felem => felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF = FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst = ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF >< FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst >< ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF < FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst < ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF > FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst > ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF <= FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst <= ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF => FI&(3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst => ifunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) = KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc = fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) >< KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc >< fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) < KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc < fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) > KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc > fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) <= KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifunc <= fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FI&(3) => KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifunc => fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF = r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst = ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF >< r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst >< ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF < r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst < ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF > r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst > ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF <= r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst <= ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF => r.d THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst => ffield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d = KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield = fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d >< KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield >< fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d < KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield < fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d > KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield > fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d <= KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffield <= fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.d => KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffield => fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 = LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral = ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 >< LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral >< ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 < LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral < ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 > LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral > ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 <= LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral <= ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 => LEN("abcde") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral => ibuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") = 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin = fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") >< 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin >< fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") < 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin < fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") > 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin > fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") <= 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ibuiltin <= fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF LEN("abcde") => 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ibuiltin => fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 = r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral = fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 >< r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral >< fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 < r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral < fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 > r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral > fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 <= r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral <= fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 => r.x THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral => fext"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x = 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext = fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x >< 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext >< fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x < 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext < fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x > 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext > fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x <= 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fext <= fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.x => 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fext => fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) = iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc = ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) >< iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc >< ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) < iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc < ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) > iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc > ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) <= iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc <= ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) => iv& THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc => ivar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& = FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar = ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& >< FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar >< ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& < FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar < ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& > FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar > ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& <= FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ivar <= ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF iv& => FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ivar => ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) = rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc = felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) >< rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc >< felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) < rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc < felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) > rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc > felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) <= rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ffunc <= felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FF#(2.5) => rs(1).s THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ffunc => felemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s = FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield = ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s >< FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield >< ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s < FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield < ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s > FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield > ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s <= FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF felemfield <= ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).s => FF#(2.5) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF felemfield => ffunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) = ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin = ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) >< ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin >< ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) < ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin < ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) > ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin > ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) <= ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin <= ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) => ie%(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin => ielem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) = SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem = fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) >< SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem >< fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) < SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem < fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) > SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem > fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) <= SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ielem <= fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF ie%(2) => SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ielem => fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) = KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin = fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) >< KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin >< fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) < KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin < fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) > KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin > fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) <= KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fbuiltin <= fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF SQRT(6.25) => KF THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fbuiltin => fconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF = SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst = fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF >< SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst >< fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF < SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst < fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF > SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst > fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF <= SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fconst <= fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KF => SQRT(6.25) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fconst => fbuiltin"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") = r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval = ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") >< r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval >< ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") < r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval < ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") > r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval > ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") <= r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval <= ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") => r.i THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval => ifield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i = VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield = fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i >< VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield >< fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i < VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield < fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i > VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF ifield > fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i <= VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield <= fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.i => VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF ifield => fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") = 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval = fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") >< 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval >< fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") < 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval < fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") > 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval > fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") <= 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fval <= fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF VAL("3") => 0.75 THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fval => fliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 = VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral = fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 >< VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral >< fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 < VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral < fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 > VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral > fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 <= VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF fliteral <= fval"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF 0.75 => VAL("3") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF fliteral => fval"
n& = n& + 1
PRINT "ELSEIF:" + STR$(n&)
n& = 0
t& = 0
SELECT CASE iv&
CASE IS = r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar = ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS >< r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar >< ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS < r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar < ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS > r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar > ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS <= r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar <= ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS => r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar => ibyte"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS = iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte = ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS >< iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte >< ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS < iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte < ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS > iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte > ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS <= iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte <= ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS => iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte => ivar"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS = FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar = ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS >< FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar >< ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS < FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar < ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS > FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar > ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS <= FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar <= ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS => FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar => ffunc"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS = iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc = ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS >< iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc >< ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS < iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc < ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS > iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc > ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS <= iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc <= ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS => iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc => ivar"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS = r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem = inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS >< r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem >< inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS < r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem < inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS > r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem > inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS <= r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem <= inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS => r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem => inested"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS = ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested = ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS >< ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested >< ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS < ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested < ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS > ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested > ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS <= ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested <= ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS => ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested => ielem"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS = SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem = fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS >< SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem >< fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS < SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem < fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS > SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem > fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS <= SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem <= fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS => SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem => fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS = ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin = ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS >< ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin >< ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS < ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin < ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS > ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin > ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS <= ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin <= ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS => ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin => ielem"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS = rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield = ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS >< rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield >< ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS < rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield < ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS > rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield > ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS <= rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield <= ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS => rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield => ielemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS = r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield = ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS >< r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield >< ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS < r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield < ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS > r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield > ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS <= r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield <= ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS => r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield => ifield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS = VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield = fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS >< VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield >< fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS < VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield < fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS > VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield > fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS <= VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield <= fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS => VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield => fval"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS = r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval = ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS >< r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval >< ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS < r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval < ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS > r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval > ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS <= r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval <= ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS => r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval => ifield"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS = KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte = iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS >< KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte >< iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS < KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte < iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS > KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte > iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS <= KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte <= iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS => KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte => iconst"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS = r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst = ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS >< r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst >< ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS < r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst < ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS > r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst > ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS <= r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst <= ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS => r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst => ibyte"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS = fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte = fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS >< fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte >< fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS < fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte < fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS > fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte > fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS <= fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte <= fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS => fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte => fvar"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS = r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar = ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS >< r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar >< ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS < r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar < ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS > r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar > ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS <= r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar <= ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS => r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar => ibyte"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS = 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested = iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS >< 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested >< iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS < 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested < iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS > 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested > iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS <= 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested <= iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS => 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested => iliteral"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS = r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral = inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS >< r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral >< inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS < r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral < inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS > r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral > inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS <= r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral <= inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS => r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral => inested"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS = fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested = felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS >< fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested >< felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS < fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested < felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS > fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested > felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS <= fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested <= felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS => fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested => felem"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS = r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem = inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS >< r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem >< inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS < r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem < inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS > r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem > inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS <= r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem <= inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS => r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem => inested"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS = FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield = ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS >< FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield >< ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS < FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield < ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS > FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield > ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS <= FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield <= ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS => FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield => ifunc"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS = rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc = ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS >< rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc >< ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS < rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc < ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS > rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc > ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS <= rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc <= ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS => rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc => ielemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS = r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield = ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS >< r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield >< ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS < r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield < ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS > r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield > ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS <= r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield <= ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS => r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield => ffield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS = rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield = ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS >< rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield >< ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS < rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield < ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS > rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield > ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS <= rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield <= ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS => rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield => ielemfield"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS = LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst = ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS >< LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst >< ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS < LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst < ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS > LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst > ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS <= LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst <= ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS => LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst => ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS = KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin = iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS >< KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin >< iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS < KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin < iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS > KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin > iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS <= KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin <= iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS => KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin => iconst"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS = r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst = fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS >< r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst >< fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS < r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst < fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS > r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst > fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS <= r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst <= fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS => r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst => fext"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS = KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext = iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS >< KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext >< iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS < KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext < iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS > KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext > iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS <= KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext <= iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS => KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext => iconst"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS = iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral = ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS >< iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral >< ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS < iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral < ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS > iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral > ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS <= iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral <= ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS => iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral => ivar"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS = 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar = iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS >< 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar >< iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS < 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar < iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS > 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar > iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS <= 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar <= iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS => 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar => iliteral"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS = rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral = felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS >< rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral >< felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS < rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral < felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS > rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral > felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS <= rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral <= felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS => rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral => felemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS = 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield = iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS >< 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield >< iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS < 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield < iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS > 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield > iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS <= 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield <= iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS => 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield => iliteral"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS = ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc = ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS >< ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc >< ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS < ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc < ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS > ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc > ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS <= ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc <= ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS => ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc => ielem"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS = FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem = ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS >< FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem >< ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS < FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem < ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS > FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem > ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS <= FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem <= ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS => FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem => ifunc"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS = KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc = fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS >< KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc >< fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS < KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc < fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS > KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc > fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS <= KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc <= fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS => KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc => fconst"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS = FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst = ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS >< FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst >< ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS < FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst < ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS > FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst > ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS <= FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst <= ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS => FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst => ifunc"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS = r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin = ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS >< r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin >< ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS < r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin < ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS > r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin > ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS <= r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin <= ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS => r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin => ifield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS = LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield = ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS >< LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield >< ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS < LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield < ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS > LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield > ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS <= LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield <= ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS => LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield => ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS = 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin = fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS >< 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin >< fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS < 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin < fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS > 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin > fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS <= 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin <= fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS => 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin => fliteral"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS = LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral = ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS >< LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral >< ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS < LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral < ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS > LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral > ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS <= LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral <= ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS => LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral => ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS = r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar = ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS >< r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar >< ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS < r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar < ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS > r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar > ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS <= r.b
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar <= ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS => r.b
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar => ibyte"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS = fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte = fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS >< fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte >< fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS < fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte < fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS > fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte > fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS <= fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibyte <= fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE IS => fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibyte => fvar"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS = FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar = ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS >< FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar >< ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS < FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar < ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS > FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar > ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS <= FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar <= ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS => FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar => ffunc"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS = fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc = fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS >< fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc >< fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS < fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc < fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS > fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc > fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS <= fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc <= fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS => fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc => fvar"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS = r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem = inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS >< r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem >< inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS < r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem < inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS > r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem > inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS <= r.p.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem <= inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS => r.p.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem => inested"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS = fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested = felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS >< fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested >< felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS < fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested < felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS > fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested > felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS <= fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS inested <= felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE IS => fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS inested => felem"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS = SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem = fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS >< SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem >< fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS < SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem < fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS > SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem > fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS <= SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem <= fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS => SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem => fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS = fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin = felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS >< fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin >< felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS < fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin < felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS > fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin > felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS <= fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin <= felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS => fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin => felem"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS = rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield = ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS >< rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield >< ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS < rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield < ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS > rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield > ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS <= rs(1).l
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield <= ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS => rs(1).l
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield => ielemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS = r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield = ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS >< r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield >< ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS < r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield < ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS > r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield > ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS <= r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielemfield <= ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE IS => r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielemfield => ffield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS = VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield = fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS >< VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield >< fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS < VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield < fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS > VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield > fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS <= VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield <= fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS => VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield => fval"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS = r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval = ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS >< r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval >< ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS < r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval < ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS > r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval > ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS <= r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval <= ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS => r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval => ffield"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS = KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext = iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS >< KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext >< iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS < KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext < iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS > KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext > iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS <= KI
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext <= iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS => KI
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext => iconst"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS = r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst = fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS >< r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst >< fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS < r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst < fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS > r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst > fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS <= r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iconst <= fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE IS => r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iconst => fext"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS = fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext = fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS >< fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext >< fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS < fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext < fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS > fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext > fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS <= fv#
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext <= fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS => fv#
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext => fvar"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS = r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar = fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS >< r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar >< fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS < r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar < fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS > r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar > fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS <= r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fvar <= fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE IS => r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fvar => fext"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS = 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield = iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS >< 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield >< iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS < 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield < iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS > 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield > iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS <= 7
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield <= iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS => 7
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield => iliteral"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS = rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral = felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS >< rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral >< felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS < rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral < felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS > rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral > felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS <= rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS iliteral <= felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE IS => rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS iliteral => felemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS = fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield = felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS >< fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield >< felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS < fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield < felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS > fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield > felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS <= fe!(1)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield <= felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS => fe!(1)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield => felem"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS = rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem = felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS >< rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem >< felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS < rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem < felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS > rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem > felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS <= rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felem <= felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE IS => rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felem => felemfield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS = FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst = ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS >< FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst >< ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS < FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst < ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS > FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst > ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS <= FI&(3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst <= ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS => FI&(3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst => ifunc"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS = KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc = fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS >< KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc >< fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS < KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc < fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS > KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc > fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS <= KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifunc <= fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE IS => KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifunc => fconst"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS = r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst = ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS >< r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst >< ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS < r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst < ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS > r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst > ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS <= r.d
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst <= ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS => r.d
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst => ffield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS = KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield = fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS >< KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield >< fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS < KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield < fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS > KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield > fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS <= KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffield <= fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE IS => KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffield => fconst"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS = LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral = ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS >< LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral >< ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS < LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral < ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS > LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral > ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS <= LEN("abcde")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral <= ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS => LEN("abcde")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral => ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS = 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin = fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS >< 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin >< fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS < 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin < fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS > 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin > fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS <= 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ibuiltin <= fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE IS => 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ibuiltin => fliteral"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS = r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral = fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS >< r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral >< fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS < r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral < fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS > r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral > fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS <= r.x
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral <= fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS => r.x
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral => fext"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS = 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext = fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS >< 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext >< fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS < 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext < fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS > 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext > fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS <= 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fext <= fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE IS => 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fext => fliteral"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS = iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc = ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS >< iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc >< ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS < iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc < ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS > iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc > ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS <= iv&
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc <= ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS => iv&
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc => ivar"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS = FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar = ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS >< FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar >< ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS < FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar < ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS > FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar > ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS <= FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ivar <= ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE IS => FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ivar => ffunc"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS = rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc = felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS >< rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc >< felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS < rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc < felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS > rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc > felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS <= rs(1).s
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ffunc <= felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE IS => rs(1).s
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ffunc => felemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS = FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield = ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS >< FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield >< ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS < FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield < ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS > FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield > ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS <= FF#(2.5)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS felemfield <= ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE IS => FF#(2.5)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS felemfield => ffunc"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS = ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin = ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS >< ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin >< ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS < ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin < ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS > ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin > ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS <= ie%(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin <= ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS => ie%(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin => ielem"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS = SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem = fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS >< SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem >< fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS < SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem < fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS > SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem > fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS <= SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ielem <= fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE IS => SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ielem => fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS = KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin = fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS >< KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin >< fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS < KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin < fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS > KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin > fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS <= KF
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fbuiltin <= fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE IS => KF
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fbuiltin => fconst"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS = SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst = fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS >< SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst >< fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS < SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst < fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS > SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst > fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS <= SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fconst <= fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE IS => SQRT(6.25)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fconst => fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS = r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval = ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS >< r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval >< ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS < r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval < ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS > r.i
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval > ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS <= r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval <= ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS => r.i
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval => ifield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS = VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield = fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS >< VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield >< fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS < VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield < fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS > VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS ifield > fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS <= VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield <= fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE IS => VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS ifield => fval"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS = 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval = fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS >< 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval >< fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS < 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval < fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS > 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval > fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS <= 0.75
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fval <= fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE IS => 0.75
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fval => fliteral"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS = VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral = fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS >< VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral >< fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS < VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral < fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS > VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral > fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS <= VAL("3")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS fliteral <= fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE IS => VAL("3")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS fliteral => fval"
n& = n& + 1
PRINT "SELECT CASE IS:" + STR$(n&)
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

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' Integer and floating operands of every form on both sides of every
' comparison in the conditions of DO and LOOP.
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
DO WHILE iv& = r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar = ibyte"
n& = n& + 1
t& = 0
DO WHILE iv& >< r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar >< ibyte"
n& = n& + 1
t& = 0
DO WHILE iv& < r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar < ibyte"
n& = n& + 1
t& = 0
DO WHILE iv& > r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar > ibyte"
n& = n& + 1
t& = 0
DO WHILE iv& <= r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar <= ibyte"
n& = n& + 1
t& = 0
DO WHILE iv& => r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar => ibyte"
n& = n& + 1
t& = 0
DO WHILE r.b = iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte = ivar"
n& = n& + 1
t& = 0
DO WHILE r.b >< iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte >< ivar"
n& = n& + 1
t& = 0
DO WHILE r.b < iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte < ivar"
n& = n& + 1
t& = 0
DO WHILE r.b > iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte > ivar"
n& = n& + 1
t& = 0
DO WHILE r.b <= iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte <= ivar"
n& = n& + 1
t& = 0
DO WHILE r.b => iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte => ivar"
n& = n& + 1
t& = 0
DO WHILE iv& = FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar = ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& >< FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar >< ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& < FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar < ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& > FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar > ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& <= FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar <= ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& => FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar => ffunc"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) = iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc = ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) >< iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc >< ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) < iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc < ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) > iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc > ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) <= iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc <= ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) => iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc => ivar"
n& = n& + 1
t& = 0
DO WHILE ie%(2) = r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem = inested"
n& = n& + 1
t& = 0
DO WHILE ie%(2) >< r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem >< inested"
n& = n& + 1
t& = 0
DO WHILE ie%(2) < r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem < inested"
n& = n& + 1
t& = 0
DO WHILE ie%(2) > r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem > inested"
n& = n& + 1
t& = 0
DO WHILE ie%(2) <= r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem <= inested"
n& = n& + 1
t& = 0
DO WHILE ie%(2) => r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem => inested"
n& = n& + 1
t& = 0
DO WHILE r.p.x = ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested = ielem"
n& = n& + 1
t& = 0
DO WHILE r.p.x >< ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested >< ielem"
n& = n& + 1
t& = 0
DO WHILE r.p.x < ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested < ielem"
n& = n& + 1
t& = 0
DO WHILE r.p.x > ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested > ielem"
n& = n& + 1
t& = 0
DO WHILE r.p.x <= ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested <= ielem"
n& = n& + 1
t& = 0
DO WHILE r.p.x => ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested => ielem"
n& = n& + 1
t& = 0
DO WHILE ie%(2) = SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem = fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) >< SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem >< fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) < SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem < fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) > SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem > fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) <= SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem <= fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) => SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem => fbuiltin"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) = ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin = ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) >< ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin >< ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) < ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin < ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) > ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin > ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) <= ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin <= ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) => ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin => ielem"
n& = n& + 1
t& = 0
DO WHILE r.i = rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield = ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.i >< rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield >< ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.i < rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield < ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.i > rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield > ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.i <= rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield <= ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.i => rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield => ielemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l = r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield = ifield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l >< r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield >< ifield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l < r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield < ifield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l > r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield > ifield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l <= r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield <= ifield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l => r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield => ifield"
n& = n& + 1
t& = 0
DO WHILE r.i = VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield = fval"
n& = n& + 1
t& = 0
DO WHILE r.i >< VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield >< fval"
n& = n& + 1
t& = 0
DO WHILE r.i < VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield < fval"
n& = n& + 1
t& = 0
DO WHILE r.i > VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield > fval"
n& = n& + 1
t& = 0
DO WHILE r.i <= VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield <= fval"
n& = n& + 1
t& = 0
DO WHILE r.i => VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield => fval"
n& = n& + 1
t& = 0
DO WHILE VAL("3") = r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval = ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") >< r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval >< ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") < r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval < ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") > r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval > ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") <= r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval <= ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") => r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval => ifield"
n& = n& + 1
t& = 0
DO WHILE r.b = KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte = iconst"
n& = n& + 1
t& = 0
DO WHILE r.b >< KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte >< iconst"
n& = n& + 1
t& = 0
DO WHILE r.b < KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte < iconst"
n& = n& + 1
t& = 0
DO WHILE r.b > KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte > iconst"
n& = n& + 1
t& = 0
DO WHILE r.b <= KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte <= iconst"
n& = n& + 1
t& = 0
DO WHILE r.b => KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte => iconst"
n& = n& + 1
t& = 0
DO WHILE KI = r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst = ibyte"
n& = n& + 1
t& = 0
DO WHILE KI >< r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst >< ibyte"
n& = n& + 1
t& = 0
DO WHILE KI < r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst < ibyte"
n& = n& + 1
t& = 0
DO WHILE KI > r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst > ibyte"
n& = n& + 1
t& = 0
DO WHILE KI <= r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst <= ibyte"
n& = n& + 1
t& = 0
DO WHILE KI => r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst => ibyte"
n& = n& + 1
t& = 0
DO WHILE r.b = fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte = fvar"
n& = n& + 1
t& = 0
DO WHILE r.b >< fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte >< fvar"
n& = n& + 1
t& = 0
DO WHILE r.b < fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte < fvar"
n& = n& + 1
t& = 0
DO WHILE r.b > fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte > fvar"
n& = n& + 1
t& = 0
DO WHILE r.b <= fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte <= fvar"
n& = n& + 1
t& = 0
DO WHILE r.b => fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte => fvar"
n& = n& + 1
t& = 0
DO WHILE fv# = r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar = ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# >< r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar >< ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# < r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar < ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# > r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar > ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# <= r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar <= ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# => r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar => ibyte"
n& = n& + 1
t& = 0
DO WHILE r.p.x = 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested = iliteral"
n& = n& + 1
t& = 0
DO WHILE r.p.x >< 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested >< iliteral"
n& = n& + 1
t& = 0
DO WHILE r.p.x < 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested < iliteral"
n& = n& + 1
t& = 0
DO WHILE r.p.x > 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested > iliteral"
n& = n& + 1
t& = 0
DO WHILE r.p.x <= 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested <= iliteral"
n& = n& + 1
t& = 0
DO WHILE r.p.x => 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested => iliteral"
n& = n& + 1
t& = 0
DO WHILE 7 = r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral = inested"
n& = n& + 1
t& = 0
DO WHILE 7 >< r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral >< inested"
n& = n& + 1
t& = 0
DO WHILE 7 < r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral < inested"
n& = n& + 1
t& = 0
DO WHILE 7 > r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral > inested"
n& = n& + 1
t& = 0
DO WHILE 7 <= r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral <= inested"
n& = n& + 1
t& = 0
DO WHILE 7 => r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral => inested"
n& = n& + 1
t& = 0
DO WHILE r.p.x = fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested = felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x >< fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested >< felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x < fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested < felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x > fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested > felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x <= fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested <= felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x => fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested => felem"
n& = n& + 1
t& = 0
DO WHILE fe!(1) = r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem = inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) >< r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem >< inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) < r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem < inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) > r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem > inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) <= r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem <= inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) => r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem => inested"
n& = n& + 1
t& = 0
DO WHILE rs(1).l = FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield = ifunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).l >< FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield >< ifunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).l < FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield < ifunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).l > FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield > ifunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).l <= FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield <= ifunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).l => FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield => ifunc"
n& = n& + 1
t& = 0
DO WHILE FI&(3) = rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc = ielemfield"
n& = n& + 1
t& = 0
DO WHILE FI&(3) >< rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc >< ielemfield"
n& = n& + 1
t& = 0
DO WHILE FI&(3) < rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc < ielemfield"
n& = n& + 1
t& = 0
DO WHILE FI&(3) > rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc > ielemfield"
n& = n& + 1
t& = 0
DO WHILE FI&(3) <= rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc <= ielemfield"
n& = n& + 1
t& = 0
DO WHILE FI&(3) => rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc => ielemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l = r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield = ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l >< r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield >< ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l < r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield < ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l > r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield > ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l <= r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield <= ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l => r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield => ffield"
n& = n& + 1
t& = 0
DO WHILE r.d = rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield = ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d >< rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield >< ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d < rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield < ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d > rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield > ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d <= rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield <= ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d => rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield => ielemfield"
n& = n& + 1
t& = 0
DO WHILE KI = LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst = ibuiltin"
n& = n& + 1
t& = 0
DO WHILE KI >< LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst >< ibuiltin"
n& = n& + 1
t& = 0
DO WHILE KI < LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst < ibuiltin"
n& = n& + 1
t& = 0
DO WHILE KI > LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst > ibuiltin"
n& = n& + 1
t& = 0
DO WHILE KI <= LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst <= ibuiltin"
n& = n& + 1
t& = 0
DO WHILE KI => LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst => ibuiltin"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") = KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin = iconst"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") >< KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin >< iconst"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") < KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin < iconst"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") > KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin > iconst"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") <= KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin <= iconst"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") => KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin => iconst"
n& = n& + 1
t& = 0
DO WHILE KI = r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst = fext"
n& = n& + 1
t& = 0
DO WHILE KI >< r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst >< fext"
n& = n& + 1
t& = 0
DO WHILE KI < r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst < fext"
n& = n& + 1
t& = 0
DO WHILE KI > r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst > fext"
n& = n& + 1
t& = 0
DO WHILE KI <= r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst <= fext"
n& = n& + 1
t& = 0
DO WHILE KI => r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst => fext"
n& = n& + 1
t& = 0
DO WHILE r.x = KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext = iconst"
n& = n& + 1
t& = 0
DO WHILE r.x >< KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext >< iconst"
n& = n& + 1
t& = 0
DO WHILE r.x < KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext < iconst"
n& = n& + 1
t& = 0
DO WHILE r.x > KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext > iconst"
n& = n& + 1
t& = 0
DO WHILE r.x <= KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext <= iconst"
n& = n& + 1
t& = 0
DO WHILE r.x => KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext => iconst"
n& = n& + 1
t& = 0
DO WHILE 7 = iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral = ivar"
n& = n& + 1
t& = 0
DO WHILE 7 >< iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral >< ivar"
n& = n& + 1
t& = 0
DO WHILE 7 < iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral < ivar"
n& = n& + 1
t& = 0
DO WHILE 7 > iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral > ivar"
n& = n& + 1
t& = 0
DO WHILE 7 <= iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral <= ivar"
n& = n& + 1
t& = 0
DO WHILE 7 => iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral => ivar"
n& = n& + 1
t& = 0
DO WHILE iv& = 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar = iliteral"
n& = n& + 1
t& = 0
DO WHILE iv& >< 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar >< iliteral"
n& = n& + 1
t& = 0
DO WHILE iv& < 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar < iliteral"
n& = n& + 1
t& = 0
DO WHILE iv& > 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar > iliteral"
n& = n& + 1
t& = 0
DO WHILE iv& <= 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar <= iliteral"
n& = n& + 1
t& = 0
DO WHILE iv& => 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar => iliteral"
n& = n& + 1
t& = 0
DO WHILE 7 = rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral = felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 >< rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral >< felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 < rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral < felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 > rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral > felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 <= rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral <= felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 => rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral => felemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).s = 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield = iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s >< 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield >< iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s < 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield < iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s > 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield > iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s <= 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield <= iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s => 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield => iliteral"
n& = n& + 1
t& = 0
DO WHILE FI&(3) = ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc = ielem"
n& = n& + 1
t& = 0
DO WHILE FI&(3) >< ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc >< ielem"
n& = n& + 1
t& = 0
DO WHILE FI&(3) < ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc < ielem"
n& = n& + 1
t& = 0
DO WHILE FI&(3) > ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc > ielem"
n& = n& + 1
t& = 0
DO WHILE FI&(3) <= ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc <= ielem"
n& = n& + 1
t& = 0
DO WHILE FI&(3) => ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc => ielem"
n& = n& + 1
t& = 0
DO WHILE ie%(2) = FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem = ifunc"
n& = n& + 1
t& = 0
DO WHILE ie%(2) >< FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem >< ifunc"
n& = n& + 1
t& = 0
DO WHILE ie%(2) < FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem < ifunc"
n& = n& + 1
t& = 0
DO WHILE ie%(2) > FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem > ifunc"
n& = n& + 1
t& = 0
DO WHILE ie%(2) <= FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem <= ifunc"
n& = n& + 1
t& = 0
DO WHILE ie%(2) => FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem => ifunc"
n& = n& + 1
t& = 0
DO WHILE FI&(3) = KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc = fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) >< KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc >< fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) < KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc < fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) > KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc > fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) <= KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc <= fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) => KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc => fconst"
n& = n& + 1
t& = 0
DO WHILE KF = FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst = ifunc"
n& = n& + 1
t& = 0
DO WHILE KF >< FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst >< ifunc"
n& = n& + 1
t& = 0
DO WHILE KF < FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst < ifunc"
n& = n& + 1
t& = 0
DO WHILE KF > FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst > ifunc"
n& = n& + 1
t& = 0
DO WHILE KF <= FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst <= ifunc"
n& = n& + 1
t& = 0
DO WHILE KF => FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst => ifunc"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") = r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin = ifield"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") >< r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin >< ifield"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") < r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin < ifield"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") > r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin > ifield"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") <= r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin <= ifield"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") => r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin => ifield"
n& = n& + 1
t& = 0
DO WHILE r.i = LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield = ibuiltin"
n& = n& + 1
t& = 0
DO WHILE r.i >< LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield >< ibuiltin"
n& = n& + 1
t& = 0
DO WHILE r.i < LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield < ibuiltin"
n& = n& + 1
t& = 0
DO WHILE r.i > LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield > ibuiltin"
n& = n& + 1
t& = 0
DO WHILE r.i <= LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield <= ibuiltin"
n& = n& + 1
t& = 0
DO WHILE r.i => LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield => ibuiltin"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") = 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin = fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") >< 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin >< fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") < 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin < fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") > 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin > fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") <= 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin <= fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") => 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin => fliteral"
n& = n& + 1
t& = 0
DO WHILE 0.75 = LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral = ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 >< LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral >< ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 < LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral < ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 > LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral > ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 <= LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral <= ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 => LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral => ibuiltin"
n& = n& + 1
t& = 0
DO WHILE fv# = r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar = ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# >< r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar >< ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# < r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar < ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# > r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar > ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# <= r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar <= ibyte"
n& = n& + 1
t& = 0
DO WHILE fv# => r.b
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar => ibyte"
n& = n& + 1
t& = 0
DO WHILE r.b = fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte = fvar"
n& = n& + 1
t& = 0
DO WHILE r.b >< fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte >< fvar"
n& = n& + 1
t& = 0
DO WHILE r.b < fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte < fvar"
n& = n& + 1
t& = 0
DO WHILE r.b > fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte > fvar"
n& = n& + 1
t& = 0
DO WHILE r.b <= fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibyte <= fvar"
n& = n& + 1
t& = 0
DO WHILE r.b => fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibyte => fvar"
n& = n& + 1
t& = 0
DO WHILE fv# = FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar = ffunc"
n& = n& + 1
t& = 0
DO WHILE fv# >< FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar >< ffunc"
n& = n& + 1
t& = 0
DO WHILE fv# < FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar < ffunc"
n& = n& + 1
t& = 0
DO WHILE fv# > FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar > ffunc"
n& = n& + 1
t& = 0
DO WHILE fv# <= FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar <= ffunc"
n& = n& + 1
t& = 0
DO WHILE fv# => FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar => ffunc"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) = fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc = fvar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) >< fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc >< fvar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) < fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc < fvar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) > fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc > fvar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) <= fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc <= fvar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) => fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc => fvar"
n& = n& + 1
t& = 0
DO WHILE fe!(1) = r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem = inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) >< r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem >< inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) < r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem < inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) > r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem > inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) <= r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem <= inested"
n& = n& + 1
t& = 0
DO WHILE fe!(1) => r.p.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem => inested"
n& = n& + 1
t& = 0
DO WHILE r.p.x = fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested = felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x >< fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested >< felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x < fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested < felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x > fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested > felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x <= fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE inested <= felem"
n& = n& + 1
t& = 0
DO WHILE r.p.x => fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE inested => felem"
n& = n& + 1
t& = 0
DO WHILE fe!(1) = SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem = fbuiltin"
n& = n& + 1
t& = 0
DO WHILE fe!(1) >< SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem >< fbuiltin"
n& = n& + 1
t& = 0
DO WHILE fe!(1) < SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem < fbuiltin"
n& = n& + 1
t& = 0
DO WHILE fe!(1) > SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem > fbuiltin"
n& = n& + 1
t& = 0
DO WHILE fe!(1) <= SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem <= fbuiltin"
n& = n& + 1
t& = 0
DO WHILE fe!(1) => SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem => fbuiltin"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) = fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin = felem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) >< fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin >< felem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) < fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin < felem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) > fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin > felem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) <= fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin <= felem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) => fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin => felem"
n& = n& + 1
t& = 0
DO WHILE r.d = rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield = ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d >< rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield >< ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d < rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield < ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d > rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield > ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d <= rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield <= ielemfield"
n& = n& + 1
t& = 0
DO WHILE r.d => rs(1).l
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield => ielemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l = r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield = ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l >< r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield >< ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l < r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield < ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l > r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield > ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l <= r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielemfield <= ffield"
n& = n& + 1
t& = 0
DO WHILE rs(1).l => r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielemfield => ffield"
n& = n& + 1
t& = 0
DO WHILE r.d = VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield = fval"
n& = n& + 1
t& = 0
DO WHILE r.d >< VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield >< fval"
n& = n& + 1
t& = 0
DO WHILE r.d < VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield < fval"
n& = n& + 1
t& = 0
DO WHILE r.d > VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield > fval"
n& = n& + 1
t& = 0
DO WHILE r.d <= VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield <= fval"
n& = n& + 1
t& = 0
DO WHILE r.d => VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield => fval"
n& = n& + 1
t& = 0
DO WHILE VAL("3") = r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval = ffield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") >< r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval >< ffield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") < r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval < ffield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") > r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval > ffield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") <= r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval <= ffield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") => r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval => ffield"
n& = n& + 1
t& = 0
DO WHILE r.x = KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext = iconst"
n& = n& + 1
t& = 0
DO WHILE r.x >< KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext >< iconst"
n& = n& + 1
t& = 0
DO WHILE r.x < KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext < iconst"
n& = n& + 1
t& = 0
DO WHILE r.x > KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext > iconst"
n& = n& + 1
t& = 0
DO WHILE r.x <= KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext <= iconst"
n& = n& + 1
t& = 0
DO WHILE r.x => KI
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext => iconst"
n& = n& + 1
t& = 0
DO WHILE KI = r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst = fext"
n& = n& + 1
t& = 0
DO WHILE KI >< r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst >< fext"
n& = n& + 1
t& = 0
DO WHILE KI < r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst < fext"
n& = n& + 1
t& = 0
DO WHILE KI > r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst > fext"
n& = n& + 1
t& = 0
DO WHILE KI <= r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iconst <= fext"
n& = n& + 1
t& = 0
DO WHILE KI => r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iconst => fext"
n& = n& + 1
t& = 0
DO WHILE r.x = fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext = fvar"
n& = n& + 1
t& = 0
DO WHILE r.x >< fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext >< fvar"
n& = n& + 1
t& = 0
DO WHILE r.x < fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext < fvar"
n& = n& + 1
t& = 0
DO WHILE r.x > fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext > fvar"
n& = n& + 1
t& = 0
DO WHILE r.x <= fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext <= fvar"
n& = n& + 1
t& = 0
DO WHILE r.x => fv#
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext => fvar"
n& = n& + 1
t& = 0
DO WHILE fv# = r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar = fext"
n& = n& + 1
t& = 0
DO WHILE fv# >< r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar >< fext"
n& = n& + 1
t& = 0
DO WHILE fv# < r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar < fext"
n& = n& + 1
t& = 0
DO WHILE fv# > r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar > fext"
n& = n& + 1
t& = 0
DO WHILE fv# <= r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fvar <= fext"
n& = n& + 1
t& = 0
DO WHILE fv# => r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fvar => fext"
n& = n& + 1
t& = 0
DO WHILE rs(1).s = 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield = iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s >< 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield >< iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s < 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield < iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s > 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield > iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s <= 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield <= iliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).s => 7
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield => iliteral"
n& = n& + 1
t& = 0
DO WHILE 7 = rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral = felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 >< rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral >< felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 < rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral < felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 > rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral > felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 <= rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE iliteral <= felemfield"
n& = n& + 1
t& = 0
DO WHILE 7 => rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE iliteral => felemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).s = fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield = felem"
n& = n& + 1
t& = 0
DO WHILE rs(1).s >< fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield >< felem"
n& = n& + 1
t& = 0
DO WHILE rs(1).s < fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield < felem"
n& = n& + 1
t& = 0
DO WHILE rs(1).s > fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield > felem"
n& = n& + 1
t& = 0
DO WHILE rs(1).s <= fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield <= felem"
n& = n& + 1
t& = 0
DO WHILE rs(1).s => fe!(1)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield => felem"
n& = n& + 1
t& = 0
DO WHILE fe!(1) = rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem = felemfield"
n& = n& + 1
t& = 0
DO WHILE fe!(1) >< rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem >< felemfield"
n& = n& + 1
t& = 0
DO WHILE fe!(1) < rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem < felemfield"
n& = n& + 1
t& = 0
DO WHILE fe!(1) > rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem > felemfield"
n& = n& + 1
t& = 0
DO WHILE fe!(1) <= rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felem <= felemfield"
n& = n& + 1
t& = 0
DO WHILE fe!(1) => rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felem => felemfield"
n& = n& + 1
t& = 0
DO WHILE KF = FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst = ifunc"
n& = n& + 1
t& = 0
DO WHILE KF >< FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst >< ifunc"
n& = n& + 1
t& = 0
DO WHILE KF < FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst < ifunc"
n& = n& + 1
t& = 0
DO WHILE KF > FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst > ifunc"
n& = n& + 1
t& = 0
DO WHILE KF <= FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst <= ifunc"
n& = n& + 1
t& = 0
DO WHILE KF => FI&(3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst => ifunc"
n& = n& + 1
t& = 0
DO WHILE FI&(3) = KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc = fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) >< KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc >< fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) < KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc < fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) > KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc > fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) <= KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifunc <= fconst"
n& = n& + 1
t& = 0
DO WHILE FI&(3) => KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifunc => fconst"
n& = n& + 1
t& = 0
DO WHILE KF = r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst = ffield"
n& = n& + 1
t& = 0
DO WHILE KF >< r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst >< ffield"
n& = n& + 1
t& = 0
DO WHILE KF < r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst < ffield"
n& = n& + 1
t& = 0
DO WHILE KF > r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst > ffield"
n& = n& + 1
t& = 0
DO WHILE KF <= r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst <= ffield"
n& = n& + 1
t& = 0
DO WHILE KF => r.d
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst => ffield"
n& = n& + 1
t& = 0
DO WHILE r.d = KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield = fconst"
n& = n& + 1
t& = 0
DO WHILE r.d >< KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield >< fconst"
n& = n& + 1
t& = 0
DO WHILE r.d < KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield < fconst"
n& = n& + 1
t& = 0
DO WHILE r.d > KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield > fconst"
n& = n& + 1
t& = 0
DO WHILE r.d <= KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffield <= fconst"
n& = n& + 1
t& = 0
DO WHILE r.d => KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffield => fconst"
n& = n& + 1
t& = 0
DO WHILE 0.75 = LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral = ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 >< LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral >< ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 < LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral < ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 > LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral > ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 <= LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral <= ibuiltin"
n& = n& + 1
t& = 0
DO WHILE 0.75 => LEN("abcde")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral => ibuiltin"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") = 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin = fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") >< 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin >< fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") < 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin < fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") > 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin > fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") <= 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ibuiltin <= fliteral"
n& = n& + 1
t& = 0
DO WHILE LEN("abcde") => 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ibuiltin => fliteral"
n& = n& + 1
t& = 0
DO WHILE 0.75 = r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral = fext"
n& = n& + 1
t& = 0
DO WHILE 0.75 >< r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral >< fext"
n& = n& + 1
t& = 0
DO WHILE 0.75 < r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral < fext"
n& = n& + 1
t& = 0
DO WHILE 0.75 > r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral > fext"
n& = n& + 1
t& = 0
DO WHILE 0.75 <= r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral <= fext"
n& = n& + 1
t& = 0
DO WHILE 0.75 => r.x
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral => fext"
n& = n& + 1
t& = 0
DO WHILE r.x = 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext = fliteral"
n& = n& + 1
t& = 0
DO WHILE r.x >< 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext >< fliteral"
n& = n& + 1
t& = 0
DO WHILE r.x < 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext < fliteral"
n& = n& + 1
t& = 0
DO WHILE r.x > 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext > fliteral"
n& = n& + 1
t& = 0
DO WHILE r.x <= 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fext <= fliteral"
n& = n& + 1
t& = 0
DO WHILE r.x => 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fext => fliteral"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) = iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc = ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) >< iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc >< ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) < iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc < ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) > iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc > ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) <= iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc <= ivar"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) => iv&
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc => ivar"
n& = n& + 1
t& = 0
DO WHILE iv& = FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar = ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& >< FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar >< ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& < FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar < ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& > FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar > ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& <= FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ivar <= ffunc"
n& = n& + 1
t& = 0
DO WHILE iv& => FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ivar => ffunc"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) = rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc = felemfield"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) >< rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc >< felemfield"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) < rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc < felemfield"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) > rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc > felemfield"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) <= rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ffunc <= felemfield"
n& = n& + 1
t& = 0
DO WHILE FF#(2.5) => rs(1).s
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ffunc => felemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).s = FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield = ffunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).s >< FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield >< ffunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).s < FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield < ffunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).s > FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield > ffunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).s <= FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE felemfield <= ffunc"
n& = n& + 1
t& = 0
DO WHILE rs(1).s => FF#(2.5)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE felemfield => ffunc"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) = ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin = ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) >< ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin >< ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) < ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin < ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) > ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin > ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) <= ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin <= ielem"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) => ie%(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin => ielem"
n& = n& + 1
t& = 0
DO WHILE ie%(2) = SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem = fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) >< SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem >< fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) < SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem < fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) > SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem > fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) <= SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ielem <= fbuiltin"
n& = n& + 1
t& = 0
DO WHILE ie%(2) => SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ielem => fbuiltin"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) = KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin = fconst"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) >< KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin >< fconst"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) < KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin < fconst"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) > KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin > fconst"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) <= KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fbuiltin <= fconst"
n& = n& + 1
t& = 0
DO WHILE SQRT(6.25) => KF
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fbuiltin => fconst"
n& = n& + 1
t& = 0
DO WHILE KF = SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst = fbuiltin"
n& = n& + 1
t& = 0
DO WHILE KF >< SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst >< fbuiltin"
n& = n& + 1
t& = 0
DO WHILE KF < SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst < fbuiltin"
n& = n& + 1
t& = 0
DO WHILE KF > SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst > fbuiltin"
n& = n& + 1
t& = 0
DO WHILE KF <= SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fconst <= fbuiltin"
n& = n& + 1
t& = 0
DO WHILE KF => SQRT(6.25)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fconst => fbuiltin"
n& = n& + 1
t& = 0
DO WHILE VAL("3") = r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval = ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") >< r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval >< ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") < r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval < ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") > r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval > ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") <= r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval <= ifield"
n& = n& + 1
t& = 0
DO WHILE VAL("3") => r.i
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval => ifield"
n& = n& + 1
t& = 0
DO WHILE r.i = VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield = fval"
n& = n& + 1
t& = 0
DO WHILE r.i >< VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield >< fval"
n& = n& + 1
t& = 0
DO WHILE r.i < VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield < fval"
n& = n& + 1
t& = 0
DO WHILE r.i > VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE ifield > fval"
n& = n& + 1
t& = 0
DO WHILE r.i <= VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield <= fval"
n& = n& + 1
t& = 0
DO WHILE r.i => VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE ifield => fval"
n& = n& + 1
t& = 0
DO WHILE VAL("3") = 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval = fliteral"
n& = n& + 1
t& = 0
DO WHILE VAL("3") >< 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval >< fliteral"
n& = n& + 1
t& = 0
DO WHILE VAL("3") < 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval < fliteral"
n& = n& + 1
t& = 0
DO WHILE VAL("3") > 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval > fliteral"
n& = n& + 1
t& = 0
DO WHILE VAL("3") <= 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fval <= fliteral"
n& = n& + 1
t& = 0
DO WHILE VAL("3") => 0.75
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fval => fliteral"
n& = n& + 1
t& = 0
DO WHILE 0.75 = VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral = fval"
n& = n& + 1
t& = 0
DO WHILE 0.75 >< VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral >< fval"
n& = n& + 1
t& = 0
DO WHILE 0.75 < VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral < fval"
n& = n& + 1
t& = 0
DO WHILE 0.75 > VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral > fval"
n& = n& + 1
t& = 0
DO WHILE 0.75 <= VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE fliteral <= fval"
n& = n& + 1
t& = 0
DO WHILE 0.75 => VAL("3")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE fliteral => fval"
n& = n& + 1
PRINT "DO WHILE:" + STR$(n&)
n& = 0
t& = 0
DO WHILE(iv& = r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar = ibyte"
n& = n& + 1
t& = 0
DO WHILE(iv& >< r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar >< ibyte"
n& = n& + 1
t& = 0
DO WHILE(iv& < r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar < ibyte"
n& = n& + 1
t& = 0
DO WHILE(iv& > r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar > ibyte"
n& = n& + 1
t& = 0
DO WHILE(iv& <= r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar <= ibyte"
n& = n& + 1
t& = 0
DO WHILE(iv& => r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar => ibyte"
n& = n& + 1
t& = 0
DO WHILE(r.b = iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte = ivar"
n& = n& + 1
t& = 0
DO WHILE(r.b >< iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte >< ivar"
n& = n& + 1
t& = 0
DO WHILE(r.b < iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte < ivar"
n& = n& + 1
t& = 0
DO WHILE(r.b > iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte > ivar"
n& = n& + 1
t& = 0
DO WHILE(r.b <= iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte <= ivar"
n& = n& + 1
t& = 0
DO WHILE(r.b => iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte => ivar"
n& = n& + 1
t& = 0
DO WHILE(iv& = FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar = ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& >< FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar >< ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& < FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar < ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& > FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar > ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& <= FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar <= ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& => FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar => ffunc"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) = iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc = ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) >< iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc >< ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) < iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc < ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) > iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc > ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) <= iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc <= ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) => iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc => ivar"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) = r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem = inested"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) >< r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem >< inested"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) < r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem < inested"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) > r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem > inested"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) <= r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem <= inested"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) => r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem => inested"
n& = n& + 1
t& = 0
DO WHILE(r.p.x = ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested = ielem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x >< ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested >< ielem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x < ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested < ielem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x > ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested > ielem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x <= ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested <= ielem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x => ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested => ielem"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) = SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem = fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) >< SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem >< fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) < SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem < fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) > SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem > fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) <= SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem <= fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) => SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem => fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) = ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin = ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) >< ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin >< ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) < ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin < ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) > ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin > ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) <= ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin <= ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) => ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin => ielem"
n& = n& + 1
t& = 0
DO WHILE(r.i = rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield = ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.i >< rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield >< ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.i < rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield < ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.i > rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield > ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.i <= rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield <= ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.i => rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield => ielemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l = r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield = ifield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l >< r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield >< ifield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l < r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield < ifield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l > r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield > ifield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l <= r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield <= ifield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l => r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield => ifield"
n& = n& + 1
t& = 0
DO WHILE(r.i = VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield = fval"
n& = n& + 1
t& = 0
DO WHILE(r.i >< VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield >< fval"
n& = n& + 1
t& = 0
DO WHILE(r.i < VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield < fval"
n& = n& + 1
t& = 0
DO WHILE(r.i > VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield > fval"
n& = n& + 1
t& = 0
DO WHILE(r.i <= VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield <= fval"
n& = n& + 1
t& = 0
DO WHILE(r.i => VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield => fval"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") = r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval = ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") >< r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval >< ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") < r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval < ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") > r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval > ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") <= r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval <= ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") => r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval => ifield"
n& = n& + 1
t& = 0
DO WHILE(r.b = KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte = iconst"
n& = n& + 1
t& = 0
DO WHILE(r.b >< KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte >< iconst"
n& = n& + 1
t& = 0
DO WHILE(r.b < KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte < iconst"
n& = n& + 1
t& = 0
DO WHILE(r.b > KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte > iconst"
n& = n& + 1
t& = 0
DO WHILE(r.b <= KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte <= iconst"
n& = n& + 1
t& = 0
DO WHILE(r.b => KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte => iconst"
n& = n& + 1
t& = 0
DO WHILE(KI = r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst = ibyte"
n& = n& + 1
t& = 0
DO WHILE(KI >< r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst >< ibyte"
n& = n& + 1
t& = 0
DO WHILE(KI < r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst < ibyte"
n& = n& + 1
t& = 0
DO WHILE(KI > r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst > ibyte"
n& = n& + 1
t& = 0
DO WHILE(KI <= r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst <= ibyte"
n& = n& + 1
t& = 0
DO WHILE(KI => r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst => ibyte"
n& = n& + 1
t& = 0
DO WHILE(r.b = fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte = fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b >< fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte >< fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b < fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte < fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b > fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte > fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b <= fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte <= fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b => fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte => fvar"
n& = n& + 1
t& = 0
DO WHILE(fv# = r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar = ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# >< r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar >< ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# < r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar < ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# > r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar > ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# <= r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar <= ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# => r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar => ibyte"
n& = n& + 1
t& = 0
DO WHILE(r.p.x = 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested = iliteral"
n& = n& + 1
t& = 0
DO WHILE(r.p.x >< 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested >< iliteral"
n& = n& + 1
t& = 0
DO WHILE(r.p.x < 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested < iliteral"
n& = n& + 1
t& = 0
DO WHILE(r.p.x > 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested > iliteral"
n& = n& + 1
t& = 0
DO WHILE(r.p.x <= 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested <= iliteral"
n& = n& + 1
t& = 0
DO WHILE(r.p.x => 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested => iliteral"
n& = n& + 1
t& = 0
DO WHILE(7 = r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral = inested"
n& = n& + 1
t& = 0
DO WHILE(7 >< r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral >< inested"
n& = n& + 1
t& = 0
DO WHILE(7 < r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral < inested"
n& = n& + 1
t& = 0
DO WHILE(7 > r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral > inested"
n& = n& + 1
t& = 0
DO WHILE(7 <= r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral <= inested"
n& = n& + 1
t& = 0
DO WHILE(7 => r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral => inested"
n& = n& + 1
t& = 0
DO WHILE(r.p.x = fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested = felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x >< fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested >< felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x < fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested < felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x > fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested > felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x <= fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested <= felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x => fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested => felem"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) = r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem = inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) >< r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem >< inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) < r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem < inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) > r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem > inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) <= r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem <= inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) => r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem => inested"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l = FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield = ifunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l >< FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield >< ifunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l < FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield < ifunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l > FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield > ifunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l <= FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield <= ifunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l => FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield => ifunc"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) = rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc = ielemfield"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) >< rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc >< ielemfield"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) < rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc < ielemfield"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) > rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc > ielemfield"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) <= rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc <= ielemfield"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) => rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc => ielemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l = r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield = ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l >< r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield >< ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l < r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield < ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l > r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield > ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l <= r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield <= ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l => r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield => ffield"
n& = n& + 1
t& = 0
DO WHILE(r.d = rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield = ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d >< rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield >< ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d < rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield < ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d > rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield > ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d <= rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield <= ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d => rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield => ielemfield"
n& = n& + 1
t& = 0
DO WHILE(KI = LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst = ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(KI >< LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst >< ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(KI < LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst < ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(KI > LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst > ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(KI <= LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst <= ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(KI => LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst => ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") = KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin = iconst"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") >< KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin >< iconst"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") < KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin < iconst"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") > KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin > iconst"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") <= KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin <= iconst"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") => KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin => iconst"
n& = n& + 1
t& = 0
DO WHILE(KI = r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst = fext"
n& = n& + 1
t& = 0
DO WHILE(KI >< r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst >< fext"
n& = n& + 1
t& = 0
DO WHILE(KI < r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst < fext"
n& = n& + 1
t& = 0
DO WHILE(KI > r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst > fext"
n& = n& + 1
t& = 0
DO WHILE(KI <= r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst <= fext"
n& = n& + 1
t& = 0
DO WHILE(KI => r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst => fext"
n& = n& + 1
t& = 0
DO WHILE(r.x = KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext = iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x >< KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext >< iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x < KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext < iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x > KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext > iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x <= KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext <= iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x => KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext => iconst"
n& = n& + 1
t& = 0
DO WHILE(7 = iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral = ivar"
n& = n& + 1
t& = 0
DO WHILE(7 >< iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral >< ivar"
n& = n& + 1
t& = 0
DO WHILE(7 < iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral < ivar"
n& = n& + 1
t& = 0
DO WHILE(7 > iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral > ivar"
n& = n& + 1
t& = 0
DO WHILE(7 <= iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral <= ivar"
n& = n& + 1
t& = 0
DO WHILE(7 => iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral => ivar"
n& = n& + 1
t& = 0
DO WHILE(iv& = 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar = iliteral"
n& = n& + 1
t& = 0
DO WHILE(iv& >< 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar >< iliteral"
n& = n& + 1
t& = 0
DO WHILE(iv& < 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar < iliteral"
n& = n& + 1
t& = 0
DO WHILE(iv& > 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar > iliteral"
n& = n& + 1
t& = 0
DO WHILE(iv& <= 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar <= iliteral"
n& = n& + 1
t& = 0
DO WHILE(iv& => 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar => iliteral"
n& = n& + 1
t& = 0
DO WHILE(7 = rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral = felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 >< rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral >< felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 < rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral < felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 > rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral > felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 <= rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral <= felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 => rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral => felemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s = 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield = iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s >< 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield >< iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s < 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield < iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s > 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield > iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s <= 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield <= iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s => 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield => iliteral"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) = ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc = ielem"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) >< ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc >< ielem"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) < ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc < ielem"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) > ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc > ielem"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) <= ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc <= ielem"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) => ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc => ielem"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) = FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem = ifunc"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) >< FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem >< ifunc"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) < FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem < ifunc"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) > FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem > ifunc"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) <= FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem <= ifunc"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) => FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem => ifunc"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) = KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc = fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) >< KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc >< fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) < KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc < fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) > KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc > fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) <= KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc <= fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) => KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc => fconst"
n& = n& + 1
t& = 0
DO WHILE(KF = FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst = ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF >< FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst >< ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF < FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst < ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF > FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst > ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF <= FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst <= ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF => FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst => ifunc"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") = r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin = ifield"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") >< r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin >< ifield"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") < r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin < ifield"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") > r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin > ifield"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") <= r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin <= ifield"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") => r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin => ifield"
n& = n& + 1
t& = 0
DO WHILE(r.i = LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield = ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(r.i >< LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield >< ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(r.i < LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield < ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(r.i > LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield > ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(r.i <= LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield <= ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(r.i => LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield => ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") = 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin = fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") >< 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin >< fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") < 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin < fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") > 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin > fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") <= 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin <= fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") => 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin => fliteral"
n& = n& + 1
t& = 0
DO WHILE(0.75 = LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral = ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 >< LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral >< ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 < LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral < ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 > LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral > ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 <= LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral <= ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 => LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral => ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(fv# = r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar = ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# >< r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar >< ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# < r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar < ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# > r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar > ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# <= r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar <= ibyte"
n& = n& + 1
t& = 0
DO WHILE(fv# => r.b)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar => ibyte"
n& = n& + 1
t& = 0
DO WHILE(r.b = fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte = fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b >< fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte >< fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b < fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte < fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b > fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte > fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b <= fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibyte <= fvar"
n& = n& + 1
t& = 0
DO WHILE(r.b => fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibyte => fvar"
n& = n& + 1
t& = 0
DO WHILE(fv# = FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar = ffunc"
n& = n& + 1
t& = 0
DO WHILE(fv# >< FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar >< ffunc"
n& = n& + 1
t& = 0
DO WHILE(fv# < FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar < ffunc"
n& = n& + 1
t& = 0
DO WHILE(fv# > FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar > ffunc"
n& = n& + 1
t& = 0
DO WHILE(fv# <= FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar <= ffunc"
n& = n& + 1
t& = 0
DO WHILE(fv# => FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar => ffunc"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) = fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc = fvar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) >< fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc >< fvar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) < fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc < fvar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) > fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc > fvar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) <= fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc <= fvar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) => fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc => fvar"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) = r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem = inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) >< r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem >< inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) < r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem < inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) > r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem > inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) <= r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem <= inested"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) => r.p.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem => inested"
n& = n& + 1
t& = 0
DO WHILE(r.p.x = fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested = felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x >< fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested >< felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x < fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested < felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x > fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested > felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x <= fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() inested <= felem"
n& = n& + 1
t& = 0
DO WHILE(r.p.x => fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() inested => felem"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) = SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem = fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) >< SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem >< fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) < SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem < fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) > SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem > fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) <= SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem <= fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) => SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem => fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) = fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin = felem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) >< fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin >< felem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) < fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin < felem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) > fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin > felem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) <= fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin <= felem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) => fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin => felem"
n& = n& + 1
t& = 0
DO WHILE(r.d = rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield = ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d >< rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield >< ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d < rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield < ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d > rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield > ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d <= rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield <= ielemfield"
n& = n& + 1
t& = 0
DO WHILE(r.d => rs(1).l)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield => ielemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l = r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield = ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l >< r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield >< ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l < r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield < ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l > r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield > ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l <= r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielemfield <= ffield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).l => r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielemfield => ffield"
n& = n& + 1
t& = 0
DO WHILE(r.d = VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield = fval"
n& = n& + 1
t& = 0
DO WHILE(r.d >< VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield >< fval"
n& = n& + 1
t& = 0
DO WHILE(r.d < VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield < fval"
n& = n& + 1
t& = 0
DO WHILE(r.d > VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield > fval"
n& = n& + 1
t& = 0
DO WHILE(r.d <= VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield <= fval"
n& = n& + 1
t& = 0
DO WHILE(r.d => VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield => fval"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") = r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval = ffield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") >< r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval >< ffield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") < r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval < ffield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") > r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval > ffield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") <= r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval <= ffield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") => r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval => ffield"
n& = n& + 1
t& = 0
DO WHILE(r.x = KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext = iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x >< KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext >< iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x < KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext < iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x > KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext > iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x <= KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext <= iconst"
n& = n& + 1
t& = 0
DO WHILE(r.x => KI)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext => iconst"
n& = n& + 1
t& = 0
DO WHILE(KI = r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst = fext"
n& = n& + 1
t& = 0
DO WHILE(KI >< r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst >< fext"
n& = n& + 1
t& = 0
DO WHILE(KI < r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst < fext"
n& = n& + 1
t& = 0
DO WHILE(KI > r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst > fext"
n& = n& + 1
t& = 0
DO WHILE(KI <= r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iconst <= fext"
n& = n& + 1
t& = 0
DO WHILE(KI => r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iconst => fext"
n& = n& + 1
t& = 0
DO WHILE(r.x = fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext = fvar"
n& = n& + 1
t& = 0
DO WHILE(r.x >< fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext >< fvar"
n& = n& + 1
t& = 0
DO WHILE(r.x < fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext < fvar"
n& = n& + 1
t& = 0
DO WHILE(r.x > fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext > fvar"
n& = n& + 1
t& = 0
DO WHILE(r.x <= fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext <= fvar"
n& = n& + 1
t& = 0
DO WHILE(r.x => fv#)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext => fvar"
n& = n& + 1
t& = 0
DO WHILE(fv# = r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar = fext"
n& = n& + 1
t& = 0
DO WHILE(fv# >< r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar >< fext"
n& = n& + 1
t& = 0
DO WHILE(fv# < r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar < fext"
n& = n& + 1
t& = 0
DO WHILE(fv# > r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar > fext"
n& = n& + 1
t& = 0
DO WHILE(fv# <= r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fvar <= fext"
n& = n& + 1
t& = 0
DO WHILE(fv# => r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fvar => fext"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s = 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield = iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s >< 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield >< iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s < 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield < iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s > 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield > iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s <= 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield <= iliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s => 7)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield => iliteral"
n& = n& + 1
t& = 0
DO WHILE(7 = rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral = felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 >< rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral >< felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 < rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral < felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 > rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral > felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 <= rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() iliteral <= felemfield"
n& = n& + 1
t& = 0
DO WHILE(7 => rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() iliteral => felemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s = fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield = felem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s >< fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield >< felem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s < fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield < felem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s > fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield > felem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s <= fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield <= felem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s => fe!(1))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield => felem"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) = rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem = felemfield"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) >< rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem >< felemfield"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) < rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem < felemfield"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) > rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem > felemfield"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) <= rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felem <= felemfield"
n& = n& + 1
t& = 0
DO WHILE(fe!(1) => rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felem => felemfield"
n& = n& + 1
t& = 0
DO WHILE(KF = FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst = ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF >< FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst >< ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF < FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst < ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF > FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst > ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF <= FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst <= ifunc"
n& = n& + 1
t& = 0
DO WHILE(KF => FI&(3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst => ifunc"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) = KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc = fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) >< KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc >< fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) < KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc < fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) > KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc > fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) <= KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifunc <= fconst"
n& = n& + 1
t& = 0
DO WHILE(FI&(3) => KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifunc => fconst"
n& = n& + 1
t& = 0
DO WHILE(KF = r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst = ffield"
n& = n& + 1
t& = 0
DO WHILE(KF >< r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst >< ffield"
n& = n& + 1
t& = 0
DO WHILE(KF < r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst < ffield"
n& = n& + 1
t& = 0
DO WHILE(KF > r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst > ffield"
n& = n& + 1
t& = 0
DO WHILE(KF <= r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst <= ffield"
n& = n& + 1
t& = 0
DO WHILE(KF => r.d)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst => ffield"
n& = n& + 1
t& = 0
DO WHILE(r.d = KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield = fconst"
n& = n& + 1
t& = 0
DO WHILE(r.d >< KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield >< fconst"
n& = n& + 1
t& = 0
DO WHILE(r.d < KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield < fconst"
n& = n& + 1
t& = 0
DO WHILE(r.d > KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield > fconst"
n& = n& + 1
t& = 0
DO WHILE(r.d <= KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffield <= fconst"
n& = n& + 1
t& = 0
DO WHILE(r.d => KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffield => fconst"
n& = n& + 1
t& = 0
DO WHILE(0.75 = LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral = ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 >< LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral >< ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 < LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral < ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 > LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral > ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 <= LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral <= ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(0.75 => LEN("abcde"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral => ibuiltin"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") = 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin = fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") >< 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin >< fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") < 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin < fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") > 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin > fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") <= 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ibuiltin <= fliteral"
n& = n& + 1
t& = 0
DO WHILE(LEN("abcde") => 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ibuiltin => fliteral"
n& = n& + 1
t& = 0
DO WHILE(0.75 = r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral = fext"
n& = n& + 1
t& = 0
DO WHILE(0.75 >< r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral >< fext"
n& = n& + 1
t& = 0
DO WHILE(0.75 < r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral < fext"
n& = n& + 1
t& = 0
DO WHILE(0.75 > r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral > fext"
n& = n& + 1
t& = 0
DO WHILE(0.75 <= r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral <= fext"
n& = n& + 1
t& = 0
DO WHILE(0.75 => r.x)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral => fext"
n& = n& + 1
t& = 0
DO WHILE(r.x = 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext = fliteral"
n& = n& + 1
t& = 0
DO WHILE(r.x >< 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext >< fliteral"
n& = n& + 1
t& = 0
DO WHILE(r.x < 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext < fliteral"
n& = n& + 1
t& = 0
DO WHILE(r.x > 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext > fliteral"
n& = n& + 1
t& = 0
DO WHILE(r.x <= 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fext <= fliteral"
n& = n& + 1
t& = 0
DO WHILE(r.x => 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fext => fliteral"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) = iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc = ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) >< iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc >< ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) < iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc < ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) > iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc > ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) <= iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc <= ivar"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) => iv&)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc => ivar"
n& = n& + 1
t& = 0
DO WHILE(iv& = FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar = ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& >< FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar >< ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& < FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar < ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& > FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar > ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& <= FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ivar <= ffunc"
n& = n& + 1
t& = 0
DO WHILE(iv& => FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ivar => ffunc"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) = rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc = felemfield"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) >< rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc >< felemfield"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) < rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc < felemfield"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) > rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc > felemfield"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) <= rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ffunc <= felemfield"
n& = n& + 1
t& = 0
DO WHILE(FF#(2.5) => rs(1).s)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ffunc => felemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s = FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield = ffunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s >< FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield >< ffunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s < FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield < ffunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s > FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield > ffunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s <= FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() felemfield <= ffunc"
n& = n& + 1
t& = 0
DO WHILE(rs(1).s => FF#(2.5))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() felemfield => ffunc"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) = ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin = ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) >< ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin >< ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) < ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin < ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) > ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin > ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) <= ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin <= ielem"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) => ie%(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin => ielem"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) = SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem = fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) >< SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem >< fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) < SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem < fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) > SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem > fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) <= SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ielem <= fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(ie%(2) => SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ielem => fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) = KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin = fconst"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) >< KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin >< fconst"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) < KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin < fconst"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) > KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin > fconst"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) <= KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fbuiltin <= fconst"
n& = n& + 1
t& = 0
DO WHILE(SQRT(6.25) => KF)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fbuiltin => fconst"
n& = n& + 1
t& = 0
DO WHILE(KF = SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst = fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(KF >< SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst >< fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(KF < SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst < fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(KF > SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst > fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(KF <= SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fconst <= fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(KF => SQRT(6.25))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fconst => fbuiltin"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") = r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval = ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") >< r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval >< ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") < r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval < ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") > r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval > ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") <= r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval <= ifield"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") => r.i)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval => ifield"
n& = n& + 1
t& = 0
DO WHILE(r.i = VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield = fval"
n& = n& + 1
t& = 0
DO WHILE(r.i >< VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield >< fval"
n& = n& + 1
t& = 0
DO WHILE(r.i < VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield < fval"
n& = n& + 1
t& = 0
DO WHILE(r.i > VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() ifield > fval"
n& = n& + 1
t& = 0
DO WHILE(r.i <= VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield <= fval"
n& = n& + 1
t& = 0
DO WHILE(r.i => VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() ifield => fval"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") = 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval = fliteral"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") >< 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval >< fliteral"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") < 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval < fliteral"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") > 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval > fliteral"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") <= 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fval <= fliteral"
n& = n& + 1
t& = 0
DO WHILE(VAL("3") => 0.75)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fval => fliteral"
n& = n& + 1
t& = 0
DO WHILE(0.75 = VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral = fval"
n& = n& + 1
t& = 0
DO WHILE(0.75 >< VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral >< fval"
n& = n& + 1
t& = 0
DO WHILE(0.75 < VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral < fval"
n& = n& + 1
t& = 0
DO WHILE(0.75 > VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral > fval"
n& = n& + 1
t& = 0
DO WHILE(0.75 <= VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() fliteral <= fval"
n& = n& + 1
t& = 0
DO WHILE(0.75 => VAL("3"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() fliteral => fval"
n& = n& + 1
PRINT "DO WHILE():" + STR$(n&)
n& = 0
t& = 1
DO UNTIL iv& = r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar = ibyte"
n& = n& + 1
t& = 1
DO UNTIL iv& >< r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar >< ibyte"
n& = n& + 1
t& = 1
DO UNTIL iv& < r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar < ibyte"
n& = n& + 1
t& = 1
DO UNTIL iv& > r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar > ibyte"
n& = n& + 1
t& = 1
DO UNTIL iv& <= r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar <= ibyte"
n& = n& + 1
t& = 1
DO UNTIL iv& => r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar => ibyte"
n& = n& + 1
t& = 1
DO UNTIL r.b = iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte = ivar"
n& = n& + 1
t& = 1
DO UNTIL r.b >< iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte >< ivar"
n& = n& + 1
t& = 1
DO UNTIL r.b < iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte < ivar"
n& = n& + 1
t& = 1
DO UNTIL r.b > iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte > ivar"
n& = n& + 1
t& = 1
DO UNTIL r.b <= iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte <= ivar"
n& = n& + 1
t& = 1
DO UNTIL r.b => iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte => ivar"
n& = n& + 1
t& = 1
DO UNTIL iv& = FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar = ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& >< FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar >< ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& < FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar < ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& > FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar > ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& <= FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar <= ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& => FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar => ffunc"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) = iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc = ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) >< iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc >< ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) < iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc < ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) > iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc > ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) <= iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc <= ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) => iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc => ivar"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) = r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem = inested"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) >< r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem >< inested"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) < r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem < inested"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) > r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem > inested"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) <= r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem <= inested"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) => r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem => inested"
n& = n& + 1
t& = 1
DO UNTIL r.p.x = ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested = ielem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x >< ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested >< ielem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x < ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested < ielem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x > ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested > ielem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x <= ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested <= ielem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x => ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested => ielem"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) = SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem = fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) >< SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem >< fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) < SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem < fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) > SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem > fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) <= SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem <= fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) => SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem => fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) = ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin = ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) >< ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin >< ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) < ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin < ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) > ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin > ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) <= ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin <= ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) => ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin => ielem"
n& = n& + 1
t& = 1
DO UNTIL r.i = rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield = ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.i >< rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield >< ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.i < rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield < ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.i > rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield > ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.i <= rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield <= ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.i => rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield => ielemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l = r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield = ifield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l >< r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield >< ifield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l < r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield < ifield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l > r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield > ifield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l <= r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield <= ifield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l => r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield => ifield"
n& = n& + 1
t& = 1
DO UNTIL r.i = VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield = fval"
n& = n& + 1
t& = 1
DO UNTIL r.i >< VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield >< fval"
n& = n& + 1
t& = 1
DO UNTIL r.i < VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield < fval"
n& = n& + 1
t& = 1
DO UNTIL r.i > VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield > fval"
n& = n& + 1
t& = 1
DO UNTIL r.i <= VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield <= fval"
n& = n& + 1
t& = 1
DO UNTIL r.i => VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield => fval"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") = r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval = ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") >< r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval >< ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") < r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval < ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") > r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval > ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") <= r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval <= ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") => r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval => ifield"
n& = n& + 1
t& = 1
DO UNTIL r.b = KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte = iconst"
n& = n& + 1
t& = 1
DO UNTIL r.b >< KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte >< iconst"
n& = n& + 1
t& = 1
DO UNTIL r.b < KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte < iconst"
n& = n& + 1
t& = 1
DO UNTIL r.b > KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte > iconst"
n& = n& + 1
t& = 1
DO UNTIL r.b <= KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte <= iconst"
n& = n& + 1
t& = 1
DO UNTIL r.b => KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte => iconst"
n& = n& + 1
t& = 1
DO UNTIL KI = r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst = ibyte"
n& = n& + 1
t& = 1
DO UNTIL KI >< r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst >< ibyte"
n& = n& + 1
t& = 1
DO UNTIL KI < r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst < ibyte"
n& = n& + 1
t& = 1
DO UNTIL KI > r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst > ibyte"
n& = n& + 1
t& = 1
DO UNTIL KI <= r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst <= ibyte"
n& = n& + 1
t& = 1
DO UNTIL KI => r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst => ibyte"
n& = n& + 1
t& = 1
DO UNTIL r.b = fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte = fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b >< fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte >< fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b < fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte < fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b > fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte > fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b <= fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte <= fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b => fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte => fvar"
n& = n& + 1
t& = 1
DO UNTIL fv# = r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar = ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# >< r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar >< ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# < r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar < ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# > r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar > ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# <= r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar <= ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# => r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar => ibyte"
n& = n& + 1
t& = 1
DO UNTIL r.p.x = 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested = iliteral"
n& = n& + 1
t& = 1
DO UNTIL r.p.x >< 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested >< iliteral"
n& = n& + 1
t& = 1
DO UNTIL r.p.x < 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested < iliteral"
n& = n& + 1
t& = 1
DO UNTIL r.p.x > 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested > iliteral"
n& = n& + 1
t& = 1
DO UNTIL r.p.x <= 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested <= iliteral"
n& = n& + 1
t& = 1
DO UNTIL r.p.x => 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested => iliteral"
n& = n& + 1
t& = 1
DO UNTIL 7 = r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral = inested"
n& = n& + 1
t& = 1
DO UNTIL 7 >< r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral >< inested"
n& = n& + 1
t& = 1
DO UNTIL 7 < r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral < inested"
n& = n& + 1
t& = 1
DO UNTIL 7 > r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral > inested"
n& = n& + 1
t& = 1
DO UNTIL 7 <= r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral <= inested"
n& = n& + 1
t& = 1
DO UNTIL 7 => r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral => inested"
n& = n& + 1
t& = 1
DO UNTIL r.p.x = fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested = felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x >< fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested >< felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x < fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested < felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x > fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested > felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x <= fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested <= felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x => fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested => felem"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) = r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem = inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) >< r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem >< inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) < r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem < inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) > r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem > inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) <= r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem <= inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) => r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem => inested"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l = FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield = ifunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l >< FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield >< ifunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l < FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield < ifunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l > FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield > ifunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l <= FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield <= ifunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l => FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield => ifunc"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) = rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc = ielemfield"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) >< rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc >< ielemfield"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) < rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc < ielemfield"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) > rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc > ielemfield"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) <= rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc <= ielemfield"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) => rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc => ielemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l = r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield = ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l >< r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield >< ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l < r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield < ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l > r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield > ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l <= r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield <= ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l => r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield => ffield"
n& = n& + 1
t& = 1
DO UNTIL r.d = rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield = ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d >< rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield >< ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d < rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield < ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d > rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield > ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d <= rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield <= ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d => rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield => ielemfield"
n& = n& + 1
t& = 1
DO UNTIL KI = LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst = ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL KI >< LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst >< ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL KI < LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst < ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL KI > LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst > ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL KI <= LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst <= ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL KI => LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst => ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") = KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin = iconst"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") >< KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin >< iconst"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") < KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin < iconst"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") > KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin > iconst"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") <= KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin <= iconst"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") => KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin => iconst"
n& = n& + 1
t& = 1
DO UNTIL KI = r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst = fext"
n& = n& + 1
t& = 1
DO UNTIL KI >< r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst >< fext"
n& = n& + 1
t& = 1
DO UNTIL KI < r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst < fext"
n& = n& + 1
t& = 1
DO UNTIL KI > r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst > fext"
n& = n& + 1
t& = 1
DO UNTIL KI <= r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst <= fext"
n& = n& + 1
t& = 1
DO UNTIL KI => r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst => fext"
n& = n& + 1
t& = 1
DO UNTIL r.x = KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext = iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x >< KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext >< iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x < KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext < iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x > KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext > iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x <= KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext <= iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x => KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext => iconst"
n& = n& + 1
t& = 1
DO UNTIL 7 = iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral = ivar"
n& = n& + 1
t& = 1
DO UNTIL 7 >< iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral >< ivar"
n& = n& + 1
t& = 1
DO UNTIL 7 < iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral < ivar"
n& = n& + 1
t& = 1
DO UNTIL 7 > iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral > ivar"
n& = n& + 1
t& = 1
DO UNTIL 7 <= iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral <= ivar"
n& = n& + 1
t& = 1
DO UNTIL 7 => iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral => ivar"
n& = n& + 1
t& = 1
DO UNTIL iv& = 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar = iliteral"
n& = n& + 1
t& = 1
DO UNTIL iv& >< 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar >< iliteral"
n& = n& + 1
t& = 1
DO UNTIL iv& < 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar < iliteral"
n& = n& + 1
t& = 1
DO UNTIL iv& > 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar > iliteral"
n& = n& + 1
t& = 1
DO UNTIL iv& <= 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar <= iliteral"
n& = n& + 1
t& = 1
DO UNTIL iv& => 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar => iliteral"
n& = n& + 1
t& = 1
DO UNTIL 7 = rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral = felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 >< rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral >< felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 < rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral < felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 > rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral > felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 <= rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral <= felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 => rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral => felemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s = 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield = iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s >< 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield >< iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s < 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield < iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s > 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield > iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s <= 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield <= iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s => 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield => iliteral"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) = ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc = ielem"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) >< ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc >< ielem"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) < ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc < ielem"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) > ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc > ielem"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) <= ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc <= ielem"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) => ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc => ielem"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) = FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem = ifunc"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) >< FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem >< ifunc"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) < FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem < ifunc"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) > FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem > ifunc"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) <= FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem <= ifunc"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) => FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem => ifunc"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) = KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc = fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) >< KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc >< fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) < KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc < fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) > KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc > fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) <= KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc <= fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) => KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc => fconst"
n& = n& + 1
t& = 1
DO UNTIL KF = FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst = ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF >< FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst >< ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF < FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst < ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF > FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst > ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF <= FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst <= ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF => FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst => ifunc"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") = r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin = ifield"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") >< r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin >< ifield"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") < r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin < ifield"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") > r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin > ifield"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") <= r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin <= ifield"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") => r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin => ifield"
n& = n& + 1
t& = 1
DO UNTIL r.i = LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield = ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL r.i >< LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield >< ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL r.i < LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield < ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL r.i > LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield > ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL r.i <= LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield <= ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL r.i => LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield => ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") = 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin = fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") >< 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin >< fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") < 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin < fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") > 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin > fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") <= 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin <= fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") => 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin => fliteral"
n& = n& + 1
t& = 1
DO UNTIL 0.75 = LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral = ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 >< LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral >< ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 < LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral < ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 > LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral > ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 <= LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral <= ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 => LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral => ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL fv# = r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar = ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# >< r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar >< ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# < r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar < ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# > r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar > ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# <= r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar <= ibyte"
n& = n& + 1
t& = 1
DO UNTIL fv# => r.b
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar => ibyte"
n& = n& + 1
t& = 1
DO UNTIL r.b = fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte = fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b >< fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte >< fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b < fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte < fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b > fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte > fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b <= fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibyte <= fvar"
n& = n& + 1
t& = 1
DO UNTIL r.b => fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibyte => fvar"
n& = n& + 1
t& = 1
DO UNTIL fv# = FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar = ffunc"
n& = n& + 1
t& = 1
DO UNTIL fv# >< FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar >< ffunc"
n& = n& + 1
t& = 1
DO UNTIL fv# < FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar < ffunc"
n& = n& + 1
t& = 1
DO UNTIL fv# > FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar > ffunc"
n& = n& + 1
t& = 1
DO UNTIL fv# <= FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar <= ffunc"
n& = n& + 1
t& = 1
DO UNTIL fv# => FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar => ffunc"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) = fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc = fvar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) >< fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc >< fvar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) < fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc < fvar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) > fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc > fvar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) <= fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc <= fvar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) => fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc => fvar"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) = r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem = inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) >< r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem >< inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) < r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem < inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) > r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem > inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) <= r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem <= inested"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) => r.p.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem => inested"
n& = n& + 1
t& = 1
DO UNTIL r.p.x = fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested = felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x >< fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested >< felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x < fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested < felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x > fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested > felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x <= fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL inested <= felem"
n& = n& + 1
t& = 1
DO UNTIL r.p.x => fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL inested => felem"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) = SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem = fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) >< SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem >< fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) < SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem < fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) > SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem > fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) <= SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem <= fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) => SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem => fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) = fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin = felem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) >< fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin >< felem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) < fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin < felem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) > fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin > felem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) <= fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin <= felem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) => fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin => felem"
n& = n& + 1
t& = 1
DO UNTIL r.d = rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield = ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d >< rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield >< ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d < rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield < ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d > rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield > ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d <= rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield <= ielemfield"
n& = n& + 1
t& = 1
DO UNTIL r.d => rs(1).l
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield => ielemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l = r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield = ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l >< r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield >< ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l < r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield < ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l > r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield > ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l <= r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielemfield <= ffield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).l => r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielemfield => ffield"
n& = n& + 1
t& = 1
DO UNTIL r.d = VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield = fval"
n& = n& + 1
t& = 1
DO UNTIL r.d >< VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield >< fval"
n& = n& + 1
t& = 1
DO UNTIL r.d < VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield < fval"
n& = n& + 1
t& = 1
DO UNTIL r.d > VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield > fval"
n& = n& + 1
t& = 1
DO UNTIL r.d <= VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield <= fval"
n& = n& + 1
t& = 1
DO UNTIL r.d => VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield => fval"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") = r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval = ffield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") >< r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval >< ffield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") < r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval < ffield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") > r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval > ffield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") <= r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval <= ffield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") => r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval => ffield"
n& = n& + 1
t& = 1
DO UNTIL r.x = KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext = iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x >< KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext >< iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x < KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext < iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x > KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext > iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x <= KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext <= iconst"
n& = n& + 1
t& = 1
DO UNTIL r.x => KI
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext => iconst"
n& = n& + 1
t& = 1
DO UNTIL KI = r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst = fext"
n& = n& + 1
t& = 1
DO UNTIL KI >< r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst >< fext"
n& = n& + 1
t& = 1
DO UNTIL KI < r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst < fext"
n& = n& + 1
t& = 1
DO UNTIL KI > r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst > fext"
n& = n& + 1
t& = 1
DO UNTIL KI <= r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iconst <= fext"
n& = n& + 1
t& = 1
DO UNTIL KI => r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iconst => fext"
n& = n& + 1
t& = 1
DO UNTIL r.x = fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext = fvar"
n& = n& + 1
t& = 1
DO UNTIL r.x >< fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext >< fvar"
n& = n& + 1
t& = 1
DO UNTIL r.x < fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext < fvar"
n& = n& + 1
t& = 1
DO UNTIL r.x > fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext > fvar"
n& = n& + 1
t& = 1
DO UNTIL r.x <= fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext <= fvar"
n& = n& + 1
t& = 1
DO UNTIL r.x => fv#
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext => fvar"
n& = n& + 1
t& = 1
DO UNTIL fv# = r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar = fext"
n& = n& + 1
t& = 1
DO UNTIL fv# >< r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar >< fext"
n& = n& + 1
t& = 1
DO UNTIL fv# < r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar < fext"
n& = n& + 1
t& = 1
DO UNTIL fv# > r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar > fext"
n& = n& + 1
t& = 1
DO UNTIL fv# <= r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fvar <= fext"
n& = n& + 1
t& = 1
DO UNTIL fv# => r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fvar => fext"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s = 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield = iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s >< 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield >< iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s < 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield < iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s > 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield > iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s <= 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield <= iliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s => 7
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield => iliteral"
n& = n& + 1
t& = 1
DO UNTIL 7 = rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral = felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 >< rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral >< felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 < rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral < felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 > rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral > felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 <= rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL iliteral <= felemfield"
n& = n& + 1
t& = 1
DO UNTIL 7 => rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL iliteral => felemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s = fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield = felem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s >< fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield >< felem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s < fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield < felem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s > fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield > felem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s <= fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield <= felem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s => fe!(1)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield => felem"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) = rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem = felemfield"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) >< rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem >< felemfield"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) < rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem < felemfield"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) > rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem > felemfield"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) <= rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felem <= felemfield"
n& = n& + 1
t& = 1
DO UNTIL fe!(1) => rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felem => felemfield"
n& = n& + 1
t& = 1
DO UNTIL KF = FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst = ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF >< FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst >< ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF < FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst < ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF > FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst > ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF <= FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst <= ifunc"
n& = n& + 1
t& = 1
DO UNTIL KF => FI&(3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst => ifunc"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) = KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc = fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) >< KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc >< fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) < KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc < fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) > KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc > fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) <= KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifunc <= fconst"
n& = n& + 1
t& = 1
DO UNTIL FI&(3) => KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifunc => fconst"
n& = n& + 1
t& = 1
DO UNTIL KF = r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst = ffield"
n& = n& + 1
t& = 1
DO UNTIL KF >< r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst >< ffield"
n& = n& + 1
t& = 1
DO UNTIL KF < r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst < ffield"
n& = n& + 1
t& = 1
DO UNTIL KF > r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst > ffield"
n& = n& + 1
t& = 1
DO UNTIL KF <= r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst <= ffield"
n& = n& + 1
t& = 1
DO UNTIL KF => r.d
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst => ffield"
n& = n& + 1
t& = 1
DO UNTIL r.d = KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield = fconst"
n& = n& + 1
t& = 1
DO UNTIL r.d >< KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield >< fconst"
n& = n& + 1
t& = 1
DO UNTIL r.d < KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield < fconst"
n& = n& + 1
t& = 1
DO UNTIL r.d > KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield > fconst"
n& = n& + 1
t& = 1
DO UNTIL r.d <= KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffield <= fconst"
n& = n& + 1
t& = 1
DO UNTIL r.d => KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffield => fconst"
n& = n& + 1
t& = 1
DO UNTIL 0.75 = LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral = ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 >< LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral >< ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 < LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral < ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 > LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral > ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 <= LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral <= ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL 0.75 => LEN("abcde")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral => ibuiltin"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") = 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin = fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") >< 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin >< fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") < 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin < fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") > 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin > fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") <= 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ibuiltin <= fliteral"
n& = n& + 1
t& = 1
DO UNTIL LEN("abcde") => 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ibuiltin => fliteral"
n& = n& + 1
t& = 1
DO UNTIL 0.75 = r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral = fext"
n& = n& + 1
t& = 1
DO UNTIL 0.75 >< r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral >< fext"
n& = n& + 1
t& = 1
DO UNTIL 0.75 < r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral < fext"
n& = n& + 1
t& = 1
DO UNTIL 0.75 > r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral > fext"
n& = n& + 1
t& = 1
DO UNTIL 0.75 <= r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral <= fext"
n& = n& + 1
t& = 1
DO UNTIL 0.75 => r.x
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral => fext"
n& = n& + 1
t& = 1
DO UNTIL r.x = 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext = fliteral"
n& = n& + 1
t& = 1
DO UNTIL r.x >< 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext >< fliteral"
n& = n& + 1
t& = 1
DO UNTIL r.x < 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext < fliteral"
n& = n& + 1
t& = 1
DO UNTIL r.x > 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext > fliteral"
n& = n& + 1
t& = 1
DO UNTIL r.x <= 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fext <= fliteral"
n& = n& + 1
t& = 1
DO UNTIL r.x => 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fext => fliteral"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) = iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc = ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) >< iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc >< ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) < iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc < ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) > iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc > ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) <= iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc <= ivar"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) => iv&
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc => ivar"
n& = n& + 1
t& = 1
DO UNTIL iv& = FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar = ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& >< FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar >< ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& < FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar < ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& > FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar > ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& <= FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ivar <= ffunc"
n& = n& + 1
t& = 1
DO UNTIL iv& => FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ivar => ffunc"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) = rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc = felemfield"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) >< rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc >< felemfield"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) < rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc < felemfield"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) > rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc > felemfield"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) <= rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ffunc <= felemfield"
n& = n& + 1
t& = 1
DO UNTIL FF#(2.5) => rs(1).s
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ffunc => felemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s = FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield = ffunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s >< FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield >< ffunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s < FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield < ffunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s > FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield > ffunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s <= FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL felemfield <= ffunc"
n& = n& + 1
t& = 1
DO UNTIL rs(1).s => FF#(2.5)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL felemfield => ffunc"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) = ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin = ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) >< ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin >< ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) < ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin < ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) > ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin > ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) <= ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin <= ielem"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) => ie%(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin => ielem"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) = SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem = fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) >< SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem >< fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) < SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem < fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) > SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem > fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) <= SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ielem <= fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL ie%(2) => SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ielem => fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) = KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin = fconst"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) >< KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin >< fconst"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) < KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin < fconst"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) > KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin > fconst"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) <= KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fbuiltin <= fconst"
n& = n& + 1
t& = 1
DO UNTIL SQRT(6.25) => KF
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fbuiltin => fconst"
n& = n& + 1
t& = 1
DO UNTIL KF = SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst = fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL KF >< SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst >< fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL KF < SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst < fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL KF > SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst > fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL KF <= SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fconst <= fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL KF => SQRT(6.25)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fconst => fbuiltin"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") = r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval = ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") >< r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval >< ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") < r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval < ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") > r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval > ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") <= r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval <= ifield"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") => r.i
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval => ifield"
n& = n& + 1
t& = 1
DO UNTIL r.i = VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield = fval"
n& = n& + 1
t& = 1
DO UNTIL r.i >< VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield >< fval"
n& = n& + 1
t& = 1
DO UNTIL r.i < VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield < fval"
n& = n& + 1
t& = 1
DO UNTIL r.i > VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL ifield > fval"
n& = n& + 1
t& = 1
DO UNTIL r.i <= VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield <= fval"
n& = n& + 1
t& = 1
DO UNTIL r.i => VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL ifield => fval"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") = 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval = fliteral"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") >< 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval >< fliteral"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") < 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval < fliteral"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") > 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval > fliteral"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") <= 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fval <= fliteral"
n& = n& + 1
t& = 1
DO UNTIL VAL("3") => 0.75
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fval => fliteral"
n& = n& + 1
t& = 1
DO UNTIL 0.75 = VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral = fval"
n& = n& + 1
t& = 1
DO UNTIL 0.75 >< VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral >< fval"
n& = n& + 1
t& = 1
DO UNTIL 0.75 < VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral < fval"
n& = n& + 1
t& = 1
DO UNTIL 0.75 > VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral > fval"
n& = n& + 1
t& = 1
DO UNTIL 0.75 <= VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL fliteral <= fval"
n& = n& + 1
t& = 1
DO UNTIL 0.75 => VAL("3")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL fliteral => fval"
n& = n& + 1
PRINT "DO UNTIL:" + STR$(n&)
n& = 0
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& = r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar = ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& >< r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar >< ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& < r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar < ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& > r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar > ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& <= r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar <= ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& => r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar => ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b = iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte = ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b >< iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte >< ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b < iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte < ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b > iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte > ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b <= iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte <= ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b => iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte => ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& = FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar = ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& >< FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar >< ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& < FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar < ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& > FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar > ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& <= FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar <= ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& => FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar => ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) = iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc = ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) >< iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc >< ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) < iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc < ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) > iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc > ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) <= iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc <= ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) => iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc => ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) = r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem = inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) >< r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem >< inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) < r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem < inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) > r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem > inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) <= r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem <= inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) => r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem => inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x = ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested = ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x >< ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested >< ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x < ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested < ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x > ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested > ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x <= ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested <= ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x => ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested => ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) = SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem = fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) >< SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem >< fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) < SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem < fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) > SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem > fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) <= SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem <= fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) => SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem => fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) = ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin = ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) >< ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin >< ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) < ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin < ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) > ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin > ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) <= ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin <= ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) => ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin => ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i = rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield = ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i >< rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield >< ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i < rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield < ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i > rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield > ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i <= rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield <= ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i => rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield => ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l = r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield = ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l >< r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield >< ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l < r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield < ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l > r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield > ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l <= r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield <= ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l => r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield => ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i = VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield = fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i >< VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield >< fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i < VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield < fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i > VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield > fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i <= VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield <= fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i => VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield => fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") = r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval = ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") >< r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval >< ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") < r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval < ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") > r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval > ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") <= r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval <= ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") => r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval => ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b = KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte = iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b >< KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte >< iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b < KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte < iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b > KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte > iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b <= KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte <= iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b => KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte => iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI = r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst = ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI >< r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst >< ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI < r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst < ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI > r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst > ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI <= r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst <= ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI => r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst => ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b = fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte = fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b >< fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte >< fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b < fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte < fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b > fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte > fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b <= fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte <= fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b => fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte => fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# = r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar = ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# >< r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar >< ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# < r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar < ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# > r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar > ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# <= r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar <= ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# => r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar => ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x = 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested = iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x >< 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested >< iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x < 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested < iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x > 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested > iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x <= 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested <= iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x => 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested => iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 = r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral = inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 >< r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral >< inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 < r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral < inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 > r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral > inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 <= r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral <= inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 => r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral => inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x = fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested = felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x >< fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested >< felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x < fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested < felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x > fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested > felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x <= fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested <= felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x => fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested => felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) = r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem = inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) >< r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem >< inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) < r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem < inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) > r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem > inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) <= r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem <= inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) => r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem => inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l = FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield = ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l >< FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield >< ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l < FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield < ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l > FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield > ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l <= FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield <= ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l => FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield => ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) = rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc = ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) >< rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc >< ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) < rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc < ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) > rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc > ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) <= rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc <= ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) => rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc => ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l = r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield = ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l >< r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield >< ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l < r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield < ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l > r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield > ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l <= r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield <= ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l => r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield => ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d = rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield = ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d >< rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield >< ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d < rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield < ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d > rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield > ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d <= rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield <= ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d => rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield => ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI = LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst = ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI >< LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst >< ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI < LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst < ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI > LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst > ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI <= LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst <= ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI => LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst => ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") = KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin = iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") >< KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin >< iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") < KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin < iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") > KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin > iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") <= KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin <= iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") => KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin => iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI = r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst = fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI >< r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst >< fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI < r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst < fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI > r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst > fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI <= r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst <= fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI => r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst => fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x = KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext = iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x >< KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext >< iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x < KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext < iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x > KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext > iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x <= KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext <= iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x => KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext => iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 = iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral = ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 >< iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral >< ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 < iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral < ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 > iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral > ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 <= iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral <= ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 => iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral => ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& = 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar = iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& >< 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar >< iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& < 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar < iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& > 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar > iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& <= 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar <= iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& => 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar => iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 = rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral = felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 >< rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral >< felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 < rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral < felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 > rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral > felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 <= rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral <= felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 => rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral => felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s = 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield = iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s >< 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield >< iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s < 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield < iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s > 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield > iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s <= 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield <= iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s => 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield => iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) = ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc = ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) >< ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc >< ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) < ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc < ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) > ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc > ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) <= ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc <= ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) => ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc => ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) = FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem = ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) >< FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem >< ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) < FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem < ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) > FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem > ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) <= FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem <= ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) => FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem => ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) = KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc = fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) >< KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc >< fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) < KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc < fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) > KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc > fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) <= KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc <= fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) => KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc => fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF = FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst = ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF >< FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst >< ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF < FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst < ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF > FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst > ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF <= FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst <= ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF => FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst => ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") = r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin = ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") >< r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin >< ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") < r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin < ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") > r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin > ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") <= r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin <= ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") => r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin => ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i = LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield = ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i >< LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield >< ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i < LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield < ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i > LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield > ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i <= LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield <= ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i => LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield => ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") = 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin = fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") >< 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin >< fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") < 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin < fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") > 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin > fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") <= 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin <= fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") => 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin => fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 = LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral = ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 >< LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral >< ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 < LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral < ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 > LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral > ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 <= LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral <= ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 => LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral => ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# = r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar = ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# >< r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar >< ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# < r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar < ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# > r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar > ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# <= r.b
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar <= ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# => r.b
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar => ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b = fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte = fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b >< fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte >< fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b < fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte < fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b > fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte > fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b <= fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibyte <= fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.b => fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibyte => fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# = FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar = ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# >< FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar >< ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# < FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar < ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# > FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar > ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# <= FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar <= ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# => FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar => ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) = fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc = fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) >< fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc >< fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) < fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc < fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) > fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc > fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) <= fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc <= fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) => fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc => fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) = r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem = inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) >< r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem >< inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) < r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem < inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) > r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem > inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) <= r.p.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem <= inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) => r.p.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem => inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x = fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested = felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x >< fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested >< felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x < fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested < felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x > fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested > felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x <= fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE inested <= felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.p.x => fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE inested => felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) = SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem = fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) >< SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem >< fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) < SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem < fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) > SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem > fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) <= SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem <= fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) => SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem => fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) = fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin = felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) >< fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin >< felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) < fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin < felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) > fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin > felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) <= fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin <= felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) => fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin => felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d = rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield = ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d >< rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield >< ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d < rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield < ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d > rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield > ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d <= rs(1).l
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield <= ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d => rs(1).l
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield => ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l = r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield = ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l >< r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield >< ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l < r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield < ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l > r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield > ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l <= r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielemfield <= ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).l => r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielemfield => ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d = VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield = fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d >< VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield >< fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d < VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield < fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d > VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield > fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d <= VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield <= fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d => VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield => fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") = r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval = ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") >< r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval >< ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") < r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval < ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") > r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval > ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") <= r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval <= ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") => r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval => ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x = KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext = iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x >< KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext >< iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x < KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext < iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x > KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext > iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x <= KI
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext <= iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x => KI
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext => iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI = r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst = fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI >< r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst >< fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI < r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst < fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI > r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst > fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI <= r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iconst <= fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KI => r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iconst => fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x = fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext = fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x >< fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext >< fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x < fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext < fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x > fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext > fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x <= fv#
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext <= fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x => fv#
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext => fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# = r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar = fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# >< r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar >< fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# < r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar < fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# > r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar > fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# <= r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fvar <= fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fv# => r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fvar => fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s = 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield = iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s >< 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield >< iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s < 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield < iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s > 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield > iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s <= 7
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield <= iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s => 7
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield => iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 = rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral = felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 >< rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral >< felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 < rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral < felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 > rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral > felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 <= rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE iliteral <= felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 7 => rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE iliteral => felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s = fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield = felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s >< fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield >< felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s < fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield < felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s > fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield > felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s <= fe!(1)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield <= felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s => fe!(1)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield => felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) = rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem = felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) >< rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem >< felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) < rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem < felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) > rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem > felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) <= rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felem <= felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE fe!(1) => rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felem => felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF = FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst = ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF >< FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst >< ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF < FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst < ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF > FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst > ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF <= FI&(3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst <= ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF => FI&(3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst => ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) = KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc = fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) >< KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc >< fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) < KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc < fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) > KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc > fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) <= KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifunc <= fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FI&(3) => KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifunc => fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF = r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst = ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF >< r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst >< ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF < r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst < ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF > r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst > ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF <= r.d
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst <= ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF => r.d
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst => ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d = KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield = fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d >< KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield >< fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d < KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield < fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d > KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield > fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d <= KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffield <= fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.d => KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffield => fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 = LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral = ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 >< LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral >< ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 < LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral < ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 > LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral > ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 <= LEN("abcde")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral <= ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 => LEN("abcde")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral => ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") = 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin = fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") >< 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin >< fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") < 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin < fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") > 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin > fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") <= 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ibuiltin <= fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE LEN("abcde") => 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ibuiltin => fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 = r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral = fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 >< r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral >< fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 < r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral < fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 > r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral > fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 <= r.x
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral <= fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 => r.x
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral => fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x = 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext = fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x >< 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext >< fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x < 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext < fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x > 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext > fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x <= 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fext <= fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.x => 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fext => fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) = iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc = ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) >< iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc >< ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) < iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc < ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) > iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc > ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) <= iv&
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc <= ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) => iv&
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc => ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& = FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar = ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& >< FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar >< ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& < FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar < ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& > FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar > ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& <= FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ivar <= ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE iv& => FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ivar => ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) = rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc = felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) >< rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc >< felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) < rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc < felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) > rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc > felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) <= rs(1).s
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ffunc <= felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FF#(2.5) => rs(1).s
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ffunc => felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s = FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield = ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s >< FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield >< ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s < FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield < ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s > FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield > ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s <= FF#(2.5)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE felemfield <= ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).s => FF#(2.5)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE felemfield => ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) = ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin = ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) >< ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin >< ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) < ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin < ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) > ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin > ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) <= ie%(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin <= ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) => ie%(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin => ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) = SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem = fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) >< SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem >< fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) < SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem < fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) > SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem > fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) <= SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ielem <= fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE ie%(2) => SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ielem => fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) = KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin = fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) >< KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin >< fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) < KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin < fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) > KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin > fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) <= KF
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fbuiltin <= fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE SQRT(6.25) => KF
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fbuiltin => fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF = SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst = fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF >< SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst >< fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF < SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst < fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF > SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst > fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF <= SQRT(6.25)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fconst <= fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KF => SQRT(6.25)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fconst => fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") = r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval = ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") >< r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval >< ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") < r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval < ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") > r.i
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval > ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") <= r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval <= ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") => r.i
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval => ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i = VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield = fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i >< VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield >< fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i < VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield < fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i > VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE ifield > fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i <= VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield <= fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.i => VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE ifield => fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") = 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval = fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") >< 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval >< fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") < 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval < fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") > 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval > fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") <= 0.75
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fval <= fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE VAL("3") => 0.75
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fval => fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 = VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral = fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 >< VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral >< fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 < VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral < fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 > VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral > fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 <= VAL("3")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE fliteral <= fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE 0.75 => VAL("3")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE fliteral => fval"
n& = n& + 1
PRINT "LOOP WHILE:" + STR$(n&)
n& = 0
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& = r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar = ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& >< r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar >< ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& < r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar < ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& > r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar > ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& <= r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar <= ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& => r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar => ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b = iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte = ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b >< iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte >< ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b < iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte < ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b > iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte > ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b <= iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte <= ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b => iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte => ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& = FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar = ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& >< FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar >< ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& < FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar < ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& > FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar > ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& <= FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar <= ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& => FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar => ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) = iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc = ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) >< iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc >< ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) < iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc < ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) > iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc > ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) <= iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc <= ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) => iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc => ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) = r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem = inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) >< r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem >< inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) < r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem < inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) > r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem > inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) <= r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem <= inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) => r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem => inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x = ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested = ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x >< ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested >< ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x < ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested < ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x > ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested > ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x <= ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested <= ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x => ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested => ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) = SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem = fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) >< SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem >< fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) < SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem < fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) > SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem > fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) <= SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem <= fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) => SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem => fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) = ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin = ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) >< ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin >< ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) < ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin < ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) > ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin > ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) <= ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin <= ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) => ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin => ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i = rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield = ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i >< rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield >< ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i < rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield < ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i > rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield > ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i <= rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield <= ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i => rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield => ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l = r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield = ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l >< r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield >< ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l < r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield < ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l > r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield > ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l <= r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield <= ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l => r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield => ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i = VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield = fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i >< VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield >< fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i < VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield < fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i > VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield > fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i <= VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield <= fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i => VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield => fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") = r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval = ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") >< r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval >< ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") < r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval < ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") > r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval > ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") <= r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval <= ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") => r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval => ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b = KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte = iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b >< KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte >< iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b < KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte < iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b > KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte > iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b <= KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte <= iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b => KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte => iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI = r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst = ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI >< r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst >< ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI < r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst < ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI > r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst > ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI <= r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst <= ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI => r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst => ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b = fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte = fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b >< fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte >< fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b < fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte < fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b > fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte > fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b <= fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte <= fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b => fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte => fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# = r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar = ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# >< r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar >< ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# < r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar < ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# > r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar > ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# <= r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar <= ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# => r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar => ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x = 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested = iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x >< 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested >< iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x < 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested < iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x > 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested > iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x <= 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested <= iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x => 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested => iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 = r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral = inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 >< r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral >< inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 < r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral < inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 > r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral > inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 <= r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral <= inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 => r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral => inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x = fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested = felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x >< fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested >< felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x < fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested < felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x > fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested > felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x <= fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested <= felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x => fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested => felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) = r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem = inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) >< r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem >< inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) < r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem < inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) > r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem > inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) <= r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem <= inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) => r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem => inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l = FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield = ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l >< FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield >< ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l < FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield < ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l > FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield > ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l <= FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield <= ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l => FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield => ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) = rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc = ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) >< rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc >< ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) < rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc < ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) > rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc > ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) <= rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc <= ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) => rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc => ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l = r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield = ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l >< r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield >< ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l < r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield < ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l > r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield > ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l <= r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield <= ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l => r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield => ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d = rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield = ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d >< rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield >< ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d < rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield < ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d > rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield > ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d <= rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield <= ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d => rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield => ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI = LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst = ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI >< LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst >< ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI < LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst < ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI > LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst > ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI <= LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst <= ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI => LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst => ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") = KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin = iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") >< KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin >< iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") < KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin < iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") > KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin > iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") <= KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin <= iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") => KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin => iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI = r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst = fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI >< r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst >< fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI < r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst < fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI > r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst > fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI <= r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst <= fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI => r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst => fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x = KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext = iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x >< KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext >< iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x < KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext < iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x > KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext > iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x <= KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext <= iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x => KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext => iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 = iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral = ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 >< iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral >< ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 < iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral < ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 > iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral > ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 <= iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral <= ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 => iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral => ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& = 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar = iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& >< 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar >< iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& < 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar < iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& > 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar > iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& <= 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar <= iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& => 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar => iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 = rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral = felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 >< rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral >< felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 < rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral < felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 > rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral > felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 <= rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral <= felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 => rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral => felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s = 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield = iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s >< 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield >< iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s < 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield < iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s > 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield > iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s <= 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield <= iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s => 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield => iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) = ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc = ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) >< ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc >< ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) < ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc < ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) > ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc > ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) <= ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc <= ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) => ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc => ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) = FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem = ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) >< FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem >< ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) < FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem < ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) > FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem > ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) <= FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem <= ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) => FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem => ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) = KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc = fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) >< KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc >< fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) < KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc < fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) > KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc > fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) <= KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc <= fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) => KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc => fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF = FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst = ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF >< FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst >< ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF < FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst < ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF > FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst > ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF <= FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst <= ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF => FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst => ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") = r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin = ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") >< r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin >< ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") < r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin < ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") > r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin > ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") <= r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin <= ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") => r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin => ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i = LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield = ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i >< LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield >< ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i < LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield < ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i > LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield > ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i <= LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield <= ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i => LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield => ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") = 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin = fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") >< 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin >< fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") < 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin < fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") > 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin > fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") <= 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin <= fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") => 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin => fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 = LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral = ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 >< LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral >< ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 < LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral < ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 > LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral > ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 <= LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral <= ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 => LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral => ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# = r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar = ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# >< r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar >< ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# < r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar < ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# > r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar > ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# <= r.b
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar <= ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# => r.b
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar => ibyte"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b = fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte = fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b >< fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte >< fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b < fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte < fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b > fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte > fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b <= fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibyte <= fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.b => fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibyte => fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# = FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar = ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# >< FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar >< ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# < FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar < ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# > FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar > ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# <= FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar <= ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# => FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar => ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) = fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc = fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) >< fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc >< fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) < fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc < fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) > fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc > fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) <= fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc <= fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) => fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc => fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) = r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem = inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) >< r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem >< inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) < r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem < inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) > r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem > inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) <= r.p.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem <= inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) => r.p.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem => inested"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x = fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested = felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x >< fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested >< felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x < fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested < felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x > fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested > felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x <= fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL inested <= felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.p.x => fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL inested => felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) = SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem = fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) >< SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem >< fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) < SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem < fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) > SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem > fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) <= SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem <= fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) => SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem => fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) = fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin = felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) >< fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin >< felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) < fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin < felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) > fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin > felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) <= fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin <= felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) => fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin => felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d = rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield = ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d >< rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield >< ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d < rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield < ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d > rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield > ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d <= rs(1).l
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield <= ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d => rs(1).l
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield => ielemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l = r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield = ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l >< r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield >< ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l < r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield < ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l > r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield > ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l <= r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielemfield <= ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).l => r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielemfield => ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d = VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield = fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d >< VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield >< fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d < VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield < fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d > VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield > fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d <= VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield <= fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d => VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield => fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") = r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval = ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") >< r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval >< ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") < r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval < ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") > r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval > ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") <= r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval <= ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") => r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval => ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x = KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext = iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x >< KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext >< iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x < KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext < iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x > KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext > iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x <= KI
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext <= iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x => KI
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext => iconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI = r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst = fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI >< r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst >< fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI < r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst < fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI > r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst > fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI <= r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iconst <= fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KI => r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iconst => fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x = fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext = fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x >< fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext >< fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x < fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext < fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x > fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext > fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x <= fv#
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext <= fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x => fv#
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext => fvar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# = r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar = fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# >< r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar >< fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# < r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar < fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# > r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar > fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# <= r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fvar <= fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fv# => r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fvar => fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s = 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield = iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s >< 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield >< iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s < 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield < iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s > 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield > iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s <= 7
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield <= iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s => 7
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield => iliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 = rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral = felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 >< rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral >< felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 < rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral < felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 > rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral > felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 <= rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL iliteral <= felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 7 => rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL iliteral => felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s = fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield = felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s >< fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield >< felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s < fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield < felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s > fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield > felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s <= fe!(1)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield <= felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s => fe!(1)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield => felem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) = rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem = felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) >< rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem >< felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) < rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem < felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) > rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem > felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) <= rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felem <= felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL fe!(1) => rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felem => felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF = FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst = ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF >< FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst >< ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF < FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst < ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF > FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst > ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF <= FI&(3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst <= ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF => FI&(3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst => ifunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) = KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc = fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) >< KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc >< fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) < KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc < fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) > KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc > fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) <= KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifunc <= fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FI&(3) => KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifunc => fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF = r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst = ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF >< r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst >< ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF < r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst < ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF > r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst > ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF <= r.d
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst <= ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF => r.d
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst => ffield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d = KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield = fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d >< KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield >< fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d < KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield < fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d > KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield > fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d <= KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffield <= fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.d => KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffield => fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 = LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral = ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 >< LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral >< ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 < LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral < ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 > LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral > ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 <= LEN("abcde")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral <= ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 => LEN("abcde")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral => ibuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") = 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin = fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") >< 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin >< fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") < 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin < fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") > 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin > fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") <= 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ibuiltin <= fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL LEN("abcde") => 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ibuiltin => fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 = r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral = fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 >< r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral >< fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 < r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral < fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 > r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral > fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 <= r.x
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral <= fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 => r.x
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral => fext"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x = 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext = fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x >< 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext >< fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x < 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext < fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x > 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext > fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x <= 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fext <= fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.x => 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fext => fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) = iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc = ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) >< iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc >< ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) < iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc < ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) > iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc > ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) <= iv&
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc <= ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) => iv&
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc => ivar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& = FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar = ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& >< FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar >< ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& < FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar < ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& > FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar > ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& <= FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ivar <= ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL iv& => FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ivar => ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) = rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc = felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) >< rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc >< felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) < rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc < felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) > rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc > felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) <= rs(1).s
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ffunc <= felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FF#(2.5) => rs(1).s
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ffunc => felemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s = FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield = ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s >< FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield >< ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s < FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield < ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s > FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield > ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s <= FF#(2.5)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL felemfield <= ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).s => FF#(2.5)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL felemfield => ffunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) = ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin = ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) >< ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin >< ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) < ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin < ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) > ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin > ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) <= ie%(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin <= ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) => ie%(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin => ielem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) = SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem = fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) >< SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem >< fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) < SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem < fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) > SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem > fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) <= SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ielem <= fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL ie%(2) => SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ielem => fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) = KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin = fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) >< KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin >< fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) < KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin < fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) > KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin > fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) <= KF
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fbuiltin <= fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL SQRT(6.25) => KF
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fbuiltin => fconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF = SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst = fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF >< SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst >< fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF < SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst < fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF > SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst > fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF <= SQRT(6.25)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fconst <= fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KF => SQRT(6.25)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fconst => fbuiltin"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") = r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval = ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") >< r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval >< ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") < r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval < ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") > r.i
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval > ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") <= r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval <= ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") => r.i
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval => ifield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i = VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield = fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i >< VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield >< fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i < VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield < fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i > VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL ifield > fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i <= VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield <= fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.i => VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL ifield => fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") = 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval = fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") >< 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval >< fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") < 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval < fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") > 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval > fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") <= 0.75
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fval <= fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL VAL("3") => 0.75
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fval => fliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 = VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral = fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 >< VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral >< fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 < VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral < fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 > VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral > fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 <= VAL("3")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL fliteral <= fval"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL 0.75 => VAL("3")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL fliteral => fval"
n& = n& + 1
PRINT "LOOP UNTIL:" + STR$(n&)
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

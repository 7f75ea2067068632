' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' SELECT CASE selectors of every form against plain items, lists and
' ranges of every form.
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
SELECT CASE iv&
CASE r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ivar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE r.b, iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ivar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE r.b TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ivar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE r.b TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ivar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE iv& TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ivar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ibyte / ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE iv&, r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ibyte / ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE iv& TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ibyte / ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE iv& TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ibyte / ivar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE r.b TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ibyte / ivar"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE FF#(2.5), iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE FF#(2.5) TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE FF#(2.5) TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE iv& TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE iv&, FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE iv& TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE iv& TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE FF#(2.5) TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE ielem / inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE r.p.x, ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ielem / inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE r.p.x TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO ielem / inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE r.p.x TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ielem / inested"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE ie%(2) TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ielem / inested"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE inested / ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE ie%(2), r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list inested / ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE ie%(2) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO inested / ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE ie%(2) TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low inested / ielem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE r.p.x TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high inested / ielem"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE SQRT(6.25), ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE SQRT(6.25) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE SQRT(6.25) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE ie%(2) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE ie%(2), SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE ie%(2) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE ie%(2) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE SQRT(6.25) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ifield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE rs(1).l, r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ifield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE rs(1).l TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ifield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE rs(1).l TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ifield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE r.i TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ifield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ielemfield / ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.i, rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ielemfield / ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.i TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ielemfield / ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.i TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ielemfield / ifield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE rs(1).l TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ielemfield / ifield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE VAL("3"), r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE VAL("3") TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE VAL("3") TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE r.i TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.i, VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.i TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.i TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE VAL("3") TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ibyte / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE KI, r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ibyte / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE KI TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ibyte / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE KI TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ibyte / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE r.b TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ibyte / iconst"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE iconst / ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.b, KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list iconst / ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.b TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO iconst / ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.b TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low iconst / ibyte"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE KI TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high iconst / ibyte"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE fv#, r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE fv# TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE fv# TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE r.b TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.b, fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.b TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.b TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE fv# TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE inested / iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE 7, r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list inested / iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE 7 TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO inested / iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE 7 TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low inested / iliteral"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE r.p.x TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high inested / iliteral"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE iliteral / inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE r.p.x, 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list iliteral / inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE r.p.x TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO iliteral / inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE r.p.x TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low iliteral / inested"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE 7 TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high iliteral / inested"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE inested / felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE fe!(1), r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list inested / felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE fe!(1) TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO inested / felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE fe!(1) TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low inested / felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE r.p.x TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high inested / felem"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE felem / inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE r.p.x, fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list felem / inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE r.p.x TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO felem / inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE r.p.x TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low felem / inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE fe!(1) TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high felem / inested"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ielemfield / ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE FI&(3), rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ielemfield / ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE FI&(3) TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ielemfield / ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE FI&(3) TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ielemfield / ifunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE rs(1).l TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ielemfield / ifunc"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ifunc / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE rs(1).l, FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ifunc / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE rs(1).l TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ifunc / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE rs(1).l TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ifunc / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE FI&(3) TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ifunc / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.d, rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.d TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.d TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE rs(1).l TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE rs(1).l, r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE rs(1).l TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE rs(1).l TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE r.d TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE iconst / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE LEN("abcde"), KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list iconst / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE LEN("abcde") TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO iconst / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE LEN("abcde") TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low iconst / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE KI TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high iconst / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE ibuiltin / iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE KI, LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ibuiltin / iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE KI TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO ibuiltin / iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE KI TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ibuiltin / iconst"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE LEN("abcde") TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ibuiltin / iconst"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.x, KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.x TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.x TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE KI TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE KI, r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE KI TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE KI TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE r.x TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE iliteral / ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE iv&, 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list iliteral / ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE iv& TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO iliteral / ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE iv& TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low iliteral / ivar"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE 7 TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high iliteral / ivar"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ivar / iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE 7, iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ivar / iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE 7 TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ivar / iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE 7 TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ivar / iliteral"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE iv& TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ivar / iliteral"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE rs(1).s, 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE rs(1).s TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE rs(1).s TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE 7 TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE 7, rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE 7 TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE 7 TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE rs(1).s TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ifunc / ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE ie%(2), FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ifunc / ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE ie%(2) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ifunc / ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE ie%(2) TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ifunc / ielem"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE FI&(3) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ifunc / ielem"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ielem / ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE FI&(3), ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ielem / ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE FI&(3) TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ielem / ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE FI&(3) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ielem / ifunc"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE ie%(2) TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ielem / ifunc"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE KF, FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE KF TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE KF TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE FI&(3) TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE FI&(3), KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE FI&(3) TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE FI&(3) TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE KF TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ibuiltin / ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE r.i, LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ibuiltin / ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE r.i TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ibuiltin / ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE r.i TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ibuiltin / ifield"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE LEN("abcde") TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ibuiltin / ifield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ifield / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE LEN("abcde"), r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ifield / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE LEN("abcde") TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ifield / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE LEN("abcde") TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ifield / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE r.i TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ifield / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE 0.75, LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE 0.75 TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE 0.75 TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE LEN("abcde") TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE LEN("abcde"), 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE LEN("abcde") TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE LEN("abcde") TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE 0.75 TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.b, fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.b TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.b TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE fv# TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fvar / ibyte"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE fv#, r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE fv# TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE fv# TO r.b
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.b
CASE r.b TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ibyte / fvar"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE fvar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE FF#(2.5), fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fvar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE FF#(2.5) TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO fvar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE FF#(2.5) TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low fvar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE fv# TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fvar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE ffunc / fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE fv#, FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ffunc / fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE fv# TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO ffunc / fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE fv# TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ffunc / fvar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE FF#(2.5) TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ffunc / fvar"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE felem / inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE r.p.x, fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list felem / inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE r.p.x TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO felem / inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE r.p.x TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low felem / inested"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE fe!(1) TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high felem / inested"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE inested / felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE fe!(1), r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list inested / felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE fe!(1) TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO inested / felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE fe!(1) TO r.p.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low inested / felem"
n& = n& + 1
t& = 0
SELECT CASE r.p.x
CASE r.p.x TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high inested / felem"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE felem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE SQRT(6.25), fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list felem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE SQRT(6.25) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO felem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE SQRT(6.25) TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low felem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE fe!(1) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high felem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fbuiltin / felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE fe!(1), SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fbuiltin / felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE fe!(1) TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fbuiltin / felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE fe!(1) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fbuiltin / felem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE SQRT(6.25) TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fbuiltin / felem"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE rs(1).l, r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE rs(1).l TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE rs(1).l TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE r.d TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ffield / ielemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.d, rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.d TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE r.d TO rs(1).l
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).l
CASE rs(1).l TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ielemfield / ffield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ffield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE VAL("3"), r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ffield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE VAL("3") TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ffield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE VAL("3") TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ffield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE r.d TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ffield / fval"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fval / ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.d, VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fval / ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.d TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fval / ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.d TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low fval / ffield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE VAL("3") TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high fval / ffield"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE KI, r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE KI TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE KI TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE r.x TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fext / iconst"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.x, KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.x TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE r.x TO KI
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE KI
CASE KI TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high iconst / fext"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fext / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE fv#, r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fext / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE fv# TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fext / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE fv# TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fext / fvar"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE r.x TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fext / fvar"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fvar / fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.x, fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fvar / fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.x TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fvar / fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE r.x TO fv#
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low fvar / fext"
n& = n& + 1
t& = 0
SELECT CASE fv#
CASE fv# TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high fvar / fext"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE 7, rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE 7 TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE 7 TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE rs(1).s TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high felemfield / iliteral"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE rs(1).s, 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE rs(1).s TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE rs(1).s TO 7
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE 7
CASE 7 TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high iliteral / felemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE felemfield / felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE fe!(1), rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list felemfield / felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE fe!(1) TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO felemfield / felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE fe!(1) TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low felemfield / felem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE rs(1).s TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high felemfield / felem"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE felem / felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE rs(1).s, fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list felem / felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE rs(1).s TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO felem / felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE rs(1).s TO fe!(1)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low felem / felemfield"
n& = n& + 1
t& = 0
SELECT CASE fe!(1)
CASE fe!(1) TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high felem / felemfield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE FI&(3), KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE FI&(3) TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE FI&(3) TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE KF TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fconst / ifunc"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE KF, FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE KF TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE KF TO FI&(3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE FI&(3)
CASE FI&(3) TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ifunc / fconst"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fconst / ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE r.d, KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fconst / ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE r.d TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fconst / ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE r.d TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fconst / ffield"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE KF TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fconst / ffield"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ffield / fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE KF, r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ffield / fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE KF TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ffield / fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE KF TO r.d
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ffield / fconst"
n& = n& + 1
t& = 0
SELECT CASE r.d
CASE r.d TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ffield / fconst"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE LEN("abcde"), 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE LEN("abcde") TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE LEN("abcde") TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE 0.75 TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fliteral / ibuiltin"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE 0.75, LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE 0.75 TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE 0.75 TO LEN("abcde")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE LEN("abcde")
CASE LEN("abcde") TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ibuiltin / fliteral"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fliteral / fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE r.x, 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fliteral / fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE r.x TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fliteral / fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE r.x TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fliteral / fext"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE 0.75 TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fliteral / fext"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fext / fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE 0.75, r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fext / fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE 0.75 TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fext / fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE 0.75 TO r.x
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low fext / fliteral"
n& = n& + 1
t& = 0
SELECT CASE r.x
CASE r.x TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high fext / fliteral"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE iv&, FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE iv& TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE iv& TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE FF#(2.5) TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ffunc / ivar"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE FF#(2.5), iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE FF#(2.5) TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE FF#(2.5) TO iv&
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE iv&
CASE iv& TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ivar / ffunc"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ffunc / felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE rs(1).s, FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ffunc / felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE rs(1).s TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ffunc / felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE rs(1).s TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ffunc / felemfield"
n& = n& + 1
t& = 0
SELECT CASE FF#(2.5)
CASE FF#(2.5) TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ffunc / felemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE felemfield / ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE FF#(2.5), rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list felemfield / ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE FF#(2.5) TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO felemfield / ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE FF#(2.5) TO rs(1).s
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low felemfield / ffunc"
n& = n& + 1
t& = 0
SELECT CASE rs(1).s
CASE rs(1).s TO FF#(2.5)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high felemfield / ffunc"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE ie%(2), SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE ie%(2) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE ie%(2) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE SQRT(6.25) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fbuiltin / ielem"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE SQRT(6.25), ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE SQRT(6.25) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE SQRT(6.25) TO ie%(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE ie%(2)
CASE ie%(2) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high ielem / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fbuiltin / fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE KF, SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fbuiltin / fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE KF TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fbuiltin / fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE KF TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low fbuiltin / fconst"
n& = n& + 1
t& = 0
SELECT CASE SQRT(6.25)
CASE SQRT(6.25) TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high fbuiltin / fconst"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fconst / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE SQRT(6.25), KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fconst / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE SQRT(6.25) TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fconst / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE SQRT(6.25) TO KF
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fconst / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE KF
CASE KF TO SQRT(6.25)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fconst / fbuiltin"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.i, VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.i TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE r.i TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE VAL("3") TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fval / ifield"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE VAL("3"), r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE VAL("3") TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE VAL("3") TO r.i
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE r.i
CASE r.i TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high ifield / fval"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fval / fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE 0.75, VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fval / fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE 0.75 TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fval / fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE 0.75 TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low fval / fliteral"
n& = n& + 1
t& = 0
SELECT CASE VAL("3")
CASE VAL("3") TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high fval / fliteral"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE fliteral / fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE VAL("3"), 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list fliteral / fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE VAL("3") TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO fliteral / fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE VAL("3") TO 0.75
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low fliteral / fval"
n& = n& + 1
t& = 0
SELECT CASE 0.75
CASE 0.75 TO VAL("3")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high fliteral / fval"
n& = n& + 1
PRINT "CASE numbers:" + STR$(n&)
n& = 0
t& = 0
SELECT CASE sv$
CASE r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE svar / sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE r.t, sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list svar / sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE r.t TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO svar / sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE r.t TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low svar / sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE sv$ TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high svar / sfield"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE sfield / svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE sv$, r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sfield / svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE sv$ TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO sfield / svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE sv$ TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low sfield / svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE r.t TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sfield / svar"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE svar / sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE "ab", sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list svar / sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE "ab" TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO svar / sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE "ab" TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low svar / sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE sv$ TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high svar / sliteral"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sliteral / svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE sv$, "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sliteral / svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE sv$ TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sliteral / svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE sv$ TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sliteral / svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE "ab" TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sliteral / svar"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE selem / selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE rs(1).w, se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list selem / selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE rs(1).w TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO selem / selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE rs(1).w TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low selem / selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE se(2) TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high selem / selemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE selemfield / selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE se(2), rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list selemfield / selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE se(2) TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO selemfield / selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE se(2) TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low selemfield / selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE rs(1).w TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high selemfield / selem"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE selem / sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE FS$("abc"), se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list selem / sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE FS$("abc") TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO selem / sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE FS$("abc") TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low selem / sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE se(2) TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high selem / sfunc"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sfunc / selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE se(2), FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sfunc / selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE se(2) TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sfunc / selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE se(2) TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sfunc / selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE FS$("abc") TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sfunc / selem"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sfield / sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE KS, r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sfield / sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE KS TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sfield / sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE KS TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sfield / sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE r.t TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sfield / sconst"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sconst / sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE r.t, KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sconst / sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE r.t TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sconst / sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE r.t TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low sconst / sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE KS TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high sconst / sfield"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sfield / smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE MID$("zabd", 1, 3), r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sfield / smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE MID$("zabd", 1, 3) TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sfield / smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE MID$("zabd", 1, 3) TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sfield / smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE r.t TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sfield / smid"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE smid / sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE r.t, MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list smid / sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE r.t TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO smid / sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE r.t TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low smid / sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE MID$("zabd", 1, 3) TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high smid / sfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE selemfield / sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE "ab", rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list selemfield / sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE "ab" TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO selemfield / sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE "ab" TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low selemfield / sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE rs(1).w TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high selemfield / sliteral"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sliteral / selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE rs(1).w, "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sliteral / selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE rs(1).w TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sliteral / selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE rs(1).w TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sliteral / selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE "ab" TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sliteral / selemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE selemfield / schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE CHR$(98), rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list selemfield / schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE CHR$(98) TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO selemfield / schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE CHR$(98) TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low selemfield / schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE rs(1).w TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high selemfield / schr"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE schr / selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE rs(1).w, CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list schr / selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE rs(1).w TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO schr / selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE rs(1).w TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low schr / selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE CHR$(98) TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high schr / selemfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sconst / sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE FS$("abc"), KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sconst / sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE FS$("abc") TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sconst / sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE FS$("abc") TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low sconst / sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE KS TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high sconst / sfunc"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sfunc / sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE KS, FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sfunc / sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE KS TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sfunc / sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE KS TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sfunc / sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE FS$("abc") TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sfunc / sconst"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sconst / svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE sv$, KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sconst / svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE sv$ TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sconst / svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE sv$ TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low sconst / svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE KS TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high sconst / svar"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE svar / sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE KS, sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list svar / sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE KS TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO svar / sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE KS TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low svar / sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE sv$ TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high svar / sconst"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sliteral / smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE MID$("zabd", 1, 3), "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sliteral / smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE MID$("zabd", 1, 3) TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sliteral / smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE MID$("zabd", 1, 3) TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sliteral / smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE "ab" TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sliteral / smid"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE smid / sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE "ab", MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list smid / sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE "ab" TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO smid / sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE "ab" TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low smid / sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE MID$("zabd", 1, 3) TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high smid / sliteral"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sliteral / selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE se(2), "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sliteral / selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE se(2) TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sliteral / selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE se(2) TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sliteral / selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE "ab" TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sliteral / selem"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE selem / sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE "ab", se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list selem / sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE "ab" TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO selem / sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE "ab" TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low selem / sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE se(2) TO "ab"
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high selem / sliteral"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sfunc / schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE CHR$(98), FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sfunc / schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE CHR$(98) TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sfunc / schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE CHR$(98) TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sfunc / schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE FS$("abc") TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sfunc / schr"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE schr / sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE FS$("abc"), CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list schr / sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE FS$("abc") TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO schr / sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE FS$("abc") TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low schr / sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE CHR$(98) TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high schr / sfunc"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE sfunc / sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE r.t, FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sfunc / sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE r.t TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO sfunc / sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE r.t TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low sfunc / sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE FS$("abc") TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sfunc / sfield"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE sfield / sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE FS$("abc"), r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sfield / sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE FS$("abc") TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO sfield / sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE FS$("abc") TO r.t
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low sfield / sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE r.t TO FS$("abc")
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sfield / sfunc"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE smid / svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE sv$, MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list smid / svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE sv$ TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO smid / svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE sv$ TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low smid / svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE MID$("zabd", 1, 3) TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high smid / svar"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE svar / smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE MID$("zabd", 1, 3), sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list svar / smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE MID$("zabd", 1, 3) TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO svar / smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE MID$("zabd", 1, 3) TO sv$
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low svar / smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE sv$ TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high svar / smid"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE smid / selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE rs(1).w, MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list smid / selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE rs(1).w TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO smid / selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE rs(1).w TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low smid / selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE MID$("zabd", 1, 3) TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high smid / selemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE selemfield / smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE MID$("zabd", 1, 3), rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list selemfield / smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE MID$("zabd", 1, 3) TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO selemfield / smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE MID$("zabd", 1, 3) TO rs(1).w
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low selemfield / smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE rs(1).w TO MID$("zabd", 1, 3)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high selemfield / smid"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE schr / selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE se(2), CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list schr / selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE se(2) TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO schr / selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE se(2) TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low schr / selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE CHR$(98) TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high schr / selem"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE selem / schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE CHR$(98), se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list selem / schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE CHR$(98) TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO selem / schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE CHR$(98) TO se(2)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low selem / schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE se(2) TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high selem / schr"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE schr / sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE KS, CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list schr / sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE KS TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO schr / sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE KS TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO low schr / sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE CHR$(98) TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO high schr / sconst"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE sconst / schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE CHR$(98), KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE list sconst / schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE CHR$(98) TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO sconst / schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE CHR$(98) TO KS
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 0 THEN PRINT "wrong: CASE TO low sconst / schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE KS TO CHR$(98)
  t& = 1
CASE ELSE
  t& = 0
END SELECT
IF t& <> 1 THEN PRINT "wrong: CASE TO high sconst / schr"
n& = n& + 1
PRINT "CASE strings:" + STR$(n&)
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

' ALSO QFORGE: -stringformat fixedlenght
' ALSO QFORGE: -stringformat realvarlenght
' String operands of every form on both sides of every comparison, in
' every statement that tests a condition.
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
IF sv$ = sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar = svar"
n& = n& + 1
t& = 0
IF sv$ >< sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar >< svar"
n& = n& + 1
t& = 0
IF sv$ < sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar < svar"
n& = n& + 1
t& = 0
IF sv$ > sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar > svar"
n& = n& + 1
t& = 0
IF sv$ <= sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar <= svar"
n& = n& + 1
t& = 0
IF sv$ => sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar => svar"
n& = n& + 1
t& = 0
IF sv$ = se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar = selem"
n& = n& + 1
t& = 0
IF sv$ >< se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar >< selem"
n& = n& + 1
t& = 0
IF sv$ < se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar < selem"
n& = n& + 1
t& = 0
IF sv$ > se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar > selem"
n& = n& + 1
t& = 0
IF sv$ <= se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar <= selem"
n& = n& + 1
t& = 0
IF sv$ => se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar => selem"
n& = n& + 1
t& = 0
IF sv$ = r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar = sfield"
n& = n& + 1
t& = 0
IF sv$ >< r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar >< sfield"
n& = n& + 1
t& = 0
IF sv$ < r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar < sfield"
n& = n& + 1
t& = 0
IF sv$ > r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar > sfield"
n& = n& + 1
t& = 0
IF sv$ <= r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar <= sfield"
n& = n& + 1
t& = 0
IF sv$ => r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar => sfield"
n& = n& + 1
t& = 0
IF sv$ = rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar = selemfield"
n& = n& + 1
t& = 0
IF sv$ >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar >< selemfield"
n& = n& + 1
t& = 0
IF sv$ < rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar < selemfield"
n& = n& + 1
t& = 0
IF sv$ > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar > selemfield"
n& = n& + 1
t& = 0
IF sv$ <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar <= selemfield"
n& = n& + 1
t& = 0
IF sv$ => rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar => selemfield"
n& = n& + 1
t& = 0
IF sv$ = KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar = sconst"
n& = n& + 1
t& = 0
IF sv$ >< KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar >< sconst"
n& = n& + 1
t& = 0
IF sv$ < KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar < sconst"
n& = n& + 1
t& = 0
IF sv$ > KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar > sconst"
n& = n& + 1
t& = 0
IF sv$ <= KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar <= sconst"
n& = n& + 1
t& = 0
IF sv$ => KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar => sconst"
n& = n& + 1
t& = 0
IF sv$ = "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar = sliteral"
n& = n& + 1
t& = 0
IF sv$ >< "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar >< sliteral"
n& = n& + 1
t& = 0
IF sv$ < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar < sliteral"
n& = n& + 1
t& = 0
IF sv$ > "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar > sliteral"
n& = n& + 1
t& = 0
IF sv$ <= "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar <= sliteral"
n& = n& + 1
t& = 0
IF sv$ => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar => sliteral"
n& = n& + 1
t& = 0
IF sv$ = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar = sfunc"
n& = n& + 1
t& = 0
IF sv$ >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar >< sfunc"
n& = n& + 1
t& = 0
IF sv$ < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar < sfunc"
n& = n& + 1
t& = 0
IF sv$ > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar > sfunc"
n& = n& + 1
t& = 0
IF sv$ <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar <= sfunc"
n& = n& + 1
t& = 0
IF sv$ => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar => sfunc"
n& = n& + 1
t& = 0
IF sv$ = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar = smid"
n& = n& + 1
t& = 0
IF sv$ >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar >< smid"
n& = n& + 1
t& = 0
IF sv$ < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar < smid"
n& = n& + 1
t& = 0
IF sv$ > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar > smid"
n& = n& + 1
t& = 0
IF sv$ <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar <= smid"
n& = n& + 1
t& = 0
IF sv$ => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar => smid"
n& = n& + 1
t& = 0
IF sv$ = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar = schr"
n& = n& + 1
t& = 0
IF sv$ >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar >< schr"
n& = n& + 1
t& = 0
IF sv$ < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar < schr"
n& = n& + 1
t& = 0
IF sv$ > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar > schr"
n& = n& + 1
t& = 0
IF sv$ <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF svar <= schr"
n& = n& + 1
t& = 0
IF sv$ => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF svar => schr"
n& = n& + 1
t& = 0
IF se(2) = sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem = svar"
n& = n& + 1
t& = 0
IF se(2) >< sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem >< svar"
n& = n& + 1
t& = 0
IF se(2) < sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem < svar"
n& = n& + 1
t& = 0
IF se(2) > sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem > svar"
n& = n& + 1
t& = 0
IF se(2) <= sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem <= svar"
n& = n& + 1
t& = 0
IF se(2) => sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem => svar"
n& = n& + 1
t& = 0
IF se(2) = se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem = selem"
n& = n& + 1
t& = 0
IF se(2) >< se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem >< selem"
n& = n& + 1
t& = 0
IF se(2) < se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem < selem"
n& = n& + 1
t& = 0
IF se(2) > se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem > selem"
n& = n& + 1
t& = 0
IF se(2) <= se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem <= selem"
n& = n& + 1
t& = 0
IF se(2) => se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem => selem"
n& = n& + 1
t& = 0
IF se(2) = r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem = sfield"
n& = n& + 1
t& = 0
IF se(2) >< r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem >< sfield"
n& = n& + 1
t& = 0
IF se(2) < r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem < sfield"
n& = n& + 1
t& = 0
IF se(2) > r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem > sfield"
n& = n& + 1
t& = 0
IF se(2) <= r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem <= sfield"
n& = n& + 1
t& = 0
IF se(2) => r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem => sfield"
n& = n& + 1
t& = 0
IF se(2) = rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem = selemfield"
n& = n& + 1
t& = 0
IF se(2) >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem >< selemfield"
n& = n& + 1
t& = 0
IF se(2) < rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem < selemfield"
n& = n& + 1
t& = 0
IF se(2) > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem > selemfield"
n& = n& + 1
t& = 0
IF se(2) <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem <= selemfield"
n& = n& + 1
t& = 0
IF se(2) => rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem => selemfield"
n& = n& + 1
t& = 0
IF se(2) = KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem = sconst"
n& = n& + 1
t& = 0
IF se(2) >< KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem >< sconst"
n& = n& + 1
t& = 0
IF se(2) < KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem < sconst"
n& = n& + 1
t& = 0
IF se(2) > KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem > sconst"
n& = n& + 1
t& = 0
IF se(2) <= KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem <= sconst"
n& = n& + 1
t& = 0
IF se(2) => KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem => sconst"
n& = n& + 1
t& = 0
IF se(2) = "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem = sliteral"
n& = n& + 1
t& = 0
IF se(2) >< "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem >< sliteral"
n& = n& + 1
t& = 0
IF se(2) < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem < sliteral"
n& = n& + 1
t& = 0
IF se(2) > "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem > sliteral"
n& = n& + 1
t& = 0
IF se(2) <= "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem <= sliteral"
n& = n& + 1
t& = 0
IF se(2) => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem => sliteral"
n& = n& + 1
t& = 0
IF se(2) = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem = sfunc"
n& = n& + 1
t& = 0
IF se(2) >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem >< sfunc"
n& = n& + 1
t& = 0
IF se(2) < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem < sfunc"
n& = n& + 1
t& = 0
IF se(2) > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem > sfunc"
n& = n& + 1
t& = 0
IF se(2) <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem <= sfunc"
n& = n& + 1
t& = 0
IF se(2) => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem => sfunc"
n& = n& + 1
t& = 0
IF se(2) = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem = smid"
n& = n& + 1
t& = 0
IF se(2) >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem >< smid"
n& = n& + 1
t& = 0
IF se(2) < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem < smid"
n& = n& + 1
t& = 0
IF se(2) > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem > smid"
n& = n& + 1
t& = 0
IF se(2) <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem <= smid"
n& = n& + 1
t& = 0
IF se(2) => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem => smid"
n& = n& + 1
t& = 0
IF se(2) = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem = schr"
n& = n& + 1
t& = 0
IF se(2) >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem >< schr"
n& = n& + 1
t& = 0
IF se(2) < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem < schr"
n& = n& + 1
t& = 0
IF se(2) > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem > schr"
n& = n& + 1
t& = 0
IF se(2) <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selem <= schr"
n& = n& + 1
t& = 0
IF se(2) => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selem => schr"
n& = n& + 1
t& = 0
IF r.t = sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield = svar"
n& = n& + 1
t& = 0
IF r.t >< sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield >< svar"
n& = n& + 1
t& = 0
IF r.t < sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield < svar"
n& = n& + 1
t& = 0
IF r.t > sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield > svar"
n& = n& + 1
t& = 0
IF r.t <= sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield <= svar"
n& = n& + 1
t& = 0
IF r.t => sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield => svar"
n& = n& + 1
t& = 0
IF r.t = se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield = selem"
n& = n& + 1
t& = 0
IF r.t >< se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield >< selem"
n& = n& + 1
t& = 0
IF r.t < se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield < selem"
n& = n& + 1
t& = 0
IF r.t > se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield > selem"
n& = n& + 1
t& = 0
IF r.t <= se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield <= selem"
n& = n& + 1
t& = 0
IF r.t => se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield => selem"
n& = n& + 1
t& = 0
IF r.t = r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield = sfield"
n& = n& + 1
t& = 0
IF r.t >< r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield >< sfield"
n& = n& + 1
t& = 0
IF r.t < r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield < sfield"
n& = n& + 1
t& = 0
IF r.t > r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield > sfield"
n& = n& + 1
t& = 0
IF r.t <= r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield <= sfield"
n& = n& + 1
t& = 0
IF r.t => r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield => sfield"
n& = n& + 1
t& = 0
IF r.t = rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield = selemfield"
n& = n& + 1
t& = 0
IF r.t >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield >< selemfield"
n& = n& + 1
t& = 0
IF r.t < rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield < selemfield"
n& = n& + 1
t& = 0
IF r.t > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield > selemfield"
n& = n& + 1
t& = 0
IF r.t <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield <= selemfield"
n& = n& + 1
t& = 0
IF r.t => rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield => selemfield"
n& = n& + 1
t& = 0
IF r.t = KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield = sconst"
n& = n& + 1
t& = 0
IF r.t >< KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield >< sconst"
n& = n& + 1
t& = 0
IF r.t < KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield < sconst"
n& = n& + 1
t& = 0
IF r.t > KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield > sconst"
n& = n& + 1
t& = 0
IF r.t <= KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield <= sconst"
n& = n& + 1
t& = 0
IF r.t => KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield => sconst"
n& = n& + 1
t& = 0
IF r.t = "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield = sliteral"
n& = n& + 1
t& = 0
IF r.t >< "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield >< sliteral"
n& = n& + 1
t& = 0
IF r.t < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield < sliteral"
n& = n& + 1
t& = 0
IF r.t > "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield > sliteral"
n& = n& + 1
t& = 0
IF r.t <= "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield <= sliteral"
n& = n& + 1
t& = 0
IF r.t => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield => sliteral"
n& = n& + 1
t& = 0
IF r.t = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield = sfunc"
n& = n& + 1
t& = 0
IF r.t >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield >< sfunc"
n& = n& + 1
t& = 0
IF r.t < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield < sfunc"
n& = n& + 1
t& = 0
IF r.t > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield > sfunc"
n& = n& + 1
t& = 0
IF r.t <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield <= sfunc"
n& = n& + 1
t& = 0
IF r.t => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield => sfunc"
n& = n& + 1
t& = 0
IF r.t = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield = smid"
n& = n& + 1
t& = 0
IF r.t >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield >< smid"
n& = n& + 1
t& = 0
IF r.t < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield < smid"
n& = n& + 1
t& = 0
IF r.t > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield > smid"
n& = n& + 1
t& = 0
IF r.t <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield <= smid"
n& = n& + 1
t& = 0
IF r.t => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield => smid"
n& = n& + 1
t& = 0
IF r.t = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield = schr"
n& = n& + 1
t& = 0
IF r.t >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield >< schr"
n& = n& + 1
t& = 0
IF r.t < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield < schr"
n& = n& + 1
t& = 0
IF r.t > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield > schr"
n& = n& + 1
t& = 0
IF r.t <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfield <= schr"
n& = n& + 1
t& = 0
IF r.t => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfield => schr"
n& = n& + 1
t& = 0
IF rs(1).w = sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield = svar"
n& = n& + 1
t& = 0
IF rs(1).w >< sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield >< svar"
n& = n& + 1
t& = 0
IF rs(1).w < sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < svar"
n& = n& + 1
t& = 0
IF rs(1).w > sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield > svar"
n& = n& + 1
t& = 0
IF rs(1).w <= sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield <= svar"
n& = n& + 1
t& = 0
IF rs(1).w => sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => svar"
n& = n& + 1
t& = 0
IF rs(1).w = se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield = selem"
n& = n& + 1
t& = 0
IF rs(1).w >< se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield >< selem"
n& = n& + 1
t& = 0
IF rs(1).w < se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < selem"
n& = n& + 1
t& = 0
IF rs(1).w > se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield > selem"
n& = n& + 1
t& = 0
IF rs(1).w <= se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield <= selem"
n& = n& + 1
t& = 0
IF rs(1).w => se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => selem"
n& = n& + 1
t& = 0
IF rs(1).w = r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield = sfield"
n& = n& + 1
t& = 0
IF rs(1).w >< r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield >< sfield"
n& = n& + 1
t& = 0
IF rs(1).w < r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < sfield"
n& = n& + 1
t& = 0
IF rs(1).w > r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield > sfield"
n& = n& + 1
t& = 0
IF rs(1).w <= r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield <= sfield"
n& = n& + 1
t& = 0
IF rs(1).w => r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => sfield"
n& = n& + 1
t& = 0
IF rs(1).w = rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield = selemfield"
n& = n& + 1
t& = 0
IF rs(1).w >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield >< selemfield"
n& = n& + 1
t& = 0
IF rs(1).w < rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < selemfield"
n& = n& + 1
t& = 0
IF rs(1).w > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield > selemfield"
n& = n& + 1
t& = 0
IF rs(1).w <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield <= selemfield"
n& = n& + 1
t& = 0
IF rs(1).w => rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => selemfield"
n& = n& + 1
t& = 0
IF rs(1).w = KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield = sconst"
n& = n& + 1
t& = 0
IF rs(1).w >< KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield >< sconst"
n& = n& + 1
t& = 0
IF rs(1).w < KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < sconst"
n& = n& + 1
t& = 0
IF rs(1).w > KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield > sconst"
n& = n& + 1
t& = 0
IF rs(1).w <= KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield <= sconst"
n& = n& + 1
t& = 0
IF rs(1).w => KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => sconst"
n& = n& + 1
t& = 0
IF rs(1).w = "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield = sliteral"
n& = n& + 1
t& = 0
IF rs(1).w >< "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield >< sliteral"
n& = n& + 1
t& = 0
IF rs(1).w < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < sliteral"
n& = n& + 1
t& = 0
IF rs(1).w > "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield > sliteral"
n& = n& + 1
t& = 0
IF rs(1).w <= "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield <= sliteral"
n& = n& + 1
t& = 0
IF rs(1).w => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => sliteral"
n& = n& + 1
t& = 0
IF rs(1).w = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield = sfunc"
n& = n& + 1
t& = 0
IF rs(1).w >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield >< sfunc"
n& = n& + 1
t& = 0
IF rs(1).w < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < sfunc"
n& = n& + 1
t& = 0
IF rs(1).w > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield > sfunc"
n& = n& + 1
t& = 0
IF rs(1).w <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield <= sfunc"
n& = n& + 1
t& = 0
IF rs(1).w => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => sfunc"
n& = n& + 1
t& = 0
IF rs(1).w = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield = smid"
n& = n& + 1
t& = 0
IF rs(1).w >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield >< smid"
n& = n& + 1
t& = 0
IF rs(1).w < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < smid"
n& = n& + 1
t& = 0
IF rs(1).w > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield > smid"
n& = n& + 1
t& = 0
IF rs(1).w <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield <= smid"
n& = n& + 1
t& = 0
IF rs(1).w => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => smid"
n& = n& + 1
t& = 0
IF rs(1).w = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield = schr"
n& = n& + 1
t& = 0
IF rs(1).w >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield >< schr"
n& = n& + 1
t& = 0
IF rs(1).w < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield < schr"
n& = n& + 1
t& = 0
IF rs(1).w > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF selemfield > schr"
n& = n& + 1
t& = 0
IF rs(1).w <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield <= schr"
n& = n& + 1
t& = 0
IF rs(1).w => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF selemfield => schr"
n& = n& + 1
t& = 0
IF KS = sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst = svar"
n& = n& + 1
t& = 0
IF KS >< sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst >< svar"
n& = n& + 1
t& = 0
IF KS < sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst < svar"
n& = n& + 1
t& = 0
IF KS > sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst > svar"
n& = n& + 1
t& = 0
IF KS <= sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst <= svar"
n& = n& + 1
t& = 0
IF KS => sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst => svar"
n& = n& + 1
t& = 0
IF KS = se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst = selem"
n& = n& + 1
t& = 0
IF KS >< se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst >< selem"
n& = n& + 1
t& = 0
IF KS < se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst < selem"
n& = n& + 1
t& = 0
IF KS > se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst > selem"
n& = n& + 1
t& = 0
IF KS <= se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst <= selem"
n& = n& + 1
t& = 0
IF KS => se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst => selem"
n& = n& + 1
t& = 0
IF KS = r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst = sfield"
n& = n& + 1
t& = 0
IF KS >< r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst >< sfield"
n& = n& + 1
t& = 0
IF KS < r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst < sfield"
n& = n& + 1
t& = 0
IF KS > r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst > sfield"
n& = n& + 1
t& = 0
IF KS <= r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst <= sfield"
n& = n& + 1
t& = 0
IF KS => r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst => sfield"
n& = n& + 1
t& = 0
IF KS = rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst = selemfield"
n& = n& + 1
t& = 0
IF KS >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst >< selemfield"
n& = n& + 1
t& = 0
IF KS < rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst < selemfield"
n& = n& + 1
t& = 0
IF KS > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst > selemfield"
n& = n& + 1
t& = 0
IF KS <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst <= selemfield"
n& = n& + 1
t& = 0
IF KS => rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst => selemfield"
n& = n& + 1
t& = 0
IF KS = KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst = sconst"
n& = n& + 1
t& = 0
IF KS >< KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst >< sconst"
n& = n& + 1
t& = 0
IF KS < KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst < sconst"
n& = n& + 1
t& = 0
IF KS > KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst > sconst"
n& = n& + 1
t& = 0
IF KS <= KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst <= sconst"
n& = n& + 1
t& = 0
IF KS => KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst => sconst"
n& = n& + 1
t& = 0
IF KS = "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst = sliteral"
n& = n& + 1
t& = 0
IF KS >< "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst >< sliteral"
n& = n& + 1
t& = 0
IF KS < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst < sliteral"
n& = n& + 1
t& = 0
IF KS > "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst > sliteral"
n& = n& + 1
t& = 0
IF KS <= "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst <= sliteral"
n& = n& + 1
t& = 0
IF KS => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst => sliteral"
n& = n& + 1
t& = 0
IF KS = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst = sfunc"
n& = n& + 1
t& = 0
IF KS >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst >< sfunc"
n& = n& + 1
t& = 0
IF KS < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst < sfunc"
n& = n& + 1
t& = 0
IF KS > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst > sfunc"
n& = n& + 1
t& = 0
IF KS <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst <= sfunc"
n& = n& + 1
t& = 0
IF KS => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst => sfunc"
n& = n& + 1
t& = 0
IF KS = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst = smid"
n& = n& + 1
t& = 0
IF KS >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst >< smid"
n& = n& + 1
t& = 0
IF KS < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst < smid"
n& = n& + 1
t& = 0
IF KS > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst > smid"
n& = n& + 1
t& = 0
IF KS <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst <= smid"
n& = n& + 1
t& = 0
IF KS => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst => smid"
n& = n& + 1
t& = 0
IF KS = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst = schr"
n& = n& + 1
t& = 0
IF KS >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst >< schr"
n& = n& + 1
t& = 0
IF KS < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst < schr"
n& = n& + 1
t& = 0
IF KS > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst > schr"
n& = n& + 1
t& = 0
IF KS <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sconst <= schr"
n& = n& + 1
t& = 0
IF KS => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sconst => schr"
n& = n& + 1
t& = 0
IF "ab" = sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral = svar"
n& = n& + 1
t& = 0
IF "ab" >< sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral >< svar"
n& = n& + 1
t& = 0
IF "ab" < sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral < svar"
n& = n& + 1
t& = 0
IF "ab" > sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > svar"
n& = n& + 1
t& = 0
IF "ab" <= sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= svar"
n& = n& + 1
t& = 0
IF "ab" => sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral => svar"
n& = n& + 1
t& = 0
IF "ab" = se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral = selem"
n& = n& + 1
t& = 0
IF "ab" >< se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral >< selem"
n& = n& + 1
t& = 0
IF "ab" < se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral < selem"
n& = n& + 1
t& = 0
IF "ab" > se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > selem"
n& = n& + 1
t& = 0
IF "ab" <= se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= selem"
n& = n& + 1
t& = 0
IF "ab" => se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral => selem"
n& = n& + 1
t& = 0
IF "ab" = r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral = sfield"
n& = n& + 1
t& = 0
IF "ab" >< r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral >< sfield"
n& = n& + 1
t& = 0
IF "ab" < r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral < sfield"
n& = n& + 1
t& = 0
IF "ab" > r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > sfield"
n& = n& + 1
t& = 0
IF "ab" <= r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= sfield"
n& = n& + 1
t& = 0
IF "ab" => r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral => sfield"
n& = n& + 1
t& = 0
IF "ab" = rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral = selemfield"
n& = n& + 1
t& = 0
IF "ab" >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral >< selemfield"
n& = n& + 1
t& = 0
IF "ab" < rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral < selemfield"
n& = n& + 1
t& = 0
IF "ab" > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > selemfield"
n& = n& + 1
t& = 0
IF "ab" <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= selemfield"
n& = n& + 1
t& = 0
IF "ab" => rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral => selemfield"
n& = n& + 1
t& = 0
IF "ab" = KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral = sconst"
n& = n& + 1
t& = 0
IF "ab" >< KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral >< sconst"
n& = n& + 1
t& = 0
IF "ab" < KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral < sconst"
n& = n& + 1
t& = 0
IF "ab" > KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > sconst"
n& = n& + 1
t& = 0
IF "ab" <= KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= sconst"
n& = n& + 1
t& = 0
IF "ab" => KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral => sconst"
n& = n& + 1
t& = 0
IF "ab" = "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral = sliteral"
n& = n& + 1
t& = 0
IF "ab" >< "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral >< sliteral"
n& = n& + 1
t& = 0
IF "ab" < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral < sliteral"
n& = n& + 1
t& = 0
IF "ab" > "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > sliteral"
n& = n& + 1
t& = 0
IF "ab" <= "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= sliteral"
n& = n& + 1
t& = 0
IF "ab" => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral => sliteral"
n& = n& + 1
t& = 0
IF "ab" = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral = sfunc"
n& = n& + 1
t& = 0
IF "ab" >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral >< sfunc"
n& = n& + 1
t& = 0
IF "ab" < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral < sfunc"
n& = n& + 1
t& = 0
IF "ab" > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > sfunc"
n& = n& + 1
t& = 0
IF "ab" <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= sfunc"
n& = n& + 1
t& = 0
IF "ab" => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral => sfunc"
n& = n& + 1
t& = 0
IF "ab" = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral = smid"
n& = n& + 1
t& = 0
IF "ab" >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral >< smid"
n& = n& + 1
t& = 0
IF "ab" < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral < smid"
n& = n& + 1
t& = 0
IF "ab" > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > smid"
n& = n& + 1
t& = 0
IF "ab" <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= smid"
n& = n& + 1
t& = 0
IF "ab" => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral => smid"
n& = n& + 1
t& = 0
IF "ab" = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral = schr"
n& = n& + 1
t& = 0
IF "ab" >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral >< schr"
n& = n& + 1
t& = 0
IF "ab" < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral < schr"
n& = n& + 1
t& = 0
IF "ab" > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral > schr"
n& = n& + 1
t& = 0
IF "ab" <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sliteral <= schr"
n& = n& + 1
t& = 0
IF "ab" => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sliteral => schr"
n& = n& + 1
t& = 0
IF FS$("abc") = sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc = svar"
n& = n& + 1
t& = 0
IF FS$("abc") >< sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc >< svar"
n& = n& + 1
t& = 0
IF FS$("abc") < sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc < svar"
n& = n& + 1
t& = 0
IF FS$("abc") > sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc > svar"
n& = n& + 1
t& = 0
IF FS$("abc") <= sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc <= svar"
n& = n& + 1
t& = 0
IF FS$("abc") => sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc => svar"
n& = n& + 1
t& = 0
IF FS$("abc") = se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc = selem"
n& = n& + 1
t& = 0
IF FS$("abc") >< se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc >< selem"
n& = n& + 1
t& = 0
IF FS$("abc") < se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc < selem"
n& = n& + 1
t& = 0
IF FS$("abc") > se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc > selem"
n& = n& + 1
t& = 0
IF FS$("abc") <= se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc <= selem"
n& = n& + 1
t& = 0
IF FS$("abc") => se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc => selem"
n& = n& + 1
t& = 0
IF FS$("abc") = r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc = sfield"
n& = n& + 1
t& = 0
IF FS$("abc") >< r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc >< sfield"
n& = n& + 1
t& = 0
IF FS$("abc") < r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc < sfield"
n& = n& + 1
t& = 0
IF FS$("abc") > r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc > sfield"
n& = n& + 1
t& = 0
IF FS$("abc") <= r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc <= sfield"
n& = n& + 1
t& = 0
IF FS$("abc") => r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc => sfield"
n& = n& + 1
t& = 0
IF FS$("abc") = rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc = selemfield"
n& = n& + 1
t& = 0
IF FS$("abc") >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc >< selemfield"
n& = n& + 1
t& = 0
IF FS$("abc") < rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc < selemfield"
n& = n& + 1
t& = 0
IF FS$("abc") > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc > selemfield"
n& = n& + 1
t& = 0
IF FS$("abc") <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc <= selemfield"
n& = n& + 1
t& = 0
IF FS$("abc") => rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc => selemfield"
n& = n& + 1
t& = 0
IF FS$("abc") = KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc = sconst"
n& = n& + 1
t& = 0
IF FS$("abc") >< KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc >< sconst"
n& = n& + 1
t& = 0
IF FS$("abc") < KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc < sconst"
n& = n& + 1
t& = 0
IF FS$("abc") > KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc > sconst"
n& = n& + 1
t& = 0
IF FS$("abc") <= KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc <= sconst"
n& = n& + 1
t& = 0
IF FS$("abc") => KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc => sconst"
n& = n& + 1
t& = 0
IF FS$("abc") = "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc = sliteral"
n& = n& + 1
t& = 0
IF FS$("abc") >< "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc >< sliteral"
n& = n& + 1
t& = 0
IF FS$("abc") < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc < sliteral"
n& = n& + 1
t& = 0
IF FS$("abc") > "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc > sliteral"
n& = n& + 1
t& = 0
IF FS$("abc") <= "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc <= sliteral"
n& = n& + 1
t& = 0
IF FS$("abc") => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc => sliteral"
n& = n& + 1
t& = 0
IF FS$("abc") = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc = sfunc"
n& = n& + 1
t& = 0
IF FS$("abc") >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc >< sfunc"
n& = n& + 1
t& = 0
IF FS$("abc") < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc < sfunc"
n& = n& + 1
t& = 0
IF FS$("abc") > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc > sfunc"
n& = n& + 1
t& = 0
IF FS$("abc") <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc <= sfunc"
n& = n& + 1
t& = 0
IF FS$("abc") => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc => sfunc"
n& = n& + 1
t& = 0
IF FS$("abc") = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc = smid"
n& = n& + 1
t& = 0
IF FS$("abc") >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc >< smid"
n& = n& + 1
t& = 0
IF FS$("abc") < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc < smid"
n& = n& + 1
t& = 0
IF FS$("abc") > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc > smid"
n& = n& + 1
t& = 0
IF FS$("abc") <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc <= smid"
n& = n& + 1
t& = 0
IF FS$("abc") => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc => smid"
n& = n& + 1
t& = 0
IF FS$("abc") = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc = schr"
n& = n& + 1
t& = 0
IF FS$("abc") >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc >< schr"
n& = n& + 1
t& = 0
IF FS$("abc") < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc < schr"
n& = n& + 1
t& = 0
IF FS$("abc") > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc > schr"
n& = n& + 1
t& = 0
IF FS$("abc") <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF sfunc <= schr"
n& = n& + 1
t& = 0
IF FS$("abc") => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF sfunc => schr"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid = svar"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid >< svar"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid < svar"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid > svar"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid <= svar"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid => svar"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid = selem"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid >< selem"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid < selem"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid > selem"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid <= selem"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid => selem"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid = sfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid >< sfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid < sfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid > sfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid <= sfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid => sfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid = selemfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid >< selemfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid < selemfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid > selemfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid <= selemfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid => selemfield"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid = sconst"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid >< sconst"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid < sconst"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid > sconst"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid <= sconst"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid => sconst"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid = sliteral"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid >< sliteral"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid < sliteral"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid > sliteral"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid <= sliteral"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid => sliteral"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid = sfunc"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid >< sfunc"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid < sfunc"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid > sfunc"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid <= sfunc"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid => sfunc"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid = smid"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid >< smid"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid < smid"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid > smid"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid <= smid"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid => smid"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid = schr"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid >< schr"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid < schr"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid > schr"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF smid <= schr"
n& = n& + 1
t& = 0
IF MID$("zabd", 1, 3) => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF smid => schr"
n& = n& + 1
t& = 0
IF CHR$(98) = sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr = svar"
n& = n& + 1
t& = 0
IF CHR$(98) >< sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr >< svar"
n& = n& + 1
t& = 0
IF CHR$(98) < sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < svar"
n& = n& + 1
t& = 0
IF CHR$(98) > sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr > svar"
n& = n& + 1
t& = 0
IF CHR$(98) <= sv$ THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr <= svar"
n& = n& + 1
t& = 0
IF CHR$(98) => sv$ THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => svar"
n& = n& + 1
t& = 0
IF CHR$(98) = se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr = selem"
n& = n& + 1
t& = 0
IF CHR$(98) >< se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr >< selem"
n& = n& + 1
t& = 0
IF CHR$(98) < se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < selem"
n& = n& + 1
t& = 0
IF CHR$(98) > se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr > selem"
n& = n& + 1
t& = 0
IF CHR$(98) <= se(2) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr <= selem"
n& = n& + 1
t& = 0
IF CHR$(98) => se(2) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => selem"
n& = n& + 1
t& = 0
IF CHR$(98) = r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr = sfield"
n& = n& + 1
t& = 0
IF CHR$(98) >< r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr >< sfield"
n& = n& + 1
t& = 0
IF CHR$(98) < r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < sfield"
n& = n& + 1
t& = 0
IF CHR$(98) > r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr > sfield"
n& = n& + 1
t& = 0
IF CHR$(98) <= r.t THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr <= sfield"
n& = n& + 1
t& = 0
IF CHR$(98) => r.t THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => sfield"
n& = n& + 1
t& = 0
IF CHR$(98) = rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr = selemfield"
n& = n& + 1
t& = 0
IF CHR$(98) >< rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr >< selemfield"
n& = n& + 1
t& = 0
IF CHR$(98) < rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < selemfield"
n& = n& + 1
t& = 0
IF CHR$(98) > rs(1).w THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr > selemfield"
n& = n& + 1
t& = 0
IF CHR$(98) <= rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr <= selemfield"
n& = n& + 1
t& = 0
IF CHR$(98) => rs(1).w THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => selemfield"
n& = n& + 1
t& = 0
IF CHR$(98) = KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr = sconst"
n& = n& + 1
t& = 0
IF CHR$(98) >< KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr >< sconst"
n& = n& + 1
t& = 0
IF CHR$(98) < KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < sconst"
n& = n& + 1
t& = 0
IF CHR$(98) > KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr > sconst"
n& = n& + 1
t& = 0
IF CHR$(98) <= KS THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr <= sconst"
n& = n& + 1
t& = 0
IF CHR$(98) => KS THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => sconst"
n& = n& + 1
t& = 0
IF CHR$(98) = "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr = sliteral"
n& = n& + 1
t& = 0
IF CHR$(98) >< "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr >< sliteral"
n& = n& + 1
t& = 0
IF CHR$(98) < "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < sliteral"
n& = n& + 1
t& = 0
IF CHR$(98) > "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr > sliteral"
n& = n& + 1
t& = 0
IF CHR$(98) <= "ab" THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr <= sliteral"
n& = n& + 1
t& = 0
IF CHR$(98) => "ab" THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => sliteral"
n& = n& + 1
t& = 0
IF CHR$(98) = FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr = sfunc"
n& = n& + 1
t& = 0
IF CHR$(98) >< FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr >< sfunc"
n& = n& + 1
t& = 0
IF CHR$(98) < FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < sfunc"
n& = n& + 1
t& = 0
IF CHR$(98) > FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr > sfunc"
n& = n& + 1
t& = 0
IF CHR$(98) <= FS$("abc") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr <= sfunc"
n& = n& + 1
t& = 0
IF CHR$(98) => FS$("abc") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => sfunc"
n& = n& + 1
t& = 0
IF CHR$(98) = MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr = smid"
n& = n& + 1
t& = 0
IF CHR$(98) >< MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr >< smid"
n& = n& + 1
t& = 0
IF CHR$(98) < MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < smid"
n& = n& + 1
t& = 0
IF CHR$(98) > MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr > smid"
n& = n& + 1
t& = 0
IF CHR$(98) <= MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr <= smid"
n& = n& + 1
t& = 0
IF CHR$(98) => MID$("zabd", 1, 3) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => smid"
n& = n& + 1
t& = 0
IF CHR$(98) = CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr = schr"
n& = n& + 1
t& = 0
IF CHR$(98) >< CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr >< schr"
n& = n& + 1
t& = 0
IF CHR$(98) < CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr < schr"
n& = n& + 1
t& = 0
IF CHR$(98) > CHR$(98) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF schr > schr"
n& = n& + 1
t& = 0
IF CHR$(98) <= CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr <= schr"
n& = n& + 1
t& = 0
IF CHR$(98) => CHR$(98) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF schr => schr"
n& = n& + 1
PRINT "IF:" + STR$(n&)
n& = 0
t& = 0
IF (sv$ = r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar = sfield"
n& = n& + 1
t& = 0
IF (sv$ >< r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar >< sfield"
n& = n& + 1
t& = 0
IF (sv$ < r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar < sfield"
n& = n& + 1
t& = 0
IF (sv$ > r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar > sfield"
n& = n& + 1
t& = 0
IF (sv$ <= r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar <= sfield"
n& = n& + 1
t& = 0
IF (sv$ => r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar => sfield"
n& = n& + 1
t& = 0
IF (r.t = sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield = svar"
n& = n& + 1
t& = 0
IF (r.t >< sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield >< svar"
n& = n& + 1
t& = 0
IF (r.t < sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield < svar"
n& = n& + 1
t& = 0
IF (r.t > sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield > svar"
n& = n& + 1
t& = 0
IF (r.t <= sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield <= svar"
n& = n& + 1
t& = 0
IF (r.t => sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield => svar"
n& = n& + 1
t& = 0
IF (sv$ = "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar = sliteral"
n& = n& + 1
t& = 0
IF (sv$ >< "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar >< sliteral"
n& = n& + 1
t& = 0
IF (sv$ < "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar < sliteral"
n& = n& + 1
t& = 0
IF (sv$ > "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar > sliteral"
n& = n& + 1
t& = 0
IF (sv$ <= "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar <= sliteral"
n& = n& + 1
t& = 0
IF (sv$ => "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar => sliteral"
n& = n& + 1
t& = 0
IF ("ab" = sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral = svar"
n& = n& + 1
t& = 0
IF ("ab" >< sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral >< svar"
n& = n& + 1
t& = 0
IF ("ab" < sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral < svar"
n& = n& + 1
t& = 0
IF ("ab" > sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral > svar"
n& = n& + 1
t& = 0
IF ("ab" <= sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral <= svar"
n& = n& + 1
t& = 0
IF ("ab" => sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral => svar"
n& = n& + 1
t& = 0
IF (se(2) = rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem = selemfield"
n& = n& + 1
t& = 0
IF (se(2) >< rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem >< selemfield"
n& = n& + 1
t& = 0
IF (se(2) < rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem < selemfield"
n& = n& + 1
t& = 0
IF (se(2) > rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem > selemfield"
n& = n& + 1
t& = 0
IF (se(2) <= rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem <= selemfield"
n& = n& + 1
t& = 0
IF (se(2) => rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem => selemfield"
n& = n& + 1
t& = 0
IF (rs(1).w = se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield = selem"
n& = n& + 1
t& = 0
IF (rs(1).w >< se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield >< selem"
n& = n& + 1
t& = 0
IF (rs(1).w < se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield < selem"
n& = n& + 1
t& = 0
IF (rs(1).w > se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield > selem"
n& = n& + 1
t& = 0
IF (rs(1).w <= se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield <= selem"
n& = n& + 1
t& = 0
IF (rs(1).w => se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield => selem"
n& = n& + 1
t& = 0
IF (se(2) = FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem = sfunc"
n& = n& + 1
t& = 0
IF (se(2) >< FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem >< sfunc"
n& = n& + 1
t& = 0
IF (se(2) < FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem < sfunc"
n& = n& + 1
t& = 0
IF (se(2) > FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem > sfunc"
n& = n& + 1
t& = 0
IF (se(2) <= FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem <= sfunc"
n& = n& + 1
t& = 0
IF (se(2) => FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem => sfunc"
n& = n& + 1
t& = 0
IF (FS$("abc") = se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc = selem"
n& = n& + 1
t& = 0
IF (FS$("abc") >< se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc >< selem"
n& = n& + 1
t& = 0
IF (FS$("abc") < se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc < selem"
n& = n& + 1
t& = 0
IF (FS$("abc") > se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc > selem"
n& = n& + 1
t& = 0
IF (FS$("abc") <= se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc <= selem"
n& = n& + 1
t& = 0
IF (FS$("abc") => se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc => selem"
n& = n& + 1
t& = 0
IF (r.t = KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield = sconst"
n& = n& + 1
t& = 0
IF (r.t >< KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield >< sconst"
n& = n& + 1
t& = 0
IF (r.t < KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield < sconst"
n& = n& + 1
t& = 0
IF (r.t > KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield > sconst"
n& = n& + 1
t& = 0
IF (r.t <= KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield <= sconst"
n& = n& + 1
t& = 0
IF (r.t => KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield => sconst"
n& = n& + 1
t& = 0
IF (KS = r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst = sfield"
n& = n& + 1
t& = 0
IF (KS >< r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst >< sfield"
n& = n& + 1
t& = 0
IF (KS < r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst < sfield"
n& = n& + 1
t& = 0
IF (KS > r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst > sfield"
n& = n& + 1
t& = 0
IF (KS <= r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst <= sfield"
n& = n& + 1
t& = 0
IF (KS => r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst => sfield"
n& = n& + 1
t& = 0
IF (r.t = MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield = smid"
n& = n& + 1
t& = 0
IF (r.t >< MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield >< smid"
n& = n& + 1
t& = 0
IF (r.t < MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield < smid"
n& = n& + 1
t& = 0
IF (r.t > MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield > smid"
n& = n& + 1
t& = 0
IF (r.t <= MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield <= smid"
n& = n& + 1
t& = 0
IF (r.t => MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield => smid"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) = r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid = sfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) >< r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid >< sfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) < r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid < sfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) > r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid > sfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) <= r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid <= sfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) => r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid => sfield"
n& = n& + 1
t& = 0
IF (rs(1).w = "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield = sliteral"
n& = n& + 1
t& = 0
IF (rs(1).w >< "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield >< sliteral"
n& = n& + 1
t& = 0
IF (rs(1).w < "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield < sliteral"
n& = n& + 1
t& = 0
IF (rs(1).w > "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield > sliteral"
n& = n& + 1
t& = 0
IF (rs(1).w <= "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield <= sliteral"
n& = n& + 1
t& = 0
IF (rs(1).w => "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield => sliteral"
n& = n& + 1
t& = 0
IF ("ab" = rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral = selemfield"
n& = n& + 1
t& = 0
IF ("ab" >< rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral >< selemfield"
n& = n& + 1
t& = 0
IF ("ab" < rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral < selemfield"
n& = n& + 1
t& = 0
IF ("ab" > rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral > selemfield"
n& = n& + 1
t& = 0
IF ("ab" <= rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral <= selemfield"
n& = n& + 1
t& = 0
IF ("ab" => rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral => selemfield"
n& = n& + 1
t& = 0
IF (rs(1).w = CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield = schr"
n& = n& + 1
t& = 0
IF (rs(1).w >< CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield >< schr"
n& = n& + 1
t& = 0
IF (rs(1).w < CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield < schr"
n& = n& + 1
t& = 0
IF (rs(1).w > CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield > schr"
n& = n& + 1
t& = 0
IF (rs(1).w <= CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield <= schr"
n& = n& + 1
t& = 0
IF (rs(1).w => CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield => schr"
n& = n& + 1
t& = 0
IF (CHR$(98) = rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr = selemfield"
n& = n& + 1
t& = 0
IF (CHR$(98) >< rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr >< selemfield"
n& = n& + 1
t& = 0
IF (CHR$(98) < rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr < selemfield"
n& = n& + 1
t& = 0
IF (CHR$(98) > rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr > selemfield"
n& = n& + 1
t& = 0
IF (CHR$(98) <= rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr <= selemfield"
n& = n& + 1
t& = 0
IF (CHR$(98) => rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr => selemfield"
n& = n& + 1
t& = 0
IF (KS = FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst = sfunc"
n& = n& + 1
t& = 0
IF (KS >< FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst >< sfunc"
n& = n& + 1
t& = 0
IF (KS < FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst < sfunc"
n& = n& + 1
t& = 0
IF (KS > FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst > sfunc"
n& = n& + 1
t& = 0
IF (KS <= FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst <= sfunc"
n& = n& + 1
t& = 0
IF (KS => FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst => sfunc"
n& = n& + 1
t& = 0
IF (FS$("abc") = KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc = sconst"
n& = n& + 1
t& = 0
IF (FS$("abc") >< KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc >< sconst"
n& = n& + 1
t& = 0
IF (FS$("abc") < KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc < sconst"
n& = n& + 1
t& = 0
IF (FS$("abc") > KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc > sconst"
n& = n& + 1
t& = 0
IF (FS$("abc") <= KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc <= sconst"
n& = n& + 1
t& = 0
IF (FS$("abc") => KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc => sconst"
n& = n& + 1
t& = 0
IF (KS = sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst = svar"
n& = n& + 1
t& = 0
IF (KS >< sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst >< svar"
n& = n& + 1
t& = 0
IF (KS < sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst < svar"
n& = n& + 1
t& = 0
IF (KS > sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst > svar"
n& = n& + 1
t& = 0
IF (KS <= sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst <= svar"
n& = n& + 1
t& = 0
IF (KS => sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst => svar"
n& = n& + 1
t& = 0
IF (sv$ = KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar = sconst"
n& = n& + 1
t& = 0
IF (sv$ >< KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar >< sconst"
n& = n& + 1
t& = 0
IF (sv$ < KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar < sconst"
n& = n& + 1
t& = 0
IF (sv$ > KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar > sconst"
n& = n& + 1
t& = 0
IF (sv$ <= KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar <= sconst"
n& = n& + 1
t& = 0
IF (sv$ => KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar => sconst"
n& = n& + 1
t& = 0
IF ("ab" = MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral = smid"
n& = n& + 1
t& = 0
IF ("ab" >< MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral >< smid"
n& = n& + 1
t& = 0
IF ("ab" < MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral < smid"
n& = n& + 1
t& = 0
IF ("ab" > MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral > smid"
n& = n& + 1
t& = 0
IF ("ab" <= MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral <= smid"
n& = n& + 1
t& = 0
IF ("ab" => MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral => smid"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) = "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid = sliteral"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) >< "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid >< sliteral"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) < "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid < sliteral"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) > "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid > sliteral"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) <= "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid <= sliteral"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) => "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid => sliteral"
n& = n& + 1
t& = 0
IF ("ab" = se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral = selem"
n& = n& + 1
t& = 0
IF ("ab" >< se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral >< selem"
n& = n& + 1
t& = 0
IF ("ab" < se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral < selem"
n& = n& + 1
t& = 0
IF ("ab" > se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral > selem"
n& = n& + 1
t& = 0
IF ("ab" <= se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sliteral <= selem"
n& = n& + 1
t& = 0
IF ("ab" => se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sliteral => selem"
n& = n& + 1
t& = 0
IF (se(2) = "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem = sliteral"
n& = n& + 1
t& = 0
IF (se(2) >< "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem >< sliteral"
n& = n& + 1
t& = 0
IF (se(2) < "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem < sliteral"
n& = n& + 1
t& = 0
IF (se(2) > "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem > sliteral"
n& = n& + 1
t& = 0
IF (se(2) <= "ab") THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem <= sliteral"
n& = n& + 1
t& = 0
IF (se(2) => "ab") THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem => sliteral"
n& = n& + 1
t& = 0
IF (FS$("abc") = CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc = schr"
n& = n& + 1
t& = 0
IF (FS$("abc") >< CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc >< schr"
n& = n& + 1
t& = 0
IF (FS$("abc") < CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc < schr"
n& = n& + 1
t& = 0
IF (FS$("abc") > CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc > schr"
n& = n& + 1
t& = 0
IF (FS$("abc") <= CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc <= schr"
n& = n& + 1
t& = 0
IF (FS$("abc") => CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc => schr"
n& = n& + 1
t& = 0
IF (CHR$(98) = FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr = sfunc"
n& = n& + 1
t& = 0
IF (CHR$(98) >< FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr >< sfunc"
n& = n& + 1
t& = 0
IF (CHR$(98) < FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr < sfunc"
n& = n& + 1
t& = 0
IF (CHR$(98) > FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr > sfunc"
n& = n& + 1
t& = 0
IF (CHR$(98) <= FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr <= sfunc"
n& = n& + 1
t& = 0
IF (CHR$(98) => FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr => sfunc"
n& = n& + 1
t& = 0
IF (FS$("abc") = r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc = sfield"
n& = n& + 1
t& = 0
IF (FS$("abc") >< r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc >< sfield"
n& = n& + 1
t& = 0
IF (FS$("abc") < r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc < sfield"
n& = n& + 1
t& = 0
IF (FS$("abc") > r.t) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfunc > sfield"
n& = n& + 1
t& = 0
IF (FS$("abc") <= r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc <= sfield"
n& = n& + 1
t& = 0
IF (FS$("abc") => r.t) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfunc => sfield"
n& = n& + 1
t& = 0
IF (r.t = FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield = sfunc"
n& = n& + 1
t& = 0
IF (r.t >< FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield >< sfunc"
n& = n& + 1
t& = 0
IF (r.t < FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield < sfunc"
n& = n& + 1
t& = 0
IF (r.t > FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sfield > sfunc"
n& = n& + 1
t& = 0
IF (r.t <= FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield <= sfunc"
n& = n& + 1
t& = 0
IF (r.t => FS$("abc")) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sfield => sfunc"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) = sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid = svar"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) >< sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid >< svar"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) < sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid < svar"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) > sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid > svar"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) <= sv$) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid <= svar"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) => sv$) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid => svar"
n& = n& + 1
t& = 0
IF (sv$ = MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar = smid"
n& = n& + 1
t& = 0
IF (sv$ >< MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar >< smid"
n& = n& + 1
t& = 0
IF (sv$ < MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar < smid"
n& = n& + 1
t& = 0
IF (sv$ > MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar > smid"
n& = n& + 1
t& = 0
IF (sv$ <= MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () svar <= smid"
n& = n& + 1
t& = 0
IF (sv$ => MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () svar => smid"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) = rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid = selemfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) >< rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid >< selemfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) < rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid < selemfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) > rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid > selemfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) <= rs(1).w) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () smid <= selemfield"
n& = n& + 1
t& = 0
IF (MID$("zabd", 1, 3) => rs(1).w) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () smid => selemfield"
n& = n& + 1
t& = 0
IF (rs(1).w = MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield = smid"
n& = n& + 1
t& = 0
IF (rs(1).w >< MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield >< smid"
n& = n& + 1
t& = 0
IF (rs(1).w < MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield < smid"
n& = n& + 1
t& = 0
IF (rs(1).w > MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield > smid"
n& = n& + 1
t& = 0
IF (rs(1).w <= MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selemfield <= smid"
n& = n& + 1
t& = 0
IF (rs(1).w => MID$("zabd", 1, 3)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selemfield => smid"
n& = n& + 1
t& = 0
IF (CHR$(98) = se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr = selem"
n& = n& + 1
t& = 0
IF (CHR$(98) >< se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr >< selem"
n& = n& + 1
t& = 0
IF (CHR$(98) < se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr < selem"
n& = n& + 1
t& = 0
IF (CHR$(98) > se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr > selem"
n& = n& + 1
t& = 0
IF (CHR$(98) <= se(2)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr <= selem"
n& = n& + 1
t& = 0
IF (CHR$(98) => se(2)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr => selem"
n& = n& + 1
t& = 0
IF (se(2) = CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem = schr"
n& = n& + 1
t& = 0
IF (se(2) >< CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem >< schr"
n& = n& + 1
t& = 0
IF (se(2) < CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem < schr"
n& = n& + 1
t& = 0
IF (se(2) > CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem > schr"
n& = n& + 1
t& = 0
IF (se(2) <= CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () selem <= schr"
n& = n& + 1
t& = 0
IF (se(2) => CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () selem => schr"
n& = n& + 1
t& = 0
IF (CHR$(98) = KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr = sconst"
n& = n& + 1
t& = 0
IF (CHR$(98) >< KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr >< sconst"
n& = n& + 1
t& = 0
IF (CHR$(98) < KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr < sconst"
n& = n& + 1
t& = 0
IF (CHR$(98) > KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr > sconst"
n& = n& + 1
t& = 0
IF (CHR$(98) <= KS) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () schr <= sconst"
n& = n& + 1
t& = 0
IF (CHR$(98) => KS) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () schr => sconst"
n& = n& + 1
t& = 0
IF (KS = CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst = schr"
n& = n& + 1
t& = 0
IF (KS >< CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst >< schr"
n& = n& + 1
t& = 0
IF (KS < CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst < schr"
n& = n& + 1
t& = 0
IF (KS > CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst > schr"
n& = n& + 1
t& = 0
IF (KS <= CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 1 THEN PRINT "wrong: IF () sconst <= schr"
n& = n& + 1
t& = 0
IF (KS => CHR$(98)) THEN
  t& = 1
END IF
IF t& <> 0 THEN PRINT "wrong: IF () sconst => schr"
n& = n& + 1
PRINT "IF ():" + STR$(n&)
n& = 0
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ = r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar = sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ >< r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar >< sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ < r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar < sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ > r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar > sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ <= r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar <= sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ => r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar => sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t = sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield = svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t >< sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield >< svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t < sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield < svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t > sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield > svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t <= sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield <= svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t => sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield => svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ = "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar = sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ >< "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar >< sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ < "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar < sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ > "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar > sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ <= "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar <= sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ => "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar => sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" = sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral = svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" >< sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral >< svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" < sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral < svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" > sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral > svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" <= sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral <= svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" => sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral => svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) = rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem = selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) >< rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem >< selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) < rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem < selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) > rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem > selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) <= rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem <= selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) => rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem => selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w = se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield = selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w >< se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield >< selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w < se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield < selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w > se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield > selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w <= se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield <= selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w => se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield => selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) = FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem = sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) >< FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem >< sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) < FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem < sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) > FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem > sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) <= FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem <= sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) => FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem => sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") = se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc = selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") >< se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc >< selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") < se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc < selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") > se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc > selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") <= se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc <= selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") => se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc => selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t = KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield = sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t >< KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield >< sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t < KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield < sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t > KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield > sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t <= KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield <= sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t => KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield => sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS = r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst = sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS >< r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst >< sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS < r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst < sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS > r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst > sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS <= r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst <= sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS => r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst => sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t = MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield = smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t >< MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield >< smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t < MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield < smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t > MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield > smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t <= MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield <= smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t => MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield => smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) = r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid = sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) >< r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid >< sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) < r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid < sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) > r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid > sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) <= r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid <= sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) => r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid => sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w = "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield = sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w >< "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield >< sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w < "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield < sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w > "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield > sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w <= "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield <= sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w => "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield => sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" = rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral = selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" >< rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral >< selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" < rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral < selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" > rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral > selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" <= rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral <= selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" => rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral => selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w = CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield = schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w >< CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield >< schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w < CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield < schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w > CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield > schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w <= CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield <= schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w => CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield => schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) = rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr = selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) >< rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr >< selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) < rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr < selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) > rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr > selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) <= rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr <= selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) => rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr => selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS = FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst = sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS >< FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst >< sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS < FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst < sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS > FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst > sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS <= FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst <= sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS => FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst => sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") = KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc = sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") >< KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc >< sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") < KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc < sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") > KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc > sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") <= KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc <= sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") => KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc => sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS = sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst = svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS >< sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst >< svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS < sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst < svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS > sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst > svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS <= sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst <= svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS => sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst => svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ = KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar = sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ >< KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar >< sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ < KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar < sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ > KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar > sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ <= KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar <= sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ => KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar => sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" = MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral = smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" >< MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral >< smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" < MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral < smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" > MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral > smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" <= MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral <= smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" => MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral => smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) = "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid = sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) >< "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid >< sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) < "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid < sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) > "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid > sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) <= "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid <= sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) => "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid => sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" = se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral = selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" >< se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral >< selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" < se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral < selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" > se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral > selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" <= se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sliteral <= selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF "ab" => se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sliteral => selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) = "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem = sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) >< "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem >< sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) < "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem < sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) > "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem > sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) <= "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem <= sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) => "ab" THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem => sliteral"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") = CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc = schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") >< CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc >< schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") < CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc < schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") > CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc > schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") <= CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc <= schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") => CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc => schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) = FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr = sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) >< FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr >< sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) < FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr < sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) > FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr > sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) <= FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr <= sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) => FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr => sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") = r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc = sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") >< r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc >< sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") < r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc < sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") > r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfunc > sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") <= r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc <= sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF FS$("abc") => r.t THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfunc => sfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t = FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield = sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t >< FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield >< sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t < FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield < sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t > FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sfield > sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t <= FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield <= sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF r.t => FS$("abc") THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sfield => sfunc"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) = sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid = svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) >< sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid >< svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) < sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid < svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) > sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid > svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) <= sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid <= svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) => sv$ THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid => svar"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ = MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar = smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ >< MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar >< smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ < MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar < smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ > MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar > smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ <= MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF svar <= smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF sv$ => MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF svar => smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) = rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid = selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) >< rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid >< selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) < rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid < selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) > rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid > selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) <= rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF smid <= selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF MID$("zabd", 1, 3) => rs(1).w THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF smid => selemfield"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w = MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield = smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w >< MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield >< smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w < MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield < smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w > MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield > smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w <= MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selemfield <= smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF rs(1).w => MID$("zabd", 1, 3) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selemfield => smid"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) = se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr = selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) >< se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr >< selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) < se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr < selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) > se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr > selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) <= se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr <= selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) => se(2) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr => selem"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) = CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem = schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) >< CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem >< schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) < CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem < schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) > CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem > schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) <= CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF selem <= schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF se(2) => CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF selem => schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) = KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr = sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) >< KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr >< sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) < KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr < sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) > KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr > sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) <= KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF schr <= sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF CHR$(98) => KS THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF schr => sconst"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS = CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst = schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS >< CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst >< schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS < CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst < schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS > CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst > schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS <= CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 1 THEN PRINT "wrong: ELSEIF sconst <= schr"
n& = n& + 1
t& = 0
IF iv& = 0 THEN
  t& = 2
ELSEIF KS => CHR$(98) THEN
  t& = 1
ELSE
  t& = 0
END IF
IF t& <> 0 THEN PRINT "wrong: ELSEIF sconst => schr"
n& = n& + 1
PRINT "ELSEIF:" + STR$(n&)
n& = 0
t& = 0
DO WHILE sv$ = r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar = sfield"
n& = n& + 1
t& = 0
DO WHILE sv$ >< r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar >< sfield"
n& = n& + 1
t& = 0
DO WHILE sv$ < r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar < sfield"
n& = n& + 1
t& = 0
DO WHILE sv$ > r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar > sfield"
n& = n& + 1
t& = 0
DO WHILE sv$ <= r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar <= sfield"
n& = n& + 1
t& = 0
DO WHILE sv$ => r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar => sfield"
n& = n& + 1
t& = 0
DO WHILE r.t = sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield = svar"
n& = n& + 1
t& = 0
DO WHILE r.t >< sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield >< svar"
n& = n& + 1
t& = 0
DO WHILE r.t < sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield < svar"
n& = n& + 1
t& = 0
DO WHILE r.t > sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield > svar"
n& = n& + 1
t& = 0
DO WHILE r.t <= sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield <= svar"
n& = n& + 1
t& = 0
DO WHILE r.t => sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield => svar"
n& = n& + 1
t& = 0
DO WHILE sv$ = "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar = sliteral"
n& = n& + 1
t& = 0
DO WHILE sv$ >< "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar >< sliteral"
n& = n& + 1
t& = 0
DO WHILE sv$ < "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar < sliteral"
n& = n& + 1
t& = 0
DO WHILE sv$ > "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar > sliteral"
n& = n& + 1
t& = 0
DO WHILE sv$ <= "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar <= sliteral"
n& = n& + 1
t& = 0
DO WHILE sv$ => "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar => sliteral"
n& = n& + 1
t& = 0
DO WHILE "ab" = sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral = svar"
n& = n& + 1
t& = 0
DO WHILE "ab" >< sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral >< svar"
n& = n& + 1
t& = 0
DO WHILE "ab" < sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral < svar"
n& = n& + 1
t& = 0
DO WHILE "ab" > sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral > svar"
n& = n& + 1
t& = 0
DO WHILE "ab" <= sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral <= svar"
n& = n& + 1
t& = 0
DO WHILE "ab" => sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral => svar"
n& = n& + 1
t& = 0
DO WHILE se(2) = rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem = selemfield"
n& = n& + 1
t& = 0
DO WHILE se(2) >< rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem >< selemfield"
n& = n& + 1
t& = 0
DO WHILE se(2) < rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem < selemfield"
n& = n& + 1
t& = 0
DO WHILE se(2) > rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem > selemfield"
n& = n& + 1
t& = 0
DO WHILE se(2) <= rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem <= selemfield"
n& = n& + 1
t& = 0
DO WHILE se(2) => rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem => selemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).w = se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield = selem"
n& = n& + 1
t& = 0
DO WHILE rs(1).w >< se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield >< selem"
n& = n& + 1
t& = 0
DO WHILE rs(1).w < se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield < selem"
n& = n& + 1
t& = 0
DO WHILE rs(1).w > se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield > selem"
n& = n& + 1
t& = 0
DO WHILE rs(1).w <= se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield <= selem"
n& = n& + 1
t& = 0
DO WHILE rs(1).w => se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield => selem"
n& = n& + 1
t& = 0
DO WHILE se(2) = FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem = sfunc"
n& = n& + 1
t& = 0
DO WHILE se(2) >< FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem >< sfunc"
n& = n& + 1
t& = 0
DO WHILE se(2) < FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem < sfunc"
n& = n& + 1
t& = 0
DO WHILE se(2) > FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem > sfunc"
n& = n& + 1
t& = 0
DO WHILE se(2) <= FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem <= sfunc"
n& = n& + 1
t& = 0
DO WHILE se(2) => FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem => sfunc"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") = se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc = selem"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") >< se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc >< selem"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") < se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc < selem"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") > se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc > selem"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") <= se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc <= selem"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") => se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc => selem"
n& = n& + 1
t& = 0
DO WHILE r.t = KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield = sconst"
n& = n& + 1
t& = 0
DO WHILE r.t >< KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield >< sconst"
n& = n& + 1
t& = 0
DO WHILE r.t < KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield < sconst"
n& = n& + 1
t& = 0
DO WHILE r.t > KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield > sconst"
n& = n& + 1
t& = 0
DO WHILE r.t <= KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield <= sconst"
n& = n& + 1
t& = 0
DO WHILE r.t => KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield => sconst"
n& = n& + 1
t& = 0
DO WHILE KS = r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst = sfield"
n& = n& + 1
t& = 0
DO WHILE KS >< r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst >< sfield"
n& = n& + 1
t& = 0
DO WHILE KS < r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst < sfield"
n& = n& + 1
t& = 0
DO WHILE KS > r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst > sfield"
n& = n& + 1
t& = 0
DO WHILE KS <= r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst <= sfield"
n& = n& + 1
t& = 0
DO WHILE KS => r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst => sfield"
n& = n& + 1
t& = 0
DO WHILE r.t = MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield = smid"
n& = n& + 1
t& = 0
DO WHILE r.t >< MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield >< smid"
n& = n& + 1
t& = 0
DO WHILE r.t < MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield < smid"
n& = n& + 1
t& = 0
DO WHILE r.t > MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield > smid"
n& = n& + 1
t& = 0
DO WHILE r.t <= MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield <= smid"
n& = n& + 1
t& = 0
DO WHILE r.t => MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield => smid"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) = r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid = sfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) >< r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid >< sfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) < r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid < sfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) > r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid > sfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) <= r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid <= sfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) => r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid => sfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).w = "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield = sliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).w >< "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield >< sliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).w < "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield < sliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).w > "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield > sliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).w <= "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield <= sliteral"
n& = n& + 1
t& = 0
DO WHILE rs(1).w => "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield => sliteral"
n& = n& + 1
t& = 0
DO WHILE "ab" = rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral = selemfield"
n& = n& + 1
t& = 0
DO WHILE "ab" >< rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral >< selemfield"
n& = n& + 1
t& = 0
DO WHILE "ab" < rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral < selemfield"
n& = n& + 1
t& = 0
DO WHILE "ab" > rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral > selemfield"
n& = n& + 1
t& = 0
DO WHILE "ab" <= rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral <= selemfield"
n& = n& + 1
t& = 0
DO WHILE "ab" => rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral => selemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).w = CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield = schr"
n& = n& + 1
t& = 0
DO WHILE rs(1).w >< CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield >< schr"
n& = n& + 1
t& = 0
DO WHILE rs(1).w < CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield < schr"
n& = n& + 1
t& = 0
DO WHILE rs(1).w > CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield > schr"
n& = n& + 1
t& = 0
DO WHILE rs(1).w <= CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield <= schr"
n& = n& + 1
t& = 0
DO WHILE rs(1).w => CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield => schr"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) = rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr = selemfield"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) >< rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr >< selemfield"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) < rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr < selemfield"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) > rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr > selemfield"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) <= rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr <= selemfield"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) => rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr => selemfield"
n& = n& + 1
t& = 0
DO WHILE KS = FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst = sfunc"
n& = n& + 1
t& = 0
DO WHILE KS >< FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst >< sfunc"
n& = n& + 1
t& = 0
DO WHILE KS < FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst < sfunc"
n& = n& + 1
t& = 0
DO WHILE KS > FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst > sfunc"
n& = n& + 1
t& = 0
DO WHILE KS <= FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst <= sfunc"
n& = n& + 1
t& = 0
DO WHILE KS => FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst => sfunc"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") = KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc = sconst"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") >< KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc >< sconst"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") < KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc < sconst"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") > KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc > sconst"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") <= KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc <= sconst"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") => KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc => sconst"
n& = n& + 1
t& = 0
DO WHILE KS = sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst = svar"
n& = n& + 1
t& = 0
DO WHILE KS >< sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst >< svar"
n& = n& + 1
t& = 0
DO WHILE KS < sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst < svar"
n& = n& + 1
t& = 0
DO WHILE KS > sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst > svar"
n& = n& + 1
t& = 0
DO WHILE KS <= sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst <= svar"
n& = n& + 1
t& = 0
DO WHILE KS => sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst => svar"
n& = n& + 1
t& = 0
DO WHILE sv$ = KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar = sconst"
n& = n& + 1
t& = 0
DO WHILE sv$ >< KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar >< sconst"
n& = n& + 1
t& = 0
DO WHILE sv$ < KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar < sconst"
n& = n& + 1
t& = 0
DO WHILE sv$ > KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar > sconst"
n& = n& + 1
t& = 0
DO WHILE sv$ <= KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar <= sconst"
n& = n& + 1
t& = 0
DO WHILE sv$ => KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar => sconst"
n& = n& + 1
t& = 0
DO WHILE "ab" = MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral = smid"
n& = n& + 1
t& = 0
DO WHILE "ab" >< MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral >< smid"
n& = n& + 1
t& = 0
DO WHILE "ab" < MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral < smid"
n& = n& + 1
t& = 0
DO WHILE "ab" > MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral > smid"
n& = n& + 1
t& = 0
DO WHILE "ab" <= MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral <= smid"
n& = n& + 1
t& = 0
DO WHILE "ab" => MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral => smid"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) = "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid = sliteral"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) >< "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid >< sliteral"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) < "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid < sliteral"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) > "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid > sliteral"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) <= "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid <= sliteral"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) => "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid => sliteral"
n& = n& + 1
t& = 0
DO WHILE "ab" = se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral = selem"
n& = n& + 1
t& = 0
DO WHILE "ab" >< se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral >< selem"
n& = n& + 1
t& = 0
DO WHILE "ab" < se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral < selem"
n& = n& + 1
t& = 0
DO WHILE "ab" > se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral > selem"
n& = n& + 1
t& = 0
DO WHILE "ab" <= se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sliteral <= selem"
n& = n& + 1
t& = 0
DO WHILE "ab" => se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sliteral => selem"
n& = n& + 1
t& = 0
DO WHILE se(2) = "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem = sliteral"
n& = n& + 1
t& = 0
DO WHILE se(2) >< "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem >< sliteral"
n& = n& + 1
t& = 0
DO WHILE se(2) < "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem < sliteral"
n& = n& + 1
t& = 0
DO WHILE se(2) > "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem > sliteral"
n& = n& + 1
t& = 0
DO WHILE se(2) <= "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem <= sliteral"
n& = n& + 1
t& = 0
DO WHILE se(2) => "ab"
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem => sliteral"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") = CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc = schr"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") >< CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc >< schr"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") < CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc < schr"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") > CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc > schr"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") <= CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc <= schr"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") => CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc => schr"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) = FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr = sfunc"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) >< FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr >< sfunc"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) < FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr < sfunc"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) > FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr > sfunc"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) <= FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr <= sfunc"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) => FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr => sfunc"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") = r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc = sfield"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") >< r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc >< sfield"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") < r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc < sfield"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") > r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfunc > sfield"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") <= r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc <= sfield"
n& = n& + 1
t& = 0
DO WHILE FS$("abc") => r.t
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfunc => sfield"
n& = n& + 1
t& = 0
DO WHILE r.t = FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield = sfunc"
n& = n& + 1
t& = 0
DO WHILE r.t >< FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield >< sfunc"
n& = n& + 1
t& = 0
DO WHILE r.t < FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield < sfunc"
n& = n& + 1
t& = 0
DO WHILE r.t > FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sfield > sfunc"
n& = n& + 1
t& = 0
DO WHILE r.t <= FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield <= sfunc"
n& = n& + 1
t& = 0
DO WHILE r.t => FS$("abc")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sfield => sfunc"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) = sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid = svar"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) >< sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid >< svar"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) < sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid < svar"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) > sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid > svar"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) <= sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid <= svar"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) => sv$
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid => svar"
n& = n& + 1
t& = 0
DO WHILE sv$ = MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar = smid"
n& = n& + 1
t& = 0
DO WHILE sv$ >< MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar >< smid"
n& = n& + 1
t& = 0
DO WHILE sv$ < MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar < smid"
n& = n& + 1
t& = 0
DO WHILE sv$ > MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar > smid"
n& = n& + 1
t& = 0
DO WHILE sv$ <= MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE svar <= smid"
n& = n& + 1
t& = 0
DO WHILE sv$ => MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE svar => smid"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) = rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid = selemfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) >< rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid >< selemfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) < rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid < selemfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) > rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid > selemfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) <= rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE smid <= selemfield"
n& = n& + 1
t& = 0
DO WHILE MID$("zabd", 1, 3) => rs(1).w
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE smid => selemfield"
n& = n& + 1
t& = 0
DO WHILE rs(1).w = MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield = smid"
n& = n& + 1
t& = 0
DO WHILE rs(1).w >< MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield >< smid"
n& = n& + 1
t& = 0
DO WHILE rs(1).w < MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield < smid"
n& = n& + 1
t& = 0
DO WHILE rs(1).w > MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield > smid"
n& = n& + 1
t& = 0
DO WHILE rs(1).w <= MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selemfield <= smid"
n& = n& + 1
t& = 0
DO WHILE rs(1).w => MID$("zabd", 1, 3)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selemfield => smid"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) = se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr = selem"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) >< se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr >< selem"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) < se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr < selem"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) > se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr > selem"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) <= se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr <= selem"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) => se(2)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr => selem"
n& = n& + 1
t& = 0
DO WHILE se(2) = CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem = schr"
n& = n& + 1
t& = 0
DO WHILE se(2) >< CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem >< schr"
n& = n& + 1
t& = 0
DO WHILE se(2) < CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem < schr"
n& = n& + 1
t& = 0
DO WHILE se(2) > CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem > schr"
n& = n& + 1
t& = 0
DO WHILE se(2) <= CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE selem <= schr"
n& = n& + 1
t& = 0
DO WHILE se(2) => CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE selem => schr"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) = KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr = sconst"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) >< KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr >< sconst"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) < KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr < sconst"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) > KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr > sconst"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) <= KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE schr <= sconst"
n& = n& + 1
t& = 0
DO WHILE CHR$(98) => KS
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE schr => sconst"
n& = n& + 1
t& = 0
DO WHILE KS = CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst = schr"
n& = n& + 1
t& = 0
DO WHILE KS >< CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst >< schr"
n& = n& + 1
t& = 0
DO WHILE KS < CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst < schr"
n& = n& + 1
t& = 0
DO WHILE KS > CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst > schr"
n& = n& + 1
t& = 0
DO WHILE KS <= CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE sconst <= schr"
n& = n& + 1
t& = 0
DO WHILE KS => CHR$(98)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE sconst => schr"
n& = n& + 1
PRINT "DO WHILE:" + STR$(n&)
n& = 0
t& = 0
DO WHILE(sv$ = r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar = sfield"
n& = n& + 1
t& = 0
DO WHILE(sv$ >< r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar >< sfield"
n& = n& + 1
t& = 0
DO WHILE(sv$ < r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar < sfield"
n& = n& + 1
t& = 0
DO WHILE(sv$ > r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar > sfield"
n& = n& + 1
t& = 0
DO WHILE(sv$ <= r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar <= sfield"
n& = n& + 1
t& = 0
DO WHILE(sv$ => r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar => sfield"
n& = n& + 1
t& = 0
DO WHILE(r.t = sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield = svar"
n& = n& + 1
t& = 0
DO WHILE(r.t >< sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield >< svar"
n& = n& + 1
t& = 0
DO WHILE(r.t < sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield < svar"
n& = n& + 1
t& = 0
DO WHILE(r.t > sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield > svar"
n& = n& + 1
t& = 0
DO WHILE(r.t <= sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield <= svar"
n& = n& + 1
t& = 0
DO WHILE(r.t => sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield => svar"
n& = n& + 1
t& = 0
DO WHILE(sv$ = "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar = sliteral"
n& = n& + 1
t& = 0
DO WHILE(sv$ >< "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar >< sliteral"
n& = n& + 1
t& = 0
DO WHILE(sv$ < "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar < sliteral"
n& = n& + 1
t& = 0
DO WHILE(sv$ > "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar > sliteral"
n& = n& + 1
t& = 0
DO WHILE(sv$ <= "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar <= sliteral"
n& = n& + 1
t& = 0
DO WHILE(sv$ => "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar => sliteral"
n& = n& + 1
t& = 0
DO WHILE("ab" = sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral = svar"
n& = n& + 1
t& = 0
DO WHILE("ab" >< sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral >< svar"
n& = n& + 1
t& = 0
DO WHILE("ab" < sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral < svar"
n& = n& + 1
t& = 0
DO WHILE("ab" > sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral > svar"
n& = n& + 1
t& = 0
DO WHILE("ab" <= sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral <= svar"
n& = n& + 1
t& = 0
DO WHILE("ab" => sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral => svar"
n& = n& + 1
t& = 0
DO WHILE(se(2) = rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem = selemfield"
n& = n& + 1
t& = 0
DO WHILE(se(2) >< rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem >< selemfield"
n& = n& + 1
t& = 0
DO WHILE(se(2) < rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem < selemfield"
n& = n& + 1
t& = 0
DO WHILE(se(2) > rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem > selemfield"
n& = n& + 1
t& = 0
DO WHILE(se(2) <= rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem <= selemfield"
n& = n& + 1
t& = 0
DO WHILE(se(2) => rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem => selemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w = se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield = selem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w >< se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield >< selem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w < se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield < selem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w > se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield > selem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w <= se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield <= selem"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w => se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield => selem"
n& = n& + 1
t& = 0
DO WHILE(se(2) = FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem = sfunc"
n& = n& + 1
t& = 0
DO WHILE(se(2) >< FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem >< sfunc"
n& = n& + 1
t& = 0
DO WHILE(se(2) < FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem < sfunc"
n& = n& + 1
t& = 0
DO WHILE(se(2) > FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem > sfunc"
n& = n& + 1
t& = 0
DO WHILE(se(2) <= FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem <= sfunc"
n& = n& + 1
t& = 0
DO WHILE(se(2) => FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem => sfunc"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") = se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc = selem"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") >< se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc >< selem"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") < se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc < selem"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") > se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc > selem"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") <= se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc <= selem"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") => se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc => selem"
n& = n& + 1
t& = 0
DO WHILE(r.t = KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield = sconst"
n& = n& + 1
t& = 0
DO WHILE(r.t >< KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield >< sconst"
n& = n& + 1
t& = 0
DO WHILE(r.t < KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield < sconst"
n& = n& + 1
t& = 0
DO WHILE(r.t > KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield > sconst"
n& = n& + 1
t& = 0
DO WHILE(r.t <= KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield <= sconst"
n& = n& + 1
t& = 0
DO WHILE(r.t => KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield => sconst"
n& = n& + 1
t& = 0
DO WHILE(KS = r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst = sfield"
n& = n& + 1
t& = 0
DO WHILE(KS >< r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst >< sfield"
n& = n& + 1
t& = 0
DO WHILE(KS < r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst < sfield"
n& = n& + 1
t& = 0
DO WHILE(KS > r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst > sfield"
n& = n& + 1
t& = 0
DO WHILE(KS <= r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst <= sfield"
n& = n& + 1
t& = 0
DO WHILE(KS => r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst => sfield"
n& = n& + 1
t& = 0
DO WHILE(r.t = MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield = smid"
n& = n& + 1
t& = 0
DO WHILE(r.t >< MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield >< smid"
n& = n& + 1
t& = 0
DO WHILE(r.t < MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield < smid"
n& = n& + 1
t& = 0
DO WHILE(r.t > MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield > smid"
n& = n& + 1
t& = 0
DO WHILE(r.t <= MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield <= smid"
n& = n& + 1
t& = 0
DO WHILE(r.t => MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield => smid"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) = r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid = sfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) >< r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid >< sfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) < r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid < sfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) > r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid > sfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) <= r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid <= sfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) => r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid => sfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w = "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield = sliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w >< "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield >< sliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w < "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield < sliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w > "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield > sliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w <= "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield <= sliteral"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w => "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield => sliteral"
n& = n& + 1
t& = 0
DO WHILE("ab" = rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral = selemfield"
n& = n& + 1
t& = 0
DO WHILE("ab" >< rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral >< selemfield"
n& = n& + 1
t& = 0
DO WHILE("ab" < rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral < selemfield"
n& = n& + 1
t& = 0
DO WHILE("ab" > rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral > selemfield"
n& = n& + 1
t& = 0
DO WHILE("ab" <= rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral <= selemfield"
n& = n& + 1
t& = 0
DO WHILE("ab" => rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral => selemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w = CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield = schr"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w >< CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield >< schr"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w < CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield < schr"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w > CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield > schr"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w <= CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield <= schr"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w => CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield => schr"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) = rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr = selemfield"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) >< rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr >< selemfield"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) < rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr < selemfield"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) > rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr > selemfield"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) <= rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr <= selemfield"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) => rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr => selemfield"
n& = n& + 1
t& = 0
DO WHILE(KS = FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst = sfunc"
n& = n& + 1
t& = 0
DO WHILE(KS >< FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst >< sfunc"
n& = n& + 1
t& = 0
DO WHILE(KS < FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst < sfunc"
n& = n& + 1
t& = 0
DO WHILE(KS > FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst > sfunc"
n& = n& + 1
t& = 0
DO WHILE(KS <= FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst <= sfunc"
n& = n& + 1
t& = 0
DO WHILE(KS => FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst => sfunc"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") = KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc = sconst"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") >< KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc >< sconst"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") < KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc < sconst"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") > KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc > sconst"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") <= KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc <= sconst"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") => KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc => sconst"
n& = n& + 1
t& = 0
DO WHILE(KS = sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst = svar"
n& = n& + 1
t& = 0
DO WHILE(KS >< sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst >< svar"
n& = n& + 1
t& = 0
DO WHILE(KS < sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst < svar"
n& = n& + 1
t& = 0
DO WHILE(KS > sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst > svar"
n& = n& + 1
t& = 0
DO WHILE(KS <= sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst <= svar"
n& = n& + 1
t& = 0
DO WHILE(KS => sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst => svar"
n& = n& + 1
t& = 0
DO WHILE(sv$ = KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar = sconst"
n& = n& + 1
t& = 0
DO WHILE(sv$ >< KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar >< sconst"
n& = n& + 1
t& = 0
DO WHILE(sv$ < KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar < sconst"
n& = n& + 1
t& = 0
DO WHILE(sv$ > KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar > sconst"
n& = n& + 1
t& = 0
DO WHILE(sv$ <= KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar <= sconst"
n& = n& + 1
t& = 0
DO WHILE(sv$ => KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar => sconst"
n& = n& + 1
t& = 0
DO WHILE("ab" = MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral = smid"
n& = n& + 1
t& = 0
DO WHILE("ab" >< MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral >< smid"
n& = n& + 1
t& = 0
DO WHILE("ab" < MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral < smid"
n& = n& + 1
t& = 0
DO WHILE("ab" > MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral > smid"
n& = n& + 1
t& = 0
DO WHILE("ab" <= MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral <= smid"
n& = n& + 1
t& = 0
DO WHILE("ab" => MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral => smid"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) = "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid = sliteral"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) >< "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid >< sliteral"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) < "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid < sliteral"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) > "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid > sliteral"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) <= "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid <= sliteral"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) => "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid => sliteral"
n& = n& + 1
t& = 0
DO WHILE("ab" = se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral = selem"
n& = n& + 1
t& = 0
DO WHILE("ab" >< se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral >< selem"
n& = n& + 1
t& = 0
DO WHILE("ab" < se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral < selem"
n& = n& + 1
t& = 0
DO WHILE("ab" > se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral > selem"
n& = n& + 1
t& = 0
DO WHILE("ab" <= se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sliteral <= selem"
n& = n& + 1
t& = 0
DO WHILE("ab" => se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sliteral => selem"
n& = n& + 1
t& = 0
DO WHILE(se(2) = "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem = sliteral"
n& = n& + 1
t& = 0
DO WHILE(se(2) >< "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem >< sliteral"
n& = n& + 1
t& = 0
DO WHILE(se(2) < "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem < sliteral"
n& = n& + 1
t& = 0
DO WHILE(se(2) > "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem > sliteral"
n& = n& + 1
t& = 0
DO WHILE(se(2) <= "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem <= sliteral"
n& = n& + 1
t& = 0
DO WHILE(se(2) => "ab")
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem => sliteral"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") = CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc = schr"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") >< CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc >< schr"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") < CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc < schr"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") > CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc > schr"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") <= CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc <= schr"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") => CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc => schr"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) = FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr = sfunc"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) >< FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr >< sfunc"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) < FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr < sfunc"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) > FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr > sfunc"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) <= FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr <= sfunc"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) => FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr => sfunc"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") = r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc = sfield"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") >< r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc >< sfield"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") < r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc < sfield"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") > r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfunc > sfield"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") <= r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc <= sfield"
n& = n& + 1
t& = 0
DO WHILE(FS$("abc") => r.t)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfunc => sfield"
n& = n& + 1
t& = 0
DO WHILE(r.t = FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield = sfunc"
n& = n& + 1
t& = 0
DO WHILE(r.t >< FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield >< sfunc"
n& = n& + 1
t& = 0
DO WHILE(r.t < FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield < sfunc"
n& = n& + 1
t& = 0
DO WHILE(r.t > FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sfield > sfunc"
n& = n& + 1
t& = 0
DO WHILE(r.t <= FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield <= sfunc"
n& = n& + 1
t& = 0
DO WHILE(r.t => FS$("abc"))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sfield => sfunc"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) = sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid = svar"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) >< sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid >< svar"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) < sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid < svar"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) > sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid > svar"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) <= sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid <= svar"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) => sv$)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid => svar"
n& = n& + 1
t& = 0
DO WHILE(sv$ = MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar = smid"
n& = n& + 1
t& = 0
DO WHILE(sv$ >< MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar >< smid"
n& = n& + 1
t& = 0
DO WHILE(sv$ < MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar < smid"
n& = n& + 1
t& = 0
DO WHILE(sv$ > MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar > smid"
n& = n& + 1
t& = 0
DO WHILE(sv$ <= MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() svar <= smid"
n& = n& + 1
t& = 0
DO WHILE(sv$ => MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() svar => smid"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) = rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid = selemfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) >< rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid >< selemfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) < rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid < selemfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) > rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid > selemfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) <= rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() smid <= selemfield"
n& = n& + 1
t& = 0
DO WHILE(MID$("zabd", 1, 3) => rs(1).w)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() smid => selemfield"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w = MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield = smid"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w >< MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield >< smid"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w < MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield < smid"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w > MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield > smid"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w <= MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selemfield <= smid"
n& = n& + 1
t& = 0
DO WHILE(rs(1).w => MID$("zabd", 1, 3))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selemfield => smid"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) = se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr = selem"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) >< se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr >< selem"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) < se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr < selem"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) > se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr > selem"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) <= se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr <= selem"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) => se(2))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr => selem"
n& = n& + 1
t& = 0
DO WHILE(se(2) = CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem = schr"
n& = n& + 1
t& = 0
DO WHILE(se(2) >< CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem >< schr"
n& = n& + 1
t& = 0
DO WHILE(se(2) < CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem < schr"
n& = n& + 1
t& = 0
DO WHILE(se(2) > CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem > schr"
n& = n& + 1
t& = 0
DO WHILE(se(2) <= CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() selem <= schr"
n& = n& + 1
t& = 0
DO WHILE(se(2) => CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() selem => schr"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) = KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr = sconst"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) >< KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr >< sconst"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) < KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr < sconst"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) > KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr > sconst"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) <= KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() schr <= sconst"
n& = n& + 1
t& = 0
DO WHILE(CHR$(98) => KS)
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() schr => sconst"
n& = n& + 1
t& = 0
DO WHILE(KS = CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst = schr"
n& = n& + 1
t& = 0
DO WHILE(KS >< CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst >< schr"
n& = n& + 1
t& = 0
DO WHILE(KS < CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst < schr"
n& = n& + 1
t& = 0
DO WHILE(KS > CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst > schr"
n& = n& + 1
t& = 0
DO WHILE(KS <= CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO WHILE() sconst <= schr"
n& = n& + 1
t& = 0
DO WHILE(KS => CHR$(98))
  t& = 1
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO WHILE() sconst => schr"
n& = n& + 1
PRINT "DO WHILE():" + STR$(n&)
n& = 0
t& = 1
DO UNTIL sv$ = r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar = sfield"
n& = n& + 1
t& = 1
DO UNTIL sv$ >< r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar >< sfield"
n& = n& + 1
t& = 1
DO UNTIL sv$ < r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar < sfield"
n& = n& + 1
t& = 1
DO UNTIL sv$ > r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar > sfield"
n& = n& + 1
t& = 1
DO UNTIL sv$ <= r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar <= sfield"
n& = n& + 1
t& = 1
DO UNTIL sv$ => r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar => sfield"
n& = n& + 1
t& = 1
DO UNTIL r.t = sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield = svar"
n& = n& + 1
t& = 1
DO UNTIL r.t >< sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield >< svar"
n& = n& + 1
t& = 1
DO UNTIL r.t < sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield < svar"
n& = n& + 1
t& = 1
DO UNTIL r.t > sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield > svar"
n& = n& + 1
t& = 1
DO UNTIL r.t <= sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield <= svar"
n& = n& + 1
t& = 1
DO UNTIL r.t => sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield => svar"
n& = n& + 1
t& = 1
DO UNTIL sv$ = "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar = sliteral"
n& = n& + 1
t& = 1
DO UNTIL sv$ >< "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar >< sliteral"
n& = n& + 1
t& = 1
DO UNTIL sv$ < "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar < sliteral"
n& = n& + 1
t& = 1
DO UNTIL sv$ > "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar > sliteral"
n& = n& + 1
t& = 1
DO UNTIL sv$ <= "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar <= sliteral"
n& = n& + 1
t& = 1
DO UNTIL sv$ => "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar => sliteral"
n& = n& + 1
t& = 1
DO UNTIL "ab" = sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral = svar"
n& = n& + 1
t& = 1
DO UNTIL "ab" >< sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral >< svar"
n& = n& + 1
t& = 1
DO UNTIL "ab" < sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral < svar"
n& = n& + 1
t& = 1
DO UNTIL "ab" > sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral > svar"
n& = n& + 1
t& = 1
DO UNTIL "ab" <= sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral <= svar"
n& = n& + 1
t& = 1
DO UNTIL "ab" => sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral => svar"
n& = n& + 1
t& = 1
DO UNTIL se(2) = rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem = selemfield"
n& = n& + 1
t& = 1
DO UNTIL se(2) >< rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem >< selemfield"
n& = n& + 1
t& = 1
DO UNTIL se(2) < rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem < selemfield"
n& = n& + 1
t& = 1
DO UNTIL se(2) > rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem > selemfield"
n& = n& + 1
t& = 1
DO UNTIL se(2) <= rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem <= selemfield"
n& = n& + 1
t& = 1
DO UNTIL se(2) => rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem => selemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w = se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield = selem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w >< se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield >< selem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w < se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield < selem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w > se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield > selem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w <= se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield <= selem"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w => se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield => selem"
n& = n& + 1
t& = 1
DO UNTIL se(2) = FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem = sfunc"
n& = n& + 1
t& = 1
DO UNTIL se(2) >< FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem >< sfunc"
n& = n& + 1
t& = 1
DO UNTIL se(2) < FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem < sfunc"
n& = n& + 1
t& = 1
DO UNTIL se(2) > FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem > sfunc"
n& = n& + 1
t& = 1
DO UNTIL se(2) <= FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem <= sfunc"
n& = n& + 1
t& = 1
DO UNTIL se(2) => FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem => sfunc"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") = se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc = selem"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") >< se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc >< selem"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") < se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc < selem"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") > se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc > selem"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") <= se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc <= selem"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") => se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc => selem"
n& = n& + 1
t& = 1
DO UNTIL r.t = KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield = sconst"
n& = n& + 1
t& = 1
DO UNTIL r.t >< KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield >< sconst"
n& = n& + 1
t& = 1
DO UNTIL r.t < KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield < sconst"
n& = n& + 1
t& = 1
DO UNTIL r.t > KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield > sconst"
n& = n& + 1
t& = 1
DO UNTIL r.t <= KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield <= sconst"
n& = n& + 1
t& = 1
DO UNTIL r.t => KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield => sconst"
n& = n& + 1
t& = 1
DO UNTIL KS = r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst = sfield"
n& = n& + 1
t& = 1
DO UNTIL KS >< r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst >< sfield"
n& = n& + 1
t& = 1
DO UNTIL KS < r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst < sfield"
n& = n& + 1
t& = 1
DO UNTIL KS > r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst > sfield"
n& = n& + 1
t& = 1
DO UNTIL KS <= r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst <= sfield"
n& = n& + 1
t& = 1
DO UNTIL KS => r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst => sfield"
n& = n& + 1
t& = 1
DO UNTIL r.t = MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield = smid"
n& = n& + 1
t& = 1
DO UNTIL r.t >< MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield >< smid"
n& = n& + 1
t& = 1
DO UNTIL r.t < MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield < smid"
n& = n& + 1
t& = 1
DO UNTIL r.t > MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield > smid"
n& = n& + 1
t& = 1
DO UNTIL r.t <= MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield <= smid"
n& = n& + 1
t& = 1
DO UNTIL r.t => MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield => smid"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) = r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid = sfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) >< r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid >< sfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) < r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid < sfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) > r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid > sfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) <= r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid <= sfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) => r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid => sfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w = "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield = sliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w >< "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield >< sliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w < "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield < sliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w > "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield > sliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w <= "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield <= sliteral"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w => "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield => sliteral"
n& = n& + 1
t& = 1
DO UNTIL "ab" = rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral = selemfield"
n& = n& + 1
t& = 1
DO UNTIL "ab" >< rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral >< selemfield"
n& = n& + 1
t& = 1
DO UNTIL "ab" < rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral < selemfield"
n& = n& + 1
t& = 1
DO UNTIL "ab" > rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral > selemfield"
n& = n& + 1
t& = 1
DO UNTIL "ab" <= rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral <= selemfield"
n& = n& + 1
t& = 1
DO UNTIL "ab" => rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral => selemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w = CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield = schr"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w >< CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield >< schr"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w < CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield < schr"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w > CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield > schr"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w <= CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield <= schr"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w => CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield => schr"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) = rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr = selemfield"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) >< rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr >< selemfield"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) < rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr < selemfield"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) > rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr > selemfield"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) <= rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr <= selemfield"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) => rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr => selemfield"
n& = n& + 1
t& = 1
DO UNTIL KS = FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst = sfunc"
n& = n& + 1
t& = 1
DO UNTIL KS >< FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst >< sfunc"
n& = n& + 1
t& = 1
DO UNTIL KS < FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst < sfunc"
n& = n& + 1
t& = 1
DO UNTIL KS > FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst > sfunc"
n& = n& + 1
t& = 1
DO UNTIL KS <= FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst <= sfunc"
n& = n& + 1
t& = 1
DO UNTIL KS => FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst => sfunc"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") = KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc = sconst"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") >< KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc >< sconst"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") < KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc < sconst"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") > KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc > sconst"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") <= KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc <= sconst"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") => KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc => sconst"
n& = n& + 1
t& = 1
DO UNTIL KS = sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst = svar"
n& = n& + 1
t& = 1
DO UNTIL KS >< sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst >< svar"
n& = n& + 1
t& = 1
DO UNTIL KS < sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst < svar"
n& = n& + 1
t& = 1
DO UNTIL KS > sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst > svar"
n& = n& + 1
t& = 1
DO UNTIL KS <= sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst <= svar"
n& = n& + 1
t& = 1
DO UNTIL KS => sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst => svar"
n& = n& + 1
t& = 1
DO UNTIL sv$ = KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar = sconst"
n& = n& + 1
t& = 1
DO UNTIL sv$ >< KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar >< sconst"
n& = n& + 1
t& = 1
DO UNTIL sv$ < KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar < sconst"
n& = n& + 1
t& = 1
DO UNTIL sv$ > KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar > sconst"
n& = n& + 1
t& = 1
DO UNTIL sv$ <= KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar <= sconst"
n& = n& + 1
t& = 1
DO UNTIL sv$ => KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar => sconst"
n& = n& + 1
t& = 1
DO UNTIL "ab" = MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral = smid"
n& = n& + 1
t& = 1
DO UNTIL "ab" >< MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral >< smid"
n& = n& + 1
t& = 1
DO UNTIL "ab" < MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral < smid"
n& = n& + 1
t& = 1
DO UNTIL "ab" > MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral > smid"
n& = n& + 1
t& = 1
DO UNTIL "ab" <= MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral <= smid"
n& = n& + 1
t& = 1
DO UNTIL "ab" => MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral => smid"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) = "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid = sliteral"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) >< "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid >< sliteral"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) < "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid < sliteral"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) > "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid > sliteral"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) <= "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid <= sliteral"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) => "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid => sliteral"
n& = n& + 1
t& = 1
DO UNTIL "ab" = se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral = selem"
n& = n& + 1
t& = 1
DO UNTIL "ab" >< se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral >< selem"
n& = n& + 1
t& = 1
DO UNTIL "ab" < se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral < selem"
n& = n& + 1
t& = 1
DO UNTIL "ab" > se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral > selem"
n& = n& + 1
t& = 1
DO UNTIL "ab" <= se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sliteral <= selem"
n& = n& + 1
t& = 1
DO UNTIL "ab" => se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sliteral => selem"
n& = n& + 1
t& = 1
DO UNTIL se(2) = "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem = sliteral"
n& = n& + 1
t& = 1
DO UNTIL se(2) >< "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem >< sliteral"
n& = n& + 1
t& = 1
DO UNTIL se(2) < "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem < sliteral"
n& = n& + 1
t& = 1
DO UNTIL se(2) > "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem > sliteral"
n& = n& + 1
t& = 1
DO UNTIL se(2) <= "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem <= sliteral"
n& = n& + 1
t& = 1
DO UNTIL se(2) => "ab"
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem => sliteral"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") = CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc = schr"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") >< CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc >< schr"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") < CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc < schr"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") > CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc > schr"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") <= CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc <= schr"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") => CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc => schr"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) = FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr = sfunc"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) >< FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr >< sfunc"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) < FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr < sfunc"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) > FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr > sfunc"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) <= FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr <= sfunc"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) => FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr => sfunc"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") = r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc = sfield"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") >< r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc >< sfield"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") < r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc < sfield"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") > r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfunc > sfield"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") <= r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc <= sfield"
n& = n& + 1
t& = 1
DO UNTIL FS$("abc") => r.t
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfunc => sfield"
n& = n& + 1
t& = 1
DO UNTIL r.t = FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield = sfunc"
n& = n& + 1
t& = 1
DO UNTIL r.t >< FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield >< sfunc"
n& = n& + 1
t& = 1
DO UNTIL r.t < FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield < sfunc"
n& = n& + 1
t& = 1
DO UNTIL r.t > FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sfield > sfunc"
n& = n& + 1
t& = 1
DO UNTIL r.t <= FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield <= sfunc"
n& = n& + 1
t& = 1
DO UNTIL r.t => FS$("abc")
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sfield => sfunc"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) = sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid = svar"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) >< sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid >< svar"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) < sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid < svar"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) > sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid > svar"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) <= sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid <= svar"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) => sv$
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid => svar"
n& = n& + 1
t& = 1
DO UNTIL sv$ = MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar = smid"
n& = n& + 1
t& = 1
DO UNTIL sv$ >< MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar >< smid"
n& = n& + 1
t& = 1
DO UNTIL sv$ < MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar < smid"
n& = n& + 1
t& = 1
DO UNTIL sv$ > MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar > smid"
n& = n& + 1
t& = 1
DO UNTIL sv$ <= MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL svar <= smid"
n& = n& + 1
t& = 1
DO UNTIL sv$ => MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL svar => smid"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) = rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid = selemfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) >< rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid >< selemfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) < rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid < selemfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) > rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid > selemfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) <= rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL smid <= selemfield"
n& = n& + 1
t& = 1
DO UNTIL MID$("zabd", 1, 3) => rs(1).w
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL smid => selemfield"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w = MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield = smid"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w >< MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield >< smid"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w < MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield < smid"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w > MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield > smid"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w <= MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selemfield <= smid"
n& = n& + 1
t& = 1
DO UNTIL rs(1).w => MID$("zabd", 1, 3)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selemfield => smid"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) = se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr = selem"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) >< se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr >< selem"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) < se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr < selem"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) > se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr > selem"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) <= se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr <= selem"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) => se(2)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr => selem"
n& = n& + 1
t& = 1
DO UNTIL se(2) = CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem = schr"
n& = n& + 1
t& = 1
DO UNTIL se(2) >< CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem >< schr"
n& = n& + 1
t& = 1
DO UNTIL se(2) < CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem < schr"
n& = n& + 1
t& = 1
DO UNTIL se(2) > CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem > schr"
n& = n& + 1
t& = 1
DO UNTIL se(2) <= CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL selem <= schr"
n& = n& + 1
t& = 1
DO UNTIL se(2) => CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL selem => schr"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) = KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr = sconst"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) >< KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr >< sconst"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) < KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr < sconst"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) > KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr > sconst"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) <= KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL schr <= sconst"
n& = n& + 1
t& = 1
DO UNTIL CHR$(98) => KS
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL schr => sconst"
n& = n& + 1
t& = 1
DO UNTIL KS = CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst = schr"
n& = n& + 1
t& = 1
DO UNTIL KS >< CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst >< schr"
n& = n& + 1
t& = 1
DO UNTIL KS < CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst < schr"
n& = n& + 1
t& = 1
DO UNTIL KS > CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst > schr"
n& = n& + 1
t& = 1
DO UNTIL KS <= CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 1 THEN PRINT "wrong: DO UNTIL sconst <= schr"
n& = n& + 1
t& = 1
DO UNTIL KS => CHR$(98)
  t& = 0
  EXIT DO
LOOP
IF t& <> 0 THEN PRINT "wrong: DO UNTIL sconst => schr"
n& = n& + 1
PRINT "DO UNTIL:" + STR$(n&)
n& = 0
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ = r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar = sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ >< r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar >< sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ < r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar < sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ > r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar > sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ <= r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar <= sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ => r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar => sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t = sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield = svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t >< sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield >< svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t < sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield < svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t > sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield > svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t <= sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield <= svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t => sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield => svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ = "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar = sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ >< "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar >< sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ < "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar < sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ > "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar > sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ <= "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar <= sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ => "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar => sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" = sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral = svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" >< sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral >< svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" < sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral < svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" > sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral > svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" <= sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral <= svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" => sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral => svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) = rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem = selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) >< rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem >< selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) < rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem < selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) > rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem > selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) <= rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem <= selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) => rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem => selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w = se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield = selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w >< se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield >< selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w < se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield < selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w > se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield > selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w <= se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield <= selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w => se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield => selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) = FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem = sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) >< FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem >< sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) < FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem < sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) > FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem > sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) <= FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem <= sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) => FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem => sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") = se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc = selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") >< se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc >< selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") < se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc < selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") > se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc > selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") <= se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc <= selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") => se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc => selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t = KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield = sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t >< KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield >< sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t < KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield < sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t > KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield > sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t <= KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield <= sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t => KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield => sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS = r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst = sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS >< r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst >< sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS < r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst < sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS > r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst > sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS <= r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst <= sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS => r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst => sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t = MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield = smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t >< MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield >< smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t < MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield < smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t > MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield > smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t <= MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield <= smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t => MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield => smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) = r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid = sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) >< r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid >< sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) < r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid < sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) > r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid > sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) <= r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid <= sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) => r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid => sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w = "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield = sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w >< "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield >< sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w < "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield < sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w > "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield > sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w <= "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield <= sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w => "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield => sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" = rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral = selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" >< rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral >< selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" < rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral < selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" > rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral > selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" <= rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral <= selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" => rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral => selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w = CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield = schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w >< CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield >< schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w < CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield < schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w > CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield > schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w <= CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield <= schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w => CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield => schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) = rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr = selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) >< rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr >< selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) < rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr < selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) > rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr > selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) <= rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr <= selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) => rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr => selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS = FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst = sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS >< FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst >< sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS < FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst < sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS > FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst > sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS <= FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst <= sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS => FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst => sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") = KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc = sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") >< KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc >< sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") < KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc < sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") > KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc > sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") <= KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc <= sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") => KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc => sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS = sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst = svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS >< sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst >< svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS < sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst < svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS > sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst > svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS <= sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst <= svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS => sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst => svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ = KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar = sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ >< KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar >< sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ < KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar < sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ > KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar > sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ <= KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar <= sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ => KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar => sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" = MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral = smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" >< MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral >< smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" < MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral < smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" > MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral > smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" <= MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral <= smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" => MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral => smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) = "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid = sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) >< "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid >< sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) < "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid < sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) > "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid > sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) <= "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid <= sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) => "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid => sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" = se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral = selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" >< se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral >< selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" < se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral < selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" > se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral > selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" <= se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sliteral <= selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE "ab" => se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sliteral => selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) = "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem = sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) >< "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem >< sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) < "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem < sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) > "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem > sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) <= "ab"
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem <= sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) => "ab"
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem => sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") = CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc = schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") >< CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc >< schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") < CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc < schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") > CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc > schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") <= CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc <= schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") => CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc => schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) = FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr = sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) >< FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr >< sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) < FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr < sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) > FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr > sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) <= FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr <= sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) => FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr => sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") = r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc = sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") >< r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc >< sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") < r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc < sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") > r.t
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfunc > sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") <= r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc <= sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE FS$("abc") => r.t
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfunc => sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t = FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield = sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t >< FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield >< sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t < FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield < sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t > FS$("abc")
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sfield > sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t <= FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield <= sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE r.t => FS$("abc")
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sfield => sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) = sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid = svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) >< sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid >< svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) < sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid < svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) > sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid > svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) <= sv$
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid <= svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) => sv$
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid => svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ = MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar = smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ >< MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar >< smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ < MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar < smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ > MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar > smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ <= MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE svar <= smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE sv$ => MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE svar => smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) = rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid = selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) >< rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid >< selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) < rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid < selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) > rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid > selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) <= rs(1).w
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE smid <= selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE MID$("zabd", 1, 3) => rs(1).w
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE smid => selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w = MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield = smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w >< MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield >< smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w < MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield < smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w > MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield > smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w <= MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selemfield <= smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE rs(1).w => MID$("zabd", 1, 3)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selemfield => smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) = se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr = selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) >< se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr >< selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) < se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr < selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) > se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr > selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) <= se(2)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr <= selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) => se(2)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr => selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) = CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem = schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) >< CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem >< schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) < CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem < schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) > CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem > schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) <= CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE selem <= schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE se(2) => CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE selem => schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) = KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr = sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) >< KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr >< sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) < KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr < sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) > KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr > sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) <= KS
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE schr <= sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE CHR$(98) => KS
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE schr => sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS = CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst = schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS >< CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst >< schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS < CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst < schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS > CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst > schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS <= CHR$(98)
t& = t& - 1
IF t& <> 1 THEN PRINT "wrong: LOOP WHILE sconst <= schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP WHILE KS => CHR$(98)
t& = t& - 1
IF t& <> 0 THEN PRINT "wrong: LOOP WHILE sconst => schr"
n& = n& + 1
PRINT "LOOP WHILE:" + STR$(n&)
n& = 0
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ = r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar = sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ >< r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar >< sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ < r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar < sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ > r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar > sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ <= r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar <= sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ => r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar => sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t = sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield = svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t >< sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield >< svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t < sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield < svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t > sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield > svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t <= sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield <= svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t => sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield => svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ = "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar = sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ >< "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar >< sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ < "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar < sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ > "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar > sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ <= "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar <= sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ => "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar => sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" = sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral = svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" >< sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral >< svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" < sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral < svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" > sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral > svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" <= sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral <= svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" => sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral => svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) = rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem = selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) >< rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem >< selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) < rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem < selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) > rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem > selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) <= rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem <= selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) => rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem => selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w = se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield = selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w >< se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield >< selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w < se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield < selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w > se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield > selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w <= se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield <= selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w => se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield => selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) = FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem = sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) >< FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem >< sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) < FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem < sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) > FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem > sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) <= FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem <= sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) => FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem => sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") = se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc = selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") >< se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc >< selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") < se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc < selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") > se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc > selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") <= se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc <= selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") => se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc => selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t = KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield = sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t >< KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield >< sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t < KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield < sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t > KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield > sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t <= KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield <= sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t => KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield => sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS = r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst = sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS >< r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst >< sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS < r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst < sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS > r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst > sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS <= r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst <= sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS => r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst => sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t = MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield = smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t >< MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield >< smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t < MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield < smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t > MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield > smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t <= MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield <= smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t => MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield => smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) = r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid = sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) >< r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid >< sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) < r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid < sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) > r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid > sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) <= r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid <= sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) => r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid => sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w = "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield = sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w >< "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield >< sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w < "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield < sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w > "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield > sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w <= "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield <= sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w => "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield => sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" = rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral = selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" >< rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral >< selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" < rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral < selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" > rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral > selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" <= rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral <= selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" => rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral => selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w = CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield = schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w >< CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield >< schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w < CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield < schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w > CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield > schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w <= CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield <= schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w => CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield => schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) = rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr = selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) >< rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr >< selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) < rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr < selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) > rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr > selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) <= rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr <= selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) => rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr => selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS = FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst = sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS >< FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst >< sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS < FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst < sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS > FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst > sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS <= FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst <= sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS => FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst => sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") = KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc = sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") >< KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc >< sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") < KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc < sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") > KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc > sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") <= KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc <= sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") => KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc => sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS = sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst = svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS >< sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst >< svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS < sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst < svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS > sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst > svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS <= sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst <= svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS => sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst => svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ = KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar = sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ >< KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar >< sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ < KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar < sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ > KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar > sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ <= KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar <= sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ => KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar => sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" = MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral = smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" >< MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral >< smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" < MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral < smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" > MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral > smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" <= MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral <= smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" => MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral => smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) = "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid = sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) >< "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid >< sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) < "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid < sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) > "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid > sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) <= "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid <= sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) => "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid => sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" = se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral = selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" >< se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral >< selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" < se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral < selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" > se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral > selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" <= se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sliteral <= selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL "ab" => se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sliteral => selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) = "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem = sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) >< "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem >< sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) < "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem < sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) > "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem > sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) <= "ab"
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem <= sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) => "ab"
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem => sliteral"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") = CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc = schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") >< CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc >< schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") < CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc < schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") > CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc > schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") <= CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc <= schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") => CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc => schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) = FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr = sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) >< FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr >< sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) < FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr < sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) > FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr > sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) <= FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr <= sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) => FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr => sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") = r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc = sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") >< r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc >< sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") < r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc < sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") > r.t
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfunc > sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") <= r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc <= sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL FS$("abc") => r.t
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfunc => sfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t = FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield = sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t >< FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield >< sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t < FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield < sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t > FS$("abc")
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sfield > sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t <= FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield <= sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL r.t => FS$("abc")
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sfield => sfunc"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) = sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid = svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) >< sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid >< svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) < sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid < svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) > sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid > svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) <= sv$
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid <= svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) => sv$
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid => svar"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ = MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar = smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ >< MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar >< smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ < MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar < smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ > MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar > smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ <= MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL svar <= smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL sv$ => MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL svar => smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) = rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid = selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) >< rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid >< selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) < rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid < selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) > rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid > selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) <= rs(1).w
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL smid <= selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL MID$("zabd", 1, 3) => rs(1).w
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL smid => selemfield"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w = MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield = smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w >< MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield >< smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w < MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield < smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w > MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield > smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w <= MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selemfield <= smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL rs(1).w => MID$("zabd", 1, 3)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selemfield => smid"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) = se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr = selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) >< se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr >< selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) < se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr < selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) > se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr > selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) <= se(2)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr <= selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) => se(2)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr => selem"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) = CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem = schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) >< CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem >< schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) < CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem < schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) > CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem > schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) <= CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL selem <= schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL se(2) => CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL selem => schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) = KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr = sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) >< KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr >< sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) < KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr < sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) > KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr > sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) <= KS
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL schr <= sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL CHR$(98) => KS
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL schr => sconst"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS = CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst = schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS >< CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst >< schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS < CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst < schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS > CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst > schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS <= CHR$(98)
t& = 2 - t&
IF t& <> 1 THEN PRINT "wrong: LOOP UNTIL sconst <= schr"
n& = n& + 1
t& = 0
DO
  t& = t& + 1
  IF t& = 2 THEN EXIT DO
LOOP UNTIL KS => CHR$(98)
t& = 2 - t&
IF t& <> 0 THEN PRINT "wrong: LOOP UNTIL sconst => schr"
n& = n& + 1
PRINT "LOOP UNTIL:" + STR$(n&)
n& = 0
t& = 0
SELECT CASE sv$
CASE IS = r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar = sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS >< r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar >< sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS < r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar < sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS > r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar > sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS <= r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar <= sfield"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS => r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar => sfield"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS = sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield = svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS >< sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield >< svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS < sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield < svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS > sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield > svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS <= sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield <= svar"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS => sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield => svar"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS = "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar = sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS >< "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar >< sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS < "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar < sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS > "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar > sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS <= "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar <= sliteral"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS => "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar => sliteral"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS = sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral = svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS >< sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral >< svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS < sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral < svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS > sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral > svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS <= sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral <= svar"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS => sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral => svar"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS = rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem = selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS >< rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem >< selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS < rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem < selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS > rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem > selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS <= rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem <= selemfield"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS => rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem => selemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS = se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield = selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS >< se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield >< selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS < se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield < selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS > se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield > selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS <= se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield <= selem"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS => se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield => selem"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS = FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem = sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS >< FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem >< sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS < FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem < sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS > FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem > sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS <= FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem <= sfunc"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS => FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem => sfunc"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS = se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc = selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS >< se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc >< selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS < se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc < selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS > se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc > selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS <= se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc <= selem"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS => se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc => selem"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS = KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield = sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS >< KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield >< sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS < KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield < sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS > KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield > sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS <= KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield <= sconst"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS => KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield => sconst"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS = r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst = sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS >< r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst >< sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS < r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst < sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS > r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst > sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS <= r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst <= sfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS => r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst => sfield"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS = MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield = smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS >< MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield >< smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS < MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield < smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS > MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield > smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS <= MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield <= smid"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS => MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield => smid"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS = r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid = sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS >< r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid >< sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS < r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid < sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS > r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid > sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS <= r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid <= sfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS => r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid => sfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS = "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield = sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS >< "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield >< sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS < "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield < sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS > "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield > sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS <= "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield <= sliteral"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS => "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield => sliteral"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS = rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral = selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS >< rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral >< selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS < rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral < selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS > rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral > selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS <= rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral <= selemfield"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS => rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral => selemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS = CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield = schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS >< CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield >< schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS < CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield < schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS > CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield > schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS <= CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield <= schr"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS => CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield => schr"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS = rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr = selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS >< rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr >< selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS < rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr < selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS > rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr > selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS <= rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr <= selemfield"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS => rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr => selemfield"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS = FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst = sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS >< FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst >< sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS < FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst < sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS > FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst > sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS <= FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst <= sfunc"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS => FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst => sfunc"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS = KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc = sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS >< KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc >< sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS < KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc < sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS > KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc > sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS <= KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc <= sconst"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS => KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc => sconst"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS = sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst = svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS >< sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst >< svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS < sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst < svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS > sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst > svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS <= sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst <= svar"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS => sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst => svar"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS = KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar = sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS >< KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar >< sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS < KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar < sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS > KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar > sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS <= KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar <= sconst"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS => KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar => sconst"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS = MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral = smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS >< MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral >< smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS < MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral < smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS > MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral > smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS <= MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral <= smid"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS => MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral => smid"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS = "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid = sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS >< "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid >< sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS < "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid < sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS > "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid > sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS <= "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid <= sliteral"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS => "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid => sliteral"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS = se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral = selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS >< se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral >< selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS < se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral < selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS > se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral > selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS <= se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sliteral <= selem"
n& = n& + 1
t& = 0
SELECT CASE "ab"
CASE IS => se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sliteral => selem"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS = "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem = sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS >< "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem >< sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS < "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem < sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS > "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem > sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS <= "ab"
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem <= sliteral"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS => "ab"
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem => sliteral"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS = CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc = schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS >< CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc >< schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS < CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc < schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS > CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc > schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS <= CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc <= schr"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS => CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc => schr"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS = FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr = sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS >< FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr >< sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS < FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr < sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS > FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr > sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS <= FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr <= sfunc"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS => FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr => sfunc"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS = r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc = sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS >< r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc >< sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS < r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc < sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS > r.t
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfunc > sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS <= r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc <= sfield"
n& = n& + 1
t& = 0
SELECT CASE FS$("abc")
CASE IS => r.t
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfunc => sfield"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS = FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield = sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS >< FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield >< sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS < FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield < sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS > FS$("abc")
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sfield > sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS <= FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield <= sfunc"
n& = n& + 1
t& = 0
SELECT CASE r.t
CASE IS => FS$("abc")
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sfield => sfunc"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS = sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid = svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS >< sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid >< svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS < sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid < svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS > sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid > svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS <= sv$
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid <= svar"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS => sv$
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid => svar"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS = MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar = smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS >< MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar >< smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS < MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar < smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS > MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar > smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS <= MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS svar <= smid"
n& = n& + 1
t& = 0
SELECT CASE sv$
CASE IS => MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS svar => smid"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS = rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid = selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS >< rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid >< selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS < rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid < selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS > rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid > selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS <= rs(1).w
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS smid <= selemfield"
n& = n& + 1
t& = 0
SELECT CASE MID$("zabd", 1, 3)
CASE IS => rs(1).w
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS smid => selemfield"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS = MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield = smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS >< MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield >< smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS < MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield < smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS > MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield > smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS <= MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selemfield <= smid"
n& = n& + 1
t& = 0
SELECT CASE rs(1).w
CASE IS => MID$("zabd", 1, 3)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selemfield => smid"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS = se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr = selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS >< se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr >< selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS < se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr < selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS > se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr > selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS <= se(2)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr <= selem"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS => se(2)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr => selem"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS = CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem = schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS >< CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem >< schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS < CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem < schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS > CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem > schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS <= CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS selem <= schr"
n& = n& + 1
t& = 0
SELECT CASE se(2)
CASE IS => CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS selem => schr"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS = KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr = sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS >< KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr >< sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS < KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr < sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS > KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr > sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS <= KS
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS schr <= sconst"
n& = n& + 1
t& = 0
SELECT CASE CHR$(98)
CASE IS => KS
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS schr => sconst"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS = CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst = schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS >< CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst >< schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS < CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst < schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS > CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst > schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS <= CHR$(98)
  t& = 1
END SELECT
IF t& <> 1 THEN PRINT "wrong: SELECT CASE IS sconst <= schr"
n& = n& + 1
t& = 0
SELECT CASE KS
CASE IS => CHR$(98)
  t& = 1
END SELECT
IF t& <> 0 THEN PRINT "wrong: SELECT CASE IS sconst => schr"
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

' Floating array elements and record fields as operands and as targets.
TYPE sample
  id AS INTEGER
  v AS DOUBLE
  w AS SINGLE
  t AS EXTENDED
END TYPE
DIM a(11) AS DOUBLE
DIM s(4) AS SINGLE
DIM e(3) AS EXTENDED
DIM n(3) AS INTEGER
DIM r AS sample
DIM rs(3) AS sample
i& = 0
DO WHILE i& <= 10
  a(i&) = i& * 0.5
  i& = i& + 1
LOOP
PRINT STR$(a(3)) + STR$(a(10) - a(1)) + STR$(a(2) * a(4) + a(i& - 2))
PRINT STR$(a(INT(a(5) * 2)) / (a(2) + a(2)))
s(1) = 0.1
s(2) = s(1) * 3
e(1) = a(3) - (a(1) - a(4))
s(3) = 0.25
e(2) = s(3) * (a(1) + s(3))
n(2) = a(7) * 2 + 0.4
PRINT STR$(s(1)) + STR$(s(2)) + STR$(e(1)) + STR$(e(2)) + STR$(n(2)) + STR$(n(2) / 4.0)
r.v = 2.5
r.w = r.v * 2
r.t = r.w / 4 + r.v
r.id = r.t
PRINT STR$(r.v) + STR$(r.w) + STR$(r.t) + STR$(r.id)
rs(2).v = 1.5
rs(2).t = rs(2).v * rs(2).v
PRINT STR$(rs(2).t + rs(2).v) + STR$(r.v - rs(2).t)

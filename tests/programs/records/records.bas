' Records with numeric and fixed-length string fields, nested records and
' arrays of records.
TYPE point
  x AS INTEGER
  y AS INTEGER
END TYPE

TYPE person
  ' comment lines and blank lines inside the block are skipped

  name AS STRING * 12
  age AS BYTE
  home AS point
  codes(3) AS LONG
  id AS LONG
END TYPE

TYPE segment
  a AS point
  b AS point
END TYPE

TYPE shape
  kind AS BYTE
  edge AS segment
  weight AS LONG
END TYPE

DIM p AS person
p.name = "Ada"
p.age = 36
p.home.x = 0 - 5
p.home.y = 7
p.id = 123456
PRINT "[" + RTRIM$(p.name) + "]" + STR$(LEN(p.name)) + STR$(p.age) + STR$(p.home.x) + STR$(p.home.y) + STR$(p.id)
PRINT STR$(VARPTR(p.age) - VARPTR(p)) + STR$(VARPTR(p.home.y) - VARPTR(p)) + STR$(VARPTR(p.id) - VARPTR(p))

DIM pts(5) AS point
i& = 0
DO WHILE i& < 5
  pts(i&).x = i& * 3
  pts(i&).y = 100 - i&
  i& = i& + 1
LOOP
PRINT STR$(pts(0).x) + STR$(pts(4).x) + STR$(pts(4).y) + STR$(pts(2).y)
PRINT STR$(VARPTR(pts(3).y) - VARPTR(pts(0).x))

DIM staff(3) AS person
staff(2).name = "Grace"
staff(2).id = 77
staff(1).age = 200
PRINT "[" + RTRIM$(staff(2).name) + "]" + STR$(staff(2).id) + STR$(staff(1).age) + STR$(staff(0).id)
PRINT STR$(VARPTR(staff(2).id) - VARPTR(staff(0).name))

DIM s AS shape
s.kind = 3
s.edge.b.y = 42
s.weight = 0 - 9
PRINT STR$(s.kind) + STR$(s.edge.b.y) + STR$(s.edge.a.y) + STR$(s.weight)
PRINT STR$(VARPTR(s.edge.b.y) - VARPTR(s)) + STR$(VARPTR(s.weight) - VARPTR(s))

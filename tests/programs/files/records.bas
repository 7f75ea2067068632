' GET and PUT of whole records, of record array elements and of single fields.
TYPE entry
  id AS INTEGER
  label AS STRING * 5
  score AS LONG
END TYPE
DIM a AS entry
DIM b AS entry
DIM list(3) AS entry
a.id = 513
a.label = "ABCDE"
a.score = 70000
list(1).id = 7
list(1).label = "xyz"
list(1).score = -1
OPEN "REC.DAT" FOR BINARY AS 1
PUT #1, , a
PUT #1, , list(1)
PUT #1, , a.id
PRINT "lof:" + STR$(LOF(1))
GET #1, 0, b
PRINT STR$(b.id) + " " + b.label + STR$(b.score)
GET #1, 11, list(2)
PRINT STR$(list(2).id) + " [" + list(2).label + "]" + STR$(list(2).score)
b.score = 0
GET #1, 7, b.score
PRINT STR$(b.score)
CLOSE #1

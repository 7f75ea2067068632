' A small record database: TYPE declares a record, PUT writes records to
' BOOKS.DAT, SEEK and GET read them back in any order. Record n starts at
' byte n * LEN of a record, so the program can jump straight to it.
TYPE Book
  title AS STRING * 24
  author AS STRING * 16
  year AS INTEGER
  pages AS LONG
END TYPE
CONST RecordSize = 46
DIM b AS Book
DIM shelf(5) AS Book
shelf(0).title = "The Sea Road"
shelf(0).author = "A. Marlowe"
shelf(0).year = 1962
shelf(0).pages = 312
shelf(1).title = "Counting Stars"
shelf(1).author = "J. Okafor"
shelf(1).year = 1987
shelf(1).pages = 198
shelf(2).title = "A Field Guide to Moss"
shelf(2).author = "P. Lindqvist"
shelf(2).year = 2003
shelf(2).pages = 264
shelf(3).title = "Night Trains"
shelf(3).author = "M. Duarte"
shelf(3).year = 1975
shelf(3).pages = 421
shelf(4).title = "Small Engines"
shelf(4).author = "R. Beck"
shelf(4).year = 1999
shelf(4).pages = 150

OPEN "BOOKS.DAT" FOR BINARY AS #1
FOR i = 0 TO 4
  PUT #1, , shelf(i)
NEXT
PRINT "Wrote" + STR$(LOF(1) \ RecordSize) + " records," + STR$(LOF(1)) + " bytes"

PRINT "Record 3, read directly:"
SEEK #1, 3 * RecordSize
GET #1, , b
PRINT "  " + RTRIM$(b.title) + " by " + RTRIM$(b.author) + "," + STR$(b.year)

' Change one field of record 1 on disk: its pages start 42 bytes in.
newPages = 204
PUT #1, 1 * RecordSize + 42, newPages

PRINT "All books after 1980, read in order:"
SEEK #1, 0
total = 0
FOR i = 0 TO 4
  GET #1, , b
  total = total + b.pages
  year = b.year
  IF year > 1980 THEN PRINT "  " + MID$(b.title + SPACE$(24), 0, 24) + STR$(b.year) + STR$(b.pages) + " pages"
NEXT
PRINT "Pages on the shelf:" + STR$(total)
CLOSE #1

' Eight queens: every way to put eight queens on a chess board so that no
' two of them attack each other. A recursive SUB tries each column row by
' row; the program counts the solutions and draws the first one it finds.
DECLARE SUB Place(row&)
DIM SHARED queen(8) AS LONG
DIM SHARED colUsed(8) AS LONG
DIM SHARED upUsed(15) AS LONG
DIM SHARED downUsed(15) AS LONG
DIM SHARED first(8) AS LONG
DIM SHARED solutions AS LONG
solutions = 0
Place 0
PRINT "The eight queens puzzle has" + STR$(solutions) + " solutions."
PRINT "The first one:"
FOR r = 0 TO 7
  row$ = ""
  FOR c = 0 TO 7
    IF first(r) = c THEN row$ = row$ + " Q" ELSE row$ = row$ + " ."
  NEXT
  PRINT row$
NEXT
END

SUB Place(row&)
  IF row& = 8 THEN
    IF solutions = 0 THEN
      FOR i = 0 TO 7
        first(i) = queen(i)
      NEXT
    END IF
    solutions = solutions + 1
    EXIT SUB
  END IF
  FOR c = 0 TO 7
    IF colUsed(c) = 0 & upUsed(row& + c) = 0 & downUsed(row& - c + 7) = 0 THEN
      queen(row&) = c
      colUsed(c) = 1
      upUsed(row& + c) = 1
      downUsed(row& - c + 7) = 1
      Place row& + 1
      colUsed(c) = 0
      upUsed(row& + c) = 0
      downUsed(row& - c + 7) = 0
    END IF
  NEXT
END SUB

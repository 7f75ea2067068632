' Word frequency: reads STORY.TXT byte by byte with OPEN and GET, splits it
' into words (letters only, folded to lower case), counts every word and
' prints the ten most frequent ones with a bar for each.
CONST MaxWords = 200
DIM words$(MaxWords)
DIM counts(MaxWords) AS LONG
DIM ch AS BYTE
used = 0
total = 0
word$ = ""
OPEN "STORY.TXT" FOR BINARY AS #1
PRINT "Reading STORY.TXT," + STR$(LOF(1)) + " bytes"
DO
  IF EOF(1) THEN
    ch = 32
  ELSE
    GET #1, , ch
  END IF
  letter$ = LCASE$(CHR$(ch))
  IF letter$ >= "a" & letter$ <= "z" THEN
    word$ = word$ + letter$
  ELSEIF word$ <> "" THEN
    GOSUB CountWord
    word$ = ""
  END IF
LOOP UNTIL EOF(1) & word$ = ""
CLOSE #1
PRINT STR$(total) + " words," + STR$(used) + " different"
PRINT ""
' Ten times pick the most frequent word left and take it out.
FOR rank = 1 TO 10
  best = 0
  FOR i = 1 TO used - 1
    IF counts(i) > counts(best) THEN best = i
  NEXT
  PRINT MID$(words$(best) + "          ", 0, 8) + STRING$(counts(best), 35) + STR$(counts(best))
  counts(best) = -1
NEXT
END

CountWord:
  total = total + 1
  FOR i = 0 TO used - 1
    IF words$(i) = word$ THEN
      counts(i) = counts(i) + 1
      RETURN
    END IF
  NEXT
  words$(used) = word$
  counts(used) = 1
  used = used + 1
RETURN

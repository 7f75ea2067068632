' QFRUN: --keys 'w\{RIGHT}\{RIGHT}\{RIGHT}\{DOWN}\{DOWN}ddwwddddddddddddddddassdssassdaaaaaaawwaaaaawwaassssddaaaaaaaaawwwwq'
' Gem hunt: walk the @ through the maze with the arrow keys (or W A S D)
' and pick up every $. Q or Esc gives up. The keys are read with INKEY$,
' which returns "" when no key is waiting, one character for an ordinary
' key and CHR$(0) followed by the scan code for an arrow key. The test
' plays it with the keys in the QFRUN line above.
CONST Rows = 9
CONST Cols = 24
DIM maze$(Rows)
DIM cell(Rows * Cols) AS BYTE
maze$(0) = "########################"
maze$(1) = "#@   #       $        $#"
maze$(2) = "#### # ##### ######## ##"
maze$(3) = "#$ #   #   #      #    #"
maze$(4) = "#  ### # # ###### # ## #"
maze$(5) = "#      # #      #   #  #"
maze$(6) = "# ###### ###### ##### ##"
maze$(7) = "#$        $   #       $#"
maze$(8) = "########################"

' The maze goes into a BYTE array, one cell per square, so that squares
' can change as the player walks.
gems = 0
FOR r = 0 TO Rows - 1
  FOR c = 0 TO Cols - 1
    cell(r * Cols + c) = ASC(MID$(maze$(r), c, 1))
    IF cell(r * Cols + c) = 36 THEN gems = gems + 1
    IF cell(r * Cols + c) = 64 THEN
      pr = r
      pc = c
      cell(r * Cols + c) = 32
    END IF
  NEXT
NEXT

CLS
found = 0
moves = 0
playing = 1
DO WHILE playing
  GOSUB Draw
  IF found = gems THEN EXIT DO
  k$ = INKEY$
  dr = 0
  dc = 0
  IF k$ = CHR$(0) + CHR$(72) | k$ = "w" THEN dr = -1
  IF k$ = CHR$(0) + CHR$(80) | k$ = "s" THEN dr = 1
  IF k$ = CHR$(0) + CHR$(75) | k$ = "a" THEN dc = -1
  IF k$ = CHR$(0) + CHR$(77) | k$ = "d" THEN dc = 1
  IF k$ = "q" | k$ = CHR$(27) THEN playing = 0
  target = (pr + dr) * Cols + pc + dc
  IF dr <> 0 | dc <> 0 THEN
    IF cell(target) <> 35 THEN
      pr = pr + dr
      pc = pc + dc
      moves = moves + 1
      IF cell(target) = 36 THEN
        found = found + 1
        cell(target) = 32
      END IF
    END IF
  END IF
LOOP
LOCATE Rows + 3, 1
IF found = gems THEN
  PRINT "You found all the gems in" + STR$(moves) + " moves!"
ELSE
  PRINT "You gave up after" + STR$(moves) + " moves."
END IF
END

' Draws the maze, the player and the score.
Draw:
  FOR r = 0 TO Rows - 1
    row$ = ""
    FOR c = 0 TO Cols - 1
      IF r = pr & c = pc THEN
        row$ = row$ + "@"
      ELSE
        row$ = row$ + CHR$(cell(r * Cols + c))
      END IF
    NEXT
    LOCATE r + 1, 1
    PRINT row$
  NEXT
  LOCATE Rows + 2, 1
  PRINT "Gems:" + STR$(found) + " of" + STR$(gems) + "   Moves:" + STR$(moves) + "   "
RETURN

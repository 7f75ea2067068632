' QFRUN: --keys '7\n50\n25\n37\n43\n46\n48\n49\ny\n50\n25\n12\n18\nN\n'
' A guessing game: the computer thinks of a number from 1 to 100 and says
' whether each guess is too high or too low. INPUT reads the answers and
' RND makes the number. A game number plays the same game again; Enter
' alone starts a new one (RANDOMIZE TIMER). The test plays game 7 with the
' keys in the QFRUN line above; `qfrun GUESS.EXE` in a terminal plays it live.
PRINT "Guess my number (1 to 100)."
INPUT "Game number (Enter for a new game)"; game
IF game = 0 THEN
  RANDOMIZE TIMER
ELSE
  RANDOMIZE game
END IF
DO
  secret = INT(RND * 100) + 1
  tries = 0
  DO
    INPUT "Your guess"; guess
    tries = tries + 1
    IF guess < secret THEN PRINT guess; "is too low."
    IF guess > secret THEN PRINT guess; "is too high."
  LOOP UNTIL guess = secret
  PRINT "Right! It was"; secret; "- you needed"; tries; "tries."
  INPUT "Again (y/n)"; again$
LOOP UNTIL LCASE$(again$) <> "y"
PRINT "Thanks for playing."

' The smallest program: clears the screen and ends.
CLS
Start:
GOSUB Done
END
Done:
RETURN

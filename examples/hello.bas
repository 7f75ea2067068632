' A first program: text, numbers, a loop and a subroutine.
CLS
PRINT "Hello from Quillforge!"
total = 0
i = 1
DO WHILE i <= 10
  total = total + i
  i = i + 1
LOOP
PRINT "The sum of 1 to 10 is" + STR$(total)
GOSUB Done
END

Done:
  PRINT "Bye."
RETURN

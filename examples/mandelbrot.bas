' The Mandelbrot set drawn with characters: for every point c of the plane
' the program iterates z = z * z + c and shades the point by how quickly z
' escapes. Floating-point arithmetic in DOUBLE variables.
shades$ = " .,:;=+*%#@"
FOR row = 0 TO 20
  ci# = row * 0.115 - 1.2
  line$ = ""
  FOR col = 0 TO 71
    cr# = col * 0.042 - 2.2
    zr# = 0
    zi# = 0
    n = 0
    DO WHILE n < 40 & zr# * zr# + zi# * zi# < 4
      t# = zr# * zr# - zi# * zi# + cr#
      zi# = 2 * zr# * zi# + ci#
      zr# = t#
      n = n + 1
    LOOP
    IF n = 40 THEN
      line$ = line$ + "@"
    ELSE
      line$ = line$ + MID$(shades$, n \ 4, 1)
    END IF
  NEXT
  PRINT line$
NEXT

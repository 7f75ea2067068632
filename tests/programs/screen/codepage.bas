' Characters 128 to 255 show as code page 437 (box drawing, accents,
' shades), in runs of several colours, each in the cell LOCATE names.
t$ = CHR$(201) + STRING$(10, 205) + CHR$(187)
PRINT t$
PRINT CHR$(186) + " M" + CHR$(129) + "ller   " + CHR$(186)
PRINT CHR$(200) + STRING$(10, 205) + CHR$(188)
COLOR 14, 1
LOCATE 5, 30
PRINT CHR$(176) + CHR$(177) + CHR$(178) + CHR$(219)
COLOR 7, 0
LOCATE 5, 40
PRINT "r" + CHR$(130) + "sum" + CHR$(130) + " " + CHR$(225) + CHR$(227) + CHR$(230)
LOCATE 6, 78
PRINT CHR$(3) + CHR$(1)

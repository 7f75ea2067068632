' QFRUN: --keys 'ab'
' EXIT: 129
' A program that polls INKEY$ once its scripted keys are used up is
' stopped by the test machine with status 129 instead of running on.
PRINT "Press keys"
DO
  k$ = INKEY$
  IF k$ <> "" THEN PRINT "Key " + k$
LOOP

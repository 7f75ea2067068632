; ===========================================================================
;  Quillforge run-time library: data after the program's data (dataw.asm,
;  both targets).  Nothing is needed here at present.
; ===========================================================================

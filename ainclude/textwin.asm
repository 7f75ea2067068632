; ===========================================================================
;  Quillforge run-time library, DOS32: text window (textwin.asm)
;  DOS programs write to the text screen itself; these two names exist so
;  that any program links.
; ===========================================================================

; Createtextwindow: nothing to do on DOS.  keeps all registers
Createtextwindow:
        ret

; Endwinprogramloop: the end of the program (jumped to, not called).
Endwinprogramloop:
JMP NEAR      EndProgram

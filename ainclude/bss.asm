; ===========================================================================
;  Quillforge run-time library: uninitialised data (bss.asm, both targets)
;  The last file of every program.
; ===========================================================================
%ifdef QF_DOS32
qf_data_end:                            ; end of the image bytes in the EXE file
%endif
[section .bss]
alignb 16
qf_rmregs               resb 34h        ; real-mode register structure (DPMI 0300h)
alignb 4
qf_errbuf               resb 400        ; text of a run-time error message
qf_numbuf               resb 64         ; digits of STR$ and of error numbers
qf_bcd                  resb 16         ; packed BCD of double_2_asc
qf_digits               resb 32         ; decimal digits of double_2_asc
qf_valtmp               resd 4
qf_d2a_single           resb 1          ; 1 while single_2_asc runs the shared code
alignb 4
qf_errcode              resd 1
qf_spillbase            resd 1          ; spill stack of the string temporaries
qf_spillhandle          resd 1
qf_spilltop             resd 1          ; bytes in use
qf_spillsize            resd 1          ; bytes it has room for
qf_emptystr             resd 1          ; an empty string (length 0)
qf_vlenframes           resd 1          ; the last node of a procedure's variable-length string linked
%ifdef QF_WIN32
qf_win_written          resd 1
qf_win_heap             resd 1
qf_win_keybuf           resb 64         ; keys typed into the text window
qf_win_keyhead          resd 1
qf_win_keytail          resd 1
qf_win_msg              resb 28         ; MSG
qf_win_paint            resb 64         ; PAINTSTRUCT
qf_win_time             resb 16         ; SYSTEMTIME
qf_win_hinst            resd 1
qf_win_name             resb 260        ; NUL-terminated file name
qf_win_row              resb 80         ; one row of the text window
qf_win_dc               resd 1
%endif
alignb 16
qf_bss_end:                             ; end of the image in memory

; ===========================================================================
;  Quillforge run-time library: data words (data.asm, both targets)
;  Stands in the data section before the program's own data lines.
; ===========================================================================

; --- memory blocks kept by the program frame (address, handle) -------------
; A handle is SI at +0 and DI at +2 on DOS, a heap handle on Win32; 0 = none.
varedi                  dd 0            ; address of the global variable block
varblockhandle          dd 0
fixedstringblockoffset  dd 0            ; block of the fixed-length strings
fixedstringblockhandle  dd 0
tmpblockoffset          dd 0            ; area of the eight string temporaries
tmpblockhandle          dd 0
stringblockoffset       dd 0            ; block of the variable-length strings
stringblockhandle       dd 0
curtmpblock             dd -1           ; number of the temporary taken last
                                        ; (-1: none; the first one is block 0)

; --- text screen -----------------------------------------------------------
textscreenoffset        dd 0            ; DS offset of the 80x25 text screen
textx                   dw 1            ; text column, 1 to 80 (LOCATE counts from 1)
texty                   dw 1            ; text row, 1 to 25
cursorshape             dw 0607h        ; cursor shape at start, restored at exit
screencolor             db 07h          ; background * 16 + foreground
                        db 0
Windowhandle            dd 0            ; Win32 text window
rectstruct              dd 0, 0, 648, 400       ; Win32 repaint rectangle (text from x = 4)

; --- files -----------------------------------------------------------------
; EOF table: one dword per file number (0 to 31), -1 when the file position
; is at (or past) the end of the file, 0 otherwise.
fileeof                 times 32 dd 0
filetmp                 dd 0

; --- scratch words of the generated code ------------------------------------
temp                    dd 0
                        dd 0
tmp                     dq 0
tmpvar                  dd 0
                        dd 0
tmpfpuvar2              dq 0
tmpfpuvar3              dt 0.0
                        dw 0, 0, 0
tmpfpuvar4              dt 0.0
                        dw 0, 0, 0
floatsave               dq 0
selectcmp               dt 0.0
                        dw 0, 0, 0
funceax                 dd 0
incdecval               dq 1.0          ; step of INC and DEC on floating variables
intoffset               dd 0            ; offset and selector of an interrupt handler
                        dw 0, 0
push1                   dd 0
push2                   dd 0
push3                   dd 0
push4                   dd 0
push5                   dd 0

; --- library internals -------------------------------------------------------
qf_imagebase            dd 0            ; linear address of DS offset 0
qf_bda                  dd 0            ; DS offset of the BIOS data area (linear 400h)
qf_xbuf                 dd 0            ; DS offset of the DOS transfer buffer
qf_xbufseg              dw 0            ; its real-mode segment
                        dw 0
qf_filehandles          times 32 dd 0   ; DOS handle (Win32: file handle) + 1 per file number; 0 = closed
qf_tick_seconds         dq 0.054925472747918994   ; 65536 / 1193180: seconds per BIOS tick
qf_ten                  dd 10
qf_pow10tab             dt 1.0e1, 1.0e2, 1.0e4, 1.0e8, 1.0e16, 1.0e32, 1.0e64, 1.0e128, 1.0e256
qf_1e14                 dq 1.0e14
qf_1e15                 dq 1.0e15
qf_tenth                dq 0.1
qf_2p31                 dq 2147483648.0
qf_fpucw_down           dw 077Fh        ; extended precision, round down
qf_fpucw_save           dw 0
qf_lastclear_addr       dd -1           ; last string slot filled with blanks by clearstring
qf_lastclear_size       dd 0

qf_msg_prefix           db 'Run-time error ', 0
qf_msg_nomem            db 'Out of memory', 0
qf_msg_strlong          db 'String too long', 0
qf_msg_nest             db 'String expression nested too deeply', 0
qf_msg_badfile          db 'Bad file number', 0
qf_msg_fileopen         db 'File already open', 0
qf_msg_cantopen         db 'Cannot open file: ', 0
qf_msg_notopen          db 'File not open', 0
qf_msg_ioerr            db 'File read/write error', 0
qf_msg_div              db 'Division by zero', 0
qf_msg_fault            db 'Illegal instruction or memory access', 0
qf_msg_title            db 'Run-time error', 0

%ifdef QF_WIN32
; --- Win32 text window ---------------------------------------------------------
qf_win_class            dd 3, qf_wndproc, 0, 0, 0, 0, 0, 0, 0, qf_win_classname
qf_win_classname        db 'QuillforgeText', 0
qf_win_title            db 'Quillforge', 0
qf_msg_nowindow         db 'Cannot open the text window.', 0
; the 16 colours of the text screen as COLORREF (00BBGGRRh)
qf_win_palette          dd 000000h, 0AA0000h, 00AA00h, 0AAAA00h, 00000AAh, 0AA00AAh, 00055AAh, 0AAAAAAh
                        dd 555555h, 0FF5555h, 055FF55h, 0FFFF55h, 05555FFh, 0FF55FFh, 055FFFFh, 0FFFFFFh
%endif

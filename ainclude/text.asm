; ===========================================================================
;  Quillforge run-time library: text screen (text.asm, both targets)
;
;  The screen is the 80x25 colour text screen, written directly at
;  [textscreenoffset] with the attribute [screencolor].
;  Text position: [textx] = column 1 to 80, [texty] = row 1 to 25
;  (LOCATE 1, 1 is the top left corner).  Values out of range are brought
;  back when the next text is printed: a column below 1 becomes 1, above
;  80 becomes 80; a row below 1 becomes 1; a row below 25 (after PRINT
;  alone, "INC word [texty]") scrolls the screen up until it is row 25.
;  DOS: scrolling goes through INT 10h AX=0601h over the whole screen and
;  the BIOS cursor follows the text position.  Win32: the screen is the
;  buffer "textscreen" that the text window shows; Print lets the window
;  handle its messages, scrolling scrolls the window (ScrollWindow) and CLS
;  repaints it.
; ===========================================================================

; Print
;   in:   EAX = address of a string (dword length, then the characters),
;         EBX = number of characters to print (a negative count prints none)
;   Puts the characters at the text position (a row that is full goes on
;   at column 1 of the next row), then moves the text position to column 1
;   of the next row, scrolling at the bottom; the BIOS cursor follows.
;   Time linear in EBX.  Keeps all registers.
Print:
        pushad
        cld
        lea     esi, [eax+4]
        mov     ecx, ebx
        test    ecx, ecx
JG NEAR       qf_print_go
        xor     ecx, ecx
qf_print_go:
CALL NEAR     qf_textpos              ; EDI = screen address, EBX = column
        mov     ah, [screencolor]
qf_print_loop:
        test    ecx, ecx
JZ NEAR       qf_print_end
        cmp     ebx, 80
JLE NEAR      qf_print_char
        ; the row is full: go on at the start of the next one
        mov     word [textx], 1
        inc     word [texty]
        push    eax
CALL NEAR     qf_textpos
        pop     eax
qf_print_char:
        lodsb
        stosw
        inc     ebx
        dec     ecx
JMP NEAR      qf_print_loop
qf_print_end:
        mov     word [textx], 1
        inc     word [texty]
        cmp     word [texty], 25
JLE NEAR      qf_print_done
CALL NEAR     qf_scroll
        mov     word [texty], 25
qf_print_done:
CALL NEAR     qf_setcursor
%ifdef QF_WIN32
CALL NEAR     qf_win_pump
%endif
        popad
        ret

; qf_textpos: brings [textx] and [texty] into range (scrolling when the
; row is below the screen); out: EDI = screen address of the position,
; EBX = column (1 to 80).  Changes EAX, EBX, EDI.
qf_textpos:
        movsx   ebx, word [textx]
        cmp     ebx, 1
JGE NEAR      qf_textpos_x1
        mov     ebx, 1
qf_textpos_x1:
        cmp     ebx, 80
JLE NEAR      qf_textpos_x2
        mov     ebx, 80
qf_textpos_x2:
        mov     [textx], bx
        cmp     word [texty], 1
JGE NEAR      qf_textpos_y1
        mov     word [texty], 1
qf_textpos_y1:
        cmp     word [texty], 25
JLE NEAR      qf_textpos_y2
        ; scroll the difference, at most a whole screen
        movsx   eax, word [texty]
        sub     eax, 25
        cmp     eax, 25
JLE NEAR      qf_textpos_scroll
        mov     eax, 25
qf_textpos_scroll:
CALL NEAR     qf_scroll
        dec     eax
JNZ NEAR      qf_textpos_scroll
        mov     word [texty], 25
qf_textpos_y2:
        movzx   edi, word [texty]
        dec     edi
        imul    edi, edi, 80
        add     edi, ebx
        dec     edi
        shl     edi, 1
        add     edi, [textscreenoffset]
        ret

; qf_scroll: the whole screen one row up; the new bottom row is blank in
; the current colour.  Keeps all registers.
qf_scroll:
        pushad
%ifdef QF_WIN32
        cld
        mov     edi, [textscreenoffset]
        lea     esi, [edi+160]
        mov     ecx, 80*24*2/4
        rep movsd
        mov     ah, [screencolor]
        mov     al, ' '
        mov     ecx, 80
        rep stosw
        ; the window's rows move with it (the rows that leave stay in the
        ; window's history); the new row is painted later
        cmp     dword [Windowhandle], 0
JE NEAR       qf_scroll_done
        push    dword 0
        push    dword 0
        push    dword -16
        push    dword 0
        push    dword [Windowhandle]
CALL NEAR     [ScrollWindow]
qf_scroll_done:
%else
        mov     ax, 0601h
        xor     cx, cx
        mov     dx, 184Fh
        mov     bh, [screencolor]
        int     10h
%endif
        popad
        ret

; qf_setcursor: the BIOS cursor to the text position.  Keeps all registers.
qf_setcursor:
%ifdef QF_WIN32
        ret
%else
        pushad
        movsx   edx, word [texty]
        dec     edx
        cmp     edx, 0
JGE NEAR      qf_setcursor_y0
        xor     edx, edx
qf_setcursor_y0:
        cmp     edx, 24
JLE NEAR      qf_setcursor_y1
        mov     edx, 24
qf_setcursor_y1:
        movsx   ecx, word [textx]
        dec     ecx
        cmp     ecx, 0
JGE NEAR      qf_setcursor_x0
        xor     ecx, ecx
qf_setcursor_x0:
        cmp     ecx, 79
JLE NEAR      qf_setcursor_x1
        mov     ecx, 79
qf_setcursor_x1:
        mov     dh, dl
        mov     dl, cl
        mov     ah, 02h
        xor     bh, bh
        int     10h
        popad
        ret
%endif

; CLS
;   Fills the screen with blanks in the current colour and puts the text
;   position (and the cursor) at row 1, column 1.  Keeps all registers.
CLS:
        pushad
        cld
        mov     edi, [textscreenoffset]
        mov     ah, [screencolor]
        mov     al, ' '
        mov     ecx, 80*25
        rep stosw
        mov     word [textx], 1
        mov     word [texty], 1
CALL NEAR     qf_setcursor
%ifdef QF_WIN32
CALL NEAR     qf_win_repaint
%endif
        popad
        ret

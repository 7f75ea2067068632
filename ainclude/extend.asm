; ===========================================================================
;  Quillforge run-time library: INPUT, LINE INPUT, RND, RANDOMIZE, INSTR and
;  PRINT lists (extend.asm, both targets).  Copied only into programs that
;  use one of them; its data words are in extendd.asm.
; ===========================================================================

; qf_print_part
;   in:   EAX = string (dword length, then the characters), EBX = count
;   As Print, but the text position stays behind the text; a column past
;   80 goes on at column 1 of the next row.  Keeps all registers.
qf_print_part:
        pushad
        cld
        lea     esi, [eax+4]
        mov     ecx, ebx
        test    ecx, ecx
JG NEAR       qf_part_go
        xor     ecx, ecx
qf_part_go:
CALL NEAR     qf_textpos              ; EDI = screen address, EBX = column
        mov     ah, [screencolor]
qf_part_loop:
        test    ecx, ecx
JZ NEAR       qf_part_end
        cmp     ebx, 80
JLE NEAR      qf_part_char
        mov     word [textx], 1
        inc     word [texty]
        push    eax
CALL NEAR     qf_textpos
        pop     eax
qf_part_char:
        lodsb
        stosw
        inc     ebx
        dec     ecx
JMP NEAR      qf_part_loop
qf_part_end:
        mov     [textx], bx
        cmp     ebx, 80
JLE NEAR      qf_part_done
        mov     word [textx], 1
        inc     word [texty]
qf_part_done:
CALL NEAR     qf_setcursor
%ifdef QF_WIN32
CALL NEAR     qf_win_pump
%endif
        popad
        ret

; qf_print_zone: the text position goes to the next print zone (columns 1,
; 15, 29, 43, 57 and 71); from the last zone to column 1 of the next row.
; Keeps all registers.
qf_print_zone:
        pushad
        movsx   eax, word [textx]
        dec     eax
        test    eax, eax
JGE NEAR      qf_zone_col
        xor     eax, eax
qf_zone_col:
        xor     edx, edx
        mov     ecx, 14
        div     ecx
        inc     eax
        imul    eax, eax, 14
        inc     eax
        cmp     eax, 71
JLE NEAR      qf_zone_set
        mov     eax, 1
        inc     word [texty]
qf_zone_set:
        mov     [textx], ax
CALL NEAR     qf_setcursor
        popad
        ret

; qf_input_key: waits for a key.  out: AL = its character (0 for a key
; without one), AH = its scan code.  Win32: a closed window ends the
; program.  Keeps all registers but EAX.
qf_input_key:
%ifdef QF_WIN32
        push    ecx
qf_inkey_wait:
CALL NEAR     qf_win_pump
        mov     ecx, [qf_win_keytail]
        cmp     ecx, [qf_win_keyhead]
JNE NEAR      qf_inkey_have
        ; nothing typed yet: the next message is waited for
        pushad
        push    dword 0
        push    dword 0
        push    dword 0
        push    dword qf_win_msg
CALL NEAR     [GetMessageA]
        cmp     eax, 0
        jle     NEAR EndProgram
        push    dword qf_win_msg
CALL NEAR     [TranslateMessage]
        push    dword qf_win_msg
CALL NEAR     [DispatchMessageA]
        popad
JMP NEAR      qf_inkey_wait
qf_inkey_have:
        movzx   eax, byte [qf_win_keybuf+ecx]
        inc     ecx
        and     ecx, 63
        test    al, al
JNZ NEAR      qf_inkey_one
        cmp     ecx, [qf_win_keyhead]
JE NEAR       qf_inkey_one
        mov     ah, [qf_win_keybuf+ecx]
        inc     ecx
        and     ecx, 63
qf_inkey_one:
        mov     [qf_win_keytail], ecx
        pop     ecx
        ret
%else
        xor     ah, ah
        int     16h
        ret
%endif

; qf_input_show: Win32: the window shows the text the input changed.
; Keeps all registers.
qf_input_show:
%ifdef QF_WIN32
        pushad
        push    dword 0
        push    dword rectstruct
        push    dword [Windowhandle]
CALL NEAR     [InvalidateRect]
        popad
%endif
        ret

; qf_input_left: the text position one column back (to column 80 of the
; row above from column 1).  Keeps all registers.
qf_input_left:
        dec     word [textx]
        cmp     word [textx], 1
JGE NEAR      qf_left_done
        mov     word [textx], 80
        dec     word [texty]
        cmp     word [texty], 1
JGE NEAR      qf_left_done
        mov     word [texty], 1
qf_left_done:
        ret

; qf_input_echo: prints the character in AL at the text position.
; Keeps all registers.
qf_input_echo:
        push    eax
        push    ebx
        mov     [qf_input_char+4], al
        mov     eax, qf_input_char
        mov     ebx, 1
CALL NEAR     qf_print_part
        pop     ebx
        pop     eax
        ret

; qf_input_line: reads a line of up to 255 characters into qf_input_buf,
; echoed at the text position, until Enter; Backspace takes back the last
; character; other keys without a printable character are ignored.  The
; text position then goes to column 1 of the next row.  The fields of the
; line are read from its start.  Keeps all registers.
qf_input_line:
        pushad
CALL NEAR     qf_input_show           ; the prompt
        xor     eax, eax
        mov     [qf_input_len], eax
        mov     [qf_input_pos], eax
qf_inline_key:
CALL NEAR     qf_input_key
        cmp     al, 13
JE NEAR       qf_inline_enter
        cmp     al, 8
JE NEAR       qf_inline_back
        cmp     al, 32
JB NEAR       qf_inline_key
        mov     ecx, [qf_input_len]
        cmp     ecx, 255
JAE NEAR      qf_inline_key
        mov     [qf_input_buf+ecx], al
        inc     dword [qf_input_len]
CALL NEAR     qf_input_echo
CALL NEAR     qf_input_show
JMP NEAR      qf_inline_key
qf_inline_back:
        cmp     dword [qf_input_len], 0
JE NEAR       qf_inline_key
        dec     dword [qf_input_len]
CALL NEAR     qf_input_left
        mov     al, ' '
CALL NEAR     qf_input_echo
CALL NEAR     qf_input_left
CALL NEAR     qf_setcursor
CALL NEAR     qf_input_show
JMP NEAR      qf_inline_key
qf_inline_enter:
        mov     eax, qf_input_char
        xor     ebx, ebx
CALL NEAR     Print
CALL NEAR     qf_input_show
        popad
        ret

; qf_input_field
;   in:   EAX = string temporary
;   Appends the next field of the line qf_input_line read: the text up to
;   the next comma, without blanks at either end (empty once the line is
;   used up), and moves past the comma.  Keeps all registers.
qf_input_field:
        pushad
        mov     ebp, eax
        mov     esi, [qf_input_pos]
        mov     edx, [qf_input_len]
qf_field_lead:
        cmp     esi, edx
JAE NEAR      qf_field_start
        cmp     byte [qf_input_buf+esi], ' '
JNE NEAR      qf_field_start
        inc     esi
JMP NEAR      qf_field_lead
qf_field_start:
        mov     edi, esi
qf_field_scan:
        cmp     esi, edx
JAE NEAR      qf_field_end
        cmp     byte [qf_input_buf+esi], ','
JE NEAR       qf_field_end
        inc     esi
JMP NEAR      qf_field_scan
qf_field_end:
        mov     ebx, esi
qf_field_trail:
        cmp     ebx, edi
JBE NEAR      qf_field_copy
        cmp     byte [qf_input_buf+ebx-1], ' '
JNE NEAR      qf_field_copy
        dec     ebx
JMP NEAR      qf_field_trail
qf_field_copy:
        sub     ebx, edi
        lea     ecx, [qf_input_buf+edi]
        mov     eax, ebp
CALL NEAR     copytostring
        cmp     esi, edx
JAE NEAR      qf_field_store
        inc     esi                     ; past the comma
qf_field_store:
        mov     [qf_input_pos], esi
        popad
        ret

; qf_input_rest
;   in:   EAX = string temporary
;   Appends the whole line qf_input_line read (LINE INPUT).  Keeps all
;   registers.
qf_input_rest:
        push    ebx
        push    ecx
        mov     ecx, qf_input_buf
        mov     ebx, [qf_input_len]
CALL NEAR     copytostring
        pop     ecx
        pop     ebx
        ret

; qf_instr
;   in:   EAX = string temporary searched, EBX = string temporary sought,
;         ECX = position to start from (0 = the first character; a
;         negative one counts as 0)
;   out:  EAX = position of the first match at or after the start,
;         counted from 0; -1 when there is none.  An empty string sought
;         is found at the start when the start lies within the string or
;         at its end.  Keeps all registers but EAX.
qf_instr:
        push    ebx
        push    ecx
        push    edx
        push    esi
        push    edi
        push    ebp
        cld
        test    ecx, ecx
JGE NEAR      qf_instr_from
        xor     ecx, ecx
qf_instr_from:
        mov     edx, [eax]
        sub     edx, [ebx]              ; the last position a match can start
        mov     ebp, ecx
qf_instr_try:
        cmp     ebp, edx
JG NEAR       qf_instr_none
        lea     esi, [eax+ebp+4]
        lea     edi, [ebx+4]
        mov     ecx, [ebx]
        test    ecx, ecx
JZ NEAR       qf_instr_found
        repe cmpsb
JE NEAR       qf_instr_found
        inc     ebp
JMP NEAR      qf_instr_try
qf_instr_found:
        mov     eax, ebp
JMP NEAR      qf_instr_done
qf_instr_none:
        mov     eax, -1
qf_instr_done:
        pop     ebp
        pop     edi
        pop     esi
        pop     edx
        pop     ecx
        pop     ebx
        ret

; qf_rnd
;   out:  ST0 = the next number of the generator, 0 <= RND < 1, a multiple
;         of 1/16777216 (exact as a SINGLE)
;   The generator is xorshift32 (shifts 13, 17, 5) on the dword
;   qf_rnd_state: every state but 0 comes once in its period of
;   4294967295 numbers; RND is the state's top 24 bits / 16777216.
;   Keeps all registers.
qf_rnd:
        push    eax
        push    edx
        mov     eax, [qf_rnd_state]
        mov     edx, eax
        shl     edx, 13
        xor     eax, edx
        mov     edx, eax
        shr     edx, 17
        xor     eax, edx
        mov     edx, eax
        shl     edx, 5
        xor     eax, edx
        mov     [qf_rnd_state], eax
        shr     eax, 8
        mov     [qf_rnd_bits], eax
        fild    dword [qf_rnd_bits]
        fmul    dword [qf_rnd_scale]
        pop     edx
        pop     eax
        ret

; qf_randomize
;   in:   ST0 = the seed (popped)
;   The generator starts again from a state made of the seed's bits as a
;   DOUBLE (the same seed gives the same numbers on both targets; close
;   seeds give unrelated ones).  Keeps all registers.
qf_randomize:
        push    eax
        push    edx
        fstp    qword [qf_rnd_seed]
        mov     eax, [qf_rnd_seed]
        xor     eax, [qf_rnd_seed+4]
        mov     edx, eax
        shr     edx, 16
        xor     eax, edx
        imul    eax, eax, 045D9F3Bh
        mov     edx, eax
        shr     edx, 16
        xor     eax, edx
        imul    eax, eax, 045D9F3Bh
        mov     edx, eax
        shr     edx, 16
        xor     eax, edx
        test    eax, eax
JNZ NEAR      qf_randomize_set
        mov     eax, 2463534242         ; 0 would stay 0
qf_randomize_set:
        mov     [qf_rnd_state], eax
        pop     edx
        pop     eax
        ret

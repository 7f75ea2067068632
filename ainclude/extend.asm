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
        jg      qf_part_go
        xor     ecx, ecx
qf_part_go:
        call    qf_textpos              ; EDI = screen address, EBX = column
        mov     ah, [screencolor]
qf_part_loop:
        test    ecx, ecx
        jz      qf_part_end
        cmp     ebx, 80
        jle     qf_part_char
        mov     word [textx], 1
        inc     word [texty]
        push    eax
        call    qf_textpos
        pop     eax
qf_part_char:
        lodsb
        stosw
        inc     ebx
        dec     ecx
        jmp     qf_part_loop
qf_part_end:
        mov     [textx], bx
        cmp     ebx, 80
        jle     qf_part_done
        mov     word [textx], 1
        inc     word [texty]
qf_part_done:
        call    qf_setcursor
%ifdef QF_WIN32
        call    qf_win_pump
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
        jge     qf_zone_col
        xor     eax, eax
qf_zone_col:
        xor     edx, edx
        mov     ecx, 14
        div     ecx
        inc     eax
        imul    eax, eax, 14
        inc     eax
        cmp     eax, 71
        jle     qf_zone_set
        mov     eax, 1
        inc     word [texty]
qf_zone_set:
        mov     [textx], ax
        call    qf_setcursor
        popad
        ret

; qf_input_key: waits for a key.  out: AL = its character (0 for a key
; without one), AH = its scan code.  Win32: a closed window ends the
; program.  Keeps all registers but EAX.
qf_input_key:
%ifdef QF_WIN32
        push    ecx
qf_inkey_wait:
        call    qf_win_pump
        mov     ecx, [qf_win_keytail]
        cmp     ecx, [qf_win_keyhead]
        jne     qf_inkey_have
        ; nothing typed yet: the next message is waited for
        pushad
        push    dword 0
        push    dword 0
        push    dword 0
        push    dword qf_win_msg
        call    [GetMessageA]
        cmp     eax, 0
        jle     NEAR EndProgram
        push    dword qf_win_msg
        call    [TranslateMessage]
        push    dword qf_win_msg
        call    [DispatchMessageA]
        popad
        jmp     qf_inkey_wait
qf_inkey_have:
        movzx   eax, byte [qf_win_keybuf+ecx]
        inc     ecx
        and     ecx, 63
        test    al, al
        jnz     qf_inkey_one
        cmp     ecx, [qf_win_keyhead]
        je      qf_inkey_one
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
        call    [InvalidateRect]
        popad
%endif
        ret

; qf_input_left: the text position one column back (to column 80 of the
; row above from column 1).  Keeps all registers.
qf_input_left:
        dec     word [textx]
        cmp     word [textx], 1
        jge     qf_left_done
        mov     word [textx], 80
        dec     word [texty]
        cmp     word [texty], 1
        jge     qf_left_done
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
        call    qf_print_part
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
        call    qf_input_show           ; the prompt
        xor     eax, eax
        mov     [qf_input_len], eax
        mov     [qf_input_pos], eax
qf_inline_key:
        call    qf_input_key
        cmp     al, 13
        je      qf_inline_enter
        cmp     al, 8
        je      qf_inline_back
        cmp     al, 32
        jb      qf_inline_key
        mov     ecx, [qf_input_len]
        cmp     ecx, 255
        jae     qf_inline_key
        mov     [qf_input_buf+ecx], al
        inc     dword [qf_input_len]
        call    qf_input_echo
        call    qf_input_show
        jmp     qf_inline_key
qf_inline_back:
        cmp     dword [qf_input_len], 0
        je      qf_inline_key
        dec     dword [qf_input_len]
        call    qf_input_left
        mov     al, ' '
        call    qf_input_echo
        call    qf_input_left
        call    qf_setcursor
        call    qf_input_show
        jmp     qf_inline_key
qf_inline_enter:
        mov     eax, qf_input_char
        xor     ebx, ebx
        call    Print
        call    qf_input_show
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
        jae     qf_field_start
        cmp     byte [qf_input_buf+esi], ' '
        jne     qf_field_start
        inc     esi
        jmp     qf_field_lead
qf_field_start:
        mov     edi, esi
qf_field_scan:
        cmp     esi, edx
        jae     qf_field_end
        cmp     byte [qf_input_buf+esi], ','
        je      qf_field_end
        inc     esi
        jmp     qf_field_scan
qf_field_end:
        mov     ebx, esi
qf_field_trail:
        cmp     ebx, edi
        jbe     qf_field_copy
        cmp     byte [qf_input_buf+ebx-1], ' '
        jne     qf_field_copy
        dec     ebx
        jmp     qf_field_trail
qf_field_copy:
        sub     ebx, edi
        lea     ecx, [qf_input_buf+edi]
        mov     eax, ebp
        call    copytostring
        cmp     esi, edx
        jae     qf_field_store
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
        call    copytostring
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
        jge     qf_instr_from
        xor     ecx, ecx
qf_instr_from:
        mov     edx, [eax]
        sub     edx, [ebx]              ; the last position a match can start
        mov     ebp, ecx
qf_instr_try:
        cmp     ebp, edx
        jg      qf_instr_none
        lea     esi, [eax+ebp+4]
        lea     edi, [ebx+4]
        mov     ecx, [ebx]
        test    ecx, ecx
        jz      qf_instr_found
        repe cmpsb
        je      qf_instr_found
        inc     ebp
        jmp     qf_instr_try
qf_instr_found:
        mov     eax, ebp
        jmp     qf_instr_done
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
        jnz     qf_randomize_set
        mov     eax, 2463534242         ; 0 would stay 0
qf_randomize_set:
        mov     [qf_rnd_state], eax
        pop     edx
        pop     eax
        ret

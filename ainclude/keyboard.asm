; ===========================================================================
;  Quillforge run-time library: keyboard (keyboard.asm, both targets)
; ===========================================================================

; INKEY$
;   in:   EAX = string temporary
;   Appends the key that waits, without waiting: one character, or two
;   (CHR$(0) and the scan code) for a key without a character such as a
;   cursor key; nothing when no key waits.
;   keeps all registers
INKEY$:
        pushad
        mov     ebp, eax
%ifdef QF_WIN32
CALL NEAR     qf_win_pump
        mov     ecx, [qf_win_keytail]
        cmp     ecx, [qf_win_keyhead]
JE NEAR       qf_inkey_ret
        movzx   ax, byte [qf_win_keybuf+ecx]
        inc     ecx
        and     ecx, 63
        ; an extended key is two bytes: 0 and its scan code
        test    al, al
JNZ NEAR      qf_inkey_win_one
        cmp     ecx, [qf_win_keyhead]
JE NEAR       qf_inkey_win_one
        mov     ah, [qf_win_keybuf+ecx]
        inc     ecx
        and     ecx, 63
qf_inkey_win_one:
        mov     [qf_win_keytail], ecx
%else
        mov     ah, 01h
        int     16h
JZ NEAR       qf_inkey_ret
        xor     ah, ah
        int     16h
%endif
        mov     edi, ebp
        add     edi, 4
        add     edi, [ebp]
        mov     ecx, 2
        push    eax
        mov     eax, ebp
CALL NEAR     qf_tmpspace
        pop     eax
        test    al, al
JZ NEAR       qf_inkey_two
        mov     [edi], al
        inc     dword [ebp]
JMP NEAR      qf_inkey_ret
qf_inkey_two:
        mov     [edi], al
        mov     [edi+1], ah
        add     dword [ebp], 2
qf_inkey_ret:
        popad
        ret

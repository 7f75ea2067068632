; ===========================================================================
;  Quillforge run-time library: numbers (math.asm, both targets)
; ===========================================================================

; FVal
;   in:   EBX = string temporary (dword length, characters)
;   out:  ST0 = the number at the start of the string: blanks and tabs
;         are skipped, then an optional sign, digits, an optional "." with
;         digits and an optional exponent (E or D, optional sign, digits);
;         "&H", "&O" and "&B" read a hexadecimal, octal or binary 32-bit
;         integer.  Reading stops at the first character that does not
;         fit; no number gives 0 (VAL("  -12abc") is -12).
;   keeps all registers
FVal:
        pushad
        mov     esi, ebx
        mov     ecx, [esi]
        add     esi, 4
        fldz
        xor     ebp, ebp                ; decimal exponent
        xor     edx, edx                ; 1 = negative
qf_fval_blank:
        test    ecx, ecx
        jz      NEAR qf_fval_end
        mov     al, [esi]
        cmp     al, ' '
JE NEAR       qf_fval_skip
        cmp     al, 9
JNE NEAR      qf_fval_sign
qf_fval_skip:
        inc     esi
        dec     ecx
JMP NEAR      qf_fval_blank
qf_fval_sign:
        cmp     al, '&'
        je      NEAR qf_fval_radix
        cmp     al, '-'
JNE NEAR      qf_fval_plus
        inc     edx
JMP NEAR      qf_fval_signed
qf_fval_plus:
        cmp     al, '+'
JNE NEAR      qf_fval_int
qf_fval_signed:
        inc     esi
        dec     ecx
qf_fval_int:
        test    ecx, ecx
        jz      NEAR qf_fval_scale
        movzx   eax, byte [esi]
        sub     eax, '0'
        cmp     eax, 9
JA NEAR       qf_fval_point
        fimul   dword [qf_ten]
        mov     [qf_valtmp], eax
        fiadd   dword [qf_valtmp]
        inc     esi
        dec     ecx
JMP NEAR      qf_fval_int
qf_fval_point:
        cmp     byte [esi], '.'
JNE NEAR      qf_fval_exp
        inc     esi
        dec     ecx
qf_fval_frac:
        test    ecx, ecx
        jz      NEAR qf_fval_scale
        movzx   eax, byte [esi]
        sub     eax, '0'
        cmp     eax, 9
JA NEAR       qf_fval_exp
        fimul   dword [qf_ten]
        mov     [qf_valtmp], eax
        fiadd   dword [qf_valtmp]
        dec     ebp
        inc     esi
        dec     ecx
JMP NEAR      qf_fval_frac
qf_fval_exp:
        mov     al, [esi]
        or      al, 20h
        cmp     al, 'e'
JE NEAR       qf_fval_exp1
        cmp     al, 'd'
        jne     NEAR qf_fval_scale
qf_fval_exp1:
        ; an exponent only counts when digits follow
        mov     edi, esi
        mov     ebx, ecx
        inc     edi
        dec     ebx
        jz      NEAR qf_fval_scale
        xor     eax, eax                ; exponent sign: 0 or 1
        cmp     byte [edi], '-'
JNE NEAR      qf_fval_exp2
        inc     eax
JMP NEAR      qf_fval_exp3
qf_fval_exp2:
        cmp     byte [edi], '+'
JNE NEAR      qf_fval_exp4
qf_fval_exp3:
        inc     edi
        dec     ebx
        jz      NEAR qf_fval_scale
qf_fval_exp4:
        push    eax
        xor     eax, eax                ; exponent value
qf_fval_expd:
        test    ebx, ebx
JZ NEAR       qf_fval_expdone
        movzx   ecx, byte [edi]
        sub     ecx, '0'
        cmp     ecx, 9
JA NEAR       qf_fval_expdone
        cmp     eax, 100000
JAE NEAR      qf_fval_expskip
        imul    eax, eax, 10
        add     eax, ecx
qf_fval_expskip:
        inc     edi
        dec     ebx
JMP NEAR      qf_fval_expd
qf_fval_expdone:
        pop     ecx
        test    ecx, ecx
JZ NEAR       qf_fval_expadd
        neg     eax
qf_fval_expadd:
        add     ebp, eax
qf_fval_scale:
        mov     eax, ebp
CALL NEAR     qf_pow10
JMP NEAR      qf_fval_end
qf_fval_radix:
        ; &H, &O, &B: a 32-bit integer (it wraps, so &HFFFFFFFF is -1)
        inc     esi
        dec     ecx
JZ NEAR       qf_fval_end
        mov     al, [esi]
        or      al, 20h
        mov     ebx, 16
        cmp     al, 'h'
JE NEAR       qf_fval_radix1
        mov     ebx, 8
        cmp     al, 'o'
JE NEAR       qf_fval_radix1
        mov     ebx, 2
        cmp     al, 'b'
JNE NEAR      qf_fval_end
qf_fval_radix1:
        inc     esi
        dec     ecx
        xor     edi, edi
qf_fval_radixd:
        test    ecx, ecx
JZ NEAR       qf_fval_radixdone
        movzx   eax, byte [esi]
        sub     eax, '0'
        cmp     eax, 9
JBE NEAR      qf_fval_radixchk
        movzx   eax, byte [esi]
        or      al, 20h
        sub     eax, 'a' - 10
        cmp     eax, 10
JB NEAR       qf_fval_radixdone
qf_fval_radixchk:
        cmp     eax, ebx
JAE NEAR      qf_fval_radixdone
        imul    edi, ebx
        add     edi, eax
        inc     esi
        dec     ecx
JMP NEAR      qf_fval_radixd
qf_fval_radixdone:
        fstp    st0
        mov     [qf_valtmp], edi
        fild    dword [qf_valtmp]
qf_fval_end:
        test    edx, edx
JZ NEAR       qf_fval_ret
        fchs
qf_fval_ret:
        popad
        ret

; Val
;   in:   EBX = string temporary
;   out:  EAX = the number read as FVal reads it, rounded to the nearest
;         integer; values beyond the 32-bit range give 2147483647 or
;         -2147483648
;   keeps all other registers and the FPU stack
Val:
CALL NEAR     FVal
        push    edx
        push    eax
        fcom    qword [qf_2p31]         ; 2147483648 and above
        fstsw   ax
        sahf
JAE NEAR      qf_val_high
        fchs
        fcom    qword [qf_2p31]         ; below -2147483648
        fstsw   ax
        fchs
        sahf
JA NEAR       qf_val_low
        pop     eax
        pop     edx
        fistp   dword [qf_valtmp]
        mov     eax, [qf_valtmp]
        ret
qf_val_high:
        pop     eax
        pop     edx
        fstp    st0
        mov     eax, 7FFFFFFFh
        ret
qf_val_low:
        pop     eax
        pop     edx
        fstp    st0
        mov     eax, 80000000h
        ret

; ABSeax / ABSebx: the absolute value of EAX / EBX, in place.
; keep all other registers
ABSeax:
        test    eax, eax
        jns     qf_abseax_ret
        neg     eax
qf_abseax_ret:
        ret
ABSebx:
        test    ebx, ebx
        jns     qf_absebx_ret
        neg     ebx
qf_absebx_ret:
        ret

; SGNeax / SGNebx: -1, 0 or 1 by the sign of EAX / EBX, in place.
; keep all other registers
SGNeax:
        test    eax, eax
JZ NEAR       qf_sgneax_ret
        js      qf_sgneax_neg
        mov     eax, 1
        ret
qf_sgneax_neg:
        mov     eax, -1
qf_sgneax_ret:
        ret
SGNebx:
        test    ebx, ebx
JZ NEAR       qf_sgnebx_ret
        js      qf_sgnebx_neg
        mov     ebx, 1
        ret
qf_sgnebx_neg:
        mov     ebx, -1
qf_sgnebx_ret:
        ret

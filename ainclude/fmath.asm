; ===========================================================================
;  Quillforge run-time library: floating-point helpers (fmath.asm, both
;  targets).  The FPU works with 64-bit mantissas (the state after FNINIT).
; ===========================================================================

; qf_pow10: ST0 := ST0 * 10^EAX (EAX signed; |EAX| above 511 counts as 511).
; keeps all registers; the FPU stack depth is unchanged
qf_pow10:
        push    eax
        push    ebx
        push    ecx
        mov     ecx, eax
        test    eax, eax
        jns     qf_pow10_abs
        neg     eax
qf_pow10_abs:
        cmp     eax, 511
JBE NEAR      qf_pow10_go
        mov     eax, 511
qf_pow10_go:
        fld1
        mov     ebx, qf_pow10tab
qf_pow10_loop:
        test    eax, eax
JZ NEAR       qf_pow10_apply
        shr     eax, 1
        jnc     qf_pow10_next
        fld     tword [ebx]
        fmulp   st1, st0
qf_pow10_next:
        add     ebx, 10
JMP NEAR      qf_pow10_loop
qf_pow10_apply:
        test    ecx, ecx
        js      qf_pow10_div
        fmulp   st1, st0
JMP NEAR      qf_pow10_ret
qf_pow10_div:
        fdivp   st1, st0
qf_pow10_ret:
        pop     ecx
        pop     ebx
        pop     eax
        ret

; double_2_asc
;   in:   EBX = address of a QWORD (64-bit double) value,
;         EDX = address where the text goes (the end of a string temporary)
;   out:  EAX = number of characters written at EDX
;   The text is the value with up to 15 significant digits and no
;   trailing zeros: a blank before a value of 0 or more, "-" before a
;   negative one; plain notation for magnitudes from 1E-5 to below 1E15
;   (" 2.5", " .125", "-1234567", " 1E+15" and " 1.5E-07" otherwise).
;   Infinities print " Inf" and "-Inf", every NaN " NaN" (its sign bit
;   means nothing), -0 " 0".  These are told from the bits of the value
;   (exponent all ones), not by the FPU.
;   keeps all other registers; the FPU stack depth is unchanged
double_2_asc:
        pushad
CALL NEAR     qf_num_begin
        mov     byte [qf_d2a_single], 0
        mov     eax, [ebx+4]            ; sign, exponent, high fraction
        mov     ecx, eax
        and     ecx, 7FFFFFFFh
        mov     esi, [ebx]              ; low fraction
        cmp     ecx, 7FF00000h
JB NEAR       qf_d2a_finite
        ja      NEAR qf_d2a_nan
        test    esi, esi
        jnz     NEAR qf_d2a_nan
JMP NEAR      qf_d2a_inf
qf_d2a_finite:
        or      esi, ecx
        jz      NEAR qf_d2a_zero
        fld     qword [ebx]
JMP NEAR      qf_d2a_value

; single_2_asc
;   in:   EBX = address of a DWORD (SINGLE) value, EDX as for double_2_asc
;   out:  EAX = number of characters written at EDX
;   As double_2_asc, but with the fewest significant digits (at most 9)
;   that read back as the same SINGLE: 0.1! prints " .1", 6103.515625!
;   " 6103.5156", 16777215! " 16777215".
;   keeps all other registers; the FPU stack depth is unchanged
single_2_asc:
        pushad
CALL NEAR     qf_num_begin
        mov     byte [qf_d2a_single], 1
        mov     eax, [ebx]              ; sign, exponent, fraction
        mov     ecx, eax
        and     ecx, 7FFFFFFFh
        jz      NEAR qf_d2a_zero
        cmp     ecx, 7F800000h
        ja      NEAR qf_d2a_nan
        je      NEAR qf_d2a_inf
        mov     [qf_valtmp+4], ecx      ; the magnitude's bits: each try must give them back
        fld     dword [ebx]
qf_d2a_value:
        test    eax, eax
        jns     qf_d2a_positive
        mov     byte [edi-1], '-'
qf_d2a_positive:
        fabs
        ; e = floor(log10(x))
        fld     st0
        fldlg2
        fxch    st1
        fyl2x
        fstcw   [qf_fpucw_save]
        fldcw   [qf_fpucw_down]
        frndint
        fldcw   [qf_fpucw_save]
        fistp   dword [qf_valtmp]
        mov     esi, [qf_valtmp]
        mov     ebp, 4                  ; tries left
qf_d2a_scale:
        fld     st0
        mov     eax, 14
        sub     eax, esi
CALL NEAR     qf_pow10                ; ST0 = x * 10^(14-e), to be 1E14..1E15
        dec     ebp
JZ NEAR       qf_d2a_round
        fcom    qword [qf_1e15]
        fstsw   ax
        sahf
JB NEAR       qf_d2a_notbig
        fstp    st0
        inc     esi
JMP NEAR      qf_d2a_scale
qf_d2a_notbig:
        fcom    qword [qf_1e14]
        fstsw   ax
        sahf
JAE NEAR      qf_d2a_round
        fstp    st0
        dec     esi
JMP NEAR      qf_d2a_scale
qf_d2a_round:
        frndint
        fcom    qword [qf_1e15]         ; 999...9.6 rounds up to 1E15
        fstsw   ax
        sahf
JB NEAR       qf_d2a_digits
        fstp    st0
        fld     qword [qf_1e14]
        inc     esi
qf_d2a_digits:
        ; A SINGLE prints with the fewest digits that give the same SINGLE
        ; back: 0.1! prints as .1, not .100000001490116.  Six digits always
        ; read back a normal SINGLE, and a shorter text that does is what
        ; rounding to six digits gives (its zeros are dropped below); a
        ; denormal one holds fewer bits and starts at one digit.
        cmp     byte [qf_d2a_single], 0
JE NEAR       qf_d2a_bcd
        mov     ebp, 6                  ; digits to try
        test    dword [qf_valtmp+4], 7F800000h
JNZ NEAR      qf_d2a_sp
        mov     ebp, 1
qf_d2a_sp:
        fld     st1
        mov     eax, ebp
        dec     eax
        sub     eax, esi
CALL NEAR     qf_pow10
        frndint                         ; ST0 = p digits, ST1 = 15 digits, ST2 = x
        mov     ecx, esi
        fld1
        mov     eax, ebp
CALL NEAR     qf_pow10                ; 10^p
        fcomp   st1
        fstsw   ax
        sahf
JA NEAR       qf_d2a_spok             ; below 10^p: no carry
        fmul    qword [qf_tenth]        ; 10^p exactly: 1 followed by zeros
        inc     ecx
qf_d2a_spok:
        fld     st0
        mov     eax, ecx
        inc     eax
        sub     eax, ebp
CALL NEAR     qf_pow10
        fstp    dword [qf_valtmp+8]
        mov     eax, [qf_valtmp+8]
        cmp     eax, [qf_valtmp+4]
JE NEAR       qf_d2a_spuse
        fstp    st0
        inc     ebp
        cmp     ebp, 9
JBE NEAR      qf_d2a_sp
JMP NEAR      qf_d2a_bcd
qf_d2a_spuse:
        mov     eax, 15
        sub     eax, ebp
CALL NEAR     qf_pow10                ; the p digits as 15 with zeros
        fstp    st1
        mov     esi, ecx
qf_d2a_bcd:
        fbstp   tword [qf_bcd]
        fstp    st0
        ; 15 digits, the most significant first
        xor     ecx, ecx                ; digit number 0..14
qf_d2a_unpack:
        mov     eax, 14
        sub     eax, ecx                ; position from the least significant
        mov     ebx, eax
        shr     ebx, 1
        mov     bl, [qf_bcd+ebx]
        test    al, 1
JZ NEAR       qf_d2a_low
        shr     bl, 4
qf_d2a_low:
        and     bl, 0Fh
        add     bl, '0'
        mov     [qf_digits+ecx], bl
        inc     ecx
        cmp     ecx, 15
JB NEAR       qf_d2a_unpack
        ; drop trailing zeros: EBX = significant digits
        mov     ebx, 15
qf_d2a_trim:
        cmp     ebx, 1
JBE NEAR      qf_d2a_format
        cmp     byte [qf_digits+ebx-1], '0'
JNE NEAR      qf_d2a_format
        dec     ebx
JMP NEAR      qf_d2a_trim
qf_d2a_format:
        cmp     esi, 15
JGE NEAR      qf_d2a_sci
        cmp     esi, -5
JL NEAR       qf_d2a_sci
        test    esi, esi
        js      qf_d2a_small
        ; digits up to the units, zeros where no digit is left
        xor     ecx, ecx
qf_d2a_intpart:
        mov     al, '0'
        cmp     ecx, ebx
JAE NEAR      qf_d2a_intput
        mov     al, [qf_digits+ecx]
qf_d2a_intput:
        stosb
        inc     ecx
        cmp     ecx, esi
JLE NEAR      qf_d2a_intpart
        cmp     ecx, ebx
JAE NEAR      qf_d2a_done
        mov     al, '.'
        stosb
qf_d2a_fracpart:
        mov     al, [qf_digits+ecx]
        stosb
        inc     ecx
        cmp     ecx, ebx
JB NEAR       qf_d2a_fracpart
JMP NEAR      qf_d2a_done
qf_d2a_small:
        mov     al, '.'
        stosb
        mov     ecx, esi
        not     ecx                     ; -e-1 zeros
        mov     al, '0'
        rep stosb
        mov     ecx, ebx
        mov     esi, qf_digits
        rep movsb
JMP NEAR      qf_d2a_done
qf_d2a_sci:
        mov     al, [qf_digits]
        stosb
        cmp     ebx, 1
JBE NEAR      qf_d2a_exp
        mov     al, '.'
        stosb
        mov     ecx, 1
qf_d2a_scifrac:
        mov     al, [qf_digits+ecx]
        stosb
        inc     ecx
        cmp     ecx, ebx
JB NEAR       qf_d2a_scifrac
qf_d2a_exp:
        mov     al, 'E'
        stosb
        mov     eax, esi
        test    eax, eax
        mov     byte [edi], '+'
        jns     qf_d2a_exppos
        mov     byte [edi], '-'
        neg     eax
qf_d2a_exppos:
        inc     edi
        cmp     eax, 10
JAE NEAR      qf_d2a_expdigits
        mov     byte [edi], '0'
        inc     edi
qf_d2a_expdigits:
CALL NEAR     qf_utoa
JMP NEAR      qf_d2a_done
qf_d2a_zero:
        mov     al, '0'                 ; -0 prints as 0
        stosb
JMP NEAR      qf_d2a_done
qf_d2a_nan:
        mov     eax, 'NaN'
JMP NEAR      qf_d2a_word
qf_d2a_inf:
        test    eax, eax
        jns     qf_d2a_infword
        mov     byte [edi-1], '-'
qf_d2a_infword:
        mov     eax, 'Inf'
qf_d2a_word:
        stosd
        dec     edi
qf_d2a_done:
        sub     edi, edx
        mov     [esp+28], edi           ; EAX after POPAD
        popad
        ret

; qf_num_begin: the start shared by double_2_asc and single_2_asc (EDX =
; where the text goes): checks that the longest text fits, writes the blank
; that stands for the sign and leaves EDI behind it.  Changes EAX, ECX.
qf_num_begin:
        cld
        mov     edi, edx
        lea     eax, [edx-1]
        mov     ecx, 32
CALL NEAR     qf_tmpspace
        mov     al, ' '
        stosb
        ret

; ===========================================================================
;  Quillforge run-time library: run-time checks (checks.asm, both targets)
;
;  Copied into a program only when it is compiled with -checkbounds true
;  (QF_CHECKBOUNDS) or -linenumbers true (QF_LINENUMBERS).
;      12  Subscript out of range     (an array subscript outside its bounds)
; ===========================================================================

%ifdef QF_CHECKBOUNDS
; Jumped to by the subscript check of the generated code.
qf_err_subscript:
        mov     eax, 12
        mov     esi, qf_msg_subscript
        jmp     qf_rterror_plain
qf_msg_subscript        db 'Subscript out of range', 0
%endif

%ifdef QF_LINENUMBERS
; qf_err_where: appends " in FILE line N" at EDI (EDI advances) for the
; statement the error belongs to; nothing when no statement has run yet.
; The statement is the one whose code holds the faulting address when a CPU
; fault stopped the program's own code (qf_faulteip), else the statement
; that was running (qf_curstmt, stored as each statement starts and again
; after each call of a BASIC procedure).  qf_linetable holds one entry of
; three dwords per statement: its first address, its line, its file name;
; the entry wanted is the one with the highest address not above the one
; looked for.  Keeps all registers but EDI.
qf_err_where:
        push    eax
        push    ebx
        push    edx
        push    esi
        mov     eax, [qf_faulteip]
        cmp     eax, qf_progcode
        jb      qf_err_where_stmt
        cmp     eax, qf_progcode_end
        jb      qf_err_where_find
qf_err_where_stmt:
        mov     eax, [qf_curstmt]
qf_err_where_find:
        xor     edx, edx                ; the best entry so far (none)
        mov     esi, qf_linetable
qf_err_where_next:
        cmp     esi, qf_linetable_end
        jae     qf_err_where_found
        mov     ebx, [esi]
        cmp     ebx, eax
        ja      qf_err_where_skip
        test    edx, edx
        jz      qf_err_where_take
        cmp     ebx, [edx]
        jb      qf_err_where_skip
qf_err_where_take:
        mov     edx, esi
qf_err_where_skip:
        add     esi, 12
        jmp     qf_err_where_next
qf_err_where_found:
        test    edx, edx
        jz      qf_err_where_done
        push    eax
        mov     esi, qf_msg_in
        call    qf_err_copyz
        mov     esi, [edx+8]
        call    qf_err_copyz
        mov     esi, qf_msg_line
        call    qf_err_copyz
        mov     eax, [edx+4]
        call    qf_utoa
        pop     eax
qf_err_where_done:
        pop     esi
        pop     edx
        pop     ebx
        pop     eax
        ret
qf_msg_in               db ' in ', 0
qf_msg_line             db ' line ', 0
%endif

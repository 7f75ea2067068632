; ===========================================================================
;  Quillforge run-time library: run-time checks (checks.asm, both targets)
;
;  Copied into a program only when it is compiled with -checkbounds true
;  (QF_CHECKBOUNDS) or -linenumbers true (QF_LINENUMBERS).
;      12  Subscript out of range     (an array subscript outside its bounds)
;      13  Out of stack space         (procedures or GOSUBs nested too deeply)
;      14  RETURN without GOSUB       (a RETURN where no GOSUB is pending)
; ===========================================================================

%ifdef QF_CHECKBOUNDS
; Jumped to by the subscript check of the generated code.
qf_err_subscript:
        mov     eax, 12
        mov     esi, qf_msg_subscript
JMP NEAR      qf_rterror_plain
qf_msg_subscript        db 'Subscript out of range', 0

; The stack the program may use: 1 MiB less the 64 KiB kept below the limit
; for the error report (the DOS32 stack is 1 MiB, the Win32 one as large as
; the linker reserves, 2 MiB by default).
QF_STACK_ROOM           equ 0F0000h
; Called once before the program's first statement (EAX is free there):
; the lowest ESP a procedure's frame or a GOSUB may reach.
qf_stack_start:
        mov     eax, esp
        sub     eax, QF_STACK_ROOM
        mov     [qf_stack_limit], eax
        ret
; Jumped to by the stack check of a procedure's start or of a GOSUB, before
; anything is written below the limit: the report runs on the room kept
; there, and the program ends after it.
qf_err_stack:
        mov     esp, [qf_stack_limit]
        mov     eax, 13
        mov     esi, qf_msg_stack
JMP NEAR      qf_rterror_plain
qf_msg_stack            db 'Out of stack space', 0

; Jumped to by a RETURN whose stack does not hold the return address of the
; pending GOSUB (qf_gosub_top, which every checked GOSUB sets): there is none,
; or the RETURN stands in a procedure the GOSUB's lines called.
qf_err_return:
        mov     eax, 14
        mov     esi, qf_msg_return
JMP NEAR      qf_rterror_plain
qf_msg_return           db 'RETURN without GOSUB', 0
%endif

%ifdef QF_LINENUMBERS
; The error routine of error.asm is assembled with its calls of Print and
; CloseAll renamed to qf_err_print and qf_err_closeall (the frame defines
; the names around error.asm): whichever it calls first appends the place
; to the message in qf_errbuf, before the message is shown on the screen
; or in the Win32 message box.
qf_err_print:
CALL NEAR     qf_err_append_where
        mov     ebx, [qf_errbuf]        ; Print's count: the longer message
JMP NEAR      Print
qf_err_closeall:
CALL NEAR     qf_err_append_where
JMP NEAR      CloseAll

; Appends " in FILE line N" to the message in qf_errbuf (dd length, then
; the characters) once.  Keeps all registers.
qf_err_append_where:
        cmp     byte [qf_where_done], 1
JE NEAR       qf_err_append_ret
        mov     byte [qf_where_done], 1
        push    eax
        push    edi
        mov     edi, [qf_errbuf]
        add     edi, qf_errbuf+4
CALL NEAR     qf_err_where
        mov     eax, edi
        sub     eax, qf_errbuf+4
        mov     [qf_errbuf], eax
        pop     edi
        pop     eax
qf_err_append_ret:
        ret

; qf_err_where: writes " in FILE line N" at EDI (EDI advances) for the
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
        cld
        mov     eax, [qf_faulteip]
        cmp     eax, qf_progcode
JB NEAR       qf_err_where_stmt
        cmp     eax, qf_progcode_end
JB NEAR       qf_err_where_find
qf_err_where_stmt:
        mov     eax, [qf_curstmt]
qf_err_where_find:
        xor     edx, edx                ; the best entry so far (none)
        mov     esi, qf_linetable
qf_err_where_next:
        cmp     esi, qf_linetable_end
JAE NEAR      qf_err_where_found
        mov     ebx, [esi]
        cmp     ebx, eax
JA NEAR       qf_err_where_skip
        test    edx, edx
JZ NEAR       qf_err_where_take
        cmp     ebx, [edx]
JB NEAR       qf_err_where_skip
qf_err_where_take:
        mov     edx, esi
qf_err_where_skip:
        add     esi, 12
JMP NEAR      qf_err_where_next
qf_err_where_found:
        test    edx, edx
JZ NEAR       qf_err_where_done
        mov     esi, qf_msg_in
CALL NEAR     qf_err_copyz
        mov     esi, [edx+8]
CALL NEAR     qf_err_copyz
        mov     esi, qf_msg_line
CALL NEAR     qf_err_copyz
        mov     eax, [edx+4]
CALL NEAR     qf_utoa
qf_err_where_done:
        pop     esi
        pop     edx
        pop     ebx
        pop     eax
        ret
qf_msg_in               db ' in ', 0
qf_msg_line             db ' line ', 0

; Called once before the program's first statement: CPU faults go through
; handlers that keep the faulting address in qf_faulteip and then end the
; program as the library's own handlers do.
%ifdef QF_WIN32
qf_lines_install:
        push    dword qf_lines_filter
CALL NEAR     [SetUnhandledExceptionFilter]
        ret
; The unhandled-exception filter (stdcall, one argument: the
; EXCEPTION_POINTERS): keeps ExceptionAddress, then goes on as the
; library's filter.
qf_lines_filter:
        mov     eax, [esp+4]
        mov     eax, [eax]              ; EXCEPTION_RECORD
        mov     eax, [eax+12]           ; ExceptionAddress
        mov     [qf_faulteip], eax
JMP NEAR      qf_win_filter
%else
qf_lines_install:
        mov     bl, 00h
        mov     edx, qf_lines_exc_div
CALL NEAR     qf_install_one
        mov     bl, 06h
        mov     edx, qf_lines_exc_fault
CALL NEAR     qf_install_one
        mov     bl, 0Dh
        mov     edx, qf_lines_exc_fault
CALL NEAR     qf_install_one
        mov     bl, 0Eh
        mov     edx, qf_lines_exc_fault
CALL NEAR     qf_install_one
        ret
; DPMI exception handlers (frame: return EIP, return CS, error code,
; faulting EIP, CS, EFLAGS, ESP, SS).  The handler's DS need not be the
; program's: the faulting EIP goes to the resumed code in EDX.
qf_lines_exc_div:
        mov     edx, [esp+12]
        mov     dword [esp+12], qf_lines_div_resume
        retf
qf_lines_exc_fault:
        mov     edx, [esp+12]
        mov     dword [esp+12], qf_lines_fault_resume
        retf
qf_lines_div_resume:
        mov     ax, ss
        mov     ds, ax
        mov     es, ax
        mov     [qf_faulteip], edx
JMP NEAR      qf_err_div
qf_lines_fault_resume:
        mov     ax, ss
        mov     ds, ax
        mov     es, ax
        mov     [qf_faulteip], edx
JMP NEAR      qf_err_fault
%endif
%endif

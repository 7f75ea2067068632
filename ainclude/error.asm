; ===========================================================================
;  Quillforge run-time library: run-time errors (error.asm, both targets)
;
;  A run-time error prints, on a row of its own at the text position,
;      Run-time error <n>: <text>
;  closes all files and ends the program with exit code <n>:
;      2  Out of memory
;      3  String too long             (a string temporary would overflow)
;      4  String expression nested too deeply   (more than 8 temporaries)
;      5  Bad file number             (not 1 to 31)
;      6  File already open
;      7  Cannot open file: <name>
;      8  File not open
;      9  File read/write error       (also: disk full)
;     10  Division by zero            (integer divide fault)
;     11  Illegal instruction or memory access  (other CPU faults)
;  Exit code 1 belongs to the start-up stub (no DPMI host, no memory).
;  On Win32 the message also appears in a message box.
; ===========================================================================

qf_err_nomem:
        mov     eax, 2
        mov     esi, qf_msg_nomem
JMP NEAR      qf_rterror_plain
qf_err_strlong:
        mov     eax, 3
        mov     esi, qf_msg_strlong
JMP NEAR      qf_rterror_plain
qf_err_nest:
        mov     eax, 4
        mov     esi, qf_msg_nest
JMP NEAR      qf_rterror_plain
qf_err_badfile:
        mov     eax, 5
        mov     esi, qf_msg_badfile
JMP NEAR      qf_rterror_plain
qf_err_fileopen:
        mov     eax, 6
        mov     esi, qf_msg_fileopen
JMP NEAR      qf_rterror_plain
qf_err_notopen:
        mov     eax, 8
        mov     esi, qf_msg_notopen
JMP NEAR      qf_rterror_plain
qf_err_ioerr:
        mov     eax, 9
        mov     esi, qf_msg_ioerr
JMP NEAR      qf_rterror_plain
qf_err_div:
        mov     eax, 10
        mov     esi, qf_msg_div
JMP NEAR      qf_rterror_plain
qf_err_fault:
        mov     eax, 11
        mov     esi, qf_msg_fault
JMP NEAR      qf_rterror_plain
; EDX = name (characters), ECX = its length
qf_err_cantopen:
        mov     eax, 7
        mov     esi, qf_msg_cantopen
JMP NEAR      qf_rterror

qf_rterror_plain:
        xor     ecx, ecx
; qf_rterror: EAX = error number, ESI = message (NUL-terminated),
;             EDX = extra characters, ECX = their count (0: none).
; Never returns.
qf_rterror:
        cld
        mov     [qf_errcode], eax
        mov     edi, qf_errbuf+4
        push    esi
        mov     esi, qf_msg_prefix
CALL NEAR     qf_err_copyz
        mov     eax, [qf_errcode]
CALL NEAR     qf_utoa
        mov     byte [edi], ':'
        mov     byte [edi+1], ' '
        add     edi, 2
        pop     esi
CALL NEAR     qf_err_copyz
        cmp     ecx, 200
JBE NEAR      qf_rterror_extra
        mov     ecx, 200
qf_rterror_extra:
        mov     esi, edx
        rep movsb
        mov     ebx, edi
        sub     ebx, qf_errbuf+4
        mov     [qf_errbuf], ebx
        ; a row of its own
        cmp     word [textx], 1
JLE NEAR      qf_rterror_print
        inc     word [texty]
        mov     word [textx], 1
qf_rterror_print:
        mov     eax, qf_errbuf
%ifdef QF_WIN32
        cmp     dword [Windowhandle], 0
JE NEAR       qf_rterror_box
CALL NEAR     Print
CALL NEAR     qf_win_repaint
qf_rterror_box:
CALL NEAR     CloseAll
        mov     eax, [qf_errbuf]
        mov     byte [qf_errbuf+4+eax], 0
        push    dword 10h               ; MB_ICONERROR
        push    dword qf_msg_title
        push    dword qf_errbuf+4
        push    dword [Windowhandle]
CALL NEAR     [MessageBoxA]
        push    dword [qf_errcode]
CALL NEAR     [ExitProcess]
JMP NEAR      qf_rterror_box
%else
CALL NEAR     Print
CALL NEAR     CloseAll
        mov     ah, 01h                 ; cursor shape back as it was
        mov     cx, [cursorshape]
        int     10h
        mov     al, [qf_errcode]
        mov     ah, 4Ch
        int     21h
JMP NEAR      qf_rterror_print
%endif

; copy the NUL-terminated text at ESI to EDI (EDI advances)
qf_err_copyz:
        lodsb
        test    al, al
JZ NEAR       qf_err_copyz_end
        stosb
JMP NEAR      qf_err_copyz
qf_err_copyz_end:
        ret

%ifdef QF_WIN32
; The process's unhandled-exception filter (stdcall, one argument: the
; EXCEPTION_POINTERS): integer divide faults and any other fault end the
; program with their run-time error.
qf_win_faultfilter:
        mov     eax, [esp+4]
        mov     eax, [eax]              ; EXCEPTION_RECORD
        mov     eax, [eax]              ; exception code
        cmp     eax, 0C0000094h         ; integer divide by zero
        je      NEAR qf_err_div
        cmp     eax, 0C0000095h         ; integer overflow (IDIV)
        je      NEAR qf_err_div
JMP NEAR      qf_err_fault
%else
; Install handlers for divide error (0), invalid opcode (6), general
; protection (0Dh) and page fault (0Eh) through DPMI 0203h.  A host that
; refuses leaves the default handling in place.
qf_install_exceptions:
        mov     bl, 00h
        mov     edx, qf_exc_div
CALL NEAR     qf_install_one
        mov     bl, 06h
        mov     edx, qf_exc_fault
CALL NEAR     qf_install_one
        mov     bl, 0Dh
        mov     edx, qf_exc_fault
CALL NEAR     qf_install_one
        mov     bl, 0Eh
        mov     edx, qf_exc_fault
CALL NEAR     qf_install_one
        ret
qf_install_one:
        mov     cx, cs
        mov     ax, 0203h
        int     31h
        ret

; DPMI exception handlers: the frame is return EIP, return CS, error code,
; faulting EIP, CS, EFLAGS, ESP, SS.  They let the host resume the program
; in the error report.
qf_exc_div:
        mov     dword [esp+12], qf_exc_div_resume
        retf
qf_exc_fault:
        mov     dword [esp+12], qf_exc_fault_resume
        retf
qf_exc_div_resume:
        mov     ax, ss
        mov     ds, ax
        mov     es, ax
JMP NEAR      qf_err_div
qf_exc_fault_resume:
        mov     ax, ss
        mov     ds, ax
        mov     es, ax
JMP NEAR      qf_err_fault
%endif

; ===========================================================================
;  Quillforge run-time library, DOS32: timer (timer.asm)
; ===========================================================================

; Timer
;   out:  ST0 = seconds since midnight, from the BIOS tick count
;         (about 18.2 ticks per second)
;   keeps all registers
Timer:
        push    eax
        push    ecx
        push    edx
        xor     ah, ah
        int     1Ah
        shl     ecx, 16
        mov     cx, dx
        mov     [qf_valtmp], ecx
        mov     dword [qf_valtmp+4], 0
        fild    qword [qf_valtmp]
        fmul    qword [qf_tick_seconds]
        pop     edx
        pop     ecx
        pop     eax
        ret

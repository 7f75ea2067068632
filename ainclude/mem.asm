; ===========================================================================
;  Quillforge run-time library, DOS32: memory blocks (mem.asm)
;
;  Blocks come from the DPMI host (INT 31h 0501h).  Each block carries a
;  16-byte header before the address handed out: dd the size asked for,
;  dd 'QFBK'.  4 KiB of slack follow the usable bytes, so a string
;  temporary taken one block beyond the area lands in memory of its own
;  until the library stops the program with a run-time error.
;  Addresses are DS offsets (linear address minus the image base).
; ===========================================================================

; AllocBlock / AllocBlockw
;   in:   EAX = size in bytes (0 is allowed)
;   out:  EAX = address of the block, cleared to zeros
;         SI:DI = handle (ESI and EDI zero-extended)
;   keeps EBX, ECX, EDX, EBP; out of memory ends the program (error 2)
AllocBlockw:
AllocBlock:
        push    ebx
        push    ecx
        push    edx
        cmp     eax, 7FFF0000h
        jae     NEAR qf_err_nomem
        push    eax                     ; [esp] = size asked for
        add     eax, 16 + 4096
        mov     cx, ax
        shr     eax, 16
        mov     bx, ax
        mov     ax, 0501h
        int     31h
        jc      NEAR qf_err_nomem
        shl     ebx, 16
        mov     bx, cx
        sub     ebx, [qf_imagebase]     ; DS offset of the header
        movzx   esi, si
        movzx   edi, di
        push    edi
        mov     edi, ebx
        mov     ecx, [esp+4]
        add     ecx, 16 + 4096
        shr     ecx, 2
        xor     eax, eax
        cld
        rep stosd
        pop     edi
        pop     eax
        mov     [ebx], eax
        mov     dword [ebx+4], 'QFBK'
        lea     eax, [ebx+16]
        pop     edx
        pop     ecx
        pop     ebx
        ret

; FreeBlock
;   in:   SI:DI = handle from AllocBlock or ChangeBlockSize
;   keeps all registers
FreeBlock:
        push    eax
        mov     ax, 0502h
        int     31h
        pop     eax
        ret

; Clearblock
;   in:   EAX = address, EBX = size in bytes; fills them with zeros
;   keeps all registers
Clearblock:
        push    eax
        push    ecx
        push    edi
        mov     edi, eax
        mov     ecx, ebx
        xor     eax, eax
        cld
        rep stosb
        pop     edi
        pop     ecx
        pop     eax
        ret

; ChangeBlockSize
;   in:   SI:DI = handle, EAX = new size in bytes
;   out:  EAX = new address of the block (it may move), SI:DI = new handle
;         The contents are kept up to the smaller size; bytes added are 0.
;   keeps EBX, ECX, EDX, EBP; out of memory ends the program (error 2)
ChangeBlockSize:
        push    ebx
        push    ecx
        push    edx
        cmp     eax, 7FFF0000h
        jae     NEAR qf_err_nomem
        push    eax                     ; [esp] = new size
        add     eax, 16 + 4096
        mov     cx, ax
        shr     eax, 16
        mov     bx, ax
        mov     ax, 0503h
        int     31h
        jc      NEAR qf_err_nomem
        shl     ebx, 16
        mov     bx, cx
        sub     ebx, [qf_imagebase]     ; header of the block
        movzx   esi, si
        movzx   edi, di
        mov     ecx, [esp]              ; new size
        mov     edx, [ebx]              ; old size
        mov     [ebx], ecx
        cmp     ecx, edx
JBE NEAR      qf_cbs_done
        ; clear what was added (and the slack behind it)
        push    edi
        lea     edi, [ebx+16+edx]
        sub     ecx, edx
        add     ecx, 4096
        xor     eax, eax
        cld
        rep stosb
        pop     edi
qf_cbs_done:
        pop     eax
        lea     eax, [ebx+16]
        pop     edx
        pop     ecx
        pop     ebx
        ret

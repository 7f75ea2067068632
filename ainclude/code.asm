; ===========================================================================
;  Quillforge run-time library, DOS32 target: start-up (code.asm)
;
;  This file opens every DOS32 program.  `nasm -f bin prog.asm -o PROG.EXE`
;  turns the whole program file into a DOS executable:
;
;    file offset 0      MZ header (64 bytes) of a small real-mode stub
;    file offset 40h    descriptor: "QF32", dd image file offset, dd image
;                       bytes in the file, dd image memory size (code, data
;                       and bss), dd entry offset, dd stack size wanted
;    file offset 4096   the 32-bit image: code (section .text, vstart 0),
;                       then the data (section .data, page aligned, so code
;                       and data never share a 4 KiB page), then the bss
;                       (section .bss, not stored in the file)
;
;  The stub finds a DPMI 0.9 host, switches to 32-bit protected mode,
;  allocates one memory block for image + bss + stack, builds a code and a
;  data selector based at that block (limit 4 GiB), reads the image from
;  its own EXE file into the block, clears the rest, and jumps to qf_entry
;  with CS = code selector, DS = ES = FS = GS = SS = data selector.
;
;  Memory model: a label's value is its address (offset in DS).  Any other
;  linear address L (another DPMI block, the text screen at 0B8000h, the
;  BIOS data area at 400h) is reached at L - [qf_imagebase] (32-bit wrap
;  around).  POKE, PEEK, MEMCOPY and VARPTR all use these DS offsets;
;  [textscreenoffset] holds the offset of the colour text screen.
;
;  Every line of the library passes through the compiler's fix-up pass:
;  no SHORT jumps are written, far jumps say FAR or DWORD, and no line
;  loads a 32-bit register with the immediate 0 or adds/subtracts 0.
; ===========================================================================

%define QF_DOS32 1
%define QF_STACK_SIZE 100000h          ; 1 MiB machine stack above the bss
%define QF_XBUF_SIZE 8000h             ; DOS transfer buffer for file I/O
%define QF_MAXFILES 32                 ; file numbers 1 to 31

; The x87 has no FTAN; the generated code writes FTAN for TAN().
%imacro FTAN 0
        fptan
        fstp    st0
%endmacro
; "FCOMPP st1, st0" (as the generated SELECT CASE code writes it) is the
; plain FCOMPP: compare ST0 with ST1 and pop both.
%imacro FCOMPP 0-2
        fcompp
%endmacro

; ALIGN/ALIGNB must not change section attributes (the bss is nobits).
sectalign off

[BITS 16]
section qfstub start=0 vstart=0

; ---------------------------------------------------------------- MZ header
qf_mz_header:
        db      'MZ'
        dw      0                       ; bytes in the last page (0 = full)
        dw      4096/512                ; pages in the load image (header + stub)
        dw      0                       ; relocation entries
        dw      4                       ; header size in paragraphs (64 bytes)
        dw      0100h                   ; extra paragraphs needed (stub stack)
        dw      0100h                   ; extra paragraphs wanted
        dw      0                       ; SS relative to the load segment
        dw      (4096-40h)+1000h-10h    ; SP
        dw      0                       ; checksum
        dw      qf_stub_start-40h       ; IP
        dw      0                       ; CS relative to the load segment
        dw      1Ch                     ; relocation table offset
        dw      0                       ; overlay number
        times 40h-($-$$) db 0

; ---------------------------------------------------------------- descriptor
qf_descriptor:
        db      'QF32'
qf_desc_fileoff dd      4096            ; image file offset
qf_desc_filelen dd      qf_data_end     ; image bytes in the file
qf_desc_memsize dd      qf_bss_end      ; image memory size including bss
qf_desc_entry   dd      qf_entry        ; entry offset within the image
qf_desc_stack   dd      QF_STACK_SIZE   ; stack size wanted

; ---------------------------------------------------------------- stub data
qf_s_psp        dw      0
qf_s_entry      dw      0, 0            ; DPMI mode switch entry (offset, segment)
qf_s_paras      dw      0
qf_s_fh         dw      0               ; handle of our own EXE file
qf_s_bufseg     dw      0               ; 32 KiB DOS transfer buffer
qf_s_base       dd      0               ; linear address of the image block
qf_s_size       dd      0               ; bytes allocated for the image block
qf_s_csel       dw      0
qf_s_dsel       dw      0
qf_s_left       dd      0
qf_s_dest       dd      0
qf_s_regs       times 32h db 0          ; real-mode register structure (0300h)

qf_s_msg_nodpmi db      'This program needs a DPMI host: start one first, such as HDPMI32 -r.', 13, 10, '$'
qf_s_msg_nofile db      'Cannot open the program file.', 13, 10, '$'
qf_s_msg_nomem  db      'Not enough memory to start the program.', 13, 10, '$'
qf_s_msg_switch db      'The DPMI host refused the switch to protected mode.', 13, 10, '$'
qf_s_msg_pmerr  db      'DPMI error while loading the program.', 13, 10, '$'

; ---------------------------------------------------------------- real mode
qf_stub_start:
        ; DOS starts us with CS = load segment and IP = offset - 40h.
        ; The stub's code only uses relative jumps and calls; its data is
        ; addressed through DS = load segment - 4, where every label's
        ; value is its offset.
        mov     ax, cs
        sub     ax, 4
        mov     ds, ax
        mov     [qf_s_psp], es
        ; give DOS back what we do not need: PSP + stub + stub stack
        mov     bx, 10h + (4096-40h)/16 + 100h
        mov     ah, 4Ah
        int     21h
        ; a DPMI host that runs 32-bit programs?
        mov     ax, 1687h
        int     2Fh
        test    ax, ax
JNZ NEAR      qf_s_nodpmi
        test    bl, 1
JZ NEAR       qf_s_nodpmi
        mov     [qf_s_entry], di
        mov     [qf_s_entry+2], es
        mov     [qf_s_paras], si
        ; our own path: after the double NUL of the environment and a word
        mov     es, [qf_s_psp]
        mov     es, [es:2Ch]
        xor     di, di
qf_s_envscan:
        cmp     word [es:di], 0
JE NEAR       qf_s_envend
        inc     di
JMP NEAR      qf_s_envscan
qf_s_envend:
        add     di, 4
        push    ds
        push    es
        pop     ds
        mov     dx, di
        mov     ax, 3D00h               ; open for reading
        int     21h
        pop     ds
JC NEAR       qf_s_nofile
        mov     [qf_s_fh], ax
        mov     bx, 0800h               ; 32 KiB transfer buffer
        mov     ah, 48h
        int     21h
JC NEAR       qf_s_nomem
        mov     [qf_s_bufseg], ax
        mov     bx, [qf_s_paras]        ; the host's private data
        test    bx, bx
JZ NEAR       qf_s_noprivate
        mov     ah, 48h
        int     21h
JC NEAR       qf_s_nomem
        mov     es, ax
qf_s_noprivate:
        mov     ax, 1                   ; 32-bit client
        call    far [qf_s_entry]
JC NEAR       qf_s_switchfail
JMP NEAR      qf_s_protected

qf_s_nodpmi:
        mov     dx, qf_s_msg_nodpmi
JMP NEAR      qf_s_rmfail
qf_s_nofile:
        mov     dx, qf_s_msg_nofile
JMP NEAR      qf_s_rmfail
qf_s_nomem:
        mov     dx, qf_s_msg_nomem
JMP NEAR      qf_s_rmfail
qf_s_switchfail:
        mov     dx, qf_s_msg_switch
qf_s_rmfail:
        mov     ah, 09h
        int     21h
        mov     ax, 4C01h
        int     21h

; ---------------------------------------------------------------- 16-bit protected mode
; Failures here print through INT 21h AH=02h (register only) and exit 1.
qf_s_pmfail_mem:
        mov     si, qf_s_msg_nomem
JMP NEAR      qf_s_pmfail
qf_s_pmfail_dpmi:
        mov     si, qf_s_msg_pmerr
qf_s_pmfail:
        mov     dl, [si]
        cmp     dl, '$'
JE NEAR       qf_s_pmexit
        mov     ah, 02h
        int     21h
        inc     si
JMP NEAR      qf_s_pmfail
qf_s_pmexit:
        mov     ax, 4C01h
        int     21h

; real-mode INT 21h through DPMI 0300h with the registers in qf_s_regs
qf_s_rmint21:
        push    ds
        pop     es
        mov     edi, qf_s_regs
        movzx   edi, di
        mov     word [qf_s_regs+2Eh], 0 ; SP: the host provides a stack
        mov     word [qf_s_regs+30h], 0 ; SS
        mov     word [qf_s_regs+20h], 0 ; flags
        mov     bx, 0021h
        xor     cx, cx
        mov     ax, 0300h
        int     31h
JC NEAR       qf_s_pmfail_dpmi
        test    byte [qf_s_regs+20h], 1 ; carry of the real-mode call
JNZ NEAR      qf_s_pmfail_dpmi
        ret

qf_s_protected:
        ; the image block: image + bss + stack, rounded to pages
        mov     eax, [qf_desc_memsize]
        add     eax, [qf_desc_stack]
        add     eax, 0FFFh
        and     eax, 0FFFFF000h
        mov     [qf_s_size], eax
        mov     cx, ax
        shr     eax, 16
        mov     bx, ax
        mov     ax, 0501h
        int     31h
JC NEAR       qf_s_pmfail_mem
        mov     [qf_s_base], cx
        mov     [qf_s_base+2], bx
        ; two descriptors: code and data
        xor     ax, ax
        mov     cx, 2
        int     31h
JC NEAR       qf_s_pmfail_dpmi
        mov     [qf_s_csel], ax
        mov     [qf_s_dsel], ax
        mov     ax, 0003h
        int     31h
        add     [qf_s_dsel], ax
        ; access rights at our privilege level, 32-bit, page granular
        mov     dx, cs
        and     dx, 3
        shl     dx, 5
        mov     cl, 9Ah                 ; present, code, readable
        or      cl, dl
        mov     ch, 0C0h
        mov     bx, [qf_s_csel]
        mov     ax, 0009h
        int     31h
JC NEAR       qf_s_pmfail_dpmi
        mov     cl, 92h                 ; present, data, writable
        or      cl, dl
        mov     ch, 0C0h
        mov     bx, [qf_s_dsel]
        mov     ax, 0009h
        int     31h
JC NEAR       qf_s_pmfail_dpmi
        mov     bx, [qf_s_csel]
CALL NEAR     qf_s_setbaselimit
        mov     bx, [qf_s_dsel]
CALL NEAR     qf_s_setbaselimit
        ; read the image from our EXE file into the block
        mov     dword [qf_s_regs+1Ch], 4200h      ; seek from the start
        movzx   eax, word [qf_s_fh]
        mov     [qf_s_regs+10h], eax
        mov     eax, [qf_desc_fileoff]
        mov     [qf_s_regs+14h], ax               ; DX = low word
        shr     eax, 16
        mov     [qf_s_regs+18h], ax               ; CX = high word
CALL NEAR     qf_s_rmint21
        mov     eax, [qf_desc_filelen]
        mov     [qf_s_left], eax
        xor     eax, eax
        mov     [qf_s_dest], eax
qf_s_readloop:
        mov     ecx, [qf_s_left]
        test    ecx, ecx
JZ NEAR       qf_s_readdone
        cmp     ecx, 8000h
JBE NEAR      qf_s_chunkok
        mov     ecx, 8000h
qf_s_chunkok:
        mov     dword [qf_s_regs+1Ch], 3F00h      ; read
        movzx   eax, word [qf_s_fh]
        mov     [qf_s_regs+10h], eax
        mov     [qf_s_regs+18h], ecx
        xor     eax, eax
        mov     [qf_s_regs+14h], eax
        mov     ax, [qf_s_bufseg]
        mov     [qf_s_regs+24h], ax               ; DS
CALL NEAR     qf_s_rmint21
        movzx   ecx, word [qf_s_regs+1Ch]         ; bytes read
        test    ecx, ecx
JZ NEAR       qf_s_pmfail_dpmi
        sub     [qf_s_left], ecx
        ; copy buffer -> image through the data selector
        movzx   esi, word [qf_s_bufseg]
        shl     esi, 4
        sub     esi, [qf_s_base]
        mov     edi, [qf_s_dest]
        add     [qf_s_dest], ecx
        mov     ax, [qf_s_dsel]
        push    ds
        mov     ds, ax
        mov     es, ax
        cld
        a32 rep movsb
        pop     ds
JMP NEAR      qf_s_readloop
qf_s_readdone:
        mov     dword [qf_s_regs+1Ch], 3E00h      ; close
        movzx   eax, word [qf_s_fh]
        mov     [qf_s_regs+10h], eax
CALL NEAR     qf_s_rmint21
        ; clear bss and stack
        mov     edi, [qf_desc_filelen]
        mov     ecx, [qf_s_size]
        sub     ecx, edi
        mov     es, [qf_s_dsel]
        xor     al, al
        cld
        a32 rep stosb
        ; enter the image
        mov     ax, [qf_s_dsel]
        movzx   ebx, word [qf_s_csel]
        mov     edx, [qf_s_size]
        mov     esi, [qf_desc_entry]
        mov     ss, ax
        mov     esp, edx
        push    ebx                     ; far pointer on the new stack:
        push    esi                     ; offset, then selector
        mov     ds, ax
        mov     es, ax
        mov     fs, ax
        mov     gs, ax
        jmp     far dword [ss:esp]

; BX = selector: base = image block, limit = 4 GiB - 1
qf_s_setbaselimit:
        push    bx
        mov     cx, [qf_s_base+2]
        mov     dx, [qf_s_base]
        mov     ax, 0007h
        int     31h
        pop     bx
JC NEAR       qf_s_pmfail_dpmi
        mov     cx, 0FFFFh
        mov     dx, 0FFFFh
        mov     ax, 0008h
        int     31h
JC NEAR       qf_s_pmfail_dpmi
        ret

        times 4096-($-$$) db 0

; ===========================================================================
;  The 32-bit image
; ===========================================================================
section .text follows=qfstub vstart=0 align=16
section .data follows=.text align=4096 vfollows=.text valign=4096
section .bss nobits vfollows=.data valign=16
section .text
[BITS 32]

; Entry from the stub.  Sets up the library state, then falls through
; into the program frame ("Jmp afterqf" follows this file).
qf_entry:
        cld
        fninit
        ; linear base of our data selector
        mov     bx, ds
        mov     ax, 0006h
        int     31h
        shl     ecx, 16
        mov     cx, dx
        mov     [qf_imagebase], ecx
        mov     eax, 0B8000h
        sub     eax, ecx
        mov     [textscreenoffset], eax
        mov     eax, 400h
        sub     eax, ecx
        mov     [qf_bda], eax
        ; a DOS memory buffer for file names and file data
        mov     bx, QF_XBUF_SIZE/16
        mov     ax, 0100h
        int     31h
        jc      NEAR qf_err_nomem
        mov     [qf_xbufseg], ax
        movzx   eax, ax
        shl     eax, 4
        sub     eax, [qf_imagebase]
        mov     [qf_xbuf], eax
        ; divide errors and other CPU faults end the program with a message
%ifndef QF_NO_EXCEPTIONS
CALL NEAR     qf_install_exceptions
%endif
        ; the text position: start of the row below the DOS cursor
        mov     ah, 03h
        xor     bh, bh
        int     10h
        mov     [cursorshape], cx
        movzx   ax, dh
        inc     ax
        test    dl, dl
JZ NEAR       qf_entry_row
        inc     ax
qf_entry_row:
        mov     [texty], ax
        mov     word [textx], 1
        ; falls through into the program frame

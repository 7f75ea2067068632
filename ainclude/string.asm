; ===========================================================================
;  Quillforge run-time library: strings (string.asm, both targets)
;
;  A string temporary is a block of the temporary area: dword length, the
;  characters, and a NUL once the expression is complete.  The area holds
;  eight blocks of equal size (a power of two); curtmpblock is the number
;  of the block taken last (-1 when none is taken).  Every routine that
;  appends to a temporary checks that the characters and the final NUL
;  stay inside its block (run-time error 3, "String too long") and that no
;  more than eight temporaries are taken (error 4).
;  All routines return with the direction flag clear.
;
;  A procedure that takes temporaries starts with qf_tmpsave, which moves
;  the temporaries its caller holds onto the spill stack and leaves it all
;  eight blocks, and ends with qf_tmprestore (or qf_tmpresult for a STRING
;  FUNCTION), which brings them back: recursion is limited by the machine
;  stack and by memory, not by the eight blocks.
; ===========================================================================

; qf_tmpblock: EDX = block number; out: ESI = address of the block.
; Keeps the other registers.
qf_tmpblock:
        push    ecx
        mov     esi, [tmpblockoffset]
        mov     ecx, [esi-16]
        shr     ecx, 3                  ; size of one block
        imul    ecx, edx
        add     esi, ecx
        pop     ecx
        ret

; qf_spill_reserve: ECX = bytes; out: EDI = where they go on the spill
; stack (its top moves up by ECX; the stack grows as needed, out of memory
; ends the program).  Keeps the other registers.
qf_spill_reserve:
        push    eax
        push    esi
        mov     eax, [qf_spilltop]
        add     eax, ecx
        jc      NEAR qf_err_nomem
        cmp     eax, [qf_spillsize]
JBE NEAR      qf_spr_room
        add     eax, eax                ; room for as much again
        jc      NEAR qf_err_nomem
        cmp     eax, 4096
JAE NEAR      qf_spr_size
        mov     eax, 4096
qf_spr_size:
        mov     [qf_spillsize], eax
        push    edi
        cmp     dword [qf_spillbase], 0
JNE NEAR      qf_spr_grow
CALL NEAR     AllocBlock
JMP NEAR      qf_spr_keep
qf_spr_grow:
        movzx   esi, word [qf_spillhandle]
        movzx   edi, word [qf_spillhandle+2]
CALL NEAR     ChangeBlockSize
qf_spr_keep:
        mov     [qf_spillbase], eax
        mov     [qf_spillhandle], si
        mov     [qf_spillhandle+2], di
        pop     edi
qf_spr_room:
        mov     edi, [qf_spillbase]
        add     edi, [qf_spilltop]
        add     [qf_spilltop], ecx
        pop     esi
        pop     eax
        ret

; qf_tmpsave
;   Moves the temporaries 0 to [curtmpblock] (their lengths, characters
;   and the byte after them) onto the spill stack, followed by their
;   number less one and the bytes used; curtmpblock becomes -1.
;   keeps all registers
qf_tmpsave:
        pushad
        mov     ebx, [curtmpblock]
        mov     ecx, 8
        xor     edx, edx
qf_tsv_size:
        cmp     edx, ebx
JG NEAR       qf_tsv_sized
CALL NEAR     qf_tmpblock
        add     ecx, [esi]
        add     ecx, 5
        inc     edx
JMP NEAR      qf_tsv_size
qf_tsv_sized:
        mov     ebp, ecx
CALL NEAR     qf_spill_reserve
        cld
        xor     edx, edx
qf_tsv_copy:
        cmp     edx, ebx
JG NEAR       qf_tsv_copied
CALL NEAR     qf_tmpblock
        mov     ecx, [esi]
        add     ecx, 5
        rep movsb
        inc     edx
JMP NEAR      qf_tsv_copy
qf_tsv_copied:
        mov     [edi], ebx
        mov     [edi+4], ebp
        mov     dword [curtmpblock], -1
        popad
        ret

; qf_tmprestore
;   Brings back the temporaries the last qf_tmpsave moved to the spill
;   stack; curtmpblock is again what it was before qf_tmpsave.
;   keeps all registers
qf_tmprestore:
        pushad
        mov     edi, [qf_spillbase]
        add     edi, [qf_spilltop]
        mov     ebx, [edi-8]            ; number of the last block
        mov     ecx, [edi-4]            ; bytes used
        sub     [qf_spilltop], ecx
        sub     edi, ecx
        mov     eax, edi                ; saved blocks, in order
        cld
        xor     edx, edx
qf_trs_copy:
        cmp     edx, ebx
JG NEAR       qf_trs_done
CALL NEAR     qf_tmpblock             ; ESI = block, EAX = saved bytes
        mov     edi, esi
        mov     esi, eax
        mov     ecx, [esi]
        add     ecx, 5
        rep movsb
        mov     eax, esi
        inc     edx
JMP NEAR      qf_trs_copy
qf_trs_done:
        mov     [curtmpblock], ebx
        popad
        ret

; qf_tmpresult
;   The end of a STRING FUNCTION: [funceax] addresses its result, a
;   temporary.  The result moves to the block after the caller's
;   temporaries (run-time error 4 when there is none), those come back
;   from the spill stack, curtmpblock becomes the result's block and
;   [funceax] its address.  keeps all registers
qf_tmpresult:
        pushad
        mov     edi, [qf_spillbase]
        add     edi, [qf_spilltop]
        mov     edx, [edi-8]
        inc     edx                     ; the result's block
        cmp     edx, 7
        jg      NEAR qf_err_nest
CALL NEAR     qf_tmpblock
        mov     edi, esi
        mov     esi, [funceax]
        mov     [funceax], edi
        cmp     esi, edi
JE NEAR       qf_trr_moved
        mov     ecx, [esi]
        add     ecx, 5
        cld
        rep movsb
qf_trr_moved:
        popad
CALL NEAR     qf_tmprestore
        inc     dword [curtmpblock]
        ret

; qf_tmpspace: EAX = address inside a temporary's block, EDI = first byte
; to be written, ECX = bytes to be written (plus the NUL that ends the
; string).  Stops the program when they do not fit.  Addresses outside
; the temporary area are not checked.  Keeps all registers.
qf_tmpspace:
        cmp     dword [curtmpblock], 7
        jg      NEAR qf_err_nest
        push    eax
        push    ebx
        push    edx
        mov     ebx, [tmpblockoffset]
        test    ebx, ebx
JZ NEAR       qf_tmpspace_ok
        sub     eax, ebx                ; offset of the reference in the area
        mov     edx, [ebx-16]           ; size of the area
        cmp     eax, edx
JAE NEAR      qf_tmpspace_ok
        shr     edx, 3                  ; size of one block
        cmp     ecx, edx
        jae     NEAR qf_err_strlong
        dec     edx
        or      eax, edx
        inc     eax                     ; end offset of the block
        add     eax, ebx                ; end address of the block
        sub     eax, edi                ; room from EDI to the end
        jbe     NEAR qf_err_strlong
        cmp     ecx, eax
        jae     NEAR qf_err_strlong     ; the NUL needs one byte more
qf_tmpspace_ok:
        pop     edx
        pop     ebx
        pop     eax
        ret

; copytostring
;   in:   EAX = string temporary, ECX = address of characters,
;         EBX = their count (0 or less appends nothing)
;   Appends the characters to the temporary.  Time linear in EBX.
;   keeps all registers (EAX still addresses the temporary)
copytostring:
        test    ebx, ebx
JLE NEAR      qf_cts_ret
        push    ecx
        push    esi
        push    edi
        cld
        mov     esi, ecx
        mov     edi, eax
        add     edi, 4
        add     edi, [eax]
        mov     ecx, ebx
CALL NEAR     qf_tmpspace
        rep movsb
        add     [eax], ebx
        pop     edi
        pop     esi
        pop     ecx
qf_cts_ret:
        ret

; copydata2
;   in:   EAX = source, ECX = destination, EBX = count (0 or less: none)
;   Copies EBX bytes (overlapping areas are handled).  When the
;   destination is the fixed-length string that clearstring filled last,
;   no more than its size is copied: a longer value is cut.
;   keeps all registers
copydata2:
        pushad
        cld
        cmp     ecx, [qf_lastclear_addr]
JNE NEAR      qf_cd2_go
        mov     dword [qf_lastclear_addr], -1
        cmp     ebx, [qf_lastclear_size]
JLE NEAR      qf_cd2_go
        mov     ebx, [qf_lastclear_size]
qf_cd2_go:
        test    ebx, ebx
JLE NEAR      qf_cd2_done
        mov     esi, eax
        mov     edi, ecx
        mov     ecx, ebx
CALL NEAR     qf_memmove
qf_cd2_done:
        popad
        ret

; qf_memmove: ESI = source, EDI = destination, ECX = count.
; Changes ESI, EDI, ECX; leaves the direction flag clear.
qf_memmove:
        cmp     edi, esi
JBE NEAR      qf_memmove_fwd
        lea     eax, [esi+ecx]
        cmp     edi, eax
JAE NEAR      qf_memmove_fwd
        lea     esi, [esi+ecx-1]
        lea     edi, [edi+ecx-1]
        std
        rep movsb
        cld
        ret
qf_memmove_fwd:
        cld
        rep movsb
        ret

; clearstring
;   in:   ECX = address, EBX = count
;   Fills a fixed-length string with blanks (so that it reads as the
;   value padded with blanks).  keeps all registers
clearstring:
        push    eax
        push    ecx
        push    edi
        mov     [qf_lastclear_addr], ecx
        mov     [qf_lastclear_size], ebx
        test    ebx, ebx
JLE NEAR      qf_cls_done
        mov     edi, ecx
        mov     ecx, ebx
        mov     al, ' '
        cld
        rep stosb
qf_cls_done:
        pop     edi
        pop     ecx
        pop     eax
        ret

; CmpStrings
;   in:   EAX = left string, EBX = right string (dword length, characters)
;   out:  EAX = 1 when equal, 0 otherwise;
;         ECX = -1, 0 or 1 when left is less than, equal to or greater than
;         right: bytes compared as unsigned numbers, then the lengths (a
;         string that is the beginning of a longer one is less).
;         For ordering, test ECX after the call, e.g. "CMP ECX, 0" and a
;         signed jump (JL, JG, JLE, JGE).
;   Time linear in the shorter length.  keeps EBX, EDX, ESI, EDI, EBP
CmpStrings:
        push    esi
        push    edi
        push    edx
        cld
        lea     esi, [eax+4]
        lea     edi, [ebx+4]
        mov     edx, [eax]
        mov     ecx, [ebx]
        cmp     edx, ecx
JAE NEAR      qf_cmps_min
        mov     ecx, edx
qf_cmps_min:
        test    ecx, ecx
JZ NEAR       qf_cmps_len
        repe cmpsb
JB NEAR       qf_cmps_less
JA NEAR       qf_cmps_greater
qf_cmps_len:
        cmp     edx, [ebx]
JB NEAR       qf_cmps_less
JA NEAR       qf_cmps_greater
        mov     eax, 1
        xor     ecx, ecx
JMP NEAR      qf_cmps_end
qf_cmps_less:
        xor     eax, eax
        mov     ecx, -1
JMP NEAR      qf_cmps_end
qf_cmps_greater:
        xor     eax, eax
        mov     ecx, 1
qf_cmps_end:
        pop     edx
        pop     edi
        pop     esi
        ret

; String$
;   in:   EAX = string temporary, ECX = count (0 or less: none),
;         EBX = character code (low byte)
;   Appends ECX copies of the character.  keeps all registers
String$:
        test    ecx, ecx
JLE NEAR      qf_strs_ret
        push    eax
        push    ecx
        push    edi
        cld
        mov     edi, eax
        add     edi, 4
        add     edi, [eax]
CALL NEAR     qf_tmpspace
        add     [eax], ecx
        mov     al, bl
        rep stosb
        pop     edi
        pop     ecx
        pop     eax
qf_strs_ret:
        ret

; Lcase$  (the generated code calls it for UCASE$)
;   in:   EAX = string temporary, EBX = source string temporary
;   Appends the source with a to z made upper case.  keeps all registers
Lcase$:
        push    edx
        mov     edx, 'a' + ('z' << 8) + (0E0h << 16)
JMP NEAR      qf_case
; Ucase$  (the generated code calls it for LCASE$)
;   in:   EAX = string temporary, EBX = source string temporary
;   Appends the source with A to Z made lower case.  keeps all registers
Ucase$:
        push    edx
        mov     edx, 'A' + ('Z' << 8) + (20h << 16)
; DL..DH = range to change, byte 2 of EDX added to those characters
qf_case:
        push    ecx
        push    esi
        push    edi
        push    ebx
        cld
        mov     ecx, [ebx]
        lea     esi, [ebx+4]
        mov     edi, eax
        add     edi, 4
        add     edi, [eax]
CALL NEAR     qf_tmpspace
        add     [eax], ecx
        mov     ebx, edx
        shr     ebx, 16
qf_case_loop:
        test    ecx, ecx
JZ NEAR       qf_case_end
        mov     bh, [esi]
        cmp     bh, dl
JB NEAR       qf_case_put
        cmp     bh, dh
JA NEAR       qf_case_put
        add     bh, bl
qf_case_put:
        mov     [edi], bh
        inc     esi
        inc     edi
        dec     ecx
JMP NEAR      qf_case_loop
qf_case_end:
        pop     ebx
        pop     edi
        pop     esi
        pop     ecx
        pop     edx
        ret

; ltrim$
;   in:   EAX = string temporary, EBX = source string temporary
;   Appends the source without its leading blanks.  keeps all registers
ltrim$:
        push    ecx
        push    ebx
        mov     ecx, [ebx]
        add     ebx, 4
qf_ltrim_loop:
        test    ecx, ecx
JZ NEAR       qf_ltrim_end
        cmp     byte [ebx], ' '
JNE NEAR      qf_ltrim_end
        inc     ebx
        dec     ecx
JMP NEAR      qf_ltrim_loop
qf_ltrim_end:
        xchg    ecx, ebx                ; ECX = characters, EBX = count
CALL NEAR     copytostring
        pop     ebx
        pop     ecx
        ret

; rtrim$
;   in:   EAX = string temporary, EBX = source string temporary
;   Appends the source without its trailing blanks.  keeps all registers
rtrim$:
        push    ecx
        push    ebx
        mov     ecx, [ebx]
        add     ebx, 4
qf_rtrim_loop:
        test    ecx, ecx
JZ NEAR       qf_rtrim_end
        cmp     byte [ebx+ecx-1], ' '
JNE NEAR      qf_rtrim_end
        dec     ecx
JMP NEAR      qf_rtrim_loop
qf_rtrim_end:
        xchg    ecx, ebx
CALL NEAR     copytostring
        pop     ebx
        pop     ecx
        ret

; STR$
;   in:   EAX = string temporary, EBX = signed 32-bit value
;   Appends the value in decimal: a blank before a value of 0 or more,
;   a minus sign before a negative one (" 5", "-5").  keeps all registers
STR$:
        pushad
        cld
        mov     edi, qf_numbuf
        mov     byte [edi], ' '
        mov     ecx, ebx
        test    ecx, ecx
        jns     qf_str_pos
        mov     byte [edi], '-'
        neg     ecx
qf_str_pos:
        inc     edi
        push    eax
        mov     eax, ecx
CALL NEAR     qf_utoa
        pop     eax
        mov     ebx, edi
        sub     ebx, qf_numbuf
        mov     ecx, qf_numbuf
CALL NEAR     copytostring
        popad
        ret

; qf_utoa: EAX = unsigned value; writes its decimal digits at EDI and
; advances EDI.  Changes EAX; keeps the other registers.
qf_utoa:
        push    ebx
        push    ecx
        push    edx
        mov     ebx, 10
        xor     ecx, ecx
qf_utoa_div:
        xor     edx, edx
        div     ebx
        push    edx
        inc     ecx
        test    eax, eax
JNZ NEAR      qf_utoa_div
qf_utoa_put:
        pop     eax
        add     al, '0'
        mov     [edi], al
        inc     edi
        dec     ecx
JNZ NEAR      qf_utoa_put
        pop     edx
        pop     ecx
        pop     ebx
        ret

; qf_strblock_end: EAX = end address of the variable-length string block
qf_strblock_end:
        mov     eax, [stringblockoffset]
        test    eax, eax
JZ NEAR       qf_sbe_ret
        add     eax, [eax-16]
qf_sbe_ret:
        ret

; Moveright
;   in:   EAX = first byte behind the string that grows, EBX = end of the
;         used part of the variable-length string block, EDX = distance
;   Moves the bytes from EAX up to EBX right by EDX bytes.  The move stays
;   inside the block; when the grown string itself no longer fits the
;   program stops with "Out of memory".  keeps all registers
Moveright:
        pushad
        mov     ebp, eax
CALL NEAR     qf_strblock_end         ; EAX = block end
        test    edx, edx
JLE NEAR      qf_mr_done
        mov     ecx, ebp
        add     ecx, edx
        cmp     ecx, eax
        ja      NEAR qf_err_nomem
        sub     eax, edx                ; the last byte that may move ends here
        cmp     ebx, eax
JBE NEAR      qf_mr_end_ok
        mov     ebx, eax
qf_mr_end_ok:
        mov     ecx, ebx
        sub     ecx, ebp
JBE NEAR      qf_mr_done
        mov     esi, ebp
        lea     edi, [ebp+edx]
CALL NEAR     qf_memmove
qf_mr_done:
        cld
        popad
        ret

; Moveleft
;   in:   EAX = first byte behind the string that shrinks, EBX = end of the
;         used part of the variable-length string block, ECX = distance
;   Moves the bytes from EAX up to EBX left by ECX bytes (within the
;   block).  keeps all registers
Moveleft:
        pushad
        mov     ebp, eax
CALL NEAR     qf_strblock_end
        test    ecx, ecx
JLE NEAR      qf_ml_done
        cmp     ebx, eax
JBE NEAR      qf_ml_end_ok
        mov     ebx, eax
qf_ml_end_ok:
        mov     edx, ecx
        mov     ecx, ebx
        sub     ecx, ebp
JBE NEAR      qf_ml_done
        mov     esi, ebp
        mov     edi, ebp
        sub     edi, edx
        cld
        rep movsb
qf_ml_done:
        cld
        popad
        ret

; Getmaxarrayoffset
;   in:   EAX = descriptor table of a variable-length string array
;         (8 bytes per element: dword length, dword offset of the
;         characters from the array's data start), EDX = element count
;   out:  EBX = offset from the data start of the first free byte behind
;         every element's characters (0 when all elements are empty)
;   keeps all other registers
Getmaxarrayoffset:
        push    eax
        push    ecx
        push    edx
        xor     ebx, ebx
qf_gmo_loop:
        test    edx, edx
JLE NEAR      qf_gmo_end
        mov     ecx, [eax]
        test    ecx, ecx
JZ NEAR       qf_gmo_next
        add     ecx, [eax+4]
        cmp     ecx, ebx
JBE NEAR      qf_gmo_next
        mov     ebx, ecx
qf_gmo_next:
        add     eax, 8
        dec     edx
JMP NEAR      qf_gmo_loop
qf_gmo_end:
        pop     edx
        pop     ecx
        pop     eax
        ret

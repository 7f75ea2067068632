; ===========================================================================
;  Quillforge run-time library, DOS32: files (file.asm)
;
;  Files are binary files numbered 1 to 31.  Positions count bytes from 0
;  (SEEK #1, 0 goes to the first byte).  DOS is called through DPMI 0300h
;  (simulated real-mode INT 21h) with names and data passing through a
;  32 KiB buffer in DOS memory.  fileeof (one dword per file number) is -1
;  while the position is at or past the end of the file, 0 otherwise; it
;  is brought up to date by OpenFile, Setfilepos, FileGet and FilePut.
; ===========================================================================

; qf_dos21: runs the real-mode INT 21h with the registers set in qf_rmregs
; (fields: +10h EBX, +14h EDX, +18h ECX, +1Ch EAX, +24h DS).
; out: CF = carry of the real-mode call, EAX = real-mode EAX.
; keeps the other registers
qf_dos21:
        push    ebx
        push    ecx
        push    edi
        mov     word [qf_rmregs+20h], 0         ; flags
        mov     dword [qf_rmregs+2Eh], 0        ; SP, SS: the host's stack
        mov     edi, qf_rmregs
        mov     bx, 0021h
        xor     cx, cx
        mov     ax, 0300h
        int     31h
JC NEAR       qf_dos21_fail
        mov     eax, [qf_rmregs+1Ch]
        bt      word [qf_rmregs+20h], 0
JMP NEAR      qf_dos21_ret
qf_dos21_fail:
        mov     eax, -1
        stc
qf_dos21_ret:
        pop     edi
        pop     ecx
        pop     ebx
        ret

; qf_filehandle: EAX = file number -> EBX = its table offset (number * 4),
; ECX = its DOS handle (0 when the file is closed).  A number outside
; 1 to 31 stops the program (error 5).  keeps the other registers
qf_filehandle:
        cmp     eax, 1
        jl      NEAR qf_err_badfile
        cmp     eax, QF_MAXFILES-1
        jg      NEAR qf_err_badfile
        lea     ebx, [eax*4]
        mov     ecx, [qf_filehandles+ebx]
        ret

; qf_fileopenhandle: as qf_filehandle, but a closed file stops the
; program (error 8).  ECX = the DOS handle.
qf_fileopenhandle:
CALL NEAR     qf_filehandle
        test    ecx, ecx
        jz      NEAR qf_err_notopen
        dec     ecx
        ret

; qf_seek: ECX = DOS handle, AL = method (0 start, 1 current, 2 end),
; EDX = distance -> EAX = new position (CF on failure)
qf_seek:
        push    eax
        mov     ah, 42h
        movzx   eax, ax
        mov     [qf_rmregs+1Ch], eax
        pop     eax
        mov     [qf_rmregs+10h], ecx
        mov     [qf_rmregs+14h], dx
        push    edx
        shr     edx, 16
        mov     [qf_rmregs+18h], dx
        pop     edx
CALL NEAR     qf_dos21
JC NEAR       qf_seek_ret
        movzx   eax, word [qf_rmregs+1Ch]
        push    edx
        movzx   edx, word [qf_rmregs+14h]
        shl     edx, 16
        or      eax, edx
        pop     edx
        clc
qf_seek_ret:
        ret

; qf_updateeof: EAX = file number of an open file; sets its fileeof word.
; keeps all registers
qf_updateeof:
        pushad
CALL NEAR     qf_fileopenhandle
        push    ebx
        mov     al, 1
        xor     edx, edx
CALL NEAR     qf_seek                 ; EAX = position
        jc      NEAR qf_err_ioerr
        mov     esi, eax
        mov     al, 2
        xor     edx, edx
CALL NEAR     qf_seek                 ; EAX = length
        jc      NEAR qf_err_ioerr
        mov     edi, eax
        mov     al, 0
        mov     edx, esi
CALL NEAR     qf_seek
        pop     ebx
        xor     eax, eax
        cmp     esi, edi
JB NEAR       qf_updateeof_set
        dec     eax
qf_updateeof_set:
        mov     [fileeof+ebx], eax
        popad
        ret

; OpenFile
;   in:   EAX = file number (1 to 31), EBX = string temporary with the name
;   Opens the file for reading and writing, or for reading only when it
;   is read-only; a file that does not exist is created.  The name's
;   temporary is given back (curtmpblock goes down by one).
;   A number already open stops the program (error 6), a file that cannot
;   be opened or created too (error 7, with its name), and so does a name
;   longer than the 127 characters DOS takes (never a shorter one made of it).
;   keeps all registers
; OpenFileAccess
;   in:   as OpenFile, and ECX = the access asked (0 reading, 1 writing,
;         2 both, as DOS counts them)
;   Opens the file with that access only: DOS refuses what it does not
;   allow (a PUT to a file opened for reading is error 9).  A missing file
;   is created unless only reading is asked (then it is error 7).
OpenFileAccess:
        pushad
        push    ecx                             ; the access asked
JMP NEAR      qf_open_start
OpenFile:
        pushad
        push    dword -1                        ; none: both, else reading
qf_open_start:
        dec     dword [curtmpblock]
        mov     ebp, eax
        mov     esi, ebx
CALL NEAR     qf_filehandle
        test    ecx, ecx
        jnz     NEAR qf_err_fileopen
        ; the name, NUL-terminated, into the DOS buffer
        mov     ecx, [esi]
        add     esi, 4
        mov     edx, esi
        cmp     ecx, 127
        ja      NEAR qf_err_cantopen
        push    esi
        push    ecx
        mov     edi, [qf_xbuf]
        cld
        rep movsb
        mov     byte [edi], 0
        mov     ax, [qf_xbufseg]
        mov     [qf_rmregs+24h], ax
        xor     edx, edx
        mov     [qf_rmregs+14h], edx
        mov     eax, [esp+8]
        cmp     eax, -1
JNE NEAR      qf_open_asked
        mov     dword [qf_rmregs+1Ch], 3D02h    ; open, read and write
CALL NEAR     qf_dos21
        jnc     qf_open_ok
        cmp     ax, 2                           ; not found: create it
JE NEAR       qf_open_create
        mov     dword [qf_rmregs+1Ch], 3D00h    ; read only
CALL NEAR     qf_dos21
        jnc     qf_open_ok
JMP NEAR      qf_open_fail
qf_open_asked:
        or      eax, 3D00h                      ; open with the access asked
        mov     [qf_rmregs+1Ch], eax
CALL NEAR     qf_dos21
        jnc     qf_open_ok
        cmp     ax, 2
JNE NEAR      qf_open_fail
        cmp     dword [esp+8], 0                ; only reading: nothing to create
JE NEAR       qf_open_fail
        ; created, closed, and opened again with the access asked
        mov     dword [qf_rmregs+1Ch], 3C00h
        xor     edx, edx
        mov     [qf_rmregs+18h], edx
CALL NEAR     qf_dos21
JC NEAR       qf_open_fail
        movzx   eax, ax
        mov     [qf_rmregs+10h], eax
        mov     dword [qf_rmregs+1Ch], 3E00h
CALL NEAR     qf_dos21
        mov     eax, [esp+8]
        or      eax, 3D00h
        mov     [qf_rmregs+1Ch], eax
        xor     edx, edx
        mov     [qf_rmregs+14h], edx
CALL NEAR     qf_dos21
        jnc     qf_open_ok
JMP NEAR      qf_open_fail
qf_open_create:
        mov     dword [qf_rmregs+1Ch], 3C00h
        xor     edx, edx
        mov     [qf_rmregs+18h], edx            ; normal attributes
CALL NEAR     qf_dos21
        jnc     qf_open_ok
qf_open_fail:
        pop     ecx
        pop     edx
JMP NEAR      qf_err_cantopen
qf_open_ok:
        pop     ecx
        pop     esi
        add     esp, 4                          ; the access asked
        movzx   eax, ax
        inc     eax
        mov     ebx, ebp
        shl     ebx, 2
        mov     [qf_filehandles+ebx], eax
        mov     eax, ebp
CALL NEAR     qf_updateeof
        popad
        ret

; CloseFile
;   in:   EAX = file number; a file that is not open is left alone.
;   keeps all registers
CloseFile:
        pushad
CALL NEAR     qf_filehandle
        test    ecx, ecx
JZ NEAR       qf_close_ret
        dec     ecx
        mov     dword [qf_filehandles+ebx], 0
        mov     dword [fileeof+ebx], 0
        mov     [qf_rmregs+10h], ecx
        mov     dword [qf_rmregs+1Ch], 3E00h
CALL NEAR     qf_dos21
qf_close_ret:
        popad
        ret

; CloseAll: closes every open file.  keeps all registers
CloseAll:
        push    eax
        mov     eax, 1
qf_closeall_loop:
CALL NEAR     CloseFile
        inc     eax
        cmp     eax, QF_MAXFILES
JB NEAR       qf_closeall_loop
        pop     eax
        ret

; Setfilepos
;   in:   EAX = file number, EBX = new position (bytes from the start;
;         a negative position stops the program: error 9)
;   keeps all registers
Setfilepos:
        pushad
        mov     edx, ebx
        test    edx, edx
        js      NEAR qf_err_ioerr
        mov     ebp, eax
CALL NEAR     qf_fileopenhandle
        mov     al, 0
CALL NEAR     qf_seek
        jc      NEAR qf_err_ioerr
        mov     eax, ebp
CALL NEAR     qf_updateeof
        popad
        ret

; Getfilepos
;   in:   EAX = file number
;   out:  EAX = position (bytes from the start)
;   keeps all other registers
Getfilepos:
        push    ebx
        push    ecx
        push    edx
CALL NEAR     qf_fileopenhandle
        mov     al, 1
        xor     edx, edx
CALL NEAR     qf_seek
        jc      NEAR qf_err_ioerr
        pop     edx
        pop     ecx
        pop     ebx
        ret

; Lof
;   in:   EAX = file number
;   out:  EAX = length of the file in bytes
;   keeps all other registers (and the file position)
Lof:
        push    ebx
        push    ecx
        push    edx
        push    esi
CALL NEAR     qf_fileopenhandle
        mov     al, 1
        xor     edx, edx
CALL NEAR     qf_seek
        jc      NEAR qf_err_ioerr
        mov     esi, eax
        mov     al, 2
        xor     edx, edx
CALL NEAR     qf_seek
        jc      NEAR qf_err_ioerr
        push    eax
        mov     al, 0
        mov     edx, esi
CALL NEAR     qf_seek
        pop     eax
        pop     esi
        pop     edx
        pop     ecx
        pop     ebx
        ret

; FileGet
;   in:   EAX = file number, EBX = address, ECX = number of bytes
;   Reads from the file position.  Bytes that lie past the end of the
;   file are set to 0.  keeps all registers
FileGet:
        pushad
        mov     ebp, eax
        mov     edi, ebx
        mov     esi, ecx                ; bytes still wanted
CALL NEAR     qf_fileopenhandle
        mov     [qf_rmregs+10h], ecx
qf_get_loop:
        test    esi, esi
JLE NEAR      qf_get_done
        mov     ecx, esi
        cmp     ecx, QF_XBUF_SIZE
JBE NEAR      qf_get_chunk
        mov     ecx, QF_XBUF_SIZE
qf_get_chunk:
        mov     [qf_rmregs+18h], ecx
        mov     edx, ecx                ; bytes asked for
        mov     dword [qf_rmregs+1Ch], 3F00h
        xor     eax, eax
        mov     [qf_rmregs+14h], eax
        mov     ax, [qf_xbufseg]
        mov     [qf_rmregs+24h], ax
CALL NEAR     qf_dos21
        jc      NEAR qf_err_ioerr
        movzx   ecx, ax                 ; bytes read
        push    esi
        mov     esi, [qf_xbuf]
        sub     [esp], ecx
        push    ecx
        cld
        rep movsb
        pop     ecx
        pop     esi
        cmp     ecx, edx
JAE NEAR      qf_get_loop
        ; end of file: the rest becomes 0
        mov     ecx, esi
        xor     eax, eax
        rep stosb
qf_get_done:
        mov     eax, ebp
CALL NEAR     qf_updateeof
        popad
        ret

; FilePut
;   in:   EAX = file number, EBX = address, ECX = number of bytes
;   Writes at the file position.  A short write (disk full) stops the
;   program (error 9).  keeps all registers
FilePut:
        pushad
        mov     ebp, eax
        mov     esi, ebx
        mov     edx, ecx                ; bytes still to write
CALL NEAR     qf_fileopenhandle
        mov     [qf_rmregs+10h], ecx
qf_put_loop:
        test    edx, edx
JLE NEAR      qf_put_done
        mov     ecx, edx
        cmp     ecx, QF_XBUF_SIZE
JBE NEAR      qf_put_chunk
        mov     ecx, QF_XBUF_SIZE
qf_put_chunk:
        sub     edx, ecx
        mov     ebx, ecx                ; bytes to write now
        mov     [qf_rmregs+18h], ecx
        mov     edi, [qf_xbuf]
        cld
        rep movsb
        mov     dword [qf_rmregs+1Ch], 4000h
        xor     eax, eax
        mov     [qf_rmregs+14h], eax
        mov     ax, [qf_xbufseg]
        mov     [qf_rmregs+24h], ax
CALL NEAR     qf_dos21
        jc      NEAR qf_err_ioerr
        movzx   eax, ax
        cmp     eax, ebx
        jb      NEAR qf_err_ioerr
JMP NEAR      qf_put_loop
qf_put_done:
        mov     eax, ebp
CALL NEAR     qf_updateeof
        popad
        ret

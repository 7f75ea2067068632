; 10,000 small DPMI blocks held at once (the emulator library fails at a few
; thousand mapped regions; qfrun keeps small blocks in one pool): each is
; written at its first and last dword, all are checked afterwards (no two
; overlap), every other one shrinks in place, then all are freed. Then
; 64 KiB blocks are taken until the host has none left (8013h), and freed.
; Prints the count of 64 KiB blocks and "ok".
%include "stub.inc"
COUNT equ 10000
main:
        call setup
        mov eax, COUNT * 8              ; the table: handle, base
        call alloc
        mov [table], ebx
        xor ebp, ebp
.fill:  mov eax, ebp                    ; sizes 100 to 12,100 bytes
        and eax, 3
        imul eax, eax, 4000
        add eax, 100
        mov [size], eax
        call alloc
        mov edi, [table]
        mov [edi + ebp*8], esi
        mov [edi + ebp*8 + 4], ebx
        mov [ebx], ebp
        mov ecx, [size]
        mov [ebx + ecx - 4], ebp
        inc ebp
        cmp ebp, COUNT
        jb .fill
        xor ebp, ebp
.check: mov eax, ebp
        and eax, 3
        imul eax, eax, 4000
        add eax, 100
        mov edi, [table]
        mov ebx, [edi + ebp*8 + 4]
        cmp [ebx], ebp
        jne fail
        cmp [ebx + eax - 4], ebp
        jne fail
        test ebp, 1
        jz .next
        mov eax, 16                     ; shrinks: stays, with its handle
        mov esi, [edi + ebp*8]
        call resize
        mov edi, [table]
        cmp ebx, [edi + ebp*8 + 4]
        jne fail
        cmp [ebx], ebp
        jne fail
.next:  inc ebp
        cmp ebp, COUNT
        jb .check
        xor ebp, ebp
.free:  mov edi, [table]
        mov esi, [edi + ebp*8]
        call free_block
        jc fail
        inc ebp
        cmp ebp, COUNT
        jb .free
        ; 64 KiB blocks until no memory is left
        xor ebp, ebp
.more:  mov ecx, 0
        mov ebx, 1
        mov ax, 0501h
        int 31h
        jc .full
        shl esi, 16
        mov si, di
        mov edi, [table]
        mov [edi + ebp*4], esi
        inc ebp
        cmp ebp, COUNT * 2
        jb .more
        jmp fail
.full:  cmp ax, 8013h
        jne fail
        mov eax, ebp
        call puthex
.release:
        dec ebp
        js .done
        mov edi, [table]
        mov esi, [edi + ebp*4]
        call free_block
        jc fail
        jmp .release
.done:  PRINT ' ok'
        EXIT 0
fail:   PRINT 'FAILED at '
        mov eax, ebp
        call puthex
        EXIT 1

%include "blocks.inc"

        align 4
size:   dd 0
table:  dd 0
        IMAGE_END

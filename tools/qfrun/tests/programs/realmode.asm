; A plain real-mode DOS program: DOS and BIOS calls without a DPMI host, an
; interrupt handler of its own (INT 21h AH=25h/35h), DOS memory, the clock.
        bits 16
        section all start=0 vstart=0
        db 'MZ'
        dw 0
        dw (theend - $$ + 511) / 512
        dw 1                    ; one relocation
        dw 4
        dw 100h, 100h
        dw 0FFFCh, 2000h        ; SS:SP (offsets are file offsets)
        dw 0
        dw start, 0FFFCh        ; IP, CS
        dw 1Ch                  ; relocation table
        dw 0
        dw fixup, 0FFFCh        ; the word at fixup gets the load segment
        times 40h-($-$$) db 0
start:  mov bp, es                 ; the PSP
        mov ax, cs
        mov ds, ax
        ; the relocated word is the load segment (CS + 4)
        mov ax, cs
        add ax, 4
        cmp ax, [fixup]
        jne fail
        ; a handler for INT 60h, called through the vector table
        mov ax, 2560h
        mov dx, handler
        int 21h
        mov ax, 3560h
        int 21h
        cmp bx, handler
        jne fail
        mov ax, 1234h
        int 60h
        cmp ax, 1235h
        jne fail
        ; the program block is shrunk, then DOS memory comes and goes
        mov es, bp
        mov ah, 4Ah
        mov bx, 200h
        int 21h
        jc fail
        mov ah, 48h
        mov bx, 0FFFFh
        int 21h
        jnc fail
        cmp ax, 8
        jne fail
        mov ah, 48h             ; BX: the largest block
        int 21h
        jc fail
        mov es, ax
        mov ah, 49h
        int 21h
        jc fail
        ; BIOS: mode 3, cursor, teletype
        mov ax, 0003h
        int 10h
        mov ah, 2
        xor bh, bh
        mov dx, 0203h
        int 10h
        mov ax, 0E2Ah
        int 10h
        xor ah, ah
        int 1Ah
        mov ax, 0F00h
        int 10h
        cmp ax, 5003h
        jne fail
        mov dx, hello
        mov ah, 9
        int 21h
        mov ax, 4C05h
        int 21h
fail:   mov ax, 4C01h
        int 21h
handler:
        inc ax
        iret
hello:  db 'real mode$'
fixup:  dw 0
theend:

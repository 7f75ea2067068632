; The clock and the command tail, in real mode: ticks before and after
; 3,000,000 instructions, the tick count in the BIOS data area, the time
; from INT 21h AH=2Ch, and the command tail from the PSP.
        bits 16
        section all start=0 vstart=0
        db 'MZ'
        dw 0
        dw (theend - $$ + 511) / 512
        dw 0, 4, 100h, 100h
        dw 0FFFCh, 2000h
        dw 0
        dw start, 0FFFCh
        dw 1Ch, 0
        times 40h-($-$$) db 0
start:  mov bp, es                      ; the PSP
        mov ax, cs
        mov ds, ax
        xor ah, ah
        int 1Ah
        mov [t0], dx
        mov ecx, 1500000
.loop:  dec ecx
        jnz .loop
        xor ah, ah
        int 1Ah
        sub dx, [t0]
        mov ax, dx
        call hex4                       ; ticks elapsed
        xor ax, ax
        mov es, ax
        mov si, [es:46Ch]
        xor ah, ah
        int 1Ah
        cmp si, dx
        jne fail
        mov ah, 2Ch
        int 21h
        mov ax, cx
        call hex4                       ; hours, minutes
        mov ax, dx
        call hex4                       ; seconds, hundredths
        mov ds, bp
        mov dx, 81h
        xor ch, ch
        mov cl, [80h]
        mov bx, 1
        mov ah, 40h
        int 21h
        mov ax, 4C00h
        int 21h
fail:   mov ax, 4C01h
        int 21h
hex4:   mov cx, 4
.digit: rol ax, 4
        push ax
        and al, 0Fh
        add al, '0'
        cmp al, '9'
        jbe .out
        add al, 7
.out:   mov ah, 0Eh
        int 10h
        pop ax
        loop .digit
        mov ax, 0E20h
        int 10h
        ret
t0:     dw 0
theend:

; The text window: the window procedure paints the key text at row 1 with
; ExtTextOutA in a font made for the cells (x 8 px per column, y 16 px per
; row, an opaque rectangle and 8-pixel advances), 's' scrolls the window
; one row up, an extended key shows as '^', 't' paints with TextOutA in the
; stock OEM font instead (cells Windows does not promise: the run stops). With no input left, GetMessageA
; brings the user's close: WM_CLOSE -> DefWindowProcA -> WM_DESTROY ->
; PostQuitMessage(5) -> exit code 5.
%include "w32.inc"
API RegisterClassA
API CreateWindowExA
API GetMessageA
API TranslateMessage
API DispatchMessageA
API DefWindowProcA
API PostQuitMessage
API InvalidateRect
API BeginPaint
API EndPaint
API TextOutA
API ExtTextOutA
API CreateFontA
API ScrollWindow
API LoadCursorA
API GetStockObject
API SelectObject
start:
        push    dword wc
        call    RegisterClassA
        test    eax, eax
        ASSERT  nz, 60
        push    dword 0
        push    dword 0
        push    dword 0
        push    dword 0
        push    dword 450
        push    dword 670
        push    dword 80000000h
        push    dword 80000000h
        push    dword 10CF0000h
        push    dword classname
        push    dword classname
        push    dword 0
        call    CreateWindowExA
        test    eax, eax
        ASSERT  nz, 61
        mov     [hwnd], eax
        push    dword 0
        push    dword 31h               ; FIXED_PITCH | FF_MODERN
        push    dword 0
        push    dword 0
        push    dword 0
        push    dword 255               ; OEM_CHARSET
        push    dword 0
        push    dword 0
        push    dword 0
        push    dword 400
        push    dword 0
        push    dword 0
        push    dword 8
        push    dword 16
        call    CreateFontA
        test    eax, eax
        ASSERT  nz, 62
        mov     [font], eax
loop:   push    dword 0
        push    dword 0
        push    dword 0
        push    dword msg
        call    GetMessageA
        test    eax, eax
        jz      quit
        push    dword msg
        call    TranslateMessage
        push    dword msg
        call    DispatchMessageA
        jmp     loop
quit:   push    dword [msg+8]
        call    ExitProcess

wndproc:
        mov     eax, [esp+8]
        cmp     eax, 0Fh                ; WM_PAINT
        je      paint
        cmp     eax, 102h               ; WM_CHAR
        je      char
        cmp     eax, 100h               ; WM_KEYDOWN
        je      keydown
        cmp     eax, 2                  ; WM_DESTROY
        je      destroy
        jmp     DefWindowProcA
keydown:
        test    dword [esp+16], 1000000h        ; extended key
        jz      zero
        mov     al, '^'
        jmp     add_char
char:   mov     eax, [esp+12]
        cmp     al, 's'
        je      scroll
        cmp     al, 't'
        jne     add_char
        mov     byte [stock], 1
add_char:
        mov     ecx, [len]
        mov     [text+ecx], al
        inc     dword [len]
        push    dword 0
        push    dword 0
        push    dword [hwnd]
        call    InvalidateRect
        jmp     zero
scroll: push    dword 0
        push    dword 0
        push    dword -16
        push    dword 0
        push    dword [hwnd]
        call    ScrollWindow
        jmp     zero
destroy:
        push    dword 5
        call    PostQuitMessage
        jmp     zero
paint:  push    dword ps
        push    dword [hwnd]
        call    BeginPaint
        mov     [hdc], eax
        cmp     byte [stock], 1
        je      paint_stock
        push    dword [font]
        push    dword [hdc]
        call    SelectObject
        push    dword advances
        push    dword 5
        push    dword hello
        push    dword rect0
        push    dword 2                 ; ETO_OPAQUE
        push    dword 0
        push    dword 0
        push    dword [hdc]
        call    ExtTextOutA
        mov     eax, [len]
        shl     eax, 3
        add     eax, 8
        mov     [rect1+8], eax
        push    dword advances
        push    dword [len]
        push    dword text
        push    dword rect1
        push    dword 2
        push    dword 16
        push    dword 8
        push    dword [hdc]
        call    ExtTextOutA
        push    dword 7FFFFFFFh         ; runs past the data: refused, nothing drawn
        push    dword hello
        push    dword 32
        push    dword 0
        push    dword [hdc]
        call    TextOutA
        test    eax, eax
        ASSERT  z, 9
        jmp     paint_done
paint_stock:
        push    dword 10                ; OEM_FIXED_FONT
        call    GetStockObject
        push    eax
        push    dword [hdc]
        call    SelectObject
        push    dword [len]
        push    dword text
        push    dword 16
        push    dword 8
        push    dword [hdc]
        call    TextOutA
paint_done:
        push    dword ps
        push    dword [hwnd]
        call    EndPaint
zero:   xor     eax, eax
        ret     16
section .data data
wc:        dd 3, wndproc, 0, 0, 0, 0, 0, 0, 0, classname
classname: db 'TestWindow', 0
hello:     db 'Hello'
hwnd:      dd 0
hdc:       dd 0
len:       dd 0
msg:       times 7 dd 0
ps:        times 16 dd 0
text:      times 64 db 0
font:      dd 0
stock:     db 0
rect0:     dd 0, 0, 40, 16
rect1:     dd 8, 16, 8, 32
advances:  times 64 dd 8

; The text window: the window procedure paints the key text at row 1 with
; TextOutA (x 8 px per column, y 16 px per row), 's' scrolls the window
; one row up, an extended key shows as '^'; row 3 shows TextOutA's
; clipping at the left edge. With no input left, GetMessageA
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
        push    dword 10                ; OEM_FIXED_FONT
        call    GetStockObject
        push    eax
        push    dword [hdc]
        call    SelectObject
        push    dword 5
        push    dword hello
        push    dword 0
        push    dword 0
        push    dword [hdc]
        call    TextOutA
        push    dword [len]
        push    dword text
        push    dword 16
        push    dword 8
        push    dword [hdc]
        call    TextOutA
        push    dword 7FFFFFFFh         ; runs past the data: refused, nothing drawn
        push    dword hello
        push    dword 32
        push    dword 0
        push    dword [hdc]
        call    TextOutA
        test    eax, eax
        ASSERT  z, 9
        push    dword 5                 ; starts two cells left of the window
        push    dword hello
        push    dword 48
        push    dword -16
        push    dword [hdc]
        call    TextOutA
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

; The loader and the stdcall traps: arguments are popped by the callee,
; ECX/EDX are not kept, the module handle is the image base, the clock
; runs, and the entry point's RET ends the process with EAX.
%include "w32.inc"
API GetModuleHandleA
API GetTickCount
API GetLocalTime
API HeapAlloc
API GetProcessHeap
start:
        mov     esi, esp
        push    dword 0
        call    GetModuleHandleA
        cmp     eax, 400000h
        ASSERT  e, 10
        cmp     esp, esi                ; one argument popped
        ASSERT  e, 11
        call    GetProcessHeap
        push    dword 16
        push    dword 8
        push    eax
        call    HeapAlloc
        cmp     esp, esi                ; three arguments popped
        ASSERT  e, 12
        call    GetTickCount
        mov     ebx, eax
        mov     ecx, 3000000
spin:   dec     ecx
        jnz     spin
        call    GetTickCount
        cmp     eax, ebx
        ASSERT  a, 13                   ; time passes with instructions
        push    dword systime
        call    GetLocalTime
        cmp     word [systime], 2000
        ASSERT  e, 14
        cmp     word [systime+8], 13    ; --time 13:45:00
        ASSERT  e, 15
        mov     eax, 42
        ret
section .data data
systime: times 8 dw 0

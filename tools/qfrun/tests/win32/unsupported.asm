; An import without an implementation fails when it is called, by name;
; FS (no thread information block) fails loudly too.
%include "w32.inc"
API GetCommandLineA
start:
        cmp     dword [esp], 0          ; the entry's return address is there
        ASSERT  ne, 70
        cmp     byte [usefs], 0
        jne     fs_use
        call    GetCommandLineA
        push    dword 71
        call    ExitProcess
fs_use: mov     eax, [fs:18h]
        push    dword 72
        call    ExitProcess
section .data data
usefs:  db 0

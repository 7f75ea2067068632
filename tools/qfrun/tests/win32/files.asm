; CreateFileA, WriteFile, SetFilePointer, GetFileSize, ReadFile and
; CloseHandle inside --dir; names are found whatever their case.
%include "w32.inc"
API CreateFileA
API WriteFile
API ReadFile
API SetFilePointer
API GetFileSize
API CloseHandle
start:
        push    dword 0
        push    dword 80h
        push    dword 2                 ; CREATE_ALWAYS
        push    dword 0
        push    dword 0
        push    dword 0C0000000h
        push    dword name
        call    CreateFileA
        cmp     eax, -1
        ASSERT  ne, 30
        mov     ebx, eax
        push    dword 0
        push    dword count
        push    dword 11
        push    dword text
        push    ebx
        call    WriteFile
        cmp     dword [count], 11
        ASSERT  e, 31
        push    dword 0                 ; FILE_BEGIN
        push    dword 0
        push    dword 6
        push    ebx
        call    SetFilePointer
        cmp     eax, 6
        ASSERT  e, 32
        push    dword 0
        push    dword count
        push    dword 100
        push    dword buffer
        push    ebx
        call    ReadFile
        test    eax, eax
        ASSERT  nz, 33
        cmp     dword [count], 5        ; up to the end
        ASSERT  e, 34
        cmp     dword [buffer], 'worl'
        ASSERT  e, 35
        push    dword 0
        push    ebx
        call    GetFileSize
        cmp     eax, 11
        ASSERT  e, 36
        push    ebx
        call    CloseHandle
        push    ebx
        call    CloseHandle             ; closed already
        test    eax, eax
        ASSERT  z, 37
        ; open the existing file under another case, read-only: no writing
        push    dword 0
        push    dword 80h
        push    dword 3                 ; OPEN_EXISTING
        push    dword 0
        push    dword 1
        push    dword 80000000h
        push    dword othercase
        call    CreateFileA
        cmp     eax, -1
        ASSERT  ne, 38
        push    dword 0
        push    dword count
        push    dword 1
        push    dword text
        push    eax
        call    WriteFile
        test    eax, eax
        ASSERT  z, 39
        push    dword 0
        push    dword 80h
        push    dword 3
        push    dword 0
        push    dword 1
        push    dword 80000000h
        push    dword outside
        call    CreateFileA
        cmp     eax, -1
        ASSERT  e, 40
        push    dword 0
        call    ExitProcess
section .data data
name:      db 'Out.txt', 0
othercase: db 'OUT.TXT', 0
outside:   db '..\secret.txt', 0
text:      db 'hello world'
count:     dd 0
buffer:    times 100 db 0

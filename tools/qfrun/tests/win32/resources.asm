; What a program may take of the host in the Win32 mode: WriteFile fails
; whole on a full disk (--disk 5000); GetFileSize and SetFilePointer raise
; access violations for high DWORDs the program may not read or write
; (the filter counts them and resumes); MessageBoxA's text reaches
; standard error escaped, and bounded over 2,000 boxes; HeapAlloc's work
; counts against the limit, which ends the endless loop of 16 MiB blocks.
%include "w32.inc"
API SetUnhandledExceptionFilter
API CreateFileA
API WriteFile
API SetFilePointer
API GetFileSize
API GetProcessHeap
API HeapAlloc
API HeapFree
API MessageBoxA
%macro WRITE 1
        push    dword 0
        push    dword count
        push    dword %1
        push    dword buffer
        push    ebx
        call    WriteFile
%endmacro
%macro FAULTS 3                         ; count so far, access kind, address
        cmp     dword [faults], %1
        ASSERT  e, 40 + %1
        cmp     dword [info], %2
        ASSERT  e, 50 + %1
        cmp     dword [info+4], %3
        ASSERT  e, 60 + %1
%endmacro
start:
        push    dword filter
        call    SetUnhandledExceptionFilter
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
        WRITE   3000
        test    eax, eax
        ASSERT  nz, 31
        mov     dword [count], 99
        WRITE   3000                    ; does not fit: nothing is written
        test    eax, eax
        ASSERT  z, 32
        cmp     dword [count], 0
        ASSERT  e, 33
        WRITE   2000                    ; just fits
        test    eax, eax
        ASSERT  nz, 34
        push    dword start             ; high DWORD into the code
        push    ebx
        call    GetFileSize
        FAULTS  1, 1, start
        push    dword 0                 ; FILE_BEGIN
        push    dword zero              ; read-only: read, then the write faults
        push    dword 0
        push    ebx
        call    SetFilePointer
        FAULTS  2, 1, zero
        push    dword 0
        push    dword 100h              ; never mapped: not even readable
        push    dword 0
        push    ebx
        call    SetFilePointer
        FAULTS  3, 0, 100h
        mov     esi, 2000
.box:   push    dword 0
        push    dword evil
        push    dword evil
        push    dword 0
        call    MessageBoxA
        dec     esi
        jnz     .box
        call    GetProcessHeap
        mov     ebp, eax
.heap:  push    dword 1000000h
        push    dword 0
        push    ebp
        call    HeapAlloc
        test    eax, eax
        ASSERT  nz, 35
        push    eax
        push    dword 0
        push    ebp
        call    HeapFree
        jmp     .heap

; LONG WINAPI filter(EXCEPTION_POINTERS *p): counts, resumes after the call
filter:
        mov     eax, [esp+4]
        mov     edx, [eax]              ; EXCEPTION_RECORD
        cmp     dword [edx], 0C0000005h
        ASSERT  e, 39
        mov     ecx, [edx+20]
        mov     [info], ecx
        mov     ecx, [edx+24]
        mov     [info+4], ecx
        inc     dword [faults]
        mov     eax, -1
        ret     4
section .rdata rdata
zero:   dd 0
section .data data
name:   db 'big.txt', 0
evil:   db 'title', 1Bh, ']0;owned', 7, 1Bh, '[2J', 0
count:  dd 0
faults: dd 0
info:   dd 0, 0
buffer: times 3000 db 'x'

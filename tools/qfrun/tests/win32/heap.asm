; HeapAlloc zeroes only with HEAP_ZERO_MEMORY, HeapReAlloc copies and
; zeroes what grows, freed memory is used again.
%include "w32.inc"
API GetProcessHeap
API HeapAlloc
API HeapReAlloc
API HeapFree
start:
        call    GetProcessHeap
        mov     ebp, eax
        push    dword 100
        push    dword 0
        push    ebp
        call    HeapAlloc
        test    eax, eax
        ASSERT  nz, 20
        cmp     dword [eax+96], 0       ; no zeroing asked for
        ASSERT  ne, 21
        mov     ebx, eax
        push    ebx
        push    dword 0
        push    ebp
        call    HeapFree
        push    dword 64
        push    dword 8                 ; HEAP_ZERO_MEMORY
        push    ebp
        call    HeapAlloc
        cmp     eax, ebx                ; the freed block again
        ASSERT  e, 22
        mov     edi, eax
        xor     eax, eax
        mov     ecx, 16
        repe scasd
        ASSERT  e, 23                   ; zeroed
        mov     esi, edi
        sub     esi, 64
        mov     dword [esi], 'QFBK'
        push    dword 100               ; something in the way of growing in place
        push    dword 0
        push    ebp
        call    HeapAlloc
        push    dword 100000
        push    esi
        push    dword 8
        push    ebp
        call    HeapReAlloc
        test    eax, eax
        ASSERT  nz, 24
        cmp     dword [eax], 'QFBK'     ; copied
        ASSERT  e, 25
        cmp     dword [eax+99996], 0    ; grown part zeroed
        ASSERT  e, 26
        push    dword 0
        call    ExitProcess

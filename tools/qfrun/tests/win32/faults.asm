; CPU faults reach the unhandled-exception filter as exception records:
; the filter records the code and resumes two bytes on
; (EXCEPTION_CONTINUE_EXECUTION); a write to the code is an access
; violation with its address, and the filter's answer 1 ends the run.
%include "w32.inc"
API SetUnhandledExceptionFilter
start:
        push    dword filter
        call    SetUnhandledExceptionFilter
        test    eax, eax
        ASSERT  z, 50
        xor     ecx, ecx
        mov     eax, 1
        div     ecx                     ; 2 bytes
        cmp     dword [code], 0C0000094h
        ASSERT  e, 51
        cli                             ; 1 byte, then a NOP
        nop
        cmp     dword [code], 0C0000096h
        ASSERT  e, 52
        in      al, 60h                 ; 2 bytes
        cmp     dword [code], 0C0000096h
        ASSERT  e, 53
        mov     byte [final], 1
        mov     dword [filter], 0       ; code is read-only: the filter ends the run
        push    dword 57
        call    ExitProcess

; LONG WINAPI filter(EXCEPTION_POINTERS *p)
filter:
        mov     eax, [esp+4]
        mov     edx, [eax]              ; EXCEPTION_RECORD
        mov     ecx, [edx]
        mov     [code], ecx
        mov     ecx, [edx+20]
        mov     [info], ecx
        mov     ecx, [edx+24]
        mov     [info+4], ecx
        cmp     byte [final], 0
        jne     last
        mov     edx, [eax+4]            ; CONTEXT
        add     dword [edx+0B8h], 2     ; EIP past the faulting instruction
        mov     eax, -1
        ret     4
last:   cmp     dword [code], 0C0000005h
        ASSERT  e, 58
        cmp     dword [info], 1         ; a write
        ASSERT  e, 59
        cmp     dword [info+4], filter  ; at that address
        ASSERT  e, 60
        mov     eax, 1                  ; EXCEPTION_EXECUTE_HANDLER
        ret     4
section .data data
code:   dd 0
info:   dd 0, 0
final:  db 0

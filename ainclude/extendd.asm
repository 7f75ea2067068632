; ===========================================================================
;  Quillforge run-time library: data words of extend.asm (extendd.asm, both
;  targets), in the data section of the programs that use it.
; ===========================================================================
qf_rnd_state            dd 2463534242   ; xorshift32 state (never 0)
qf_rnd_scale            dd 33800000h    ; 1/16777216 as a SINGLE
qf_rnd_bits             dd 0
qf_rnd_seed             dq 0
qf_input_len            dd 0            ; characters of the line INPUT read
qf_input_pos            dd 0            ; where its next field starts
qf_input_char           dd 1            ; a string of one character (echo)
                        db 0, 0, 0, 0
qf_input_buf            times 256 db 0

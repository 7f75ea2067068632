; without a DPMI host the stub says so and exits with code 1
; QFRUN: --no-dpmi
; EXIT: 1
@printlit "not reached"

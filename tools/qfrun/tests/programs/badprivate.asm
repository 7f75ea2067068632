; The mode switch with ES at the text screen instead of DOS memory of the
; program's own for the host's private data.
%define PRIVATE_SEG 0B800h
%include "stub.inc"
main:   EXIT 0
        IMAGE_END

; more than eight string temporaries taken at once: exit code 4
; EXIT: 4
@begin
@begin
@begin
@begin
@begin
@begin
@begin
@begin
@lit "eight"
@begin
@lit "nine"

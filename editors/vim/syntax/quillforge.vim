" Vim syntax file for Quillforge BASIC.
if exists("b:current_syntax")
  finish
endif
syntax case ignore
setlocal iskeyword=@,48-57,_,$

syntax keyword quillforgeControl IF THEN ELSE ELSEIF ENDIF DO LOOP WHILE UNTIL
syntax keyword quillforgeControl FOR TO STEP NEXT SELECT CASE IS EXIT GOTO
syntax keyword quillforgeControl GOSUB RETURN RET END
syntax keyword quillforgeStorage DIM REDIM SHARED PRESERVE AS TYPE DECLARE SUB
syntax keyword quillforgeStorage FUNCTION CONST BYREF BYVAL USEDLL EXPORT
syntax keyword quillforgeStorage ATOFFSET DEFINT DEFLNG DEFSNG DEFDBL DEFEXT
syntax keyword quillforgeStorage DEFSTR DEFBYT _SETSTRINGSIZE
syntax keyword quillforgeType BYTE INTEGER LONG SINGLE DOUBLE EXTENDED STRING
syntax keyword quillforgeType VLSTRING
syntax keyword quillforgeStatement PRINT CLS COLOR LOCATE OPEN CLOSE GET PUT
syntax keyword quillforgeStatement SEEK INPUT OUTPUT APPEND BINARY RANDOM
syntax keyword quillforgeStatement ACCESS READ WRITE POKE POKEB POKEW POKED
syntax keyword quillforgeStatement POKES MEMFILL MEMFILLB MEMFILLW MEMFILLD
syntax keyword quillforgeStatement MEMCOPY MEMCOPYB MEMCOPYW MEMCOPYD OUT OUTW
syntax keyword quillforgeStatement OUTD INC DEC INT16 SETVECT SETNEWOFFSET
syntax keyword quillforgeStatement PUSH
syntax keyword quillforgeWordOperator AND OR NOT MOD XOR SHL SHR
syntax keyword quillforgeFunction ABS SGN INT SQRT SIN COS TAN TIMER VAL LEN
syntax keyword quillforgeFunction ASC EOF LOF PEEK PEEKB PEEKW PEEKD VARPTR
syntax keyword quillforgeFunction SADD LPTR CODEPTR INP INPB INPW INPD
syntax keyword quillforgeFunction CPUFLAGS
syntax match quillforgeFunction "\<\(MID\|UCASE\|LCASE\|LTRIM\|RTRIM\|SPACE\|STRING\|CHR\|STR\|INKEY\)\$"

syntax match quillforgeOperator "<=\|>=\|<>\|[-+*/\\=<>&|]"
syntax match quillforgeNumber "\<[0-9]\+[%&!#@]\=\>"
syntax match quillforgeNumber "\<[0-9]\+\.[0-9]*\([eE][-+]\=[0-9]\+\)\=[!#@]\="
syntax match quillforgeNumber "\<[0-9][0-9a-fA-F]*[hH]\>"
syntax match quillforgeNumber "\<[01]\+[bB]\>"
syntax match quillforgeLabel "^\s*[A-Za-z_][A-Za-z0-9_]*:\ze\(\s\|$\|'\)"
syntax match quillforgeLabel "^\s*[0-9]\+\ze\(\s\|$\)"
syntax match quillforgeMeta "^\s*%%[A-Za-z]\+:\="
syntax region quillforgeString start=+"+ end=+"\|$+ oneline
syntax match quillforgeComment "'.*$" contains=@Spell
syntax region quillforgeAsm matchgroup=quillforgeMeta start="^\s*_ASM\>.*$" end="^\s*_END\s\+ASM\>"
syntax region quillforgeAsm matchgroup=quillforgeStorage start="^\s*ASM_\(SUB\|FUNCTION\)\>" end="^\s*END\s\+ASM_\(SUB\|FUNCTION\)\>"

highlight default link quillforgeControl Conditional
highlight default link quillforgeStorage StorageClass
highlight default link quillforgeType Type
highlight default link quillforgeStatement Statement
highlight default link quillforgeWordOperator Operator
highlight default link quillforgeOperator Operator
highlight default link quillforgeFunction Function
highlight default link quillforgeNumber Number
highlight default link quillforgeLabel Label
highlight default link quillforgeMeta PreProc
highlight default link quillforgeString String
highlight default link quillforgeComment Comment
highlight default link quillforgeAsm Special

" _ASM blocks and ASM_SUB bodies span lines: look back far enough to see their start.
syntax sync minlines=300

let b:current_syntax = "quillforge"

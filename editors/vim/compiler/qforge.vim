" Vim compiler file for qforge, the Quillforge BASIC compiler.
" :make compiles the current file to FILE.asm with -errorformat line, whose
" lines are FILE:LINE:COLUMN: error N: MESSAGE (the column may be missing),
" with warning: and note: lines in the same form.
if exists("current_compiler")
  finish
endif
let current_compiler = "qforge"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

CompilerSet makeprg=qforge\ -errorformat\ line\ -basfile\ %:S\ -outfile\ %:r:S.asm
CompilerSet errorformat=
      \%f:%l:%c:\ %trror\ %n:\ %m,
      \%f:%l:%c:\ %trror:\ %m,
      \%f:%l:\ %trror\ %n:\ %m,
      \%f:%l:\ %trror:\ %m,
      \%f:%l:%c:\ %tarning:\ %m,
      \%f:%l:\ %tarning:\ %m,
      \%f:%l:%c:\ %tote:\ %m,
      \%f:%l:\ %tote:\ %m,
      \qforge:\ %trror:\ %m,
      \%-G%.%#

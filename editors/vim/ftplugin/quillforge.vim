" Quillforge BASIC: comments start with ', and :make runs qforge.
if exists("b:did_ftplugin")
  finish
endif
let b:did_ftplugin = 1
setlocal commentstring='\ %s
setlocal comments=:'
compiler qforge
let b:undo_ftplugin = "setlocal commentstring< comments< makeprg< errorformat<"

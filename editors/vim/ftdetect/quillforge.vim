" Quillforge BASIC sources.
autocmd BufRead,BufNewFile *.bas,*.BAS setlocal filetype=quillforge

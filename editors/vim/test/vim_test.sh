#!/usr/bin/env bash
# Runs Vim headless with editors/vim on its runtime path: :make on a program
# with a warning and an error fills the quickfix list with the right file,
# line, column, type and message, and the syntax file gives the words of a
# line their groups.
#   vim_test.sh QFORGE
# Exits 77 (skipped) where Vim is not installed.
set -euo pipefail
qforge=$1
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v vim >/dev/null; then
  echo "skipped: needs vim"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$qforge" "$work/bin/qforge"
printf 's = 1\nFOR i = 1 TO 3 STEP s\nNEXT\nPRINT "a" + i\n' > "$work/Prog.bas"
cat > "$work/syn.bas" <<'BAS'
%%INCLUDE "lib.inc"
x# = 1.5# + 0FFh
' note
Again:
IF a > 1 & b THEN PRINT MID$(s$, 0, 2)
_ASM
  mov eax, 1
_END ASM
BAS

cd "$work"
PATH="$work/bin:$PATH" vim -N -u NONE -i NONE -n -es \
  --cmd "set rtp^=$here/.." \
  -c 'filetype plugin on' -c 'syntax on' \
  -c 'edit Prog.bas' \
  -c 'silent make!' \
  -c "call writefile(map(getqflist(), {_, e -> bufname(e.bufnr) . '|' . e.lnum . '|' . e.col . '|' . e.type . '|' . e.text}), 'qf.txt')" \
  -c 'edit syn.bas' \
  -c "call writefile(map([[1,1],[2,6],[2,11],[2,13],[3,1],[4,1],[5,1],[5,6],[5,10],[5,14],[5,19],[5,25],[5,34],[7,3]], {_, p -> p[0] . ',' . p[1] . ' ' . synIDattr(synID(p[0], p[1], 1), 'name')}), 'syn.txt')" \
  -c 'qa!' </dev/null >/dev/null 2>&1 || true

status=0
expect() {
  if [ "$(cat "$1" 2>/dev/null)" != "$2" ]; then
    echo "FAIL $1:"; cat "$1" 2>/dev/null || echo "(missing)"; echo "expected:"; echo "$2"; status=1
  fi
}
expect qf.txt 'Prog.bas|2|16|w|STEP cannot be negative in this sentence: FOR i = 1 TO 3 STEP s
Prog.bas|4|13|e|Object not found: i
Prog.bas|4|13|n|PRINT takes one string or a list: use STR$(i), or PRINT "..."; i'
expect syn.txt '1,1 quillforgeMeta
2,6 quillforgeNumber
2,11 quillforgeOperator
2,13 quillforgeNumber
3,1 quillforgeComment
4,1 quillforgeLabel
5,1 quillforgeControl
5,6 quillforgeOperator
5,10 quillforgeOperator
5,14 quillforgeControl
5,19 quillforgeStatement
5,25 quillforgeFunction
5,34 quillforgeNumber
7,3 quillforgeAsm'
[ $status = 0 ] && echo "ok: quickfix list and syntax groups"
exit $status

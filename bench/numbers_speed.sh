#!/usr/bin/env bash
# Times the compiler on a generated program of numeric assignments, IF
# blocks and DO loops (bench/gen_numbers.py; default 20000 lines).
# usage: bench/numbers_speed.sh [BUILD_DIR] [LINES]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
lines=${2:-20000}
qforge=$build/qforge
[ -x "$qforge" ] || { echo "no compiler at $qforge (build first)" >&2; exit 2; }
work=$(mktemp -d /tmp/qfbench.XXXXXX)
trap 'rm -rf "$work"' EXIT
python3 "$here/gen_numbers.py" "$lines" > "$work/NUMBERS.BAS"
cd "$work"
start=$(date +%s.%N)
TEMP=$work "$qforge" -basfile NUMBERS.BAS -outfile NUMBERS.ASM > "$work/log.txt" || { cat "$work/log.txt"; exit 1; }
end=$(date +%s.%N)
printf 'numbers: %s lines compiled in %.2f s, output %s lines\n' "$(wc -l < NUMBERS.BAS)" \
  "$(echo "$end - $start" | bc)" "$(wc -l < NUMBERS.ASM)"
if [ "${QF_BENCH_ASSEMBLE:-0}" = 1 ]; then
  nasm -dQF_NO_EXCEPTIONS -f bin NUMBERS.ASM -o NUMBERS.EXE && echo "numbers: assembled with nasm -f bin"
fi

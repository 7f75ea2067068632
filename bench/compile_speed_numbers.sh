#!/usr/bin/env bash
# Measures how fast qforge compiles numeric code: generates a program of
# 20,000 lines of assignments, IF blocks and DO loops over 200 variables,
# compiles it with the built qforge, assembles the output with NASM and
# reports lines per second. Not a test: the figure depends on the machine.
#   bash bench/compile_speed_numbers.sh [build-dir] [lines]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
lines=${2:-20000}
qforge=$build/qforge
[ -x "$qforge" ] || { echo "qforge not found in $build (build it first)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -d "$root/ainclude" ]; then lib=$root/ainclude; else lib=$root/tests/fixtures/ainclude_min; fi
cp -r "$lib" "$work/ainclude"

awk -v n="$lines" 'BEGIN {
  print "DEFINT I-K"
  for (v = 0; v < 200; v++) printf "DIM v%d AS LONG\n", v
  i = 201
  while (i < n) {
    r = int(i / 5) % 4
    a = i % 200; b = (i * 7) % 200; d = (i * 13) % 200
    if (r == 0) {
      printf "v%d = v%d + v%d * 3 - (v%d \\ 7)\n", a, b, d, a; i += 1
    } else if (r == 1) {
      printf "IF v%d > v%d & v%d <> 0 THEN\n  v%d = v%d MOD 5\n", a, b, d, a, b
      printf "ELSEIF v%d = 3 | NOT v%d < 2 THEN\n  v%d = 1\nELSE\n  v%d = v%d - 1\nEND IF\n", d, a, b, b, d; i += 7
    } else if (r == 2) {
      printf "DO WHILE v%d < 10\n  v%d = v%d + 1\n  IF v%d = 5 THEN EXIT DO\nLOOP\n", a, a, a, b; i += 4
    } else {
      printf "k = v%d AND 255\nv%d = k << 2\n", a, b; i += 2
    }
  }
  print "END"
}' > "$work/bench.bas"

cd "$work"
mkdir tmp
start=$(date +%s.%N)
TEMP=$work/tmp "$qforge" -basfile bench.bas -outfile bench.asm </dev/null >"$work/log.txt" || {
  cat "$work/log.txt"; exit 1; }
end=$(date +%s.%N)
out=$(ls | grep -i '^bench\.asm$' | head -1)
awk -v n="$(wc -l < bench.bas)" -v s="$start" -v e="$end" 'BEGIN {
  t = e - s; if (t <= 0) t = 0.000001
  printf "%d lines in %.3f s: %.0f lines per second\n", n, t, n / t
}'
echo "output: $(wc -l < "$out") lines of assembly"
if command -v nasm >/dev/null; then
  nasm -f bin "$out" -o bench.exe && echo "NASM assembled it ($(stat -c %s bench.exe) bytes)"
fi

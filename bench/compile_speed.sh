#!/usr/bin/env bash
# Measures how fast qforge compiles: generates a program of 20,000 lines of
# labels, comments and CLS, compiles it with the built qforge and reports
# lines per second. Not a test: the figure depends on the machine.
#   bash bench/compile_speed.sh [build-dir] [lines]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
lines=${2:-20000}
qforge=$build/qforge
[ -x "$qforge" ] || { echo "qforge not found in $build (build it first)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The run-time library of the source tree, or the tests' small one while the
# real library is not there.
if [ -d "$root/ainclude" ]; then lib=$root/ainclude; else lib=$root/tests/fixtures/ainclude_min; fi
cp -r "$lib" "$work/ainclude"

awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; i++) {
    r = i % 4
    if (r == 0) printf "Label%d:\n", i
    else if (r == 1) printf "'"'"' comment number %d\n", i
    else if (r == 2) print "CLS"
    else printf "L%d: CLS: CLS\n", i
  }
}' > "$work/bench.bas"

cd "$work"
mkdir tmp
start=$(date +%s.%N)
TEMP=$work/tmp "$qforge" -basfile bench.bas -outfile bench.asm </dev/null >"$work/log.txt" || {
  cat "$work/log.txt"; exit 1; }
end=$(date +%s.%N)
awk -v n="$lines" -v s="$start" -v e="$end" 'BEGIN {
  t = e - s; if (t <= 0) t = 0.000001
  printf "%d lines in %.3f s: %.0f lines per second\n", n, t, n / t
}'
echo "output: $(wc -l < bench.asm) lines of assembly"

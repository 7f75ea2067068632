#!/usr/bin/env bash
# Instructions the test machine executes for each benchmark program: a
# repeatable measure of the generated code and the run-time library's hot
# routines. Usage: bench/runtime_instructions.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
qforge=$build/qforge
qfrun=$build/tools/qfrun/qfrun
[ -x "$qforge" ] && [ -x "$qfrun" ] || { echo "build qforge and qfrun first (cmake --build $build)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-12s %15s  %s\n' program instructions "what it printed"
for src in "$root"/bench/programs/*.bas; do
  name=$(basename "$src" .bas)
  cp "$src" "$work/$name.bas"
  (cd "$work" && TEMP="$work" "$qforge" -basfile "$name.bas" -outfile "$name.asm" >/dev/null) ||
    { printf '%-12s %15s\n' "$name" "does not compile"; continue; }
  nasm -f bin "$work/$name.asm" -o "$work/$name.exe"
  out=$("$qfrun" --stats --limit 20000000000 --dir "$work" "$work/$name.exe" 2>"$work/stats" | tr '\n' ' ')
  count=$(sed -n 's/^qfrun: \([0-9]*\) instructions executed.*/\1/p' "$work/stats")
  printf '%-12s %15s  %s\n' "$name" "$count" "$out"
done

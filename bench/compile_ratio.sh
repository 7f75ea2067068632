#!/usr/bin/env bash
# Compares qforge with NASM on generated programs of 10k, 20k and 40k lines
# (bench/gen_program.py: many procedures with locals, loops, SELECT CASE,
# 2-D arrays, strings and DOUBLE arithmetic). Per size it prints qforge's
# time, NASM's time on the same output (nasm -f bin), their ratio, the time
# `cat` takes to read source and output, qforge's peak memory against the
# output's size, and at the end how the time grows from 10k to 40k lines.
# Each time is the CPU time (user + system) of the best of RUNS runs (default
# 3). Not a test: the figures depend on the machine.
#   bash bench/compile_ratio.sh [build-dir] [sizes...]
# Targets: qforge <= 0.10 x NASM at 20k lines, 40k/10k <= 4.4, peak memory
# <= 3 x the output's size.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 20000 40000)
runs=${RUNS:-3}
qforge=${QFORGE:-$build/qforge}
[ -x "$qforge" ] || { echo "no compiler at $qforge (build first)" >&2; exit 2; }
command -v nasm >/dev/null || { echo "nasm not found" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time not found (apt-get install time)" >&2; exit 2; }

work=$(mktemp -d /tmp/qfratio.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$here/../ainclude" "$work/ainclude"
cd "$work"

# Runs a command RUNS times; prints the best wall time in seconds and leaves
# the peak resident size (KiB) of the last run in $work/peak.
best_time() {
  local best=""
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" </dev/null >"$work/log.txt" 2>&1 || {
      cat "$work/log.txt" >&2; exit 1; }
    local t
    t=$(tail -1 "$work/time.txt" | awk '{print $1}')
    awk '{print $2}' "$work/time.txt" | tail -1 > "$work/peak"
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN{exit !(a<b)}'; then best=$t; fi
  done
  echo "$best"
}

# CPU seconds (user + system), best of RUNS: on a machine shared with other
# work the wall time measures the neighbours more than the program.
best_cpu() {
  local best=""
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%U %S' -o "$work/cpu.txt" "$@" </dev/null >/dev/null 2>&1 || true
    local t
    t=$(tail -1 "$work/cpu.txt" | awk '{printf "%.3f", $1 + $2}')
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN{exit !(a<b)}'; then best=$t; fi
  done
  echo "$best"
}

# Wall time with more digits than /usr/bin/time gives (for cat).
best_fine() {
  local best=""
  for _ in $(seq "$runs"); do
    local s e t
    s=$(date +%s.%N)
    "$@" </dev/null >/dev/null 2>&1
    e=$(date +%s.%N)
    t=$(awk -v s="$s" -v e="$e" 'BEGIN{printf "%.4f", e - s}')
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN{exit !(a<b)}'; then best=$t; fi
  done
  echo "$best"
}

echo "times: CPU seconds (user + system), best of $runs; cat: wall seconds"
printf '%7s %9s %8s %8s %7s %8s %9s %9s %7s\n' lines qforge_s nasm_s ratio cat_s qf/cat peak_MB out_MB mem/out
declare -A qtime
for n in "${sizes[@]}"; do
  python3 "$here/gen_program.py" "$n" > "P$n.BAS"
  qf=$(best_cpu "$qforge" -basfile "P$n.BAS" -outfile "P$n.ASM")
  [ -s "P$n.ASM" ] || { "$qforge" -basfile "P$n.BAS" -outfile "P$n.ASM" </dev/null | tail -5; exit 1; }
  best_time "$qforge" -basfile "P$n.BAS" -outfile "P$n.ASM" >/dev/null
  peak=$(cat "$work/peak")
  na=$(best_cpu nasm -f bin "P$n.ASM" -o "P$n.EXE")
  ct=$(best_fine cat "P$n.BAS" "P$n.ASM")
  out=$(stat -c %s "P$n.ASM")
  qtime[$n]=$qf
  awk -v n="$n" -v q="$qf" -v a="$na" -v c="$ct" -v p="$peak" -v o="$out" 'BEGIN {
    if (c <= 0) c = 0.0001
    printf "%7d %9.3f %8.3f %8.3f %7.4f %8.1f %9.1f %9.1f %7.2f\n", n, q, a, q / a, c, q / c, p / 1024, o / 1048576, p * 1024 / o
  }'
done
if [ -n "${qtime[10000]:-}" ] && [ -n "${qtime[40000]:-}" ]; then
  awk -v a="${qtime[10000]}" -v b="${qtime[40000]}" 'BEGIN { printf "qforge 40k/10k: %.2f\n", b / a }'
fi

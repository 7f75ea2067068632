#!/usr/bin/env bash
# Random code for qfrun: builds qfrun with AddressSanitizer and UBSan in
# build-qfrun-fuzz and runs tools/qfrun/fuzz/qfrun_fuzz for
# QF_QFRUN_FUZZ_SECONDS (default 120) in a few processes, each with its own
# seed (QF_QFRUN_FUZZ_SEED, default the day of the year, plus the process
# number). Fails when qfrun dies, hangs, ends without its report or a
# sanitizer speaks; the code of each such run, and of each contained death of
# the CPU emulator, is left in build-qfrun-fuzz/findings/ as hex (add it to
# tools/qfrun/fuzz/crash_corpus.txt once qfrun handles it).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QF_QFRUN_FUZZ_BUILD_DIR:-build-qfrun-fuzz}
seconds=${QF_QFRUN_FUZZ_SECONDS:-120}
seed=${QF_QFRUN_FUZZ_SEED:-$((10#$(date +%j)))}
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -ge 1 ] || jobs=1
[ "$jobs" -le 4 ] || jobs=4
cmake -S tools/qfrun -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQFRUN_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target qfrun qfrun_fuzz
mkdir -p "$build/findings"
echo "fuzzing qfrun with random code for $seconds s, $jobs processes, seeds $seed..$((seed + jobs - 1))"
pids=()
for ((j = 0; j < jobs; j++)); do
  # A fault of the emulator library kills its process as without the
  # sanitizer (qfrun contains it); memory errors are still reported.
  ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_abort=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 nice -n 10 "$build/qfrun_fuzz" "$build/qfrun" \
    --seconds "$seconds" --seed $((seed + j)) --save "$build/findings" >"$build/fuzz-$j.log" 2>&1 &
  pids+=($!)
done
status=0
for ((j = 0; j < jobs; j++)); do
  if ! wait "${pids[$j]}"; then status=1; fi
  grep -E "^(FAILURE|contained)" -A1 "$build/fuzz-$j.log" | head -20 || true
  tail -1 "$build/fuzz-$j.log"
done
exit $status

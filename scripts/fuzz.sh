#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz and
# runs each for QF_FUZZ_SECONDS (default 180) on the seed corpus from tests/
# and docs/ plus the regression corpus. Fails when a run finds a crash, a
# sanitizer report, a leak or a hang (an input over 10 seconds); the input is
# left in build-fuzz/artifacts/TARGET/. One process per target, niced: the
# machine is shared. After the compile target, every input of its corpus the
# compiler accepts must assemble with NASM (qf_fuzz_regress --assemble), and
# those without machine-level statements must print the same screen and
# status on both targets in the test machine (scripts/fuzz_run.py).
#
#   bash scripts/fuzz.sh [compile|readers ...]
set -euo pipefail
cd "$(dirname "$0")/.."
QF_FUZZ=1 bash scripts/deps.sh
build=${QF_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${QF_FUZZ_SECONDS:-180}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(compile readers)
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQF_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/qf_fuzz_}" qf_fuzz_regress qforge qfrun
bash scripts/fuzz_seeds.sh "$build/seeds" >/dev/null
status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  # The sandbox of each input lives in memory, not on the disk.
  tmp=/tmp; [ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
  echo "fuzzing $t for $seconds s"
  if ! TMPDIR=$tmp nice -n 10 "$build/fuzz/qf_fuzz_$t" -dict=fuzz/basic.dict -max_len=8192 -timeout=10 \
      -rss_limit_mb=2048 -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" "$build/seeds/$t" "fuzz/regress/$t" \
      >"$build/fuzz-$t.log" 2>&1; then
    status=1
    echo "finding in $t:"; grep -E "ERROR|SUMMARY|Test unit written" "$build/fuzz-$t.log" | head -20
  fi
  grep -E "^stat::number_of_executed_units|^stat::average_exec_per_sec" "$build/fuzz-$t.log" || true
  if [ "$t" = compile ]; then
    echo "assembling what the compile corpus compiles"
    if ! TMPDIR=$tmp nice -n 10 "$build/fuzz/qf_fuzz_regress" --assemble compile "$build/corpus/$t" "$build/seeds/$t" \
        "fuzz/regress/$t" >"$build/assemble-$t.log" 2>&1; then
      status=1
      grep -A3 -E "REFUSED|TOO SLOW" "$build/assemble-$t.log" | head -40
    fi
    tail -1 "$build/assemble-$t.log"
    echo "running what the compile corpus compiles on both targets"
    if ! TMPDIR=$tmp nice -n 10 python3 scripts/fuzz_run.py "$build/qforge" "$build/tools/qfrun/qfrun" \
        "$build/corpus/$t" "$build/seeds/$t" "fuzz/regress/$t" >"$build/run-$t.log" 2>&1; then
      status=1
      grep -A12 "^DIFFERENT" "$build/run-$t.log" | head -80
    fi
    tail -1 "$build/run-$t.log"
  fi
done
exit $status

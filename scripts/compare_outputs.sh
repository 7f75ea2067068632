#!/usr/bin/env bash
# Compiles every input of the compile corpora with this tree's compiler and
# with the compiler of an earlier commit, and fails when any input compiles
# to other bytes or to another error report: the check that a change inside
# the compiler leaves what it writes alone. The earlier compiler is built
# once per commit in build-compare/. With no corpus named, the regression
# corpus, the fuzz seeds and the fuzzer's own corpus (build-fuzz) are used.
#
#   bash scripts/compare_outputs.sh BASE_COMMIT [CORPUS_DIR ...]
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: compare_outputs.sh BASE_COMMIT [CORPUS_DIR ...]" >&2; exit 2; }
base=$(git rev-parse --verify "$1^{commit}")
shift
dirs=("$@")
if [ ${#dirs[@]} -eq 0 ]; then
  dirs=(fuzz/regress/compile)
  for d in build-fuzz/seeds/compile build-fuzz/corpus/compile; do [ -d "$d" ] && dirs+=("$d"); done
fi
build=${QF_BUILD_DIR:-build}
work=build-compare
mkdir -p "$work"
src="$work/src-$base"
if [ ! -x "$work/build-$base/fuzz/qf_fuzz_regress" ]; then
  rm -rf "$src" && mkdir -p "$src"
  git archive "$base" | tar -x -C "$src"
  # The digests come from this tree's driver of the fuzz entry point, so any
  # earlier commit can be the base; a base whose compiler that driver no
  # longer fits (an interface it calls has changed since) keeps its own.
  cp fuzz/regress_main.cpp fuzz/fuzz_entry.h fuzz/fuzz_entry.cpp "$src/fuzz/"
  cmake -S "$src" -B "$work/build-$base" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  if ! cmake --build "$work/build-$base" -j"$(nproc)" --target qf_fuzz_regress >/dev/null 2>&1; then
    git archive "$base" fuzz/fuzz_entry.h fuzz/fuzz_entry.cpp | tar -x -C "$src"
    cmake --build "$work/build-$base" -j"$(nproc)" --target qf_fuzz_regress >/dev/null
  fi
fi
cmake --build "$build" -j"$(nproc)" --target qf_fuzz_regress >/dev/null
# The earlier compiler reads its run-time library from its own tree.
"$work/build-$base/fuzz/qf_fuzz_regress" --digest compile "${dirs[@]}" >"$work/base.txt" &
"$build/fuzz/qf_fuzz_regress" --digest compile "${dirs[@]}" >"$work/now.txt"
wait $!
total=$(grep -c ' status ' "$work/now.txt" || true)
differ=$(diff <(grep ' status ' "$work/base.txt") <(grep ' status ' "$work/now.txt") | grep -c '^>' || true)
echo "$total inputs from ${dirs[*]}: $((total - differ)) the same, $differ different (against ${base:0:12})"
if [ "$differ" -gt 0 ]; then
  diff <(grep ' status ' "$work/base.txt") <(grep ' status ' "$work/now.txt") | grep '^>' | head -20
  exit 1
fi

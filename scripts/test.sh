#!/usr/bin/env bash
# Sets up and runs the whole test suite. QF_SANITIZE=1 builds with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${QF_BUILD_DIR:-build}
san=OFF
[ "${QF_SANITIZE:-0}" = 1 ] && san=ON
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQF_SANITIZE=$san -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" </dev/null

#!/usr/bin/env bash
# Sets up and runs the whole test suite. QF_SANITIZE=1 builds with
# AddressSanitizer and UndefinedBehaviorSanitizer; QF_WERROR=1 turns warnings
# into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${QF_BUILD_DIR:-build}
san=OFF
[ "${QF_SANITIZE:-0}" = 1 ] && san=ON
werror=OFF
[ "${QF_WERROR:-0}" = 1 ] && werror=ON
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQF_SANITIZE=$san -DQF_WERROR=$werror -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" </dev/null

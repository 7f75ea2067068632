#!/usr/bin/env bash
# Builds the compiler, compiles a sample program, assembles it and runs it in
# the test machine, showing what it prints.
#   bash scripts/demo.sh              examples/hello.bas
#   bash scripts/demo.sh queens       examples/queens.bas
#   bash scripts/demo.sh path/to/x.bas  any program
# An example's data files (examples/NAME.dir) are copied next to it, and the
# options of its "' QFRUN:" header line (scripted keys) are passed on;
# QF_LIVE=1 plays it in the terminal instead (qfrun --live, your own keys).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${QF_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(qforge)
[ -f /usr/include/unicorn/unicorn.h ] && targets+=(qfrun)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >/dev/null
src=${1:-examples/hello.bas}
[ -f "$src" ] || src=examples/${src%.bas}.bas
name=$(basename "$src" .bas)
mkdir -p out
[ -d "${src%.bas}.dir" ] && cp -r "${src%.bas}.dir"/. out/
run_options=$(sed -n "s/^' QFRUN: //p" "$src")
[ "${QF_LIVE:-0}" = 1 ] && run_options=--live
# QF_PLATFORM=win32 makes the Win32 build (a PE with the text window).
platform=()
[ "${QF_PLATFORM:-dos}" = win32 ] && platform=(-platform win32 -maketextwindow true)
"$build/qforge" "${platform[@]}" -basfile "$src" -outfile "out/$name.asm" -exefile "out/${name^^}.EXE" </dev/null
if [ -x "$build/tools/qfrun/qfrun" ]; then
  echo "--- what the program prints (run in the test machine) ---"
  eval "\"\$build/tools/qfrun/qfrun\" --dir out $run_options \"out/\${name^^}.EXE\""
fi

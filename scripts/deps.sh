#!/usr/bin/env bash
# Installs what building, running and testing need, when it is missing.
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v nasm >/dev/null || need+=(nasm)
command -v python3 >/dev/null || need+=(python3)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/unicorn/unicorn.h ] || need+=(libunicorn-dev)
command -v dosbox >/dev/null || need+=(dosbox)
command -v i686-w64-mingw32-ld >/dev/null || need+=(binutils-mingw-w64-i686)
# The editor tests: Vim headless, and Node.js with npm for the VS Code grammar's engines.
command -v vim >/dev/null || need+=(vim-nox)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
# qfrun --live is tested in a terminal that tmux provides.
command -v tmux >/dev/null || need+=(tmux)
# The fuzz targets (scripts/fuzz.sh) need clang and its libFuzzer runtime.
if [ "${QF_FUZZ:-0}" = 1 ]; then
  command -v clang++ >/dev/null || need+=(clang)
  compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null || need+=(libclang-rt-14-dev)
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq </dev/null
  $sudo apt-get install -y -qq "${need[@]}" </dev/null >/dev/null
fi
# vscode-textmate and vscode-oniguruma, at the versions of the lockfile.
if [ ! -d editors/vscode/test/node_modules/vscode-textmate ] && command -v npm >/dev/null; then
  (cd editors/vscode/test && npm ci --no-audit --no-fund --loglevel=error </dev/null)
fi
# Wine runs the Win32 programs of the suite a second time, on a real
# implementation of the Windows API (tests/wine_test.cpp), where the kernel
# runs 32-bit programs; elsewhere those tests are skipped, and a machine
# where i386 packages cannot be added goes on without them.
if ! command -v wine >/dev/null && [ "${QF_WINE:-1}" = 1 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  tmp=$(mktemp -d)
  printf 'global _start\n_start: mov eax, 1\nmov ebx, 42\nint 80h\n' >"$tmp/t.asm"
  if nasm -f elf32 "$tmp/t.asm" -o "$tmp/t.o" 2>/dev/null && ld -m elf_i386 "$tmp/t.o" -o "$tmp/t" 2>/dev/null &&
    { "$tmp/t"; [ $? -eq 42 ]; } 2>/dev/null; then
    echo "Installing Wine (32-bit programs run here)"
    if ! { $sudo dpkg --add-architecture i386 && $sudo apt-get update -qq </dev/null &&
      DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        wine wine32:i386 fonts-wine xvfb xdotool </dev/null >/dev/null; }; then
      echo "Wine could not be installed: the Wine runs of the suite are skipped"
    fi
  else
    echo "This machine does not run 32-bit programs: the Wine runs of the suite are skipped"
  fi
  rm -rf "$tmp"
fi

#!/bin/bash
# Runs the run-time library tests.
#
#   bash tests/runtime/run_tests.sh
#
# Each cases/NAME.asm is the generated-program part of a program (see
# mkprog.py); it is built into a whole program the way the compiler builds
# one, assembled with `nasm -f bin`, run with qfrun, and its screen text
# and exit code are compared with cases/NAME.out and the "; EXIT: n" line
# (default 0).  "; QFRUN: ..." adds qfrun options, "; MKPROG: ..." builder
# options; cases/NAME.dir/ (if present) is copied into the DOS directory.
# A file cases/NAME.files lists "name expected-file" pairs compared with
# what the program left in its directory.
# Then: the Win32 library must assemble with `nasm -f obj`, and DOSBox
# (no DPMI host) must show the stub's message and exit code 1.
#
# Environment: QFRUN (path of qfrun; built from tools/qfrun when unset),
# QFRUN_FLAGS, NASM_FLAGS (extra options), KEEP=1 keeps the work directory.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
WORK=$(mktemp -d /tmp/qfrt.XXXXXX)
[ "${KEEP:-0}" = 1 ] || trap 'rm -rf "$WORK"' EXIT
fail=0; pass=0

if [ -z "${QFRUN:-}" ]; then
    # (re)build qfrun from the worktree; a no-op when it is up to date
    QFRUN="$ROOT/build-qfrun/qfrun"
    if [ ! -f "$ROOT/build-qfrun/CMakeCache.txt" ]; then
        cmake -S "$ROOT/tools/qfrun" -B "$ROOT/build-qfrun" -DCMAKE_BUILD_TYPE=Release >/dev/null ||
            { echo "cannot configure qfrun"; exit 1; }
    fi
    cmake --build "$ROOT/build-qfrun" -j2 --target qfrun >/dev/null || { echo "cannot build qfrun"; exit 1; }
fi

for src in "$HERE"/cases/*.asm; do
    name=$(basename "$src" .asm)
    exp_exit=$(sed -n 's/^; EXIT: *//p' "$src" | head -1); exp_exit=${exp_exit:-0}
    qopts=$(sed -n 's/^; QFRUN: *//p' "$src" | head -1)
    mopts=$(sed -n 's/^; MKPROG: *//p' "$src" | head -1)
    d="$WORK/$name"; mkdir -p "$d/dos"
    [ -d "$HERE/cases/$name.dir" ] && cp -r "$HERE/cases/$name.dir/." "$d/dos/"
    if ! python3 "$HERE/mkprog.py" $mopts "$src" "$d/prog.asm" ||
       ! nasm ${NASM_FLAGS:-} -f bin "$d/prog.asm" -o "$d/PROG.EXE" 2> "$d/nasm.txt"; then
        echo "FAIL $name: does not assemble"; cat "$d/nasm.txt"; fail=$((fail+1)); continue
    fi
    eval "\"$QFRUN\" ${QFRUN_FLAGS:-} --dir \"$d/dos\" $qopts \"$d/PROG.EXE\"" > "$d/out.txt" 2> "$d/err.txt"
    rc=$?
    ok=1
    if ! diff -u "$HERE/cases/$name.out" "$d/out.txt" > "$d/diff.txt"; then ok=0; fi
    if [ "$rc" != "$exp_exit" ]; then ok=0; echo "  $name: exit code $rc, expected $exp_exit"; fi
    if [ -f "$HERE/cases/$name.files" ]; then
        while read -r f e; do
            [ -z "$f" ] && continue
            if ! cmp -s "$d/dos/$f" "$HERE/cases/$e"; then ok=0; echo "  $name: file $f differs from $e"; fi
        done < "$HERE/cases/$name.files"
    fi
    if [ $ok = 1 ]; then pass=$((pass+1)); echo "ok   $name"
    else fail=$((fail+1)); echo "FAIL $name"; cat "$d/diff.txt" "$d/err.txt"; fi
done

# The fix-up pass must leave every library line as it is, apart from the
# NEAR it writes into jumps and calls.
if python3 - "$ROOT/ainclude" "$HERE" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[2])
from mkprog import fixup
bad = 0
for name in sorted(os.listdir(sys.argv[1])):
    if not name.endswith(('.asm', '.w32')):
        continue
    for no, line in enumerate(open(os.path.join(sys.argv[1], name), encoding='latin-1'), 1):
        line = line.rstrip('\n')
        code = line.split(';')[0]
        r = fixup(line)
        if r is None or ('SHORT' in code.upper().split()) or \
           (r != line and ' NEAR ' not in r):
            print('  %s:%d: %s' % (name, no, line)); bad += 1
        if line.endswith('\\'):
            print('  %s:%d: ends in a backslash' % (name, no)); bad += 1
sys.exit(bad != 0)
PY
then pass=$((pass+1)); echo "ok   fixup-invariant"
else fail=$((fail+1)); echo "FAIL fixup-invariant"; fi

# Print, copytostring and CmpStrings take time linear in the length: twice
# the length may cost at most 2.3 times the instructions (above a base run).
count() {
    python3 "$HERE/mkprog.py" "$HERE/linear.body" "$WORK/lin.asm" &&
    nasm ${NASM_FLAGS:-} -dQF_TEST_N=$1 -f bin "$WORK/lin.asm" -o "$WORK/LIN.EXE" &&
    "$QFRUN" ${QFRUN_FLAGS:-} --stats "$WORK/LIN.EXE" 2>&1 >/dev/null | sed -n 's/^qfrun: \([0-9]*\) instructions.*/\1/p'
}
c0=$(count 1); c1=$(count 8000); c2=$(count 16000)
if [ -n "$c0" ] && [ -n "$c1" ] && [ -n "$c2" ] &&
   python3 -c "import sys; a,b,c=map(int,sys.argv[1:]); sys.exit(not (c-a) <= 2.3*(b-a))" "$c0" "$c1" "$c2"; then
    pass=$((pass+1)); echo "ok   linear-time ($c0 / $c1 / $c2 instructions)"
else
    fail=$((fail+1)); echo "FAIL linear-time ($c0 / $c1 / $c2 instructions)"
fi

# Win32: every case, built with the Win32 frame and library, must assemble
# as an OMF object (it cannot be run here).
wbad=0
for src in "$HERE"/cases/*.asm; do
    mopts=$(sed -n 's/^; MKPROG: *//p' "$src" | head -1)
    if ! python3 "$HERE/mkprog.py" --win32 $mopts "$src" "$WORK/w.asm" ||
       ! nasm -f obj "$WORK/w.asm" -o "$WORK/w.obj" 2> "$WORK/wnasm.txt" ||
       grep -v 'segment attributes specified on redeclaration' "$WORK/wnasm.txt" | grep -q .; then
        wbad=1; echo "  win32 $(basename "$src"):"; head -20 "$WORK/wnasm.txt"
    fi
done
if [ $wbad = 0 ]; then pass=$((pass+1)); echo "ok   win32 (nasm -f obj, all cases)"
else fail=$((fail+1)); echo "FAIL win32 (nasm -f obj)"; fi

# DOSBox has no DPMI host: the stub must say so and exit with code 1.
if command -v dosbox > /dev/null; then
    b="$WORK/dosbox"; mkdir -p "$b"
    cp "$WORK/hello/PROG.EXE" "$b/PROG.EXE"
    printf '@echo off\r\nPROG.EXE > OUT.TXT\r\nif errorlevel 2 goto high\r\nif errorlevel 1 echo EXIT1>> OUT.TXT\r\ngoto end\r\n:high\r\necho EXITHIGH>> OUT.TXT\r\n:end\r\n' > "$b/RUN.BAT"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 dosbox -noconsole \
        -c "mount c $b" -c "c:" -c "call run.bat" -c "exit" > /dev/null 2>&1
    if printf 'This program needs a DPMI host: start one first, such as HDPMI32 -r.\r\nEXIT1\r\n' | cmp -s - "$b/OUT.TXT"; then
        pass=$((pass+1)); echo "ok   dosbox-no-dpmi"
    else
        fail=$((fail+1)); echo "FAIL dosbox-no-dpmi"; od -c "$b/OUT.TXT" 2>&1 | head
    fi
else
    echo "skip dosbox-no-dpmi (dosbox not installed)"
fi

echo "$pass passed, $fail failed"
[ $fail = 0 ]

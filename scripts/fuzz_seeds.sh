#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets into DIR/compile and DIR/readers
# (default build-fuzz/seeds): every BASIC program of tests/ and examples/ and
# every basic and error example of docs/, each behind an option byte (see
# fuzz/fuzz_entry.h), and command lines with project files for the readers.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-fuzz/seeds}
mkdir -p "$out/compile" "$out/readers"
python3 - "$out" <<'PY'
import hashlib, pathlib, re, sys
out = pathlib.Path(sys.argv[1])
def seed(kind, data):
    (out / kind / hashlib.sha1(data).hexdigest()).write_bytes(data)
programs = sorted(pathlib.Path('tests').rglob('*.bas')) + sorted(pathlib.Path('examples').glob('*.bas'))
for i, p in enumerate(programs):
    # Spread the option byte so that both targets, every string format and
    # the checking options all get seeds.
    seed('compile', bytes([(i * 37) % 256]) + p.read_bytes())
blocks = re.findall(r'^```(?:basic|error)\n(.*?)^```', pathlib.Path('docs/language.md').read_text(), re.M | re.S)
for i, b in enumerate(blocks):
    seed('compile', bytes([(i * 3) % 8 | (0x80 if i % 4 == 0 else 0)]) + b.encode())
for line in [
    b'-basfile a.bas -outfile a.asm',
    b'-platform win32 -stringformat fixedlenght -tempstringsize 1Fh -basfile a.bas -outfile "b c.asm"',
    b'-autoaddvars true -emptyifline false -ignorestep false -stringsize 101b -stringblocksize 70000 -basfile x -outfile y',
    b'-help',
    b'-makefile proj.qfp',
]:
    seed('readers', line + b'\n')
project = (b'; a project\nprogramfile: a.bas\nasmfile: "a b.asm"\nexefile: a.exe\nerrorfile: a.err\n'
           b'completedfile: a.ok\nparameters: "-platform win32 -maketextwindow true -fpuworkmethod extended"\n')
seed('readers', b'-makefile proj.qfp\n' + project)
seed('readers', b'-MAKEFILE PROJ.QFP extra\nparameters: "-makefile other.qfp"\n')
PY
echo "seeds: $(ls "$out/compile" | wc -l) compile, $(ls "$out/readers" | wc -l) readers in $out"

#!/usr/bin/env python3
"""Differential runs: random programs (programs.py) made into executables with
-exefile, run in the test machine, and compared with the screen the model
expects. Fails on the first seed whose build or screen differs, and leaves
that program in the failure report.

  run.py QFORGE QFRUN KIND FIRST_SEED COUNT [compiler options...]
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from programs import GENERATORS  # noqa: E402


def rows(text):
    """Screen rows without trailing blanks and without empty rows."""
    return [r.rstrip() for r in text.splitlines() if r.strip()]


def main():
    qforge, qfrun = (os.path.abspath(p) for p in sys.argv[1:3])
    kind, first, count = sys.argv[3:6]
    options = sys.argv[6:]
    generate = GENERATORS[kind]
    work = tempfile.mkdtemp(prefix='qfdiff-')
    try:
        for seed in range(int(first), int(first) + int(count)):
            lines, screen = generate(seed)
            source = '\n'.join(lines) + '\n'
            with open(os.path.join(work, 'PROG.BAS'), 'w') as f:
                f.write(source)
            env = dict(os.environ, TEMP=work)
            built = subprocess.run([qforge] + options + ['-basfile', 'PROG.BAS', '-outfile', 'PROG.ASM', '-exefile', 'PROG.EXE'], cwd=work,
                                   env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True, errors='replace')
            ran = None
            if built.returncode == 0:
                ran = subprocess.run([qfrun, '--dir', work, os.path.join(work, 'PROG.EXE')], cwd=work,
                                     stdin=subprocess.DEVNULL, capture_output=True, text=True, errors='replace')
            if built.returncode != 0 or ran.returncode != 0 or rows(ran.stdout) != screen:
                print('%s seed %d (options: %s) differs from the model' % (kind, seed, ' '.join(options)))
                print('--- program\n' + source)
                if built.returncode != 0:
                    print('--- compiler\n' + built.stdout)
                else:
                    print('--- printed (exit %d)\n%s' % (ran.returncode, '\n'.join(rows(ran.stdout))))
                    print('--- expected\n' + '\n'.join(screen))
                return 1
        print('%s: %s programs as the model expects' % (kind, count))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())

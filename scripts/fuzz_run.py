#!/usr/bin/env python3
"""Runs what the compile fuzzer's corpus compiles, on both targets.

  fuzz_run.py QFORGE QFRUN DIR...

Every input of the DIRs that the compiler accepts for DOS32 and uses no
machine-level statement (INT, POKE/PEEK, OUT/INP, inline assembly, memory
and vector services, DLL calls) and nothing that reads the clock is made
into a DOS32 and a Win32 executable (with the text window) and run in the
test machine with a small instruction limit. The two screens and exit
statuses must agree; a run that reaches the limit on either target is not
compared (the targets count instructions differently). A run-time error 11
(a fault) on both is a finding too. Each finding is printed with its
input's name, statuses and screens; the exit status is 1 when there is one.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

LIMIT = os.environ.get("QF_FUZZ_RUN_LIMIT", "3000000")
MACHINE = re.compile(
    r"\b(INT(?!\s*\()|INT16|INP[BWD]?|OUT[BWD]?|POKE[BWDS]?|PEEK[BWD]?|MEMCOPY[BWD]?|MEMFILL[BWD]?|SETVECT|GETVECT|"
    r"_ASM|ASM_SUB|ASM_FUNCTION|USEDLL|CALL\s+ABSOLUTE|ATOFFSET|VARPTR|SADD|TIMER|TIME\$|DATE\$)(?![\w$])|%%",
    re.IGNORECASE)
LIMIT_STATUS = 128


def screen(text):
    rows = [r.rstrip(" \r") for r in text.split("\n")]
    while rows and not rows[-1]:
        rows.pop()
    return "\n".join(rows)


def run_one(qforge, qfrun, path):
    try:
        with open(path, "rb") as f:
            source = f.read()
    except OSError:
        return None
    text = source.decode("latin-1")
    if MACHINE.search(text) or b"\0" in source:
        return None
    results = []
    with tempfile.TemporaryDirectory(prefix="qf-fuzzrun-") as d:
        for target, options in (("dos32", []), ("win32", ["-platform", "win32", "-maketextwindow", "true"])):
            work = os.path.join(d, target)
            os.mkdir(work)
            with open(os.path.join(work, "P.BAS"), "wb") as f:
                f.write(source)
            try:
                c = subprocess.run([qforge] + options + ["-basfile", "P.BAS", "-outfile", "P.ASM", "-exefile",
                                                         "P.EXE"], cwd=work, env=dict(os.environ, TEMP=work),
                                   stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
            except subprocess.TimeoutExpired:
                return None
            if c.returncode != 0:
                if target == "dos32":
                    return None  # not a program the compiler accepts
                return (path, "compiles for DOS32 but not for Win32",
                        c.stdout.decode("latin-1")[-600:], "")
            try:
                r = subprocess.run([qfrun, "--limit", LIMIT, "--dir", work, os.path.join(work, "P.EXE")],
                                   stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
                results.append((r.returncode, screen(r.stdout.decode("utf-8", "replace")),
                                r.stderr.decode("utf-8", "replace")[-400:]))
            except subprocess.TimeoutExpired:
                return None
    (ds, dscr, derr), (ws, wscr, werr) = results
    if LIMIT_STATUS in (ds, ws):
        return None
    if (ds, dscr) != (ws, wscr):
        return (path, f"DOS32 status {ds}, Win32 status {ws}", dscr + "\n" + derr, wscr + "\n" + werr)
    if ds == 11 or ds >= 125:
        return (path, f"status {ds} on both targets", dscr + "\n" + derr, werr)
    return "ran"


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    qforge, qfrun = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    files = sorted(os.path.join(dp, f) for d in sys.argv[3:] if os.path.isdir(d)
                   for dp, _, fs in os.walk(d) for f in fs)
    jobs = max(1, (os.cpu_count() or 2) // 2)
    findings, ran = [], 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for result in pool.map(lambda p: run_one(qforge, qfrun, p), files):
            if result == "ran":
                ran += 1
            elif result:
                findings.append(result)
    for path, what, dos, win in findings:
        print(f"DIFFERENT {path}: {what}")
        print("--- DOS32:\n" + dos.strip() + "\n--- Win32:\n" + win.strip() + "\n")
    print(f"{len(files)} inputs, {ran + len(findings)} run on both targets, {len(findings)} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())

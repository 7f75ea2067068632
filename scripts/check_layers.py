#!/usr/bin/env python3
"""Checks that the compiler's layers depend only downwards.

Usage: check_layers.py SOURCE_DIR [LAYER=ARCHIVE ...]

The layers, lowest first: host, frontend, symbols, expressions, control and
statements (side by side), output, driver. A file may include headers of its
own layer and of the layers below it. The compilation record (driver/
compilation.h, driver/options.h and each folder's state.h) is plain data that
every layer sees; those headers may include only the standard library, host
headers and each other. Given the layers' static libraries, every qf symbol a
library leaves undefined must be defined in that library or a layer below it:
static libraries would otherwise hide an upward call when the program links.

The tokenizer's state (the `tok` record of a compilation) belongs to the
front end: the other layers read tokens through cursors of their own. The
files listed in SCANNER_READERS still read the scanner's line and cursor
until they take tokens too.
"""
import re
import subprocess
import sys
from pathlib import Path

RANK = {"host": 0, "frontend": 1, "symbols": 2, "expressions": 3, "control": 4, "statements": 4, "output": 5,
        "driver": 6}
RECORD = {"driver/compilation.h", "driver/options.h"} | {f"{layer}/state.h" for layer in RANK}
SCANNER_READERS = {"host/errors.cpp", "control/select.cpp"}
SCANNER_LAYERS = {"frontend", "expressions", "output"}
SCANNER_STATE = re.compile(r"\bc_?\.tok\b|\bTokenizerState\b")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([a-z_]+\.h)"', re.M)


def below_or_same(user, used):
    return user == used or RANK[used] < RANK[user]


def check_includes(src):
    faults = []
    for path in sorted(src.glob("*/*")):
        layer = path.parent.name
        if layer not in RANK or path.suffix not in (".h", ".cpp"):
            continue
        name = f"{layer}/{path.name}"
        for folder, header in INCLUDE.findall(path.read_text()):
            included = f"{folder}/{header}"
            if folder not in RANK:
                faults.append(f"{name}: includes {included}, which is in no layer")
            elif name in RECORD:
                if included not in RECORD and folder != "host":
                    faults.append(f"{name}: the compilation record includes {included}")
            elif included not in RECORD and not below_or_same(layer, folder):
                faults.append(f"{name}: includes {included} of a higher layer")
    return faults


def check_scanner_state(src):
    faults = []
    for path in sorted(src.glob("*/*")):
        layer = path.parent.name
        name = f"{layer}/{path.name}"
        if layer not in RANK or path.suffix not in (".h", ".cpp") or name in RECORD:
            continue
        if layer in SCANNER_LAYERS or name in SCANNER_READERS or name == "driver/compilation.h":
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if SCANNER_STATE.search(line):
                faults.append(f"{name}:{number}: uses the tokenizer's state, which belongs to the front end")
    return faults


def symbols(archive, undefined):
    flag = "--undefined-only" if undefined else "--defined-only"
    out = subprocess.run(["nm", "-A", flag, archive], capture_output=True, text=True, check=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 2 and "2qf" in parts[-1]:
            names.add(parts[-1])
    return names


def check_links(archives):
    defined = {layer: symbols(path, False) for layer, path in archives.items()}
    faults = []
    for layer, path in archives.items():
        for name in sorted(symbols(path, True) - defined[layer]):
            owners = [other for other in archives if name in defined[other]]
            upward = [other for other in owners if not below_or_same(layer, other) or
                      (other != layer and RANK[other] == RANK[layer])]
            if upward and len(upward) == len(owners):
                faults.append(f"qf_{layer} calls {name}, defined in {', '.join('qf_' + o for o in upward)}")
    return faults


def main(argv):
    src = Path(argv[1]) / "src"
    archives = dict(arg.split("=", 1) for arg in argv[2:])
    faults = check_includes(src) + check_scanner_state(src) + check_links(archives)
    for fault in faults:
        print(fault)
    if not faults:
        print(f"layering holds ({len(archives)} libraries checked)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

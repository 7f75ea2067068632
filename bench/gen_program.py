#!/usr/bin/env python3
"""Writes a BASIC program of about LINES lines (default 20000) made of many
procedures with local variables, FOR and DO loops, SELECT CASE, 2-D arrays,
strings and DOUBLE arithmetic, for timing the compiler on code that looks
like a real program (about one procedure per 18 lines).

usage: gen_program.py [LINES] > program.bas
"""
import random
import sys

LINES_PER_PROCEDURE = 18


def procedure(rnd, k, shared):
    """The lines of procedure number k (a SUB or a FUNCTION)."""
    is_function = k % 3 == 0
    head = f"FUNCTION F{k}#(a&, b#, s$)" if is_function else f"SUB P{k}(a&, b#, s$)"
    lines = [head,
             "  DIM i AS LONG, j AS LONG, t AS DOUBLE",
             "  DIM w$",
             "  DIM m(4, 3) AS LONG"]
    body = []
    kind = k % 4
    if kind == 0:
        body += ["  FOR i = 0 TO 3",
                 "    FOR j = 0 TO 2",
                 f"      m(i, j) = i * {rnd.randint(2, 9)} + j + a&",
                 "    NEXT",
                 "  NEXT",
                 f"  t = b# * {rnd.randint(1, 99)}.5 + m(2, 1) / {rnd.randint(2, 7)}"]
    elif kind == 1:
        body += ["  i = a&",
                 "  DO WHILE i > 0",
                 f"    t = t + SQRT(i * 1.0) * {rnd.randint(1, 9)}.25",
                 f"    i = i - {rnd.randint(1, 3)}",
                 "  LOOP",
                 f"  {shared} = {shared} + i"]
    elif kind == 2:
        body += [f"  SELECT CASE a& MOD {rnd.randint(5, 9)}",
                 "  CASE 0",
                 f"    w$ = s$ + \"-{k}\"",
                 "  CASE 1, 2",
                 f"    w$ = MID$(s$, 0, {rnd.randint(1, 4)}) + STR$(a&)",
                 f"  CASE 3 TO {rnd.randint(4, 6)}",
                 "    w$ = UCASE$(s$)",
                 "  CASE ELSE",
                 "    w$ = \"\"",
                 "  END SELECT",
                 "  t = LEN(w$) + b#"]
    else:
        body += ["  w$ = \"\"",
                 f"  FOR i = 1 TO {rnd.randint(2, 5)}",
                 "    w$ = w$ + CHR$(64 + i)",
                 "  NEXT",
                 "  SELECT CASE w$",
                 "  CASE \"AB\"",
                 "    t = 1.5",
                 "  CASE ELSE",
                 f"    t = b# / {rnd.randint(2, 9)}.0 - a&",
                 "  END SELECT"]
    if k > 0 and rnd.random() < 0.5:
        callee = rnd.randrange(k)
        if callee % 3 == 0:
            body.append(f"  t = t + F{callee}#(a& + 1, t, w$)")
        else:
            body.append(f"  P{callee} a& - 1, t, w$")
    lines += body
    lines.append(f"  F{k}# = t" if is_function else f"  {shared} = {shared} + LEN(w$)")
    lines.append("END FUNCTION" if is_function else "END SUB")
    return lines, head.split(" ", 1)[1]


def main():
    target = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    rnd = random.Random(target)  # the same program every time for one size
    count = max(1, target // LINES_PER_PROCEDURE)
    shared = "total"
    procedures = []
    declares = []
    for k in range(count):
        lines, signature = procedure(rnd, k, shared)
        procedures.append(lines)
        declares.append(("DECLARE FUNCTION " if k % 3 == 0 else "DECLARE SUB ") + signature)
    out = declares + [f"DIM SHARED {shared} AS LONG", "DIM grid(20, 10) AS DOUBLE", "DIM r AS DOUBLE"]
    for k in range(0, count, max(1, count // 50)):
        if k % 3 == 0:
            out.append(f"r = r + F{k}#({k % 17}, {k}.5, \"x{k}\")")
        else:
            out.append(f"P{k} {k % 17}, {k}.5, \"x{k}\"")
    out += ["FOR i = 0 TO 19",
            "  FOR j = 0 TO 9",
            "    grid(i, j) = i * 0.5 + j * r",
            "  NEXT",
            "NEXT",
            "PRINT STR$(total) + STR$(grid(3, 4))",
            "END",
            ""]
    for lines in procedures:
        out += lines
        out.append("")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes a BASIC program of about LINES lines (default 20000) of numeric
assignments, IF blocks and DO loops over 200 variables, for timing the
compiler on expression-heavy code.

usage: gen_numbers.py [LINES] > numbers.bas
"""
import random
import sys

VARIABLES = 200


def main():
    target = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    rnd = random.Random(20000)  # the same program every time
    names = []
    out = []
    for i in range(VARIABLES):
        kind = i % 10
        if kind == 0:
            name, decl = f"b{i}", f"DIM b{i} AS BYTE"
        elif kind < 4:
            name, decl = f"w{i}%", f"DIM w{i} AS INTEGER"
        else:
            name, decl = f"v{i}", f"DIM v{i} AS LONG"
        names.append(name)
        out.append(decl)

    def var():
        return rnd.choice(names)

    def operand():
        r = rnd.random()
        if r < 0.6:
            return var()
        if r < 0.9:
            return str(rnd.randint(1, 999))
        return f"({var()} {rnd.choice('+-')} {rnd.randint(1, 9)})"

    def expression():
        parts = [operand()]
        for _ in range(rnd.randint(0, 5)):
            parts.append(rnd.choice(["+", "-", "*", "+", "-", "AND", "OR", "XOR", "\\", "MOD"]))
            parts.append(operand() if parts[-1] not in ("\\", "MOD") else str(rnd.randint(1, 9)))
        return " ".join(parts)

    def condition():
        c = f"{var()} {rnd.choice(['<', '>', '=', '<>', '<=', '>='])} {operand()}"
        if rnd.random() < 0.3:
            c += f" {rnd.choice(['&', '|'])} {var()} {rnd.choice(['<', '>', '='])} {rnd.randint(0, 99)}"
        return c

    loop = 0
    while len(out) < target:
        r = rnd.random()
        if r < 0.6:
            out.append(f"{var()} = {expression()}")
        elif r < 0.85:
            out.append(f"IF {condition()} THEN")
            out.append(f"  {var()} = {expression()}")
            if rnd.random() < 0.5:
                out.append(f"ELSEIF {condition()} THEN")
                out.append(f"  {var()} = {expression()}")
            out.append("ELSE")
            out.append(f"  {var()} = {expression()}")
            out.append("END IF")
        else:
            loop += 1
            counter = f"v{(loop * 10 + 4) % VARIABLES}"
            out.append(f"{counter} = 0")
            out.append(f"DO WHILE {counter} < {rnd.randint(2, 20)}")
            out.append(f"  {counter} = {counter} + 1")
            out.append(f"  {var()} = {expression()}")
            out.append(f"  IF {condition()} THEN EXIT DO")
            out.append("LOOP")
    out.append("END")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

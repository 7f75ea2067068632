#!/usr/bin/env python3
"""Writes the condition programs of this directory: every operand form on
each side of every comparison operator, in every statement that tests a
condition. Each program checks its own results and prints one count per
context, plus a line for every condition that went the wrong way.

    python3 generate.py          rewrites the programs
    python3 generate.py --check  fails when a committed program differs
"""
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# One operand form: a short name for the report, its text, and its value.
INTEGERS = [
    ("ivar", "iv&", 3),
    ("ielem", "ie%(2)", 5),
    ("ifield", "r.i", 3),
    ("ibyte", "r.b", 7),
    ("inested", "r.p.x", 5),
    ("ielemfield", "rs(1).l", 7),
    ("iconst", "KI", 5),
    ("iliteral", "7", 7),
    ("ifunc", "FI&(3)", 3),
    ("ibuiltin", "LEN(\"abcde\")", 5),
]
FLOATS = [
    ("fvar", "fv#", 2.5),
    ("felem", "fe!(1)", 3.0),
    ("ffield", "r.d", 2.5),
    ("fext", "r.x", 1.25),
    ("felemfield", "rs(1).s", 0.75),
    ("fconst", "KF", 1.25),
    ("fliteral", "0.75", 0.75),
    ("ffunc", "FF#(2.5)", 2.5),
    ("fbuiltin", "SQRT(6.25)", 2.5),
    ("fval", "VAL(\"3\")", 3.0),
]
STRINGS = [
    ("svar", "sv$", "abc"),
    ("selem", "se(2)", "abd"),
    ("sfield", "r.t", "abc"),
    ("selemfield", "rs(1).w", "b"),
    ("sconst", "KS", "abd"),
    ("sliteral", "\"ab\"", "ab"),
    ("sfunc", "FS$(\"abc\")", "abc"),
    ("smid", "MID$(\"zabd\", 1, 3)", "abd"),
    ("schr", "CHR$(98)", "b"),
]

PRELUDE = """\
TYPE inner
  x AS INTEGER
END TYPE
TYPE rec
  i AS INTEGER
  b AS BYTE
  d AS DOUBLE
  x AS EXTENDED
  t AS STRING * 3
  p AS inner
END TYPE
TYPE item
  l AS LONG
  s AS SINGLE
  w AS STRING * 1
END TYPE
DECLARE FUNCTION FI&(v&)
DECLARE FUNCTION FF#(v#)
DECLARE FUNCTION FS$(v$)
CONST KI = 5, KF = 1.25, KS = "abd"
DIM r AS rec
DIM rs(3) AS item
DIM ie%(4)
DIM fe!(3)
DIM se(3) AS VLSTRING * 8
iv& = 3
ie%(2) = 5
r.i = 3
r.b = 7
r.p.x = 5
rs(1).l = 7
fv# = 2.5
fe!(1) = 3
r.d = 2.5
r.x = 1.25
rs(1).s = 0.75
sv$ = "abc"
se(2) = "abd"
r.t = "abc"
rs(1).w = "b"
"""

EPILOGUE = """\
END

FUNCTION FI&(v&)
  FI& = v&
  IF FI& <> v& THEN FI& = 0 - 1
END FUNCTION

FUNCTION FF#(v#)
  ' Its own name starts the condition: the result, not a call.
  FF# = v#
  IF FF# <> v# THEN FF# = 0 - 1
END FUNCTION

FUNCTION FS$(v$)
  FS$ = v$
  IF FS$ <> v$ THEN FS$ = "wrong"
END FUNCTION
"""

# Operators with the Python test of their meaning; the spellings that the
# dialect also accepts are spread over the cases below.
OPERATORS = [
    ("=", lambda a, b: a == b),
    ("<>", lambda a, b: a != b),
    ("<", lambda a, b: a < b),
    (">", lambda a, b: a > b),
    ("<=", lambda a, b: a <= b),
    (">=", lambda a, b: a >= b),
]
SPELLINGS = {"=": "==", "<>": "><", "<=": "=<", ">=": "=>"}


def spell(op, n):
    """Every other case writes the operator's second spelling."""
    return SPELLINGS.get(op, op) if n % 2 else op


# A context turns one condition into statements that leave 1 in t& when the
# condition holds and 0 when it fails.
def ctx_if(cond, left, right, op):
    return [
        "t& = 0",
        "IF %s THEN" % cond,
        "  t& = 1",
        "END IF",
    ]


def ctx_if_group(cond, left, right, op):
    return ["t& = 0", "IF (%s) THEN" % cond, "  t& = 1", "END IF"]


def ctx_elseif(cond, left, right, op):
    return [
        "t& = 0",
        "IF iv& = 0 THEN",
        "  t& = 2",
        "ELSEIF %s THEN" % cond,
        "  t& = 1",
        "ELSE",
        "  t& = 0",
        "END IF",
    ]


def ctx_do_while(cond, left, right, op):
    return ["t& = 0", "DO WHILE %s" % cond, "  t& = 1", "  EXIT DO", "LOOP"]


def ctx_do_while_group(cond, left, right, op):
    return ["t& = 0", "DO WHILE(%s)" % cond, "  t& = 1", "  EXIT DO", "LOOP"]


def ctx_do_until(cond, left, right, op):
    return ["t& = 1", "DO UNTIL %s" % cond, "  t& = 0", "  EXIT DO", "LOOP"]


def ctx_loop_while(cond, left, right, op):
    # A condition that holds runs the body a second time.
    return ["t& = 0", "DO", "  t& = t& + 1", "  IF t& = 2 THEN EXIT DO", "LOOP WHILE %s" % cond, "t& = t& - 1"]


def ctx_loop_until(cond, left, right, op):
    # A condition that fails runs the body a second time.
    return ["t& = 0", "DO", "  t& = t& + 1", "  IF t& = 2 THEN EXIT DO", "LOOP UNTIL %s" % cond, "t& = 2 - t&"]


def ctx_select(cond, left, right, op):
    return ["t& = 0", "SELECT CASE %s" % left, "CASE IS %s %s" % (op, right), "  t& = 1", "END SELECT"]


CONTEXTS = [
    ("IF", ctx_if),
    ("IF ()", ctx_if_group),
    ("ELSEIF", ctx_elseif),
    ("DO WHILE", ctx_do_while),
    ("DO WHILE()", ctx_do_while_group),
    ("DO UNTIL", ctx_do_until),
    ("LOOP WHILE", ctx_loop_while),
    ("LOOP UNTIL", ctx_loop_until),
    ("SELECT CASE IS", ctx_select),
]


def partners(forms, i):
    """Two partners of the form at i, one integer and one floating for the
    numbers, so that every form meets both kinds on either side."""
    if forms[0] in STRINGS:
        return [forms[(i + 2) % len(forms)], forms[(i + 5) % len(forms)]]
    return [INTEGERS[(i + 3) % len(INTEGERS)], FLOATS[(i + 7) % len(FLOATS)]]


def full_pairs(forms):
    return list(itertools.product(forms, forms))


def partner_pairs(forms):
    """Every form on the left and on the right, each time against its
    partners."""
    pairs = []
    for i, form in enumerate(forms):
        for other in partners(forms, i):
            pairs += [(form, other), (other, form)]
    return pairs


def check(what, holds):
    return ['IF t& <> %d THEN PRINT "wrong: %s"' % (1 if holds else 0, what), "n& = n& + 1"]


def comparisons(label, ctx, pairs):
    """The cases of one context: every pair with every operator; the screen
    shows how many ran."""
    out, k = ["n& = 0"], 0
    for (ln, lt, lv), (rn, rt, rv) in pairs:
        for op, test in OPERATORS:
            written = spell(op, k)
            k += 1
            out += ctx("%s %s %s" % (lt, written, rt), lt, rt, written)
            out += check("%s %s %s %s" % (label, ln, written, rn), test(lv, rv))
    return out + ['PRINT "%s:" + STR$(n&)' % label]


def case_items(label, pairs):
    """SELECT CASE with plain items, lists and ranges, each form as the
    selector and in each place of an item."""
    out = ["n& = 0"]
    for (ln, lt, lv), (rn, rt, rv) in pairs:
        for kind, item, holds in (
            ("CASE", rt, lv == rv),
            ("CASE list", "%s, %s" % (rt, lt), True),
            ("CASE TO", "%s TO %s" % (rt, rt), lv == rv),
            ("CASE TO low", "%s TO %s" % (rt, lt), rv <= lv),
            ("CASE TO high", "%s TO %s" % (lt, rt), lv <= rv),
        ):
            out += ["t& = 0", "SELECT CASE %s" % lt, "CASE %s" % item, "  t& = 1", "CASE ELSE",
                    "  t& = 0", "END SELECT"]
            out += check("%s %s / %s" % (kind, ln, rn), holds)
    return out + ['PRINT "%s:" + STR$(n&)' % label]


# Every program holds string variables: it also runs in the other formats.
STRING_FORMATS = ["-stringformat fixedlenght", "-stringformat realvarlenght"]


def program(title, body, also=None):
    """`also`: options of a further run of the same program (same screen)."""
    head = ["' ALSO QFORGE: " + options for options in ([also] if also else []) + STRING_FORMATS]
    head += ["' " + line for line in title]
    head += ["' Written by generate.py: change that script, not this file."]
    return head + PRELUDE.rstrip("\n").split("\n") + body


def programs():
    numbers = INTEGERS + FLOATS
    ctx = dict(CONTEXTS)
    files = {}
    files["numbers_if"] = program(
        ["Integer and floating operands of every form on both sides of every",
         "comparison in IF, each form against each form."],
        comparisons("IF", ctx["IF"], full_pairs(numbers)))
    files["numbers_branches"] = program(
        ["Integer and floating operands of every form on both sides of every",
         "comparison in IF (...), ELSEIF and as SELECT CASE selector and IS item."],
        comparisons("IF ()", ctx["IF ()"], partner_pairs(numbers))
        + comparisons("ELSEIF", ctx["ELSEIF"], partner_pairs(numbers))
        + comparisons("SELECT CASE IS", ctx["SELECT CASE IS"], partner_pairs(numbers)),
        also="-fpuworkmethod extended")
    files["numbers_loops"] = program(
        ["Integer and floating operands of every form on both sides of every",
         "comparison in the conditions of DO and LOOP."],
        sum((comparisons(name, ctx[name], partner_pairs(numbers))
             for name in ("DO WHILE", "DO WHILE()", "DO UNTIL", "LOOP WHILE", "LOOP UNTIL")), []))
    files["strings"] = program(
        ["String operands of every form on both sides of every comparison, in",
         "every statement that tests a condition."],
        comparisons("IF", ctx["IF"], full_pairs(STRINGS))
        + sum((comparisons(name, fn, partner_pairs(STRINGS)) for name, fn in CONTEXTS[1:]), []))
    files["select_items"] = program(
        ["SELECT CASE selectors of every form against plain items, lists and",
         "ranges of every form."],
        case_items("CASE numbers", partner_pairs(numbers)) + case_items("CASE strings", partner_pairs(STRINGS)))
    return files


def main():
    check_only = "--check" in sys.argv[1:]
    stale = []
    for name, lines in sorted(programs().items()):
        source = "\n".join(lines + EPILOGUE.rstrip("\n").split("\n")) + "\n"
        # Every check counts once; the screen shows each group's total.
        screen, count = "", 0
        for line in lines:
            if line == "n& = 0":
                count = 0
            elif line == "n& = n& + 1":
                count += 1
            elif line.endswith("STR$(n&)"):
                screen += "%s %d\n" % (line[len('PRINT "'):line.index('"', len('PRINT "'))], count)
        for path, text in ((name + ".bas", source), (name + ".out", screen)):
            full = os.path.join(HERE, path)
            old = open(full, newline="").read() if os.path.exists(full) else None
            if old == text:
                continue
            if check_only:
                stale.append(path)
            else:
                with open(full, "w", newline="") as f:
                    f.write(text)
    if stale:
        print("out of date (run generate.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Random BASIC programs and the screen a correct build of each prints.

Each generator takes a seed and returns (source, expected screen). The
expected screen comes from a model of the dialect written here in Python:
32-bit two's complement integers (+ - * wrap, \\ / MOD truncate toward zero),
the precedence rule of the dialect (only * and / bind tighter than + and -;
every other operator takes the class of the operator before it), 0-based
MID$, STR$ with a blank before a number that is not negative, and floating
values kept to exact binary fractions with few digits so that their text is
certain.
"""
import random
from fractions import Fraction

INT_MIN = -(1 << 31)


def wrap(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v & 0x80000000 else v


def apply(op, a, b):
    if op == '+':
        return wrap(a + b)
    if op == '-':
        return wrap(a - b)
    if op == '*':
        return wrap(a * b)
    if op in ('/', '\\', 'MOD'):
        if b == 0 or (a == INT_MIN and b == -1):
            raise ZeroDivisionError
        q = abs(a) // abs(b)
        q = q if (a >= 0) == (b >= 0) else -q
        return wrap(q) if op != 'MOD' else wrap(a - q * b)
    if op == 'AND':
        return wrap(a & b)
    if op == 'OR':
        return wrap(a | b)
    if op == 'XOR':
        return wrap(a ^ b)
    raise ValueError(op)


def str_text(v):
    return (' ' if v >= 0 else '') + str(v)


def int_literal(rng):
    return rng.choice([rng.randint(-9, 9), rng.randint(-1000, 1000), rng.randint(INT_MIN, -INT_MIN - 1)])


def retry(make, attempts=50):
    """make() until it does not divide by zero; None when it always does."""
    for _ in range(attempts):
        try:
            return make()
        except ZeroDivisionError:
            continue
    return None


INT_OPS = ['+', '-', '*', '/', '\\', 'MOD', 'AND', 'OR', 'XOR']
NAMES = ['a', 'b', 'c', 'd', 'x', 'y', 'z', 'n']


def int_operand(rng, env):
    if rng.random() < 0.6:
        name = rng.choice(NAMES)
        return name, env[name]
    v = int_literal(rng)
    return str(v), v


def nested(rng, env, depth):
    """A fully parenthesised integer expression."""
    if depth == 0 or rng.random() < 0.3:
        return int_operand(rng, env)
    op = rng.choice(INT_OPS)
    lt, lv = nested(rng, env, depth - 1)
    rt, rv = nested(rng, env, depth - 1)
    return '(' + lt + ' ' + op + ' ' + rt + ')', apply(op, lv, rv)


def chain(rng, env):
    """An integer expression without parentheses, under the precedence rule."""
    operands = [int_operand(rng, env) for _ in range(rng.randint(2, 5))]
    ops, classes = [], []
    for i in range(len(operands) - 1):
        op = rng.choice(['+', '-', '*', '/'] if i == 0 else INT_OPS)
        ops.append(op)
        classes.append('mul' if op in ('*', '/') else 'add' if op in ('+', '-') else classes[-1])
    values, loose = [operands[0][1]], []
    for op, cls, (_, v) in zip(ops, classes, operands[1:]):
        if cls == 'mul':
            values[-1] = apply(op, values[-1], v)
        else:
            loose.append(op)
            values.append(v)
    result = values[0]
    for op, v in zip(loose, values[1:]):
        result = apply(op, result, v)
    text = operands[0][0] + ''.join(' ' + op + ' ' + t for op, (t, _) in zip(ops, operands[1:]))
    return text, result


def unwrap(text):
    return text[1:-1] if text.startswith('(') and text.endswith(')') else text


def integers(seed):
    rng = random.Random(seed)
    env = {n: int_literal(rng) for n in NAMES}
    lines = ['%s = %d' % (n, env[n]) for n in NAMES]
    screen = []
    for _ in range(25):
        made = retry(lambda: chain(rng, env) if rng.random() < 0.5 else nested(rng, env, rng.randint(1, 4)))
        if made is None:
            continue
        target = rng.choice(NAMES)
        lines += ['%s = %s' % (target, unwrap(made[0])), 'PRINT STR$(%s)' % target]
        env[target] = made[1]
        screen.append(str_text(made[1]))
    return lines, screen


def calls(seed):
    """FUNCTIONs called as operands and as arguments of each other, and a SUB
    that changes its BYREF parameter."""
    rng = random.Random(seed)
    safe = ['+', '-', '*', 'AND', 'OR', 'XOR']  # a body never divides: its arguments are arbitrary

    def body(params, depth):
        if depth == 0 or rng.random() < 0.3:
            if rng.random() < 0.7:
                p = rng.choice(params)
                return p, lambda args, p=p: args[p]
            v = rng.randint(-50, 50)
            return str(v), lambda args, v=v: v
        op = rng.choice(safe)
        lt, lf = body(params, depth - 1)
        rt, rf = body(params, depth - 1)
        return '(' + lt + ' ' + op + ' ' + rt + ')', lambda args, op=op, lf=lf, rf=rf: apply(op, lf(args), rf(args))

    functions = {}
    for name, params in [('F1&', ['p&', 'q&']), ('F2&', ['p&', 'q&', 'r&']), ('F3&', ['p&'])]:
        text, f = body(params, rng.randint(1, 3))
        functions[name] = (params, unwrap(text), f)
    acc = rng.choice(safe)
    names = NAMES[:4]
    env = {n: int_literal(rng) for n in names}
    lines = ['DECLARE FUNCTION %s(%s)' % (n, ', '.join(functions[n][0])) for n in functions]
    lines.append('DECLARE SUB Acc(BYREF t&, v&)')
    lines += ['%s = %d' % (n, env[n]) for n in names]
    screen = []

    def expr(depth):
        r = rng.random()
        if depth == 0 or r < 0.25:
            if rng.random() < 0.6:
                n = rng.choice(names)
                return n, env[n]
            v = int_literal(rng)
            return str(v), v
        if r < 0.55:
            name = rng.choice(sorted(functions))
            params, _, f = functions[name]
            args = [expr(depth - 1) for _ in params]
            return name + '(' + ', '.join(a[0] for a in args) + ')', f(dict(zip(params, (a[1] for a in args))))
        op = rng.choice(INT_OPS)
        lt, lv = expr(depth - 1)
        rt, rv = expr(depth - 1)
        return '(' + lt + ' ' + op + ' ' + rt + ')', apply(op, lv, rv)

    for _ in range(18):
        made = retry(lambda: expr(rng.randint(1, 3)))
        if made is None:
            continue
        target = rng.choice(names)
        if rng.random() < 0.3:
            lines.append('Acc %s, %s' % (target, unwrap(made[0])))
            env[target] = apply(acc, env[target], made[1])
        else:
            lines.append('%s = %s' % (target, unwrap(made[0])))
            env[target] = made[1]
        lines.append('PRINT STR$(%s)' % target)
        screen.append(str_text(env[target]))
    lines.append('END')
    for name, (params, text, _) in functions.items():
        lines += ['FUNCTION %s(%s)' % (name, ', '.join(params)), '  %s = %s' % (name, text), 'END FUNCTION']
    lines += ['SUB Acc(BYREF t&, v&)', '  t& = t& %s v&' % acc, 'END SUB']
    return lines, screen


STRING_CHARACTERS = 'abcXYZ019 ,.-'


def strings(seed):
    rng = random.Random(seed)

    def literal():
        return ''.join(rng.choice(STRING_CHARACTERS) for _ in range(rng.randint(0, 12)))

    names = ['a$', 'b$', 'c$', 'd$']
    env = {n: literal() for n in names}
    lines = ['%s = "%s"' % (n, env[n]) for n in names]
    screen = []

    def operand(depth):
        if depth == 0 or rng.random() < 0.25:
            if rng.random() < 0.5:
                n = rng.choice(names)
                return n, env[n]
            t = literal()
            return '"' + t + '"', t
        it, iv = concatenation(depth - 1)
        kind = rng.choice(['UCASE$', 'LCASE$', 'MID$', 'LTRIM$', 'RTRIM$', 'CHR$', 'STRING$', 'SPACE$', 'STR$', 'LEN'])
        if kind == 'UCASE$' or (kind == 'MID$' and not iv):
            return 'UCASE$(' + it + ')', iv.upper()
        if kind == 'LCASE$':
            return 'LCASE$(' + it + ')', iv.lower()
        if kind == 'LTRIM$':
            return 'LTRIM$(' + it + ')', iv.lstrip(' ')
        if kind == 'RTRIM$':
            return 'RTRIM$(' + it + ')', iv.rstrip(' ')
        if kind == 'MID$':
            start = rng.randint(0, len(iv) - 1)
            count = rng.randint(1, len(iv) - start)
            return 'MID$(%s, %d, %d)' % (it, start, count), iv[start:start + count]
        if kind == 'CHR$':
            code = rng.choice([c for c in range(33, 127) if chr(c) != '"'])
            return 'CHR$(%d)' % code, chr(code)
        if kind == 'STRING$':
            count, code = rng.randint(0, 6), rng.randint(65, 90)
            return 'STRING$(%d, %d)' % (count, code), chr(code) * count
        if kind == 'SPACE$':
            count = rng.randint(0, 5)
            return 'SPACE$(%d)' % count, ' ' * count
        if kind == 'STR$':
            v = rng.randint(-5000, 5000)
            return 'STR$(%d)' % v, str_text(v)
        return 'STR$(LEN(%s))' % it, str_text(len(iv))

    def concatenation(depth):
        parts = [operand(depth) for _ in range(rng.randint(1, 3))]
        return ' + '.join(p[0] for p in parts), ''.join(p[1] for p in parts)

    for _ in range(22):
        text, value = concatenation(rng.randint(0, 3))
        if len(value) > 70:  # one screen row
            continue
        target = rng.choice(names)
        lines += ['%s = %s' % (target, text), 'PRINT "[" + %s + "]"' % target]
        env[target] = value
        screen.append('[' + value + ']')
        if rng.random() < 0.3:
            left, right = rng.choice(names), rng.choice(names)
            lines.append('IF %s = %s THEN PRINT "eq" ELSE PRINT "ne"' % (left, right))
            screen.append('eq' if env[left] == env[right] else 'ne')
    return lines, screen


def floats(seed):
    """DOUBLE arithmetic on exact binary fractions: + - * and halving."""
    rng = random.Random(seed)

    def literal():
        return Fraction(rng.randint(-400, 400), rng.choice([1, 2, 4, 8]))

    def text(f):
        s = str(float(f))
        s = s[:-2] if s.endswith('.0') else s
        sign = '-' if s.startswith('-') else ''
        s = s.lstrip('-')
        return sign + (s[1:] if s.startswith('0.') else s)

    def literal_text(f):
        # With a point (a floating number) and a digit before it: a minus
        # sign belongs to a number only directly before a digit.
        return str(float(f))

    def expr(env, depth):
        if depth == 0 or rng.random() < 0.3:
            if rng.random() < 0.6:
                n = rng.choice(sorted(env))
                return n, env[n]
            v = literal()
            return literal_text(v), v
        op = rng.choice(['+', '-', '*', 'half'])
        lt, lv = expr(env, depth - 1)
        if op == 'half':
            return '(' + lt + ' / 2.0)', lv / 2
        rt, rv = expr(env, depth - 1)
        return '(' + lt + ' ' + op + ' ' + rt + ')', lv + rv if op == '+' else lv - rv if op == '-' else lv * rv

    names = ['a#', 'b#', 'c#', 'd#']
    env = {n: literal() for n in names}
    lines = ['%s = %s' % (n, literal_text(env[n])) for n in names]
    screen = []
    for _ in range(22):
        for _ in range(100):
            t, v = expr(env, rng.randint(1, 3))
            if v != 0 and abs(v) < 10**7 and v.denominator <= 256:
                break
        else:
            continue
        target = rng.choice(names)
        lines += ['%s = %s' % (target, unwrap(t)), 'PRINT STR$(%s)' % target]
        env[target] = v
        screen.append((' ' if v >= 0 else '') + text(v))
    return lines, screen


def mid(s, start, count):
    """MID$ with a 0-based start; start and count are cut to the string."""
    start = min(max(start, 0), len(s))
    return s[start:start + max(min(count, len(s) - start), 0)]


def procedures(seed, string_arrays=False):
    """Strings through procedures: a recursive STRING FUNCTION with string
    arguments, a recursive SUB with a string of its own, BYREF strings
    (variables, array elements, parameters passed on), records passed to a
    SUB, and REDIM of string arrays (fixed-length ones in every format, "$"
    ones with `string_arrays`)."""
    rng = random.Random(seed)

    def literal(n=6):
        return ''.join(rng.choice(STRING_CHARACTERS) for _ in range(rng.randint(0, n)))

    # R$(s$, k&): s$ when k& <= 0, else  head + R$(arg, k& - 1) + tail.
    heads = [('""', lambda s, k: ''), ('MID$(s$, 0, 1)', lambda s, k: mid(s, 0, 1)),
             ('"%s"' % literal(2), None), ('STR$(k&)', lambda s, k: str_text(k))]
    args = [('MID$(s$, 1, 3)', lambda s, k: mid(s, 1, 3)), ('"%s" + MID$(s$, 0, 2)' % literal(1), None),
            ('UCASE$(MID$(s$, 0, 4))', lambda s, k: mid(s, 0, 4).upper()), ('LTRIM$(s$)', lambda s, k: s.lstrip(' '))]
    tails = heads[:2] + [('MID$(s$, LEN(s$) - 1, 1)', lambda s, k: mid(s, len(s) - 1, 1)),
                         ('CHR$(65 + k&)', lambda s, k: chr(65 + k))]

    def fix(form):
        text, f = form
        if f is None:  # a literal, possibly followed by a MID$ of s$
            lit = text[1:text.index('"', 1)]
            f = (lambda s, k, lit=lit: lit + mid(s, 0, 2)) if '+' in text else (lambda s, k, lit=lit: lit)
        return text, f

    head, arg, tail = fix(rng.choice(heads)), fix(rng.choice(args)), fix(rng.choice(tails))

    def rec(s, k):
        if k <= 0:
            return s
        return head[1](s, k) + rec(arg[1](s, k), k - 1) + tail[1](s, k)

    # Edit(BYREF s$, t$): one of these stores into the caller's string.
    edits = [('s$ + t$', lambda s, t: s + t), ('t$ + s$ + t$', lambda s, t: t + s + t),
             ('UCASE$(s$) + "-"', lambda s, t: s.upper() + '-'), ('MID$(s$, 1, 4) + t$', lambda s, t: mid(s, 1, 4) + t)]
    edit = rng.choice(edits)
    lines = ['TYPE Rec', '  n AS LONG', '  s AS STRING * 8', 'END TYPE',
             'DECLARE FUNCTION R$(s$, k&)', 'DECLARE SUB Walk(k&, s$)', 'DECLARE SUB Edit(BYREF s$, t$)',
             'DECLARE SUB Again(BYREF s$, t$)', 'DECLARE SUB Bump(BYREF r AS Rec, v&)',
             'DIM p AS Rec', 'DIM q(3) AS Rec', 'DIM box(3) AS STRING * 6']
    names = ['a$', 'b$', 'c$']
    env = {n: literal() for n in names}
    lines += ['%s = "%s"' % (n, env[n]) for n in names]
    box = [None, None, None]
    boxes = 3
    cells = None
    if string_arrays:
        lines.append('DIM w$(3)')
        cells = ['', '', '']
    rec_ = {'p': [0, ' ' * 8], 'q(1)': [0, ' ' * 8]}
    screen = []

    def show(text, value):
        lines.append('PRINT "[" + %s + "]"' % text)
        screen.append('[' + value + ']')

    for _ in range(16):
        r = rng.random()
        if r < 0.2:
            n, k = rng.choice(names), rng.randint(0, 12)
            v = rec(env[n], k)
            if len(v) <= 60:
                show('R$(%s, %d)' % (n, k), v)
        elif r < 0.3:
            k, t = rng.randint(1, 5), literal(4)
            lines.append('Walk %d, "%s"' % (k, t))
            for level in range(1, k + 1):  # the deepest call prints first
                screen.append('[' + t + str_text(level) + ']')
        elif r < 0.5:
            n, t = rng.choice(names), literal(4)
            v = edit[1](env[n], t)
            if rng.random() < 0.5:
                v = edit[1](v, t)  # Again passes its BYREF parameter on twice
                if len(v) > 60:
                    continue
                lines.append('Again %s, "%s"' % (n, t))
            else:
                if len(v) > 60:
                    continue
                lines.append('Edit %s, "%s"' % (n, t))
            env[n] = v
            show(n, v)
        elif r < 0.65:
            target = rng.choice(['p', 'q(1)'])
            v = rng.randint(-99, 99)
            lines.append('Bump %s, %d' % (target, v))
            rec_[target][0] = wrap(rec_[target][0] + v)
            rec_[target][1] = (str_text(v) + ' ' * 8)[:8]
            show('RTRIM$(%s.s) + STR$(%s.n)' % (target, target), rec_[target][1].rstrip(' ') + str_text(rec_[target][0]))
        elif r < 0.85:
            i, t = rng.randrange(boxes), literal(9)
            lines.append('box(%d) = "%s"' % (i, t))
            box[i] = (t + ' ' * 6)[:6]
            if rng.random() < 0.4:
                grow = rng.randint(boxes, boxes + 4)
                lines.append('REDIM box(%d)' % grow)
                box += [None] * (grow - boxes)
                boxes = grow
            kept = [j for j in range(boxes) if box[j] is not None]
            j = rng.choice(kept)
            show('RTRIM$(box(%d))' % j, box[j].rstrip(' '))
        elif cells is not None:
            i, t = rng.randrange(len(cells)), literal(8)
            if rng.random() < 0.5:
                lines.append('w$(%d) = "%s"' % (i, t))
                cells[i] = t
            else:
                v = edit[1](cells[i], t)
                if len(v) > 60:
                    continue
                lines.append('Edit w$(%d), "%s"' % (i, t))
                cells[i] = v
            if rng.random() < 0.4:
                size = rng.randint(1, 6)
                lines.append('REDIM w$(%d)' % size)
                cells = (cells + [''] * size)[:size]
            j = rng.randrange(len(cells))
            show('w$(%d)' % j, cells[j])
    lines += ['END',
              'FUNCTION R$(s$, k&)', '  IF k& <= 0 THEN', '    R$ = s$', '  ELSE',
              '    R$ = %s + R$(%s, k& - 1) + %s' % (head[0], arg[0], tail[0]), '  END IF', 'END FUNCTION',
              'SUB Walk(k&, s$)', '  t$ = s$ + STR$(k&)', '  IF k& > 1 THEN Walk k& - 1, s$', '  PRINT "[" + t$ + "]"',
              'END SUB',
              'SUB Edit(BYREF s$, t$)', '  s$ = ' + edit[0], 'END SUB',
              'SUB Again(BYREF s$, t$)', '  Edit s$, t$', '  Edit s$, t$', 'END SUB',
              'SUB Bump(BYREF r AS Rec, v&)', '  r.n = r.n + v&', '  r.s = STR$(v&)', 'END SUB']
    return lines, screen


def wrap16(v):
    v &= 0xFFFF
    return v - 0x10000 if v & 0x8000 else v


def numbers(seed):
    """INTEGER, BYTE, SINGLE and DOUBLE variables and arrays: integer
    results are computed in 32 bits and stored cut to the variable's type;
    floating ones are exact binary fractions. Comparisons in IF and SELECT
    CASE of every pair of types."""
    rng = random.Random(seed)
    kinds = {'i%': 'int', 'j%': 'int', 'u': 'byte', 'v': 'byte', 's!': 'single', 't!': 'single',
             'd#': 'double', 'e#': 'double'}
    arrays = {'ia': 'int', 'ba': 'byte', 'sa': 'single', 'da': 'double'}
    lines = ['DIM u AS BYTE', 'DIM v AS BYTE', 'DIM ia(5) AS INTEGER', 'DIM ba(5) AS BYTE', 'DIM sa(5) AS SINGLE',
             'DIM da(5) AS DOUBLE']
    env = {n: 0 for n in kinds}
    env.update({'%s(%d)' % (a, k): 0 for a in arrays for k in range(5)})
    kind_of = dict(kinds)
    kind_of.update({'%s(%d)' % (a, k): arrays[a] for a in arrays for k in range(5)})

    def store(kind, value):
        if kind == 'int':
            return wrap16(value)
        if kind == 'byte':
            return value & 0xFF
        return value

    def flt(f):
        s = str(float(f))
        s = s[:-2] if s.endswith('.0') else s
        sign = '-' if s.startswith('-') else ''
        s = s.lstrip('-')
        return sign + (s[1:] if s.startswith('0.') else s)

    def shown(value):
        if isinstance(value, Fraction):
            return (' ' if value >= 0 else '') + flt(value)
        return str_text(value)

    def int_value(names_):
        n = rng.choice(names_)
        if rng.random() < 0.4:
            v = rng.randint(-300, 300)
            return str(v), v
        return n, env[n]

    def float_literal(limit):
        f = Fraction(rng.randint(-limit, limit), rng.choice([1, 2, 4, 8]))
        return str(float(f)), f

    ints = [n for n in kind_of if kind_of[n] in ('int', 'byte')]
    floats_ = [n for n in kind_of if kind_of[n] in ('single', 'double')]
    screen = []
    for _ in range(24):
        target = rng.choice(sorted(kind_of))
        kind = kind_of[target]
        if kind in ('int', 'byte'):
            (lt, lv), (rt, rv) = int_value(ints), int_value(ints)
            op = rng.choice(['+', '-', '*'])
            value = store(kind, apply(op, lv, rv))
        else:
            # SINGLE values keep to six digits: sums and halves of small fractions.
            pool = [n for n in floats_ if kind_of[n] == 'single'] if kind == 'single' else floats_
            def fv():
                if rng.random() < 0.5:
                    n = rng.choice(pool)
                    return n, Fraction(env[n])
                return float_literal(400)
            (lt, lv), (rt, rv) = fv(), fv()
            op = rng.choice(['+', '-', 'half'] if kind == 'single' else ['+', '-', '*', 'half'])
            if op == 'half':
                rt, rv, op = '2.0', Fraction(2), '/'
                value = lv / 2
            else:
                value = lv + rv if op == '+' else lv - rv if op == '-' else lv * rv
            if abs(value) >= (1000 if kind == 'single' else 10**7) or value.denominator > (16 if kind == 'single' else 256):
                continue
        lines += ['%s = %s %s %s' % (target, lt, op, rt), 'PRINT STR$(%s)' % target]
        env[target] = value
        screen.append(shown(value))
        if rng.random() < 0.4:
            a, b = rng.choice(sorted(kind_of)), rng.choice(sorted(kind_of))
            cmp = rng.choice(['=', '<>', '<', '>', '<=', '>='])
            x, y = Fraction(env[a]), Fraction(env[b])
            holds = {'=': x == y, '<>': x != y, '<': x < y, '>': x > y, '<=': x <= y, '>=': x >= y}[cmp]
            lines.append('IF %s %s %s THEN PRINT "T" ELSE PRINT "F"' % (a, cmp, b))
            screen.append('T' if holds else 'F')
        if rng.random() < 0.3:
            sel = rng.choice(sorted(kind_of))
            x = Fraction(env[sel])
            lo = rng.randint(-50, 50)
            hi = lo + rng.randint(0, 100)
            one = rng.choice([0, 1, 2, -1, 4])
            lines += ['SELECT CASE %s' % sel, 'CASE %d' % one, '  PRINT "one"', 'CASE %d TO %d' % (lo, hi),
                      '  PRINT "range"', 'CASE IS > %d' % hi, '  PRINT "above"', 'CASE ELSE', '  PRINT "else"',
                      'END SELECT']
            screen.append('one' if x == one else 'range' if lo <= x <= hi else 'above' if x > hi else 'else')
    return lines, screen


GENERATORS = {'integers': integers, 'calls': calls, 'strings': strings, 'floats': floats,
              'procedures': procedures, 'string_arrays': lambda seed: procedures(seed, True), 'numbers': numbers}

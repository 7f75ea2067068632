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


GENERATORS = {'integers': integers, 'calls': calls, 'strings': strings, 'floats': floats}

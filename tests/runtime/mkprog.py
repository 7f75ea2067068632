#!/usr/bin/env python3
"""Builds a complete DOS32 or Win32 program file the way the compiler does.

usage: mkprog.py [--win32] [--tss N] BODY.asm OUT.asm

BODY holds the generated-program part: assembly lines, and helper lines
starting with "@" that expand into the exact line sequences the compiler
writes for string expressions (see expand()).  Lines after a line
"@data" go to the program's data lines.  The whole file then goes through
the same two rewrites as the compiler's fix-up pass (jumps and calls get
NEAR, "MOV reg32, 0" becomes XOR, "ADD/SUB reg32, 0" disappear), so the
library is tested exactly as it will be assembled.
"""
import os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.normpath(os.path.join(HERE, '..', '..', 'ainclude'))

JUMPS = set('JC JE JNE JL JNL JLE JNLE JG JNG JMP CALL JGE JNGE JP JZ JNP JNZ '
            'JA JNA JB JNB JAE JNAE JBE JNBE'.split())
REGS = set('EAX EBX ECX EDX EDI ESI ESP'.split())
TOKEN = re.compile(r'\s*([A-Za-z_.$?@][\w.$?@#~]*|\S)')


def fixup(line):
    m = TOKEN.match(line)
    if not m:
        return line
    t1 = m.group(1)
    if t1.upper() in JUMPS:
        p = m.end()
        m2 = TOKEN.match(line, p)
        if m2 and m2.group(1).upper() in ('NEAR', 'FAR', 'DWORD'):
            return line
        return t1.upper() + ' NEAR ' + line[p:]
    m = re.match(r'\s*(\w+)\s+(\w+)\s*(,)\s*(\w+)', line)
    if m and m.group(1).upper() in ('MOV', 'ADD', 'SUB') and m.group(4) == '0' \
            and m.group(2).upper() in REGS:
        if m.group(1).upper() == 'MOV':
            r = m.group(2).upper()
            return 'XOR %s, %s' % (r, r)
        return None
    return line


class Gen:
    def __init__(self, tss):
        self.tss = tss
        self.code = []
        self.data = []
        self.n = 0

    def lit(self, text):
        if text == '':
            return
        q = text.replace("'", "', 39, '")
        self.data.append("Inmd%d DB '%s'" % (self.n, q))
        self.code += ['MOV ECX, Inmd%d' % self.n, 'MOV EBX,  %d' % len(text),
                      'CALL NEAR copytostring']
        self.n += 1

    def begin(self):
        self.code += ['INC DWORD [curtmpblock]', 'MOV EAX, [curtmpblock]',
                      'SHL EAX,  %d' % self.tss, 'ADD EAX, [tmpblockoffset]',
                      'MOV DWORD [EAX], 0']

    def end(self):
        self.code += ['MOV EBX, [EAX]', 'MOV byte [EAX+EBX+4], 0']

    def expand(self, line):
        s = line.strip()
        word, _, rest = s.partition(' ')
        rest = rest.strip()
        c = self.code
        if word == '@begin':            # take a temporary
            self.begin()
        elif word == '@lit':            # append a literal: @lit "text"
            self.lit(rest[1:-1])
        elif word == '@end':            # finish the expression
            self.end()
        elif word == '@print':          # PRINT the finished expression
            c += ['CALL Print', 'DEC DWORD [curtmpblock]']
        elif word == '@printlit':       # PRINT "text"
            self.begin(); self.lit(rest[1:-1]); self.end()
            c += ['CALL Print', 'DEC DWORD [curtmpblock]']
        elif word == '@strint':         # + STR$(value in the named register/operand)
            c += ['PUSH EAX', 'MOV EAX, %s' % rest, 'MOV EBX, EAX', 'POP EAX',
                  'PUSH EAX', 'CALL STR$', 'POP EAX']
        elif word == '@strdbl':         # + STR$(double at the named label)
            c += ['PUSH EAX', 'FLD QWORD [%s]' % rest, 'FSTP QWORD [tmpfpuvar2]',
                  'MOV EBX, tmpfpuvar2', 'POP EAX', 'MOV EDX, EAX',
                  'ADD EDX, [EAX]', 'ADD EDX, 4', 'PUSH EAX', 'CALL double_2_asc',
                  'MOV EBX, EAX', 'MOV EDI, [varedi]', 'POP EAX', 'ADD [EAX], EBX']
        elif word == '@strsgl':         # + STR$(single at the named label)
            c += ['PUSH EAX', 'FLD DWORD [%s]' % rest, 'FSTP DWORD [tmpvar]',
                  'MOV EBX, tmpvar', 'POP EAX', 'MOV EDX, EAX',
                  'ADD EDX, [EAX]', 'ADD EDX, 4', 'PUSH EAX', 'CALL single_2_asc',
                  'MOV EBX, EAX', 'MOV EDI, [varedi]', 'POP EAX', 'ADD [EAX], EBX']
        elif word == '@cmp':            # compare the last two temporaries
            c += ['MOV EAX, [curtmpblock]', 'DEC EAX', 'SHL EAX,  %d' % self.tss,
                  'ADD EAX, [tmpblockoffset]', 'MOV EBX, [curtmpblock]',
                  'SHL EBX,  %d' % self.tss, 'ADD EBX, [tmpblockoffset]',
                  'DEC DWORD [curtmpblock]', 'DEC DWORD [curtmpblock]',
                  'CALL CmpStrings', 'CMP EAX, 1']
        else:
            raise SystemExit('unknown helper: ' + s)


def libfile(name, win32):
    base = os.path.join(LIB, name)
    if '.' not in name:
        base += '.w32' if win32 and os.path.exists(base + '.w32') else '.asm'
    with open(base, encoding='latin-1') as f:
        return f.read().split('\n')


def main():
    args = sys.argv[1:]
    win32 = '--win32' in args
    if win32:
        args.remove('--win32')
    tss = 15
    if '--tss' in args:
        i = args.index('--tss'); tss = int(args[i + 1]); del args[i:i + 2]
    body, out = args
    g = Gen(tss)
    indata = False
    for line in open(body, encoding='latin-1').read().split('\n'):
        if line.strip() == '@data':
            indata = True
        elif indata:
            g.data.append(line)
        elif line.strip().startswith('@'):
            g.expand(line)
        else:
            g.code.append(line)
    L = []
    L += libfile('code', win32)
    L += ['Jmp afterqf', "DB 'This program was made using Quillforge (library test)', 0",
          'afterqf:']
    if win32:
        L += ['MOV EBX, textscreen', 'MOV [textscreenoffset], EBX', 'CALL Createtextwindow']
    L += ['MOV EAX,  200', 'Call NEAR AllocBlock', 'MOV [varedi], eax',
          'MOV [varblockhandle], SI', 'MOV [varblockhandle+2], DI',
          '; Allocate string block(tmp)', 'MOV EAX,  %d' % (1 << tss), 'SHL EAX, 3',
          'Call NEAR AllocBlock', 'MOV [tmpblockoffset], EAX',
          'MOV [tmpblockhandle], SI', 'MOV [tmpblockhandle+2], DI',
          '; Allocate variable lenght string block', 'MOV EAX,  65536',
          'Call NEAR AllocBlock', 'MOV [stringblockoffset], EAX',
          'MOV [stringblockhandle], SI', 'MOV [stringblockhandle+2], DI']
    if not win32:
        L += ['MOV EBX,  65536', 'CALL Clearblock']
    L += ['MOV EDI, [varedi]']
    L += g.code
    L += ['JMP Endwinprogramloop' if win32 else 'JMP NEAR EndProgram', 'EndProgram:']
    for h in ('varblockhandle', 'tmpblockhandle', 'stringblockhandle'):
        lab = 'Skip' + h
        L += ['CMP DWORD [%s], 0' % h, 'JE NEAR ' + lab]
        if win32:
            L += ['MOV EBX, [%s]' % h]
            if h == 'varblockhandle':
                L += ['MOV EAX, [varedi]']
        else:
            L += ['MOV SI, [%s]' % h, 'MOV DI, [%s+2]' % h]
        L += ['Call NEAR FreeBlock', lab + ':']
    if win32:
        L += ['PUSH 0', 'CALL [ExitProcess]']
    else:
        L += ['mov ah, 02', 'mov ebx, 0', 'CMP word [texty], 25', 'JNGE skiptyinc',
              'mov word [texty], 24', 'skiptyinc:', 'mov dl, [textx]', 'mov dh, [texty]',
              'INT 10h', 'MOV ah, 1', 'mov bx, 0', 'MOV cx, [cursorshape]', 'INT 10h',
              'MOV EAX, 4C00h', 'INT 21h']
    for f in ('mem', 'string', 'math', 'file', 'text', 'textwin', 'error', 'fmath',
              'keyboard.asm', 'timer'):
        L += libfile(f, win32)
    L += ['SECTION DATA USE32 CLASS=DATA' if win32 else '[section .data]', 'Align 4',
          "qforge2 DB 'Quillforge', 0"]
    L += libfile('data', win32)
    L += g.data
    L += libfile('dataw', win32)
    if win32:
        L += ['[section .bss]', 'textscreen RESB 4000']
    L += libfile('bss.asm', win32)
    with open(out, 'w', encoding='latin-1') as f:
        for line in L:
            r = fixup(line)
            if r is not None:
                f.write(r + '\n')


if __name__ == '__main__':
    main()

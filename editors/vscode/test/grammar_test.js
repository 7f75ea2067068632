// Checks the extension with the engines VS Code itself uses: the TextMate
// grammar with vscode-textmate on vscode-oniguruma (every example of the guide
// and of examples/ tokenized, and a table of lines whose words must get a
// given scope), and the problem matcher's pattern on what qforge prints with
// -errorformat line.
//   node grammar_test.js QFORGE
// Exits 77 (skipped) when the npm packages are not installed.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');

const here = __dirname;
const root = path.resolve(here, '..', '..', '..');
let textmate, oniguruma;
try {
  textmate = require(path.join(here, 'node_modules', 'vscode-textmate'));
  oniguruma = require(path.join(here, 'node_modules', 'vscode-oniguruma'));
} catch (e) {
  console.log('skipped: needs vscode-textmate and vscode-oniguruma (npm ci in editors/vscode/test)');
  process.exit(77);
}
const qforge = process.argv[2];
let failures = 0;
function fail(message) {
  failures++;
  console.log('FAIL ' + message);
}

async function loadGrammar() {
  const wasm = fs.readFileSync(path.join(here, 'node_modules', 'vscode-oniguruma', 'release', 'onig.wasm')).buffer;
  await oniguruma.loadWASM(wasm);
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (s) => new oniguruma.OnigString(s),
    }),
    loadGrammar: async (scope) => {
      if (scope !== 'source.quillforge') return null;
      const file = path.join(here, '..', 'syntaxes', 'quillforge.tmLanguage.json');
      return textmate.parseRawGrammar(fs.readFileSync(file, 'utf8'), file);
    },
  });
  return registry.loadGrammar('source.quillforge');
}

// Each line's tokens as [text, innermost scope].
function tokenize(grammar, text) {
  let state = textmate.INITIAL;
  return text.split('\n').map((line) => {
    const r = grammar.tokenizeLine(line, state);
    state = r.ruleStack;
    return r.tokens.map((t) => [line.substring(t.startIndex, t.endIndex), t.scopes[t.scopes.length - 1]]);
  });
}

// The scope of `word` (its first token) in `line`, tokenized after `before`.
function scopeOf(grammar, before, line, word) {
  const lines = tokenize(grammar, before ? before + '\n' + line : line);
  const tokens = lines[lines.length - 1];
  let at = 0;
  const start = line.indexOf(word);
  for (const [text, scope] of tokens) {
    if (at <= start && start < at + text.length) return scope;
    at += text.length;
  }
  return '(none)';
}

function guideAndExamples() {
  const programs = [];
  const guide = fs.readFileSync(path.join(root, 'docs', 'language.md'), 'utf8');
  for (const m of guide.matchAll(/```basic\n([\s\S]*?)```/g)) programs.push(['docs/language.md', m[1]]);
  for (const f of fs.readdirSync(path.join(root, 'examples')))
    if (f.endsWith('.bas')) programs.push(['examples/' + f, fs.readFileSync(path.join(root, 'examples', f), 'latin1')]);
  return programs;
}

const cases = [
  // [lines before, line, word, scope]
  ['', "PRINT \"a ' b\" ' note", "' note", 'comment.line.apostrophe.quillforge'],
  ['', "PRINT \"a ' b\" ' note", "a ' b", 'string.quoted.double.quillforge'],
  ['', 'IF x > 1 & y < 2 THEN PRINT "y"', 'IF', 'keyword.control.quillforge'],
  ['', 'IF x > 1 & y < 2 THEN PRINT "y"', '&', 'keyword.operator.logical.quillforge'],
  ['', 'IF x > 1 & y < 2 THEN PRINT "y"', 'THEN', 'keyword.control.quillforge'],
  ['', 'IF x > 1 & y < 2 THEN PRINT "y"', 'PRINT', 'keyword.other.statement.quillforge'],
  ['', 'a$ = MID$(b$, 0, 2) + STR$(LEN(b$))', 'MID$', 'support.function.builtin.quillforge'],
  ['', 'a$ = MID$(b$, 0, 2) + STR$(LEN(b$))', 'LEN', 'support.function.builtin.quillforge'],
  ['', 'a$ = MID$(b$, 0, 2) + STR$(LEN(b$))', 'a$', 'variable.other.quillforge'],
  ['', 'total& = count& * 2', 'total&', 'variable.other.quillforge'],
  ['', 'x# = 1.5# + 2.5E3 - 7', '1.5#', 'constant.numeric.float.quillforge'],
  ['', 'x# = 1.5# + 2.5E3 - 7', '2.5E3', 'constant.numeric.float.quillforge'],
  ['', 'n% = 42% + 0FFh + 101b', '42%', 'constant.numeric.integer.quillforge'],
  ['', 'n% = 42% + 0FFh + 101b', '0FFh', 'constant.numeric.hex.quillforge'],
  ['', 'n% = 42% + 0FFh + 101b', '101b', 'constant.numeric.binary.quillforge'],
  ['', '%%INCLUDE "lib.inc"', '%%INCLUDE', 'keyword.control.directive.quillforge'],
  ['', '%%PLATFORM: WIN32', '%%PLATFORM:', 'keyword.control.directive.quillforge'],
  ['', 'Again:', 'Again:', 'entity.name.label.quillforge'],
  ['', '100 PRINT "n"', '100', 'entity.name.label.quillforge'],
  ['', 'DECLARE FUNCTION Cube&(n&)', 'Cube&', 'entity.name.function.quillforge'],
  ['', 'SUB Greet(who$, times&)', 'SUB', 'storage.type.function.quillforge'],
  ['', 'DIM p AS Point', 'DIM', 'storage.type.quillforge'],
  ['', 'DIM small AS BYTE', 'BYTE', 'storage.type.primitive.quillforge'],
  ['', 'x = a MOD 3', 'MOD', 'keyword.operator.word.quillforge'],
  ['_ASM', '  mov eax, 1 \' PRINT "x"', 'PRINT', 'source.asm.x86.embedded.quillforge'],
  ['_ASM\n  nop', '_END ASM', '_END ASM', 'keyword.control.directive.asm.quillforge'],
  ['_ASM\n  nop\n_END ASM', 'PRINT "after"', 'PRINT', 'keyword.other.statement.quillforge'],
  ['ASM_SUB Fast', '  ret', 'ret', 'source.asm.x86.embedded.quillforge'],
  ['', 'print "case does not matter"', 'print', 'keyword.other.statement.quillforge'],
];

// The problem matcher's pattern, as VS Code applies it, on qforge's lines.
function checkProblemMatcher() {
  const pkg = JSON.parse(fs.readFileSync(path.join(here, '..', 'package.json'), 'utf8'));
  const matcher = pkg.contributes.problemMatchers[0];
  const re = new RegExp(matcher.pattern.regexp);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qf-vscode-'));
  fs.writeFileSync(path.join(dir, 'Prog.bas'), 's = 1\nFOR i = 1 TO 3 STEP s\nNEXT\nPRINT "a" + i\n');
  const run = spawnSync(qforge, ['-errorformat', 'line', '-basfile', 'Prog.bas', '-outfile', 'prog.asm'], {
    cwd: dir,
    encoding: 'utf8',
  });
  fs.rmSync(dir, { recursive: true, force: true });
  const found = run.stderr.trim().split('\n').map((line) => {
    const m = re.exec(line);
    if (!m) fail('the problem matcher misses: ' + line);
    return m ? [m[matcher.pattern.file], m[matcher.pattern.line], m[matcher.pattern.column], m[matcher.pattern.severity],
                m[matcher.pattern.message]].join('|') : '';
  });
  const expected = [
    'Prog.bas|2|16|warning|STEP cannot be negative in this sentence: FOR i = 1 TO 3 STEP s',
    'Prog.bas|4|13|error|Object not found: i',
    'Prog.bas|4|13|note|PRINT takes one string or a list: use STR$(i), or PRINT "..."; i',
  ];
  if (JSON.stringify(found) !== JSON.stringify(expected))
    fail('problems found:\n  ' + found.join('\n  ') + '\nexpected:\n  ' + expected.join('\n  '));
  // A line without a column, as the compiler writes where it has none.
  const m = re.exec('lib.inc:7: error 45: File not found: x.inc');
  if (!m || m[matcher.pattern.file] !== 'lib.inc' || m[matcher.pattern.line] !== '7' || m[matcher.pattern.column] !== undefined)
    fail('the problem matcher reads a line without a column wrongly');
}

(async () => {
  const grammar = await loadGrammar();
  let lines = 0;
  for (const [where, program] of guideAndExamples()) {
    const tokens = tokenize(grammar, program.replace(/\n$/, '') + '\nsentinel = 1');
    lines += tokens.length;
    // No string, comment or block reaches past the program's end: the line
    // after it starts as plain code.
    const first = tokens[tokens.length - 1][0];
    if (first[1] !== 'source.quillforge') fail(where + ': the line after the program starts inside ' + first[1]);
  }
  for (const [before, line, word, scope] of cases) {
    const got = scopeOf(grammar, before, line, word);
    if (got !== scope) fail(`"${word}" in "${line}": ${got}, expected ${scope}`);
  }
  if (qforge) checkProblemMatcher();
  console.log(`${lines} lines tokenized, ${cases.length} scopes checked, ${failures} failures`);
  process.exit(failures ? 1 : 0);
})().catch((e) => {
  console.log('FAIL ' + (e.stack || e));
  process.exit(1);
});

#include "driver/hints.h"

#include <array>
#include <cctype>
#include <string_view>

#include "frontend/tokenizer.h"

namespace qf {

namespace {

// Words other BASICs have and this dialect does not, with what to write
// instead. Shown when the error is about the word itself (a statement or a
// function not found): a word that becomes part of the dialect no longer
// raises such an error, but its line here should go with it.
struct WordHint {
  std::string_view word;
  std::string_view hint;
};
constexpr std::array kWordHints = {
    WordHint{"RND", "RND takes no argument: x! = RND gives a SINGLE from 0 up to 1 (RANDOMIZE seed starts it again)"},
    WordHint{"REM", "a comment starts with ' in this dialect: write ' instead of REM"},
    WordHint{"WHILE", "there is no WHILE ... WEND: write DO WHILE condition ... LOOP"},
    WordHint{"WEND", "there is no WHILE ... WEND: write DO WHILE condition ... LOOP"},
    WordHint{"CALL", "a SUB is called by its name and its arguments, without CALL: Greet \"world\", 2"},
    WordHint{"LEFT$", "there is no LEFT$: MID$(s$, 0, n) gives the first n characters (MID$ counts from 0)"},
    WordHint{"RIGHT$", "there is no RIGHT$: MID$(s$, LEN(s$) - n, n) gives the last n characters"},
    WordHint{"SWAP", "there is no SWAP: exchange through a third variable, t = a: a = b: b = t"},
    WordHint{"DATA", "there is no DATA or READ: fill an array with assignments, or read a file with OPEN and GET"},
    WordHint{"READ", "there is no DATA or READ: fill an array with assignments, or read a file with OPEN and GET"},
    WordHint{"USING", "there is no PRINT USING: build the text with STR$, MID$ and SPACE$"},
    WordHint{"^", "there is no ^ operator: multiply (x * x), or use a FOR loop for a power"},
};

// Hints about the statement or its words, each tried in turn.
struct Context {
  const Compilation& c;
  const CompileError& e;
  std::string word;       // the error's text, upper-cased and trimmed
  std::string first;      // the first word of the statement, upper-cased
  std::string statement;  // the statement without its string literals
};

bool IsNameCharacter(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_' || ch == '$' || ch == '.' || ch == ')' ||
         ch == '#' || ch == '!' || ch == '&' || ch == '%';
}

// The text with every string literal and the comment blanked out.
std::string WithoutStrings(const std::string& text) {
  std::string out;
  bool quoted = false;
  for (char ch : text) {
    if (ch == '"') quoted = !quoted;
    if (!quoted && ch == '\'') break;
    out += quoted || ch == '"' ? ' ' : ch;
  }
  return out;
}

bool HasWord(const std::string& text, std::string_view word) {
  std::string upper = Upper(text);
  for (std::size_t at = upper.find(word); at != std::string::npos; at = upper.find(word, at + 1)) {
    bool before = at == 0 || !IsNameCharacter(upper[at - 1]);
    std::size_t end = at + word.size();
    bool after = end >= upper.size() || !IsNameCharacter(upper[end]);
    if (before && after) return true;
  }
  return false;
}

// An operator written against a name or number, as in x+1 or a=b.
bool HasGluedOperator(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (std::string_view("+-*/=<>^").find(ch) == std::string_view::npos) continue;
    bool left = i > 0 && IsNameCharacter(text[i - 1]);
    bool right = i + 1 < text.size() && IsNameCharacter(text[i + 1]) && !(ch == '-' && !left);
    if (left || right) return true;
  }
  return false;
}

bool IsNameError(Err code) {
  return code == Err::kNotFound || code == Err::kSubNotFound || code == Err::kArrayNotDefined;
}

// A SUB or FUNCTION header further down the program for `name`: the header.
std::string LaterHeader(const Compilation& c, const std::string& name) {
  const std::string* clean = c.files.WorkText(c.work.cleanSource);
  if (!clean || name.empty()) return std::string();
  std::size_t start = 0;
  while (start < clean->size()) {
    std::size_t end = clean->find('\n', start);
    if (end == std::string::npos) end = clean->size();
    std::string line = TrimText(std::string_view(*clean).substr(start, end - start));
    start = end + 1;
    std::string upper = Upper(line);
    for (std::string_view kind : {"SUB ", "FUNCTION "}) {
      if (upper.rfind(kind, 0) != 0) continue;
      std::string rest = TrimText(std::string_view(upper).substr(kind.size()));
      if (rest.rfind(name, 0) == 0 && (rest.size() == name.size() || !IsNameCharacter(rest[name.size()]) ||
                                       rest[name.size()] == '('))
        return line;
    }
  }
  return std::string();
}

void AddHints(const Context& x, std::vector<std::string>& hints) {
  const Err code = x.e.code;
  if (IsNameError(code) || code == Err::kBadOperation)
    for (const WordHint& h : kWordHints)
      if (x.word == h.word) {
        hints.emplace_back(h.hint);
        return;
      }

  // A number inside one string expression (PRINT lists take numbers: PRINT "x ="; x).
  if (x.first == "PRINT" && (code == Err::kNotFound || code == Err::kNumberInString) && !x.word.empty() &&
      x.word.back() != '$' && !HasGluedOperator(x.word))
    hints.emplace_back("PRINT takes one string or a list: use STR$(" + TrimText(x.e.text) + "), or PRINT \"...\"; " +
                       TrimText(x.e.text));

  bool condition = x.first == "IF" || x.first == "ELSEIF" || x.first == "DO" || x.first == "LOOP";
  if (condition && (code == Err::kBadOperation || code == Err::kIfMismatch || code == Err::kStartsWithOperation) &&
      (HasWord(x.statement, "AND") || HasWord(x.statement, "OR")))
    hints.emplace_back("conditions join comparisons with & (and) and | (or): AND and OR are bitwise operators");

  bool glued = IsNameError(code) ? HasGluedOperator(x.word)
                                 : (code == Err::kStartsWithOperation || code == Err::kIfMismatch) &&
                                       HasGluedOperator(x.statement);
  if (glued) hints.emplace_back("operators are written between blanks: a + b, not a+b");
  // A numeric expression reports an unknown first operand as error 8.
  if (code == Err::kStartsWithOperation && !glued && x.c.options.autoaddvars == 0)
    hints.emplace_back("with -autoaddvars false, a variable must be assigned or declared with DIM before it is read");

  if (code == Err::kArrayNotDefined || code == Err::kNotFound) {
    std::string header = LaterHeader(x.c, x.word);
    if (!header.empty())
      hints.emplace_back(TrimText(x.e.text) + " is defined further down: declare it before its first use, with DECLARE " + header);
  }

  if (code == Err::kNotFound && HasWord(x.statement, "LEN")) {
    // LEN of a record variable.
    std::string upper = Upper(x.statement);
    if (upper.find("LEN(" + x.word + ")") != std::string::npos || upper.find("LEN (" + x.word + ")") != std::string::npos)
      hints.emplace_back("LEN takes a string: a record's size is the sum of its fields' sizes "
                         "(BYTE 1, INTEGER 2, LONG 4, STRING * n n bytes); keep it in a CONST");
  }

  if (code == Err::kNeedsTextWindow)
    hints.emplace_back("on Win32 the screen statements need the text window: compile with -maketextwindow true");
}

}  // namespace

std::vector<std::string> HintsFor(const Compilation& c, const CompileError& error) {
  std::vector<std::string> hints;
  if (!error.note.empty()) hints.push_back(error.note);
  if (!error.located) return hints;
  std::string statement = error.statement.empty() ? error.lineText : error.statement;
  Context x{c, error, Upper(TrimText(error.text)), std::string(), WithoutStrings(statement)};
  std::size_t a = x.statement.find_first_not_of(" \t");
  if (a != std::string::npos) {
    std::size_t b = a;
    while (b < x.statement.size() && x.statement[b] != ' ' && x.statement[b] != '\t' && x.statement[b] != '(') ++b;
    x.first = Upper(x.statement.substr(a, b - a));
  }
  AddHints(x, hints);
  return hints;
}

}  // namespace qf

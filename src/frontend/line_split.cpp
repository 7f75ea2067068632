#include "frontend/line_split.h"

#include <algorithm>
#include <vector>

#include "frontend/tokenizer.h"

namespace qf {

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// A line number is a whole number written plainly: digits only, no leading
// zero (010 is no line number), and short enough to come back unchanged
// from a conversion to a number and back to text.
bool IsLineNumber(const std::string& word) {
  if (word.empty() || word.size() > 15) return false;
  for (char ch : word)
    if (ch < '0' || ch > '9') return false;
  return word.size() == 1 || word[0] != '0';
}

// Whether `t` holds, from `u`, a blank or TAB, `keyword` (upper case) in any
// case, and a blank or TAB.
bool KeywordAt(const std::string& t, std::size_t u, const char* keyword) {
  std::size_t n = std::char_traits<char>::length(keyword);
  if (u + n + 2 > t.size()) return false;
  if (!IsBlank(t[u]) || !IsBlank(t[u + n + 1])) return false;
  for (std::size_t k = 0; k < n; ++k) {
    char ch = t[u + 1 + k];
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    if (ch != keyword[k]) return false;
  }
  return true;
}

bool EndsWithThen(const std::string& s) {
  return s.size() >= 4 && Upper(std::string_view(s).substr(s.size() - 4)) == "THEN";
}

}  // namespace

// The line is rewritten into a list of statements: a line number or label in
// front becomes a statement of its own, ":" separates statements outside
// quotes, a ' comment is dropped, and a single-line IF ... THEN ... ELSE ...
// becomes the block form, closed by one END IF per THEN.
SplitStatements SplitIntoStatements(const std::string& line) {
  if (line.empty()) return {{line}, 0};

  std::size_t lead = 0;
  while (lead < line.size() && IsBlank(line[lead])) ++lead;
  std::string t = line.substr(lead) + " ";
  std::size_t firstEnd = 0;
  while (!IsBlank(t[firstEnd])) ++firstEnd;
  std::string first = t.substr(0, firstEnd);

  // Meta-commands and procedure headers and declarations stay whole.
  if (t[0] == '%') return {{line}, 0};
  std::string firstUpper = Upper(first);
  if (firstUpper == "SUB" || firstUpper == "FUNCTION" || firstUpper == "DECLARE") return {{line}, 0};

  std::vector<std::string> out(1);
  int count = 0;
  int pendingThen = 0;
  bool inQuote = false;

  if (IsLineNumber(first)) {
    out.back() = first + ":";
    out.emplace_back();
    ++count;
    t.erase(0, first.size());
  } else if (!first.empty() && first.back() == ':') {
    out.back() = first;
    out.emplace_back();
    ++count;
    t.erase(0, first.size());
  }

  int skip = 0;
  for (std::size_t u = 0; u < t.size(); ++u) {
    if (skip > 0) {
      --skip;
      continue;
    }
    char ch = t[u];
    if (ch == '"') inQuote = !inQuote;
    if (!inQuote) {
      if (ch == ':') {
        out.emplace_back();
        ++count;
        continue;
      }
      if (ch == '\'') break;
      if (KeywordAt(t, u, "THEN")) {
        out.back() += " THEN";
        out.emplace_back();
        ++pendingThen;
        skip = 4;
        continue;
      }
      // CASE ELSE is one statement, not a CASE followed by an ELSE.
      if (KeywordAt(t, u, "ELSE") && Upper(TrimText(out.back())) != "CASE") {
        out.emplace_back("ELSE");
        out.emplace_back();
        count += 2;
        skip = 4;
        continue;
      }
    }
    out.back() += ch;
  }

  // Trailing blanks go, and with them an empty statement after the last separator.
  std::string& last = out.back();
  while (!last.empty() && IsBlank(last.back())) last.pop_back();
  if (last.empty() && out.size() > 1) out.pop_back();

  // A line that ends with THEN is a block IF and gets no END IF.
  if (EndsWithThen(out.back())) pendingThen = 0;
  for (int k = 0; k < pendingThen; ++k) {
    out.emplace_back("END IF");
    count += 2;
  }
  // The count may exceed the statements present (a dropped last separator
  // still counts), but never falls short of them: in IF A THEN IF B THEN the
  // separator after the first THEN is not counted above, and the inner IF
  // must not be lost.
  int present = static_cast<int>(out.size()) - 1;
  if (count < present) count = present;

  return {std::move(out), count};
}

void SelectStatement(Compilation& c, const SplitStatements& split, int index) {
  c.tok.LineCursor = 0;
  if (index >= 0 && static_cast<std::size_t>(index) < split.statements.size())
    c.tok.CurrentLine = split.statements[static_cast<std::size_t>(index)];
  else
    c.tok.CurrentLine.clear();
}

int DeepestGroup(const std::string& line) {
  int depth = 0, deepest = 0;
  bool inQuote = false;
  for (char ch : line) {
    if (ch == '"') inQuote = !inQuote;
    if (inQuote) continue;
    if (ch == '\'') break;
    if (ch == '(')
      deepest = std::max(deepest, ++depth);
    else if (ch == ')' && depth > 0)
      --depth;
  }
  return deepest;
}

int SplitLine(Compilation& c, const std::string& line, int index) {
  SplitStatements split = SplitIntoStatements(line);
  SelectStatement(c, split, index);
  return split.separators;
}

}  // namespace qf

#include "frontend/tokenizer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace qf {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

char CharAt(const Compilation& c, int pos) { return c.tok.CurrentLine[static_cast<std::size_t>(pos - 1)]; }

bool PastEnd(const Compilation& c) { return c.tok.LineCursor > static_cast<int>(c.tok.CurrentLine.size()); }

// Reads the characters of a parenthesised group after its "(" into `list`,
// up to the ")" that closes it (not appended); the cursor rests on that ")".
void ReadGroup(Compilation& c, std::string& list) {
  int depth = 0;
  for (;;) {
    ++c.tok.LineCursor;
    if (PastEnd(c)) ReportError(c, "", Err::kCloseParenExpected);
    char ch = CharAt(c, c.tok.LineCursor);
    if (ch == '"') {
      list += ch;
      for (;;) {
        ++c.tok.LineCursor;
        if (PastEnd(c)) ReportError(c, "", Err::kQuoteMissing);
        char q = CharAt(c, c.tok.LineCursor);
        list += q;
        if (q == '"') break;
      }
      continue;
    }
    if (ch == '(') {
      ++depth;
    } else if (ch == ')') {
      if (depth == 0) return;
      --depth;
    }
    list += ch;
  }
}

// Reads the leading numeric part of `text` (sign, digits, point, exponent).
// Returns false when the value cannot be represented.
bool LeadingValue(const std::string& text, double& value) {
  std::size_t i = 0;
  std::string part;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) part += text[i++];
  while (i < text.size() && IsDigit(text[i])) part += text[i++];
  if (i < text.size() && text[i] == '.') {
    part += text[i++];
    while (i < text.size() && IsDigit(text[i])) part += text[i++];
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exp += text[j++];
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) exp += text[j++];
      part += exp;
    }
  }
  errno = 0;
  value = std::strtod(part.c_str(), nullptr);
  // Only a value too large to hold fails; one too small to hold is 0.
  return !(errno == ERANGE && std::isinf(value));
}

}  // namespace

std::string NextChar(Compilation& c) {
  if (c.tok.LineCursor < 0) c.tok.LineCursor = 0;
  ++c.tok.LineCursor;
  if (PastEnd(c)) return std::string(kEndOfLine);
  return std::string(1, CharAt(c, c.tok.LineCursor));
}

std::string NextToken(Compilation& c) {
  int kind;
  return NextToken(c, kind);
}

std::string NextToken(Compilation& c, int& kind) {
  TokenizerState& t = c.tok;
  t.ArgText.clear();
  if (t.LineCursor < 0) t.LineCursor = 0;

  // Blanks and TABs; the end of the line or a ' comment end the statement.
  char ch;
  for (;;) {
    ++t.LineCursor;
    if (PastEnd(c)) {
      t.TokenStart = static_cast<int>(t.CurrentLine.size()) + 1;
      kind = kTokWord;
      return std::string(kEndOfLine);
    }
    ch = CharAt(c, t.LineCursor);
    if (ch == '\'') {
      t.TokenStart = t.LineCursor;
      kind = kTokWord;
      return std::string(kEndOfLine);
    }
    if (ch != ' ' && ch != '\t') break;
  }
  t.TokenStart = t.LineCursor;

  if (ch == ',') {
    kind = kTokWord;
    return ",";
  }

  std::string token(1, ch);
  if (t.RawWordMode != 1) {
    // String literal.
    if (ch == '"') {
      std::string text;
      for (;;) {
        ++t.LineCursor;
        if (PastEnd(c)) {
          c.console().WriteLine("");
          ReportError(c, "", Err::kQuoteMissing);
        }
        char q = CharAt(c, t.LineCursor);
        if (q == '"') break;
        text += q;
      }
      kind = kTokString;
      return text;
    }

    // Numbers.
    bool number = false;
    if (ch == '-' || ch == '.') {
      int next = t.LineCursor + 1;
      if (next <= static_cast<int>(t.CurrentLine.size()) && IsDigit(CharAt(c, next))) {
        number = true;
        kind = ch == '.' ? kTokReal : kTokInteger;
      }
    } else if (IsDigit(ch)) {
      number = true;
      kind = kTokInteger;
    }
    if (number) {
      for (;;) {
        ++t.LineCursor;
        if (PastEnd(c)) break;
        char d = CharAt(c, t.LineCursor);
        if (d == '.') {
          kind = kTokReal;
          token += d;
        } else if (d == ',') {
          --t.LineCursor;
          break;
        } else if (d == ' ' || d == '\t' || d == '\'') {
          if (d == '\'') --t.LineCursor;  // the comment still ends the statement
          break;
        } else {
          token += d;
        }
      }
      char last = token.back();
      if (last == 'b' || last == 'B' || last == 'h' || last == 'H') return token;
      double value;
      if (!LeadingValue(token, value) || value < -2147483648.0 || value > 2147483647.0) kind = kTokReal;
      return token;
    }

    // Comparison operators.
    if (ch == '<' || ch == '>' || ch == '=') {
      kind = kTokComparison;
      ++t.LineCursor;
      if (!PastEnd(c)) {
        char d = CharAt(c, t.LineCursor);
        if (d == '<' || d == '>' || d == '=') {
          token += d;
          if (token == "<<" || token == ">>") kind = kTokWord;
        }
      }
      return token;
    }

    // A group at the start of a token: an empty word with a list.
    if (ch == '(') {
      std::string list;
      ReadGroup(c, list);
      t.ArgText = list;
      kind = kTokWordList;
      return "";
    }
  }

  // Word.
  kind = kTokWord;
  std::string list;
  bool hadGroup = false;
  for (;;) {
    ++t.LineCursor;
    if (PastEnd(c)) break;
    char d = CharAt(c, t.LineCursor);
    if (d == '(' && t.RawWordMode == 0) {
      kind = kTokWordList;
      if (hadGroup) list += ',';
      ReadGroup(c, list);
      hadGroup = true;
      t.ArgText = list;
      continue;
    }
    if (d == ',') {
      --t.LineCursor;
      break;
    }
    if (d == ' ' || d == '\t') break;
    if (d == '\'') {
      --t.LineCursor;  // the comment still ends the statement
      break;
    }
    token += d;
  }
  // A word spelt EOF would read as the end-of-line marker: it is handed on in
  // small letters, which name the same thing (names compare without regard
  // to case). Assembly lines keep their words as written.
  if (kind == kTokWord && t.RawWordMode != 1 && token == kEndOfLine) token = Lower(token);
  return token;
}

ScanScope::ScanScope(Compilation& c, const std::string& text, EmptyText empty, ArgumentList arguments) : c_(c) {
  TokenizerState& t = c.tok;
  if (static_cast<int>(t.Stack.size()) >= TokenizerState::kStackSize)
    ReportError(c, "Expression nested too deeply (more than " + NumberText(TokenizerState::kStackSize) + " levels)");
  if (arguments == ArgumentList::kSaved) savedArguments_.emplace(t.ArgList);
  open_ = true;
  if (text.empty() && empty == EmptyText::kKeepsCurrentLine) {
    t.Stack.emplace_back(t.CurrentLine, t.LineCursor);
    return;
  }
  // The saved line is moved, not copied: a generator that scans every group
  // of a long line costs the length of the group, not of the line. `text`
  // may be the current line itself, so it is copied first.
  std::string scanned = text;
  t.Stack.emplace_back(std::move(t.CurrentLine), t.LineCursor);
  t.CurrentLine = std::move(scanned);
  t.LineCursor = 0;
}

void ScanScope::End() {
  if (!open_) return;
  open_ = false;
  TokenizerState& t = c_.tok;
  t.CurrentLine = std::move(t.Stack.back().first);
  t.LineCursor = t.Stack.back().second;
  t.Stack.pop_back();
  if (savedArguments_) t.ArgList = std::move(*savedArguments_);
}

int SplitArguments(Compilation& c) {
  TokenizerState& t = c.tok;
  int start = t.LineCursor == 0 ? 1 : t.LineCursor;
  int n = 1;
  auto piece = [&](int from, int to) {  // characters from..to-1, positions from 1
    if (to <= from) return std::string();
    std::size_t len = t.CurrentLine.size();
    std::size_t a = static_cast<std::size_t>(from - 1);
    if (a >= len) return std::string();
    return t.CurrentLine.substr(a, static_cast<std::size_t>(to - from));
  };
  for (;;) {
    int kind;
    std::string tok = NextToken(c, kind);
    if (kind == kTokWord && tok == kEndOfLine) {
      t.ArgList[n] = piece(start, t.LineCursor);
      break;
    }
    if (kind == kTokWord && tok == ",") {
      t.ArgList[n] = piece(start, t.LineCursor);
      start = t.LineCursor + 1;
      ++n;
      if (n > TokenizerState::kMaxArguments) ReportError(c, "Too many arguments (more than " + NumberText(TokenizerState::kMaxArguments) + ")");
    }
  }
  return n;
}

void SplitComparison(Compilation& c, const std::string& text, std::string& left, std::string& right, std::string& op) {
  ScanScope scan(c, text);
  for (;;) {
    int kind;
    std::string tok = NextToken(c, kind);
    if (kind == kTokComparison) {
      int cut = c.tok.LineCursor - static_cast<int>(tok.size()) - 1;
      left = text.substr(0, static_cast<std::size_t>(std::max(cut, 0)));
      right = c.tok.LineCursor < static_cast<int>(text.size()) ? text.substr(static_cast<std::size_t>(c.tok.LineCursor))
                                                               : std::string();
      op = tok;
      break;
    }
    if (kind == kTokWord && tok == kEndOfLine) {
      if (c.options.emptyifline == 1) {
        left = text;
        right.clear();
        break;
      }
      scan.End();
      ReportError(c, "", Err::kIfMismatch);
    }
  }
}

std::string ExpectWord(Compilation& c) {
  int kind;
  std::string tok = NextToken(c, kind);
  if (kind != kTokWord && kind != kTokWordList) ReportError(c, tok, Err::kBadWord);
  return tok;
}

std::string TrimText(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  return std::string(text.substr(a, b - a));
}

std::string NumberText(long long n) { return std::to_string(n); }

std::string SignedText(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  return out;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
  return out;
}

}  // namespace qf

/*
 * Reads source text as tokens from one current line and a cursor, both kept in c.tok and shared by
 * the scanning functions. ReadToken runs the lexer at the cursor and records where the token
 * ended; NextToken reduces the result to a kind number and a text. A ScanScope puts another text
 * in place of the line and later restores the old one, so a caller can scan a fragment in the
 * middle of a statement. SplitComparison works inside such a scope, while SplitArguments uses up
 * the current line itself.
 */
#include "frontend/tokenizer.h"

#include <algorithm>

#include "frontend/token.h"

namespace qf {

std::string NextChar(Compilation& c) {
  if (c.tok.LineCursor < 0) c.tok.LineCursor = 0;
  // The cursor counts the characters consumed and moves on even past the end: on "AB" with cursor
  // 2 it becomes 3, and the marker is returned.
  ++c.tok.LineCursor;
  if (c.tok.LineCursor > static_cast<int>(c.tok.CurrentLine.size())) return std::string(kEndOfLine);
  return std::string(1, c.tok.CurrentLine[static_cast<std::size_t>(c.tok.LineCursor - 1)]);
}

std::string NextToken(Compilation& c) {
  int kind;
  return NextToken(c, kind);
}

Token ReadToken(Compilation& c) {
  TokenizerState& t = c.tok;
  // Cleared before lexing, so that the list of an earlier token is never taken for this one's.
  t.ArgText.clear();
  Token token = LexToken(t.CurrentLine, t.LineCursor, static_cast<LexMode>(t.RawWordMode));
  t.LineCursor = token.end;
  t.TokenStart = token.column;
  if (token.kind == Token::Kind::kUnreadable) ReportUnreadable(c, t.CurrentLine, token);
  if (token.kind == Token::Kind::kWordList) t.ArgText = token.list;
  return token;
}

std::string NextToken(Compilation& c, int& kind) {
  Token token = ReadToken(c);
  switch (token.kind) {
    case Token::Kind::kString:
      kind = kTokString;
      break;
    case Token::Kind::kInteger:
      kind = kTokInteger;
      break;
    case Token::Kind::kReal:
      kind = kTokReal;
      break;
    case Token::Kind::kComparison:
      kind = kTokComparison;
      break;
    case Token::Kind::kWordList:
      kind = kTokWordList;
      break;
    // The end shares kTokWord with ordinary words, so callers must compare the text as well.
    case Token::Kind::kEndOfStatement:
      kind = kTokWord;
      return std::string(kEndOfLine);
    default:
      kind = kTokWord;
  }
  // A member of a local is not moved by a plain return; without std::move the text would be
  // copied.
  return std::move(token.text);
}

ScanScope::ScanScope(Compilation& c, const std::string& text, EmptyText empty, ArgumentList arguments) : c_(c) {
  if (text.empty() && empty == EmptyText::kKeepsCurrentLine) {
    Open();
    if (arguments == ArgumentList::kSaved) savedArguments_.emplace(c.tok.ArgList);
    // Copied here, since the same line goes on being scanned from its cursor.
    c.tok.Stack.emplace_back(c.tok.CurrentLine, c.tok.LineCursor);
    return;
  }
  // The saved line is moved, not copied: a generator that scans every group
  // of a long line costs the length of the group, not of the line. `text`
  // may be the current line itself, so it is copied first.
  std::string scanned = text;
  // No destructor runs for a constructor that throws, so the depth is checked before the line and
  // cursor change.
  Open();
  if (arguments == ArgumentList::kSaved) savedArguments_.emplace(c.tok.ArgList);
  Push(std::move(scanned));
}

ScanScope::ScanScope(Compilation& c, std::string&& text, Lent) : c_(c) {
  open_ = true;
  Push(std::move(text));
}

void ScanScope::Open() {
  RequireNestingRoom(c_, 1);
  open_ = true;
}

void RequireNestingRoom(Compilation& c, int more) {
  if (static_cast<int>(c.tok.Stack.size()) + more > TokenizerState::kStackSize)
    ReportError(c, "Expression nested too deeply (more than " + NumberText(TokenizerState::kStackSize) + " levels)");
}

void ScanScope::Push(std::string&& text) {
  TokenizerState& t = c_.tok;
  // `text` must not be CurrentLine itself, which is moved away before `text` is read.
  t.Stack.emplace_back(std::move(t.CurrentLine), t.LineCursor);
  t.CurrentLine = std::move(text);
  t.LineCursor = 0;
}

void ScanScope::End() {
  if (!open_) return;
  // Cleared first, so the destructor pops nothing after an explicit End. Scopes must end in
  // reverse order of opening, as each takes the top entry.
  open_ = false;
  TokenizerState& t = c_.tok;
  t.CurrentLine = std::move(t.Stack.back().first);
  t.LineCursor = t.Stack.back().second;
  t.Stack.pop_back();
  if (savedArguments_) t.ArgList = std::move(*savedArguments_);
}

int SplitArguments(Compilation& c) {
  TokenizerState& t = c.tok;
  TokenCursor rest(c, t.CurrentLine, 0, t.LineCursor);
  const std::vector<std::string> pieces = rest.Arguments();
  // Filled from index 1; entries beyond the returned count keep their old values.
  for (std::size_t i = 0; i < pieces.size(); ++i) t.ArgList[i + 1] = pieces[i];
  // The scanner stands after the end, as reading it there leaves it.
  t.LineCursor = rest.End();
  t.TokenStart = rest.Last().column;
  t.ArgText.clear();
  return static_cast<int>(pieces.size());
}

void SplitComparison(Compilation& c, const std::string& text, std::string& left, std::string& right, std::string& op) {
  ScanScope scan(c, text);
  for (;;) {
    int kind;
    std::string tok = NextToken(c, kind);
    if (kind == kTokComparison) {
      // Steps back over the operator and one character before it. For "A = 1" the cursor is 3
      // after "=", so cut is 3 - 1 - 1 = 1: left is "A" and right is " 1".
      int cut = c.tok.LineCursor - static_cast<int>(tok.size()) - 1;
      left = text.substr(0, static_cast<std::size_t>(std::max(cut, 0)));
      right = c.tok.LineCursor < static_cast<int>(text.size()) ? text.substr(static_cast<std::size_t>(c.tok.LineCursor))
                                                               : std::string();
      op = tok;
      break;
    }
    if (kind == kTokWord && tok == kEndOfLine) {
      // Without a comparison the whole text becomes the left side, and `op` keeps the caller's
      // value.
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
  // The end-of-line marker passes too, being of kind kTokWord.
  if (kind != kTokWord && kind != kTokWordList) ReportError(c, tok, Err::kBadWord);
  return tok;
}

// Strips blanks only, not tabs; an all-blank text gives an empty one.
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

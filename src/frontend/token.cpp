#include "frontend/token.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace qf {

namespace {

using Kind = Token::Kind;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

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

// One scan of a text: `at` is the position (from 1) of the last character
// read, as a token's `end` is.
class Lexer {
 public:
  Lexer(std::string_view text, int cursor) : text_(text), at_(cursor < 0 ? 0 : cursor) {}

  Token Read(LexMode mode) {
    Token t;
    Scan(t, mode);
    return t;
  }

 private:
  void Scan(Token& t, LexMode mode) {
    // Blanks and TABs; the end of the text or a ' comment end the statement.
    char ch;
    for (;;) {
      ++at_;
      if (PastEnd()) {
        t.column = Size() + 1;
        return Finish(t, Kind::kEndOfStatement);
      }
      ch = At(at_);
      if (ch == '\'') {
        t.column = at_;
        return Finish(t, Kind::kEndOfStatement);
      }
      if (ch != ' ' && ch != '\t') break;
    }
    t.column = at_;
    if (ch == ',') {
      t.text = ",";
      return Finish(t, Kind::kComma);
    }
    t.text = std::string(1, ch);
    if (mode == LexMode::kBasic) {
      if (ch == '"') return StringLiteral(t);
      if (StartsNumber(ch)) return Number(t, ch == '.' ? Kind::kReal : Kind::kInteger);
      if (ch == '<' || ch == '>' || ch == '=') return Comparison(t);
      // A group at the start of a token: an empty word with a list.
      if (ch == '(') {
        t.text.clear();
        if (ReadGroup(t.list, t)) Finish(t, Kind::kWordList);
        return;
      }
    }
    Word(t, mode);
  }

  int Size() const { return static_cast<int>(text_.size()); }
  bool PastEnd() const { return at_ > Size(); }
  char At(int pos) const { return text_[static_cast<std::size_t>(pos - 1)]; }

  void Finish(Token& t, Kind kind) {
    t.kind = kind;
    t.end = at_;
  }
  void Unreadable(Token& t, Err fault) {
    t.fault = fault;
    t.list.clear();
    return Finish(t, Kind::kUnreadable);
  }

  bool StartsNumber(char ch) const {
    if (IsDigit(ch)) return true;
    return (ch == '-' || ch == '.') && at_ + 1 <= Size() && IsDigit(At(at_ + 1));
  }

  void StringLiteral(Token& t) {
    t.text.clear();
    for (;;) {
      ++at_;
      if (PastEnd()) return Unreadable(t, Err::kQuoteMissing);
      char q = At(at_);
      if (q == '"') break;
      t.text += q;
    }
    return Finish(t, Kind::kString);
  }

  // Digits and whatever follows them up to a blank, a "," or a comment.
  void Number(Token& t, Kind kind) {
    for (;;) {
      ++at_;
      if (PastEnd()) break;
      char d = At(at_);
      if (d == '.') {
        kind = Kind::kReal;
        t.text += d;
      } else if (d == ',') {
        --at_;
        break;
      } else if (d == ' ' || d == '\t' || d == '\'') {
        if (d == '\'') --at_;  // the comment still ends the statement
        break;
      } else {
        t.text += d;
      }
    }
    char last = t.text.back();
    if (last == 'b' || last == 'B' || last == 'h' || last == 'H') return Finish(t, kind);
    double value;
    if (!LeadingValue(t.text, value) || value < -2147483648.0 || value > 2147483647.0) kind = Kind::kReal;
    return Finish(t, kind);
  }

  // The character after a lone comparison sign is passed over with it.
  void Comparison(Token& t) {
    Kind kind = Kind::kComparison;
    ++at_;
    if (!PastEnd()) {
      char d = At(at_);
      if (d == '<' || d == '>' || d == '=') {
        t.text += d;
        if (t.text == "<<" || t.text == ">>") kind = Kind::kWord;
      }
    }
    return Finish(t, kind);
  }

  // Reads the characters of a parenthesised group after its "(" into `list`,
  // up to the ")" that closes it (not appended), which is the last character
  // read. Returns false, with `t` unreadable, when the text ends first.
  bool ReadGroup(std::string& list, Token& t) {
    int depth = 0;
    for (;;) {
      ++at_;
      if (PastEnd()) {
        Unreadable(t, Err::kCloseParenExpected);
        return false;
      }
      char ch = At(at_);
      if (ch == '"') {
        list += ch;
        for (;;) {
          ++at_;
          if (PastEnd()) {
            Unreadable(t, Err::kQuoteMissing);
            return false;
          }
          char q = At(at_);
          list += q;
          if (q == '"') break;
        }
        continue;
      }
      if (ch == '(') {
        ++depth;
      } else if (ch == ')') {
        if (depth == 0) return true;
        --depth;
      }
      list += ch;
    }
  }

  void Word(Token& t, LexMode mode) {
    Kind kind = Kind::kWord;
    for (;;) {
      ++at_;
      if (PastEnd()) break;
      char d = At(at_);
      if (d == '(' && mode == LexMode::kBasic) {
        if (kind == Kind::kWordList) t.list += ',';
        kind = Kind::kWordList;
        if (!ReadGroup(t.list, t)) return;
        continue;
      }
      if (d == ',') {
        --at_;
        break;
      }
      if (d == ' ' || d == '\t') break;
      if (d == '\'') {
        --at_;  // the comment still ends the statement
        break;
      }
      t.text += d;
    }
    // A word spelt EOF is handed on in small letters, which name the same
    // thing, as it always was. Assembly lines keep their words as written.
    if (kind == Kind::kWord && mode == LexMode::kBasic && t.text == "EOF") t.text = "eof";
    return Finish(t, kind);
  }

  std::string_view text_;
  int at_;
};

}  // namespace

Token LexToken(std::string_view text, int cursor, LexMode mode) { return Lexer(text, cursor).Read(mode); }

std::vector<Token> Tokenize(std::string_view text, LexMode mode, int from) {
  std::vector<Token> tokens;
  int cursor = from;
  for (;;) {
    tokens.push_back(LexToken(text, cursor, mode));
    const Token& t = tokens.back();
    if (t.kind == Kind::kEndOfStatement || t.kind == Kind::kUnreadable) break;
    cursor = t.end;
  }
  return tokens;
}

void ReportUnreadable(Compilation& c, std::string_view text, const Token& token) {
  // An open string literal leaves the line the program was writing on.
  const auto at = static_cast<std::size_t>(token.column - 1);
  if (token.fault == Err::kQuoteMissing && at < text.size() && text[at] == '"') c.console().WriteLine("");
  ReportError(c, "", token.fault);
}

TokenCursor::TokenCursor(Compilation& c, std::string text, int column)
    : c_(c), text_(std::move(text)), column_(column) {}

TokenCursor::TokenCursor(Compilation& c, std::string text, int column, int from)
    : c_(c), text_(std::move(text)), column_(column), from_(from < 0 ? 0 : from) {}

const Token& TokenCursor::At(std::size_t i) const {
  while (tokens_.size() <= i && !complete_) {
    tokens_.push_back(LexToken(text_, tokens_.empty() ? from_ : tokens_.back().end));
    const Kind kind = tokens_.back().kind;
    complete_ = kind == Kind::kEndOfStatement || kind == Kind::kUnreadable;
  }
  return tokens_[std::min(i, tokens_.size() - 1)];
}

TokenCursor TokenCursor::OfStatement(Compilation& c) {
  TokenCursor cursor(c, c.tok.CurrentLine, 1);
  cursor.leadsScanner_ = true;
  cursor.MoveScanner();
  return cursor;
}

const Token& TokenCursor::Next() {
  const Token& t = At(next_);
  if (t.kind == Kind::kUnreadable) ReportUnreadable(c_, text_, t);
  if (t.kind == Kind::kEndOfStatement)
    endRead_ = true;
  else
    ++next_;
  if (leadsScanner_) MoveScanner();
  return t;
}

const Token& TokenCursor::NextWord() {
  const Token& w = Next();
  if (!w.IsWord() && w.kind != Kind::kComma && !w.IsEnd()) Fail(w, w.text, Err::kBadWord);
  return w;
}

TokenCursor TokenCursor::Fork() const {
  TokenCursor copy = *this;
  copy.leadsScanner_ = false;
  return copy;
}

void TokenCursor::Rewind(std::size_t position) {
  At(position);
  endRead_ = position >= tokens_.size();
  next_ = endRead_ ? tokens_.size() - 1 : position;
  if (leadsScanner_) MoveScanner();
}

std::vector<std::string> TokenCursor::Arguments() {
  // Characters from..to-1, positions from 1.
  auto piece = [&](int from, int to) {
    const auto a = static_cast<std::size_t>(from - 1);
    if (to <= from || a >= text_.size()) return std::string();
    return text_.substr(a, static_cast<std::size_t>(to - from));
  };
  std::vector<std::string> pieces;
  int start = End() == 0 ? 1 : End();
  for (;;) {
    const Token& t = Next();
    if (t.IsEnd()) {
      pieces.push_back(piece(start, t.end));
      return pieces;
    }
    if (t.kind == Kind::kComma) {
      pieces.push_back(piece(start, t.end));
      start = t.end + 1;
      if (pieces.size() >= static_cast<std::size_t>(TokenizerState::kMaxArguments))
        ReportError(c_, "Too many arguments (more than " + std::to_string(TokenizerState::kMaxArguments) + ")");
    }
  }
}

std::vector<std::string> SplitAtCommas(Compilation& c, const std::string& text) {
  if (!text.empty()) return TokenCursor(c, text).Arguments();
  return TokenCursor(c, c.tok.CurrentLine, 0, c.tok.LineCursor).Arguments();
}

void TokenCursor::PlaceScanner(int end) const {
  if (leadsScanner_) c_.tok.LineCursor = end;
}

void TokenCursor::MoveScanner() const {
  TokenizerState& t = c_.tok;
  t.LineCursor = End();
  const bool read = endRead_ || next_ > 0;
  t.TokenStart = read ? Last().column : 0;
  t.ArgText = read ? Last().list : std::string();
}

std::string TokenCursor::Rest() const {
  const auto from = static_cast<std::size_t>(End());
  return from < text_.size() ? text_.substr(from) : std::string();
}

void TokenCursor::Fail(const Token& token, const std::string& about, Err code) const {
  ReportErrorAtColumn(c_, about, code, column_ > 0 ? column_ + token.column - 1 : 0);
}

void TokenCursor::Fail(const Token& token, const std::string& message) const { Fail(token, message, Err::kMessage); }

}  // namespace qf

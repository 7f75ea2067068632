// A statement's text as a list of tokens, read once: what every later phase
// takes instead of moving a cursor through the text itself.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "driver/compilation.h"

namespace qf {

struct Token {
  // What a token is; each kind says which of the fields it uses.
  enum class Kind {
    kString,           // a string literal: `text` without its quotes
    kInteger,          // a whole number that fits 32 bits: `text` as written
    kReal,             // any other number: `text` as written
    kComparison,       // <, >, =, or two of them (not << or >>): `text`
    kComma,            // the "," between items
    kWord,             // a name, keyword, operator, "<<" or ">>": `text`
    kWordList,         // a word (maybe empty) and its parenthesised groups: `text`, and `list`
                       // holding the groups' insides joined by ","
    kEndOfStatement,   // the end of the text, or a ' comment
    kUnreadable,       // the text cannot be read on from here: a quote or a group left open
                       // (`fault`); the tokens end with it
  };
  Kind kind = Kind::kEndOfStatement;
  std::string text;
  std::string list;
  int column = 0;  // from 1, of the token's first character in the text
  int end = 0;     // from 1, of the last character the token takes (where a scan goes on from)
  Err fault = Err::kMessage;  // for kUnreadable

  bool IsWord() const { return kind == Kind::kWord || kind == Kind::kWordList; }
  bool IsEnd() const { return kind == Kind::kEndOfStatement; }
  // The text as messages show it: the end of the statement shows as "EOF".
  std::string Shown() const { return IsEnd() ? std::string("EOF") : text; }
};

// How a text is read: BASIC, or assembly lines (words as written, no
// literals, numbers or groups).
enum class LexMode : int { kBasic = 0, kWordsOnly = 1 };

// The token of `text` that follows position `cursor` (from 1, of the last
// character read; 0 = none read). A word spelt EOF is handed on in small
// letters (names compare without regard to case); assembly keeps its words.
Token LexToken(std::string_view text, int cursor, LexMode mode = LexMode::kBasic);

// The tokens of `text` after position `from` (from 1; 0 = all of it),
// ending with one kEndOfStatement (or kUnreadable).
std::vector<Token> Tokenize(std::string_view text, LexMode mode = LexMode::kBasic, int from = 0);

// Reports the fault of a kUnreadable token as the scanner does.
[[noreturn]] void ReportUnreadable(Compilation& c, std::string_view text, const Token& token);

// The next token of the scanner's current line, from where its cursor
// stands; the cursor (and a word's groups) move on as NextToken leaves them.
Token ReadToken(Compilation& c);

// A consumer's own place in the tokens of one text, read as far as it
// looks (each token once). Reading past the end gives the end again.
class TokenCursor {
 public:
  // `column` is that (from 1) of the text's first character in the statement
  // being compiled, for the errors' columns; 0 when the text is not a part of it.
  TokenCursor(Compilation& c, std::string text, int column = 0);
  // The tokens after position `from` (from 1) of `text`.
  TokenCursor(Compilation& c, std::string text, int column, int from);
  // The statement the compile loop reads (the scanner's current line). Until
  // the expression generators take tokens, the scanner follows this cursor:
  // they go on reading where it stands.
  static TokenCursor OfStatement(Compilation& c);

  // The next token, not read yet (kUnreadable included).
  const Token& Peek() const { return At(next_); }
  // Reads the next token; an unreadable one is reported.
  const Token& Next();
  // Reads the next token, which must be a word (a "," and the end pass too).
  const Token& NextWord();
  bool AtEnd() const { return At(next_).kind == Token::Kind::kEndOfStatement; }
  // The token read last (the first one when none has been read).
  const Token& Last() const { return endRead_ || next_ == 0 ? At(next_) : tokens_[next_ - 1]; }

  // Where the cursor stands, to come back to with Rewind.
  std::size_t Position() const { return endRead_ ? next_ + 1 : next_; }
  void Rewind(std::size_t position);

  // The position (from 1) of the last character read (before the first
  // token, where the cursor began: 0 for the whole text).
  int End() const { return endRead_ ? tokens_[next_].end : next_ == 0 ? from_ : tokens_[next_ - 1].end; }
  // The text after the last character read.
  std::string Rest() const;
  const std::string& Text() const { return text_; }

  // A copy reading on from here by itself (the scanner does not follow it).
  TokenCursor Fork() const;

  // Reads the rest of the text, split at its commas into the texts between
  // them (as written: each piece from the last character read before it).
  std::vector<std::string> Arguments();

  // For a statement's cursor, until the condition generators take tokens:
  // the scanner goes on after position `end` (from 1) of the text.
  void PlaceScanner(int end) const;

  // Reports an error about `token` of this text, at its column.
  [[noreturn]] void Fail(const Token& token, const std::string& about, Err code) const;
  [[noreturn]] void Fail(const Token& token, const std::string& message) const;

 private:
  Compilation& c_;
  std::string text_;
  int column_;
  int from_ = 0;
  // Those read so far; a deque, so that a token read stays where it is.
  mutable std::deque<Token> tokens_;
  mutable bool complete_ = false;      // the last of them ends the text
  std::size_t next_ = 0;
  bool endRead_ = false;  // the end itself was read
  bool leadsScanner_ = false;

  // Token `i`, read when it has not been yet (the end stands for any further one).
  const Token& At(std::size_t i) const;
  void MoveScanner() const;
};

// `text` split at its top-level commas (each piece as written). An empty
// text splits what the scanner has left of its line, as a scan of it does.
std::vector<std::string> SplitAtCommas(Compilation& c, const std::string& text);

}  // namespace qf

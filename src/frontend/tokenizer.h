// The scanner every part of the compiler reads source text with: one current
// line, a cursor into it, and the next token with its kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "driver/compilation.h"

namespace qf {

// Token kinds.
enum TokenKind : int {
  kTokString = 1,      // string literal, quotes removed
  kTokInteger = 2,     // integer number
  kTokReal = 3,        // real number
  kTokComparison = 4,  // <, >, =, or two of them (not << or >>)
  kTokWord = 6,        // word, ",", "<<", ">>", and the end-of-line marker
  kTokWordList = 7,    // word followed by a parenthesised list (list text in ArgText)
};

// The end-of-line marker returned by NextChar and NextToken.
inline constexpr std::string_view kEndOfLine = "EOF";

// Advances the cursor and returns the character there, or "EOF".
std::string NextChar(Compilation& c);
// The next token of CurrentLine; its kind goes to `kind`.
std::string NextToken(Compilation& c, int& kind);
std::string NextToken(Compilation& c);

// What an empty text given to a ScanScope scans.
enum class EmptyText {
  kKeepsCurrentLine,  // the current line, from where its cursor stands
  kIsScanned,         // the empty text: the first token is the end of the line
};
// Whether a ScanScope gives the argument list back at its end too.
enum class ArgumentList {
  kShared,  // what the scanned text splits stays for the caller
  kSaved,   // the caller's argument list comes back
};

// Scans another text for as long as it lives: the line and the cursor (and,
// when asked, the argument list) scanned before come back at End(), or when
// the scope is left in any other way, a compile error included. Scopes nest
// up to TokenizerState::kStackSize deep.
class ScanScope {
 public:
  ScanScope(Compilation& c, const std::string& text, EmptyText empty = EmptyText::kKeepsCurrentLine,
            ArgumentList arguments = ArgumentList::kShared);
  // Scans `text`, moved in as the current line without a copy (also when
  // empty); the caller may move it back out of CurrentLine before End(). A
  // lent text is read for a moment, one token at a time: the depth is the
  // reader's own to check (RequireNestingRoom).
  struct Lent {};
  ScanScope(Compilation& c, std::string&& text, Lent);
  ~ScanScope() { End(); }
  ScanScope(const ScanScope&) = delete;
  ScanScope& operator=(const ScanScope&) = delete;

  // Gives the previous line, cursor and argument list back now; the end of
  // the scope then changes nothing more.
  void End();

 private:
  void Open();                    // checks the depth; the scope is open from here
  void Push(std::string&& text);  // saves the line and cursor, and scans `text`

  Compilation& c_;
  bool open_ = false;
  std::optional<decltype(TokenizerState::ArgList)> savedArguments_;
};

// Stops the compilation ("Expression nested too deeply") where `more` scans
// nested on top of the open ones would pass TokenizerState::kStackSize: what
// a walk of nested lists that keeps no scan open checks at each level.
void RequireNestingRoom(Compilation& c, int more);

// Splits the rest of CurrentLine at top-level commas into c.tok.ArgList(1..n);
// returns n.
int SplitArguments(Compilation& c);
// Splits a condition at its comparison operator.
void SplitComparison(Compilation& c, const std::string& text, std::string& left, std::string& right, std::string& op);
// The group the scanner's last token carried (its parenthesised list).
inline const std::string& ScannedGroup(const Compilation& c) { return c.tok.ArgText; }
// The next token, which must be a word (kind 6 or 7).
std::string ExpectWord(Compilation& c);

std::string TrimText(std::string_view text);
// Decimal text without blanks ("-" for negatives).
std::string NumberText(long long n);
// Decimal text with one leading blank when not negative ("-" otherwise).
std::string SignedText(long long n);
// Upper- and lower-cased copies (ASCII letters only).
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

}  // namespace qf

// The scanner every part of the compiler reads source text with: one current
// line, a cursor into it, and the next token with its kind.
#pragma once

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

// Saves the scanning position and, when `text` is not empty, starts scanning it.
void PushLine(Compilation& c, const std::string& text);
// Saves the scanning position and starts scanning `text`, also when it is
// empty. The saved line is moved, not copied: a generator that scans every
// group of a long line this way costs the length of the group, not of the line.
void ScanOther(Compilation& c, std::string text);
void PopLine(Compilation& c);

// Splits the rest of CurrentLine at top-level commas into c.tok.ArgList(1..n);
// returns n.
int SplitArguments(Compilation& c);
// Splits a condition at its comparison operator.
void SplitComparison(Compilation& c, const std::string& text, std::string& left, std::string& right,
                     std::string& op);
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

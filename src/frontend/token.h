// A statement's text as a list of tokens, read once: what every later phase
// takes instead of moving a cursor through the text itself.
#pragma once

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
  };
  Kind kind = Kind::kEndOfStatement;
  std::string text;
  std::string list;
  int column = 0;  // from 1, of the token's first character in the text
};

// The next token of the current line, from where its cursor stands.
Token ReadToken(Compilation& c);

// The tokens of `text`, ending with one kEndOfStatement. Read as the scanner
// reads it (a quote left open, a group left open are errors reported on the
// current line).
std::vector<Token> Tokenize(Compilation& c, const std::string& text);

}  // namespace qf

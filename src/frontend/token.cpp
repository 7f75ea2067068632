#include "frontend/token.h"

#include "frontend/tokenizer.h"

namespace qf {

namespace {

Token::Kind KindOf(int kind, const std::string& text) {
  switch (kind) {
    case kTokString:
      return Token::Kind::kString;
    case kTokInteger:
      return Token::Kind::kInteger;
    case kTokReal:
      return Token::Kind::kReal;
    case kTokComparison:
      return Token::Kind::kComparison;
    case kTokWordList:
      return Token::Kind::kWordList;
    default:
      if (text == ",") return Token::Kind::kComma;
      if (text == kEndOfLine) return Token::Kind::kEndOfStatement;
      return Token::Kind::kWord;
  }
}

}  // namespace

Token ReadToken(Compilation& c) {
  int kind;
  Token token;
  token.text = NextToken(c, kind);
  token.kind = KindOf(kind, token.text);
  token.column = c.tok.TokenStart;
  if (token.kind == Token::Kind::kWordList) token.list = c.tok.ArgText;
  if (token.kind == Token::Kind::kEndOfStatement) token.text.clear();
  return token;
}

std::vector<Token> Tokenize(Compilation& c, const std::string& text) {
  std::vector<Token> tokens;
  ScanScope scan(c, text, EmptyText::kIsScanned, ArgumentList::kSaved);
  do {
    tokens.push_back(ReadToken(c));
  } while (tokens.back().kind != Token::Kind::kEndOfStatement);
  return tokens;
}

}  // namespace qf

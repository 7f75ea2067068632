#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/token.h"
#include "support/harness.h"

namespace qf {
namespace {

using K = Token::Kind;

struct Expected {
  K kind;
  std::string text;
  int column;
};

TEST(Token, KindsTextAndColumns) {
  struct Case {
    std::string text;
    std::vector<Expected> tokens;  // the end of the statement included
  };
  const Case cases[] = {
      {"x = a + 1", {{K::kWord, "x", 1}, {K::kComparison, "=", 3}, {K::kWord, "a", 5}, {K::kWord, "+", 7},
                     {K::kInteger, "1", 9}, {K::kEndOfStatement, "", 10}}},
      {"PRINT \"a, b\" ' note", {{K::kWord, "PRINT", 1}, {K::kString, "a, b", 7}, {K::kEndOfStatement, "", 14}}},
      {"f(1, (2)), 3.5 <= -7", {{K::kWordList, "f", 1}, {K::kComma, ",", 10}, {K::kReal, "3.5", 12},
                                {K::kComparison, "<=", 16}, {K::kInteger, "-7", 19}, {K::kEndOfStatement, "", 21}}},
      // A variable spelt EOF is an ordinary word, not the end.
      {"EOF = 1", {{K::kWord, "eof", 1}, {K::kComparison, "=", 5}, {K::kInteger, "1", 7},
                   {K::kEndOfStatement, "", 8}}},
      {"a << 99999999999", {{K::kWord, "a", 1}, {K::kWord, "<<", 3}, {K::kReal, "99999999999", 6},
                            {K::kEndOfStatement, "", 17}}},
      {"", {{K::kEndOfStatement, "", 1}}},
  };
  for (const Case& tc : cases) {
    std::vector<Token> got = Tokenize(tc.text);
    ASSERT_EQ(got.size(), tc.tokens.size()) << tc.text;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, tc.tokens[i].kind) << tc.text << " token " << i;
      EXPECT_EQ(got[i].text, tc.tokens[i].text) << tc.text << " token " << i;
      EXPECT_EQ(got[i].column, tc.tokens[i].column) << tc.text << " token " << i;
    }
  }
}

TEST(Token, GroupsAndOpenEnds) {
  std::vector<Token> got = Tokenize("a(i, j)(2)");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].list, "i, j,2");
  struct Case {
    std::string text;
    Err fault;
    std::size_t readable;  // tokens before the unreadable one
  };
  const Case open[] = {{"x = \"abc", Err::kQuoteMissing, 2}, {"f(a, \"b)", Err::kQuoteMissing, 0},
                       {"PRINT (1 + (2)", Err::kCloseParenExpected, 1}};
  for (const Case& tc : open) {
    got = Tokenize(tc.text);
    ASSERT_EQ(got.size(), tc.readable + 1) << tc.text;
    EXPECT_EQ(got.back().kind, K::kUnreadable) << tc.text;
    EXPECT_EQ(got.back().fault, tc.fault) << tc.text;
  }
}

TEST(TokenCursor, ReadsPeeksRewindsAndStopsAtTheEnd) {
  test::TestCompilation t;
  TokenCursor cursor(*t.c, "FOR i = 1 TO n");
  EXPECT_EQ(cursor.Next().text, "FOR");
  const std::size_t mark = cursor.Position();
  EXPECT_EQ(cursor.Peek().text, "i");
  EXPECT_EQ(cursor.Next().text, "i");
  EXPECT_EQ(cursor.Rest(), "= 1 TO n");  // the blank after a word is read with it
  cursor.Rewind(mark);
  EXPECT_EQ(cursor.Rest(), "i = 1 TO n");
  EXPECT_EQ(cursor.Next().column, 5);
  while (!cursor.AtEnd()) cursor.Next();
  EXPECT_EQ(cursor.Next().kind, K::kEndOfStatement);
  EXPECT_EQ(cursor.Next().kind, K::kEndOfStatement);
  EXPECT_EQ(cursor.Rest(), "");
}

TEST(TokenCursor, UnreadableTextIsReportedWhenReached) {
  test::TestCompilation t;
  TokenCursor cursor(*t.c, "x = \"open");
  cursor.Next();
  cursor.Next();
  try {
    cursor.Next();
    FAIL() << "an open quote was read";
  } catch (const CompileError& e) {
    EXPECT_EQ(e.code, Err::kQuoteMissing);
  }
}

}  // namespace
}  // namespace qf

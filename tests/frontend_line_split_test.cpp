/*
 * Feeds BASIC source lines to the splitter and compares every statement it hands back. SplitLine
 * puts the statement with the asked index into tok.CurrentLine and returns the highest index of
 * the line, so a helper asks for statement 0 first and then for the rest up to that count. The
 * collected texts are compared exactly, leading blanks and TABs included. Separate tests cover
 * indexes outside the line and control characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/line_split.h"
#include "support/harness.h"

namespace qf {
namespace {

// The count is the last index, not the number of statements: "A = 1: B = 2" has count 1 and two
// texts.
struct Split {
  int count = 0;
  std::vector<std::string> statements;  // statement 0 to count
  bool operator==(const Split&) const = default;
};

// The brackets make empty statements and outer blanks visible in a failure message.
std::ostream& operator<<(std::ostream& os, const Split& s) {
  os << "count " << s.count << ":";
  for (const auto& st : s.statements) os << " [" << st << "]";
  return os;
}

// Asks for every statement the count announces, as the compile loop does.
Split SplitAll(Compilation& c, const std::string& line) {
  Split s;
  s.count = SplitLine(c, line, 0);
  // The text is copied at once because the next call replaces CurrentLine.
  s.statements.push_back(c.tok.CurrentLine);
  for (int i = 1; i <= s.count; ++i) {
    // The count must be the same whichever statement is asked for, or the loop's end would depend
    // on the order of calls.
    EXPECT_EQ(SplitLine(c, line, i), s.count) << line;
    s.statements.push_back(c.tok.CurrentLine);
  }
  return s;
}

// A single-line IF gains one END IF for each IF it opens: "IF A THEN IF B THEN C" becomes three
// statements and two END IFs, so its count is 4. A line number becomes a label only in plain form,
// which 010, -5 and 1.5 are not.
TEST(LineSplit, Statements) {
  struct Case {
    std::string line;
    Split expected;
  };
  const std::vector<Case> cases = {
      {"", {0, {""}}},
      {"PRINT X", {0, {"PRINT X"}}},
      {"   PRINT X", {0, {"PRINT X"}}},
      {"A = 1: B = 2", {1, {"A = 1", " B = 2"}}},
      {"A = 1:", {1, {"A = 1", ""}}},
      {"A = 1 : ", {1, {"A = 1 ", ""}}},
      {"A = 1 ' note: not split", {0, {"A = 1"}}},
      {"PRINT \"a:b 'c\": X = 1", {1, {"PRINT \"a:b 'c\"", " X = 1"}}},
      {"PRINT \"x THEN y ELSE z\"", {0, {"PRINT \"x THEN y ELSE z\""}}},
      // Single-line IF becomes a block IF.
      {"IF X THEN Y = 1 ELSE Y = 2", {4, {"IF X THEN", " Y = 1", "ELSE", " Y = 2", "END IF"}}},
      {"IF X THEN Y = 1: Z = 2", {3, {"IF X THEN", " Y = 1", " Z = 2", "END IF"}}},
      {"if x then y = 1 else y = 2", {4, {"if x THEN", " y = 1", "ELSE", " y = 2", "END IF"}}},
      {"IF A THEN IF B THEN C", {4, {"IF A THEN", " IF B THEN", " C", "END IF", "END IF"}}},
      {"IF X THEN", {0, {"IF X THEN"}}},
      {"IF X THEN   ' comment", {0, {"IF X THEN"}}},
      {"IF X THEN: Y = 1", {1, {"IF X THEN", " Y = 1"}}},
      {"IF X THEN ELSE Y = 2", {4, {"IF X THEN", "", "ELSE", " Y = 2", "END IF"}}},
      // Both block IFs are kept when the line ends with THEN.
      {"IF A THEN IF B THEN", {1, {"IF A THEN", " IF B THEN"}}},
      // Blanks and TABs alike around THEN and ELSE.
      {"IF X\tTHEN\tY = 1\tELSE\tY = 2", {4, {"IF X THEN", "\tY = 1", "ELSE", "\tY = 2", "END IF"}}},
      {"IF X THEN\t", {0, {"IF X THEN"}}},
      // Line numbers and labels.
      {"10 PRINT X", {1, {"10:", " PRINT X"}}},
      {"0 PRINT X", {1, {"0:", " PRINT X"}}},
      {"010 PRINT X", {0, {"010 PRINT X"}}},
      {"-5 PRINT X", {0, {"-5 PRINT X"}}},
      {"1.5 PRINT X", {0, {"1.5 PRINT X"}}},
      {"START: X = 1", {1, {"START:", " X = 1"}}},
      {"START:", {1, {"START:", ""}}},
      {"\tSTART:\tX = 1", {1, {"START:", "\tX = 1"}}},
      {"20 IF X THEN GOTO 10", {3, {"20:", " IF X THEN", " GOTO 10", "END IF"}}},
      // Lines that are never split.
      {"%%INCLUDE: \"a:b.bas\"", {0, {"%%INCLUDE: \"a:b.bas\""}}},
      {"\t%%DESTOS: WIN32", {0, {"\t%%DESTOS: WIN32"}}},
      {"  SUB Foo: X = 1", {0, {"  SUB Foo: X = 1"}}},
      {"function F (a): ' x", {0, {"function F (a): ' x"}}},
      {"DECLARE SUB Foo: X", {0, {"DECLARE SUB Foo: X"}}},
  };
  for (const Case& tc : cases) {
    // A new compilation for each line keeps state from one case out of the next.
    test::TestCompilation t;
    EXPECT_EQ(SplitAll(*t.c, tc.line), tc.expected) << "line: " << tc.line;
  }
}

// An index outside the line still returns the true count and gives an empty statement.
TEST(LineSplit, IndexBeyondTheStatementsGivesAnEmptyStatement) {
  test::TestCompilation t;
  EXPECT_EQ(SplitLine(*t.c, "A = 1: B = 2", 5), 1);
  EXPECT_EQ(t.c->tok.CurrentLine, "");
  EXPECT_EQ(SplitLine(*t.c, "A = 1: B = 2", -1), 1);
  EXPECT_EQ(t.c->tok.CurrentLine, "");
}

TEST(LineSplit, ControlCharactersAreOrdinaryText) {
  test::TestCompilation t;
  // The control characters are appended one by one, since a literal with a NUL inside would be cut
  // there when converted to a string.
  std::string line = std::string("A = 1") + '\0' + ":B\r = 2" + '\x01';
  Split s = SplitAll(*t.c, line);
  EXPECT_EQ(s, (Split{1, {std::string("A = 1") + '\0', std::string("B\r = 2") + '\x01'}}));
}

}  // namespace
}  // namespace qf

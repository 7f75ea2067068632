/*
 * Feeds source text to the scanner and checks the tokens, kinds, cursor positions and errors that
 * come back. The scanner's state lives in the compilation's tok member, and each call goes on
 * where the last one left LineCursor, so a test must set the line and the cursor before it scans.
 * Fixture builds a fresh compilation, and its Scan resets that state and collects tokens up to the
 * end of the line for comparison with a table. The later tests drive the state by hand to check
 * argument splitting, nested scans and the table limits.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "frontend/tokenizer.h"

namespace qf {
namespace {

struct Tok {
  std::string text;
  int kind;
  bool operator==(const Tok&) const = default;
};

// GoogleTest prints a Tok through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Tok& t) { return os << "{" << t.text << "," << t.kind << "}"; }

// The host points at the console and the compilation is built from the host. Members are destroyed
// in reverse order, so c goes first.
struct Fixture {
  host::CaptureConsole console;
  host::Host host;
  std::unique_ptr<Compilation> c;
  Fixture() {
    host.console = &console;
    // Every environment variable reads as empty, which keeps the settings of the test machine out
    // of the results.
    host.getEnv = [](const std::string&) { return std::string(); };
    c = std::make_unique<Compilation>(host);
  }
  std::vector<Tok> Scan(const std::string& line, int raw = 0) {
    c->tok.CurrentLine = line;
    c->tok.LineCursor = 0;
    c->tok.RawWordMode = raw;
    std::vector<Tok> out;
    // The bound ends the loop even if the scanner never reports the end of the line.
    for (int i = 0; i < 20; ++i) {
      int kind;
      std::string t = NextToken(*c, kind);
      std::string shown = t;
      // A word with arguments leaves them in ArgText, so they are joined on here to be compared
      // too.
      if (kind == kTokWordList) shown += "(" + c->tok.ArgText + ")";
      out.push_back({shown, kind});
      // The kind is checked as well, because a string literal "EOF" has the same text but kind 1.
      if (t == "EOF" && kind == kTokWord) break;
    }
    return out;
  }
};

TEST(Tokenizer, TokensAndKinds) {
  struct Case {
    std::string line;
    std::vector<Tok> tokens;
  };
  // Kinds are 1 for a string, 2 for an integer, 3 for a real, 4 for a comparison operator, 6 for a
  // word and 7 for a word with arguments. Blanks separate tokens, so "a=5" is one word but "a = 5"
  // is three tokens. 2147483647 is still an integer and the next value is real. Adjacent argument
  // lists are merged: a(1)(2) gives a(1,2).
  const std::vector<Case> cases = {
      {" \t ", {{"EOF", 6}}},
      {"  ' comment", {{"EOF", 6}}},
      {"a=5", {{"a=5", 6}, {"EOF", 6}}},
      {"a = 5", {{"a", 6}, {"=", 4}, {"5", 2}, {"EOF", 6}}},
      {"a =5", {{"a", 6}, {"=", 4}, {"EOF", 6}}},
      {"<> <= >= =< == << >>",
       {{"<>", 4}, {"<=", 4}, {">=", 4}, {"=<", 4}, {"==", 4}, {"<<", 6}, {">>", 6}, {"EOF", 6}}},
      {"-5 .5 -x", {{"-5", 2}, {".5", 3}, {"-x", 6}, {"EOF", 6}}},
      {"2147483647 2147483648 1e5 1.0", {{"2147483647", 2}, {"2147483648", 3}, {"1e5", 2}, {"1.0", 3}, {"EOF", 6}}},
      {"0FFh 101b 99999999999h", {{"0FFh", 2}, {"101b", 2}, {"99999999999h", 2}, {"EOF", 6}}},
      {"f(\"a,b\", 2)", {{"f(\"a,b\", 2)", 7}, {"EOF", 6}}},
      {"(\"x\")", {{"(\"x\")", 7}, {"EOF", 6}}},
      {"a(1)(2)", {{"a(1,2)", 7}, {"EOF", 6}}},
      {"a, b", {{"a", 6}, {",", 6}, {"b", 6}, {"EOF", 6}}},
      {"\"hi there\" x", {{"hi there", 1}, {"x", 6}, {"EOF", 6}}},
      // TABs separate like blanks.
      {"\ta\t=\t5\t", {{"a", 6}, {"=", 4}, {"5", 2}, {"EOF", 6}}},
      // A ' right after a word or number still starts a comment.
      {"x'y z", {{"x", 6}, {"EOF", 6}}},
      {"5'y z", {{"5", 2}, {"EOF", 6}}},
      // Only a value too large to hold makes a number real.
      {"1e400 1e-400 3*4", {{"1e400", 3}, {"1e-400", 2}, {"3*4", 2}, {"EOF", 6}}},
      // Control characters are ordinary characters of a word.
      {std::string("a") + '\0' + "b\x01 c", {{std::string("a") + '\0' + "b\x01", 6}, {"c", 6}, {"EOF", 6}}},
  };
  for (const auto& tc : cases) {
    Fixture f;
    EXPECT_EQ(f.Scan(tc.line), tc.tokens) << tc.line;
  }
}

TEST(Tokenizer, RawWordModeTreatsQuotesAndParenthesesAsText) {
  Fixture f;
  EXPECT_EQ(f.Scan("MOV EAX, [x+4]", 1),
            (std::vector<Tok>{{"MOV", 6}, {"EAX", 6}, {",", 6}, {"[x+4]", 6}, {"EOF", 6}}));
  // The quotes stay in the text and the kind is 6, where normal mode strips them and gives 1. The
  // open parenthesis is no error here.
  EXPECT_EQ(f.Scan("DB \"a(b\", c", 1), (std::vector<Tok>{{"DB", 6}, {"\"a(b\"", 6}, {",", 6}, {"c", 6}, {"EOF", 6}}));
}

TEST(Tokenizer, CursorRestsWhereCallersExpect) {
  Fixture f;
  f.c->tok.CurrentLine = "a, b";
  NextToken(*f.c);
  // The cursor rests on the comma, which is therefore the next token.
  EXPECT_EQ(f.c->tok.LineCursor, 1);
  f.c->tok.CurrentLine = "a = 5";
  f.c->tok.LineCursor = 0;
  NextToken(*f.c);
  NextToken(*f.c);
  EXPECT_EQ(f.c->tok.LineCursor, 4);  // one past the "=": the blank after it is consumed
}

TEST(Tokenizer, Errors) {
  struct Case {
    std::string line;
    int code;
  };
  // In the last case the quote opens inside the list, so the ")" is part of the string and the
  // open string (1) is reported, not the open parenthesis (7).
  for (const Case& tc : std::vector<Case>{{"\"open", 1}, {"f(1", 7}, {"f(\"a)", 1}}) {
    Fixture f;
    try {
      f.Scan(tc.line);
      ADD_FAILURE() << tc.line;
    } catch (const CompileError& e) {
      EXPECT_EQ(static_cast<int>(e.code), tc.code) << tc.line;
    }
  }
}

TEST(Tokenizer, SplitArgumentsKeepsRawPieces) {
  Fixture f;
  f.c->tok.CurrentLine = "PRINT a, f(1,2), \"x,y\"";
  f.c->tok.LineCursor = 0;
  EXPECT_EQ(NextToken(*f.c), "PRINT");
  // Pieces are counted from 1 and keep their leading blanks. Commas inside parentheses or quotes
  // do not split.
  ASSERT_EQ(SplitArguments(*f.c), 3);
  EXPECT_EQ(f.c->tok.ArgList[1], " a");
  EXPECT_EQ(f.c->tok.ArgList[2], " f(1,2)");
  EXPECT_EQ(f.c->tok.ArgList[3], " \"x,y\"");
}

TEST(Tokenizer, SplitComparison) {
  Fixture f;
  std::string l, r, op;
  SplitComparison(*f.c, "a = 5", l, r, op);
  EXPECT_EQ(l, "a ");
  EXPECT_EQ(r, "5");
  EXPECT_EQ(op, "=");
  SplitComparison(*f.c, "x <> y + 1", l, r, op);
  EXPECT_EQ(l, "x");
  EXPECT_EQ(r, " y + 1");
  EXPECT_EQ(op, "<>");
  // Without an operator the right side becomes empty and op is left alone, so it holds whatever
  // the caller put there.
  op = "keep";
  SplitComparison(*f.c, "flag", l, r, op);
  EXPECT_EQ(l, "flag");
  EXPECT_EQ(r, "");
  EXPECT_EQ(op, "keep");
  f.c->options.emptyifline = 0;
  EXPECT_THROW(SplitComparison(*f.c, "flag", l, r, op), CompileError);
}

TEST(Tokenizer, CursorOutsideTheLineIsHarmless) {
  Fixture f;
  f.c->tok.CurrentLine = "ab";
  // A negative cursor reads from the start of the line.
  f.c->tok.LineCursor = -5;
  EXPECT_EQ(NextChar(*f.c), "a");
  f.c->tok.LineCursor = 2;
  EXPECT_EQ(NextChar(*f.c), "EOF");
  EXPECT_EQ(NextChar(*f.c), "EOF");
  // Reading past the end still moves the cursor by one each time, from 2 to 4 here.
  EXPECT_EQ(f.c->tok.LineCursor, 4);
  f.c->tok.LineCursor = -3;
  EXPECT_EQ(NextToken(*f.c), "ab");
}

TEST(Tokenizer, ScanScopeGivesTheScannerBackOnEveryWayOut) {
  Fixture f;
  auto start = [&] {
    f.c->tok.CurrentLine = "a, b";
    f.c->tok.LineCursor = 1;
    // A marker that SplitArguments overwrites, which shows whether a scope put the list back.
    f.c->tok.ArgList[1] = "caller";
  };
  auto expectStart = [&] {
    EXPECT_EQ(f.c->tok.CurrentLine, "a, b");
    EXPECT_EQ(f.c->tok.LineCursor, 1);
    EXPECT_TRUE(f.c->tok.Stack.empty());
  };
  start();
  {
    ScanScope scan(*f.c, "x, y", EmptyText::kKeepsCurrentLine, ArgumentList::kSaved);
    EXPECT_EQ(SplitArguments(*f.c), 2);
    scan.End();
    expectStart();
    scan.End();  // a second end changes nothing
  }
  expectStart();
  EXPECT_EQ(f.c->tok.ArgList[1], "caller");

  start();
  try {
    // The error unwinds both scopes, the inner one first, and the caller's line and cursor must
    // come back.
    ScanScope outer(*f.c, "p, q");
    // With kIsScanned an empty text is a line of its own and ends at once.
    ScanScope inner(*f.c, "", EmptyText::kIsScanned);
    EXPECT_EQ(NextToken(*f.c), kEndOfLine);
    ReportError(*f.c, "leaves early");
  } catch (const CompileError&) {
  }
  expectStart();

  start();
  {
    ScanScope shared(*f.c, "");  // an empty text keeps the current line
    EXPECT_EQ(f.c->tok.CurrentLine, "a, b");
    // The first piece is "a" although the caller's cursor stood at 1, so a scope on the kept line
    // scans from its start.
    SplitArguments(*f.c);
  }
  expectStart();
  EXPECT_EQ(f.c->tok.ArgList[1], "a");  // the split stays with the caller
}

TEST(Tokenizer, FullTablesStopWithAMessage) {
  Fixture f;
  f.c->tok.CurrentLine = "outer";
  {
    // A deque builds and removes scopes at its end without moving the others, and popping them by
    // hand fixes the order in which they end.
    std::deque<ScanScope> scopes;
    for (int i = 0; i < TokenizerState::kStackSize; ++i) scopes.emplace_back(*f.c, "x");
    EXPECT_THROW(ScanScope(*f.c, "x"), CompileError);
    EXPECT_EQ(f.c->tok.CurrentLine, "x");
    while (!scopes.empty()) scopes.pop_back();  // innermost first
  }
  EXPECT_EQ(f.c->tok.CurrentLine, "outer");
  EXPECT_TRUE(f.c->tok.Stack.empty());

  // Builds "1,2,...,30", so piece n holds the text n. Thirty pieces fill the list exactly, and one
  // more is an error.
  std::string args = "1";
  for (int i = 2; i <= TokenizerState::kMaxArguments; ++i) args += "," + std::to_string(i);
  f.c->tok.CurrentLine = args;
  f.c->tok.LineCursor = 0;
  EXPECT_EQ(SplitArguments(*f.c), 30);
  EXPECT_EQ(f.c->tok.ArgList[30], "30");
  f.c->tok.CurrentLine = args + ",31";
  f.c->tok.LineCursor = 0;
  EXPECT_THROW(SplitArguments(*f.c), CompileError);
}

TEST(Tokenizer, TextHelpers) {
  EXPECT_EQ(NumberText(-7), "-7");
  // A blank stands in for the sign, so 7 and -7 come out equally wide.
  EXPECT_EQ(SignedText(7), " 7");
  EXPECT_EQ(SignedText(-7), "-7");
  EXPECT_EQ(TrimText("  a b  "), "a b");
}

}  // namespace
}  // namespace qf

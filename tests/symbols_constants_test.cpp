// CONST, constant lookup, constant expressions and the %%IF condition.
#include <gtest/gtest.h>

#include <cstring>

#include "driver/options.h"
#include "support/error_table.h"
#include "support/harness.h"
#include "symbols/constants.h"

namespace qf {
namespace {

using test::ExpectErrors;
using test::TestCompilation;
using test::TextCheck;
using Lines = std::vector<std::string>;

// A compilation fed CONST statements and %%IF conditions.
struct ConstFixture {
  TestCompilation t;
  // Bound to the compilation owned by t, so t must stay declared before c: members are initialized
  // in that order.
  Compilation& c = *t.c;

  void Const(const std::string& definitions) {
    t.SetLine("CONST " + definitions, 1);
    ConstStatement(c, t.Resume());
  }
  int ConstError(const std::string& definitions) {
    return t.ErrorOf([&] { Const(definitions); });
  }
  // Passes on the text after the keyword, THEN included, since MetaCondition finds the end of the
  // condition itself. The result is 1 or 0.
  int Condition(const std::string& rest) {
    t.SetLine("%%IF " + rest, 1);
    return MetaCondition(c, t.Resume().Rest());
  }
};

struct Found {
  int kind;
  // For an integer constant this is the value. For a float or string constant it is the number of
  // its data label, and the value is in real or text.
  std::int32_t integer = 0;
  std::string text;
  double real = 0;
};

Found Lookup(Compilation& c, const std::string& name) {
  Found f{};
  f.kind = LookupConstant(c, name, f.integer, f.text, f.real);
  return f;
}

TEST(Constants, IntegerConstantsWriteNoData) {
  ConstFixture f;
  // b can use a within the same statement, so each definition is entered before the next one is
  // read.
  f.Const("a = 5, b = a + 1");
  Found b = Lookup(f.c, "B");
  EXPECT_EQ(b.kind, kValueInteger);
  EXPECT_EQ(b.integer, 6);
  EXPECT_EQ(Lookup(f.c, "a").integer, 5);
  EXPECT_TRUE(f.t.Data().empty());
}

TEST(Constants, FloatAndStringConstantsGetDataLines) {
  ConstFixture f;
  f.Const("pi = 3.14159");
  f.Const("big = 2.0 * 5, greeting = \"Hi\" + \" there\"");
  f.Const("g2 = greeting, q = \"it's\", tiny = 1.5E-300 * 1");
  // Floats and strings count their labels separately, from 0. g2 gets a line of its own although
  // its text equals that of greeting. An apostrophe would end the quoted DB text, so it is written
  // as the byte 39 between two quoted pieces.
  EXPECT_EQ(test::Join(f.t.Data()), test::Join({
                                        "Constfloatval0 DQ  3.14159",
                                        "Constfloatval1 DQ  10.0",
                                        "Conststring0 DB 'Hi there'",
                                        "Conststring1 DB 'Hi there'",
                                        "Conststring2 DB 'it', 39, 's'",
                                        "Constfloatval2 DQ  1.5e-300",
                                    }));
  Found big = Lookup(f.c, "Big");
  EXPECT_EQ(big.kind, kValueFloat);
  EXPECT_EQ(big.integer, 1);  // its label number
  EXPECT_EQ(big.real, 10.0);
  Found g2 = Lookup(f.c, "G2");
  EXPECT_EQ(g2.kind, kValueString);
  EXPECT_EQ(g2.text, "Hi there");
  EXPECT_EQ(g2.integer, 1);  // its label number
  EXPECT_EQ(Lookup(f.c, "PI").real, 3.14159);
  Found q = Lookup(f.c, "q");
  EXPECT_EQ(q.text, "it's");
  EXPECT_EQ(q.integer, 2);
}

TEST(Constants, NumericExpressionsReadLeftToRight) {
  struct Case {
    const char* expression;
    // Operators have no precedence: 2 + 3 * 4 is (2 + 3) * 4 = 20, and NOT 5 AND 255 is -6 AND 255
    // = 250. Fractions are kept until the end and then cut toward zero: 10 / 4 * 2 is 2.5 * 2 = 5,
    // while -15 / 4 is -3.75 and gives -3.
    std::int32_t value;
  } cases[] = {
      {"2 + 3 * 4", 20},      {"7 MOD 3", 1},
      {"-7 \\ 2", -3},        {"NOT 0", -1},
      {"6 AND 3", 2},         {"5 or 2", 7},
      {"5 XOR 1", 4},         {"2 ^ 10", 1024},
      {"0FFh", 255},          {"0FFFFFFFFh", -1},
      {"101b + 1", 6},        {"15 / 4", 3},
      {"-15 / 4", -3},        {"2147483647 + 1", INT32_MIN},
      {"10 / 4 * 2", 5},      {"PLATFORM * 10", 20},
      {"NOT 5 AND 255", 250},
  };
  for (const Case& k : cases) {
    // Each case needs a fresh compilation, because defining v a second time would stop with error
    // 12.
    ConstFixture f;
    f.Const(std::string("v = ") + k.expression);
    Found v = Lookup(f.c, "v");
    EXPECT_EQ(v.kind, kValueInteger) << k.expression;
    EXPECT_EQ(v.integer, k.value) << k.expression;
  }
}

TEST(Constants, NameLengthLimit) {
  ConstFixture f;
  std::string forty(40, 'N');
  f.Const(forty + " = 1");
  EXPECT_EQ(Lookup(f.c, forty).integer, 1);
  ConstFixture g;
  // The 41 here is the error code, not the length of the name, although the name also has 41
  // characters.
  EXPECT_EQ(g.ConstError(forty + "X = 1"), 41);
  EXPECT_EQ(g.t.lastError, forty + "X");
}

TEST(Constants, ValueDirectlyAfterTheEqualsSign) {
  ConstFixture f;
  // No space is needed after the equals sign. Between operands it is: "2*3" without spaces is
  // refused with error 42 in the cases below.
  f.Const("a =5, b =\"x\"");
  EXPECT_EQ(Lookup(f.c, "a").integer, 5);
  EXPECT_EQ(Lookup(f.c, "b").text, "x");
}

TEST(Constants, Errors) {
  // Each entry gives the definitions, the error code and, where one is listed, the exact error
  // text. Names clash regardless of case, and built-in names such as DOS count as already defined.
  ExpectErrors<ConstFixture>(
      {
          {{"x = 1, X = 2"}, 12, "X"},
          {{"DOS = 1"}, 12, "DOS"},
          {{"a 5"}, 40, "="},
          {{"a"}, 40, "="},
          {{"a ="}, 40, "The value of a"},
          {{"a = b + 1"}, 15, "b"},
          {{"a = 2 MOD c"}, 15, "c"},
          {{"a = 2*3"}, 42, "2*3"},
          {{"a = 2 % 3"}, 15, "%"},
          {{"s = \"a\" - \"b\""}, 42, "-"},
          {{"s = \"a\" + 5"}, 42, "5"},
          {{"n = 1, m = \"a\" + n"}, 42, "n"},  // a number in a string expression
          {{"a = 1 / 0"}, 0},
          {{"a = 5 MOD 0"}, 0},
          {{"a = 2147483647 * 4"}, 0},
      },
      [](ConstFixture& f, const std::string& definitions) { f.Const(definitions); }, TextCheck::kEquals);
}

TEST(Constants, BuiltInNamesFollowThePlatform) {
  ConstFixture f;
  EXPECT_EQ(Lookup(f.c, "platform").integer, 2);
  // The platform changes after a first lookup and the next one already follows it, so DESTOS is
  // worked out at lookup time. WIN and DOS32 keep their values 1 and 2 on both platforms.
  f.c.options.platform = kWin32;
  EXPECT_EQ(Lookup(f.c, "DESTOS").integer, 1);
  EXPECT_EQ(Lookup(f.c, "win").integer, 1);
  EXPECT_EQ(Lookup(f.c, "Dos32").integer, 2);
  EXPECT_EQ(Lookup(f.c, "nothing").kind, -1);
}

TEST(MetaCondition, Values) {
  // "&" binds tighter than "|": for Win32, DESTOS = 1 | X = 5 & NOT Y = 0 is 1 | (1 & 0) = 1,
  // where plain left to right would give 0. NOT covers the whole comparison after it and counts
  // only as a separate word, so CANNOT, XNOT and NOTE remain names. THEN and "&" inside quotes are
  // plain text.
  struct Case {
    const char* condition;
    int dos;    // value when compiling for DOS32
    int win32;  // value when compiling for Win32
  } cases[] = {
      {"PLATFORM = 1 THEN", 0, 1},
      {"NOT PLATFORM = 1 THEN", 1, 0},
      {"not PLATFORM = 1 then", 1, 0},
      {"DESTOS = 2 & X > 3 | Y = 0 THEN", 1, 1},
      {"DESTOS = 2 & X > 9 | Y = 0 THEN", 1, 1},
      {"DESTOS = 2 & X > 3 | Y = 1 THEN", 1, 0},
      {"Y = 1 | DESTOS = 2 & X > 3 THEN", 1, 0},
      {"DESTOS = 1 | X = 5 & NOT Y = 0 THEN", 0, 1},
      {"CANNOT = 1 THEN", 1, 1},
      {"NOT CANNOT = 1 THEN", 0, 0},
      {"X = 5 & XNOT = 2 THEN", 1, 1},
      {"NOTE = 3 THEN", 1, 1},
      {"X >= 5 THEN ' a comment", 1, 1},
      {"X => 6 THEN", 0, 0},
      {"X <> 5 THEN", 0, 0},
      {"X * 2 = 10 THEN", 1, 1},
      {"PI > 3 THEN", 1, 1},
      {"X = 5", 1, 1},  // no THEN: the condition runs to the end of the line
      {"X THEN", 1, 1},
      {"Y THEN", 0, 0},
      {"NAME = \"abc\" THEN", 1, 1},
      {"NAME <> \"abc\" THEN", 0, 0},
      {"NAME = \"x THEN & y\" THEN", 0, 0},
      {"NAME < \"abd\" THEN", 1, 1},
      {"NAME > \"abd\" THEN", 0, 0},
  };
  for (int platform : {kDos, kWin32}) {
    for (const Case& k : cases) {
      ConstFixture f;
      f.Const("X = 5, Y = 0, CANNOT = 1, XNOT = 2, NOTE = 3, PI = 3.14, NAME = \"abc\"");
      f.c.options.platform = platform;
      EXPECT_EQ(f.Condition(k.condition), platform == kDos ? k.dos : k.win32)
          << k.condition << " on platform " << platform;
    }
  }
}

TEST(MetaCondition, Errors) {
  // The third field is copied to the emptyifline option. With 0, a bare "X THEN" is an error,
  // though the same condition is accepted among the values above.
  struct Case {
    const char* condition;
    int code;
    int emptyifline;
  } cases[] = {
      {"X = \"a\" THEN", 27, 1}, {"NAME = 1 THEN", 27, 1}, {"X THEN", 27, 0},
      {"X = 1 & THEN", 27, 1},   {"Z = 1 THEN", 15, 1},    {"NAME = \"abc THEN", 1, 1},
  };
  for (const Case& k : cases) {
    ConstFixture f;
    f.Const("X = 5, NAME = \"abc\"");
    f.c.options.emptyifline = k.emptyifline;
    EXPECT_EQ(f.t.ErrorOf([&] { f.Condition(k.condition); }), k.code) << k.condition;
  }
  ConstFixture f;
  f.Const("X = 5");
  std::string many = "X = 5";
  // Builds 42 comparisons in all, more than one condition may hold. This stops with a message and
  // code 0.
  for (int i = 0; i < 41; ++i) many += " & X = 5";
  EXPECT_EQ(f.t.ErrorOf([&] { f.Condition(many + " THEN"); }), 0);
}

}  // namespace
}  // namespace qf

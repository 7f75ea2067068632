// The string generator: the lines of each operand, the errors, and the
// temporaries it takes and gives back.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "expressions/string_expr.h"
#include "support/error_table.h"
#include "support/harness.h"
#include "symbols/variables.h"

namespace qf::test {
namespace {

using Lines = std::vector<std::string>;

// Takes the next temporary: the block number goes up by one and is shifted left by 15, so blocks
// lie 32768 bytes apart and block 2 starts 65536 bytes after the base. Clearing the length word
// makes the new string empty, so that operands can be appended to it.
const Lines kTake = {"INC DWORD [curtmpblock]", "MOV EAX, [curtmpblock]", "SHL EAX,  15", "ADD EAX, [tmpblockoffset]",
                     "MOV DWORD [EAX], 0"};
// Puts a zero byte after the last character. The length word takes the first 4 bytes, so a string
// of length 3 gets its zero at EAX+7.
const Lines kEnd = {"MOV EBX, [EAX]", "MOV byte [EAX+EBX+4], 0"};

// Strings the fixed sequences and the lines of one case together into a single flat list, in the
// order given.
Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct Case {
  std::string text;
  Lines code;  // instructions, comments left out
  Lines data;
};

// An apostrophe would end the quoted data, so it is written as the number 39 and still counts as
// one of the 4 characters. An empty literal adds no copy at all. UCASE$ needs a second temporary
// for its argument: the address of the result waits on the stack meanwhile, and the DEC afterwards
// gives the argument's block back.
TEST(StringExpression, OperandsInOrder) {
  const std::vector<Case> cases = {
      {"\"It's\"",
       Join({kTake, {"MOV ECX, Inmd0", "MOV EBX,  4", "CALL NEAR copytostring"}, kEnd}),
       {"Inmd0 DB 'It', 39, 's'"}},
      {"\"\" + a$",
       Join({kTake,
             {"MOV ECX, 0", "ADD ECX, [fixedstringblockoffset]", "MOV EBX, [ECX]", "ADD ECX, 4",
              "CALL NEAR copytostring"},
             kEnd}),
       {}},
      {"INKEY$ + \"x\"",
       Join({kTake, {"CALL INKEY$", "MOV ECX, Inmd0", "MOV EBX,  1", "CALL NEAR copytostring"}, kEnd}),
       {"Inmd0 DB 'x'"}},
      {"UCASE$(a$)",
       Join({kTake,
             {"PUSH EAX"},
             kTake,
             {"MOV ECX, 0", "ADD ECX, [fixedstringblockoffset]", "MOV EBX, [ECX]", "ADD ECX, 4",
              "CALL NEAR copytostring"},
             kEnd,
             {"MOV EBX, EAX", "POP EAX", "CALL Lcase$", "DEC DWORD [curtmpblock]"},
             kEnd}),
       {}},
      {"STR$(5)",
       Join({kTake, {"PUSH EAX", "MOV EAX, 5", "MOV EBX, EAX", "POP EAX", "PUSH EAX", "CALL STR$", "POP EAX"}, kEnd}),
       {}},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    AddStringVariable(*t.c, "a$", 0, 1, "");
    StringExpression(*t.c, k.text);
    EXPECT_EQ(t.Instructions(), k.code) << k.text;
    EXPECT_EQ(t.Data(), k.data) << k.text;
    // The depth has to return to zero, or later expressions in the same compilation would reach
    // the nesting limit too early.
    EXPECT_EQ(t.c->expr.StringDepth, 0);
  }
}

// SPACE$(n) is STRING$(n, 32); MID$ gives back the temporary of its string
// argument, so as many blocks are taken after the expression as before.
TEST(StringExpression, SpaceAndMidKeepTheTemporariesBalanced) {
  TestCompilation a, b;
  StringExpression(*a.c, "SPACE$(3)");
  StringExpression(*b.c, "STRING$(3, 32)");
  EXPECT_EQ(a.Instructions(), b.Instructions());

  TestCompilation t;
  AddStringVariable(*t.c, "a$", 0, 1, "");
  StringExpression(*t.c, "MID$(a$, 2, 3)");
  // Counts blocks taken minus blocks given back over the whole expression, wherever in the code
  // the two instructions appear.
  int balance = 0;
  for (const std::string& l : t.Instructions()) {
    if (l == "INC DWORD [curtmpblock]") ++balance;
    if (l == "DEC DWORD [curtmpblock]") --balance;
  }
  EXPECT_EQ(balance, 1);  // the result's own temporary, released by its consumer
}

// STR$ of a floating expression converts the value as the expression's own
// type: a SINGLE through single_2_asc, anything wider through double_2_asc.
TEST(StringExpression, StrConvertsAsTheExpressionsType) {
  const Lines single = {"FSTP DWORD [tmpvar]", "MOV EBX, tmpvar", "CALL single_2_asc"};
  const Lines wide = {"FSTP QWORD [tmpfpuvar2]", "MOV EBX, tmpfpuvar2", "CALL double_2_asc"};
  // An unsuffixed literal does not widen a SINGLE, so s * 0.5 stays single, but without any SINGLE
  // operand it counts as wide, as in 2.5 and 1 / 3.0. The # suffix, a DOUBLE or EXTENDED variable,
  // VAL and TIMER each widen the whole expression, even from inside parentheses. The LONG n leaves
  // the type alone.
  const struct {
    const char* text;
    // Has to stay a reference: the loop tells the two expectations apart by comparing addresses,
    // and a copy would never equal single.
    const Lines& lines;
  } cases[] = {
      {"STR$(s)", single},         {"STR$(d)", wide},         {"STR$(x)", wide},
      {"STR$(s * 2 + n)", single}, {"STR$(s * 0.5)", single}, {"STR$(s + d)", wide},
      {"STR$(n + s * x)", wide},   {"STR$(SQRT(s))", single}, {"STR$(-(s) * 3)", single},
      {"STR$(s * (d + 1))", wide}, {"STR$(2.5!)", single},    {"STR$(2.5)", wide},
      {"STR$(s * 2#)", wide},      {"STR$(1 / 3.0)", wide},   {"STR$(s + VAL(\"1\"))", wide},
      {"STR$(s + TIMER)", wide},
  };
  for (const auto& k : cases) {
    TestCompilation t;
    const std::pair<const char*, int> variables[] = {
        {"s", kTypeSingle}, {"d", kTypeDouble}, {"x", kTypeExtended}, {"n", kTypeLong}};
    for (auto [name, code] : variables) {
      int type = code;
      AddVariable(*t.c, name, type, 0);
    }
    StringExpression(*t.c, k.text);
    const Lines code = t.Instructions();
    // The store and the load of EBX must be adjacent, so they are searched for as a pair; the call
    // is looked for separately from there on.
    auto at = std::search(code.begin(), code.end(), k.lines.begin(), k.lines.begin() + 2);
    ASSERT_NE(at, code.end()) << k.text;
    // Between the store and the call only the temporary's end is worked out.
    EXPECT_NE(std::find(at, code.end(), k.lines[2]), code.end()) << k.text;
    // Also requires that the conversion for the other type is absent, since finding the right call
    // alone would not rule out a second one.
    const Lines& other = &k.lines == &single ? wide : single;
    EXPECT_EQ(std::find(code.begin(), code.end(), other[2]), code.end()) << k.text;
  }
}

// A compilation with the string variable a$.
struct WithA : TestCompilation {
  WithA() { AddStringVariable(*c, "a$", 0, 1, ""); }
};

TEST(StringExpression, Errors) {
  // Each nested UCASE$ takes a temporary for its argument on top of the outermost result, so eight
  // of them need nine blocks, one more than allowed. The message names a$, the operand at which
  // the limit was reached.
  ExpectErrors<WithA>(
      {
          {{"a$ b$"}, 20, "b$"},
          {{"a$ + 5"}, 21, "5"},
          {{"a$ + nothere"}, 15, "nothere"},
          {{"STRING$(3)"}, 37, ""},
          {{"MID$(a$, 1)"}, 37, ""},
          {{"a$ +"}, 0, "String operand expected after \"+\": a$ +"},
          {{"UCASE$(UCASE$(UCASE$(UCASE$(UCASE$(UCASE$(UCASE$(UCASE$(a$))))))))"},
           0,
           "String expression nested too deeply (more than 8 string temporaries): a$"},
      },
      [](WithA& t, const std::string& text) { StringExpression(*t.c, text); }, TextCheck::kEquals);
  TestCompilation t;
  // The option is a power of two. The literal's 12 characters and the 4-byte length word fill all
  // 16 bytes, which leaves no room for the closing zero.
  t.c->options.tempstringsize = 4;  // 16-byte blocks
  // Code 0 is an error that carries its own message; no error at all would be -1.
  EXPECT_EQ(t.ErrorOf([&] { StringExpression(*t.c, "\"0123456789AB\""); }), 0);
  EXPECT_NE(t.lastError.find("longer than a temporary string block"), std::string::npos);
}

// The answer is 1 for a string and 2 for anything else. A $ at the end is enough even for an
// undeclared name, while name needs its declaration. The first operand decides, so 3 + name is no
// string.
TEST(StringExpression, IsStringExpression) {
  TestCompilation t;
  AddStringVariable(*t.c, "name", 0, 2, "10");
  const struct {
    const char* text;
    int result;
  } cases[] = {{"\"x\"", 1},         {"name", 1},     {"b$", 1},   {"MID$(x, 1, 2)", 1},
               {"LEN(name) + 1", 2}, {"3 + name", 2}, {"x * 2", 2}};
  for (const auto& k : cases) EXPECT_EQ(IsStringExpression(*t.c, k.text), k.result) << k.text;
  // Asking must not write any code, because the caller has yet to choose which generator to run.
  EXPECT_EQ(t.Instructions().size(), 0u);
}

}  // namespace
}  // namespace qf::test

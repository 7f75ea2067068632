// The assignment statement: stores by target type, created targets, element
// targets, and the statements that are no assignment.
#include <string>
#include <vector>

#include "expressions/assignment.h"
#include "frontend/tokenizer.h"
#include "support/error_table.h"
#include "support/harness.h"
#include "symbols/dim.h"
#include "symbols/variables.h"

namespace qf {
namespace {

using test::ExpectErrors;
using test::TestCompilation;
using test::TextCheck;
using Lines = std::vector<std::string>;

void Declare(TestCompilation& t, const Lines& items) {
  for (const auto& item : items) {
    t.SetLine("DIM " + item, 1);
    DimStatement(*t.c, t.Resume());
  }
}

// A global numeric array as DIM will record it (DIM of arrays is built later).
void DeclareArray(TestCompilation& t, const std::string& name, int type) {
  // The entry's text is the type code as a single character followed directly by the name. The
  // first array entered is the one the generated code reaches through [Array0].
  AppendArrayEntry(*t.c, std::string(1, static_cast<char>(type)) + name, 0, 1);
}

// Takes the first word off the line before the call, since AssignmentStatement expects that word
// as its argument and reads the rest from the tokenizer.
void Assign(TestCompilation& t, const std::string& statement) {
  t.SetLine(statement);
  std::string word = NextToken(*t.c);
  AssignmentStatement(*t.c, word);
}

Lines AssignLines(TestCompilation& t, const std::string& statement) {
  Assign(t, statement);
  return t.Instructions();
}

// The table gives the code as if x lay at offset 0, and the loop adapts it to offset 4. Integer
// targets store the part of EAX that fits; floating targets push the address first, because
// computing the value overwrites EAX.
TEST(Assignment, StoresByTargetType) {
  struct Case {
    const char* declaration;
    const char* statement;
    Lines lines;
  } cases[] = {
      {"x AS LONG", "x = 5", {"MOV EAX, 5", "MOV [EDI], EAX"}},
      {"x AS INTEGER", "x = 5", {"MOV EAX, 5", "MOV [EDI], AX"}},
      {"x AS BYTE", "x = 5", {"MOV EAX, 5", "MOV [EDI], AL"}},
      {"x AS SINGLE",
       "x = 5",
       {"MOV EAX, EDI", "PUSH EAX", "MOV EAX, 5", "MOV [tmpvar], EAX", "FILD DWORD [tmpvar]", "POP EAX",
        "FSTP DWORD [EAX]"}},
      {"x AS DOUBLE",
       "x = 5",
       {"MOV EAX, EDI", "PUSH EAX", "MOV EAX, 5", "MOV [tmpvar], EAX", "FILD DWORD [tmpvar]", "POP EAX",
        "FSTP QWORD [EAX]"}},
      {"x AS EXTENDED",
       "x = 5",
       {"MOV EAX, EDI", "PUSH EAX", "MOV EAX, 5", "MOV [tmpvar], EAX", "FILD DWORD [tmpvar]", "POP EAX",
        "FSTP TWORD [EAX]"}},
  };
  for (const auto& k : cases) {
    TestCompilation t;
    Declare(t, {"pad AS LONG", k.declaration});  // x lies at offset 4
    Lines lines = AssignLines(t, k.statement);
    Lines expected = k.lines;
    for (auto& l : expected) {
      // One entry may become several lines here. For a BYTE, "MOV [EDI], AL" turns into the marker
      // line and "MOV [EDI+ 4], AL"; substr(9) keeps what follows the nine characters of "MOV
      // [EDI]".
      if (l == "MOV EAX, EDI") l = "MOV EAX, EDI\n___STACKEDIT1___\nADD EAX,  4";
      if (l.rfind("MOV [EDI]", 0) == 0) l = "___STACKEDIT1___\nMOV [EDI+ 4]" + l.substr(9);
    }
    // Compared as joined text, because the rewritten entries hold line breaks and the two lists no
    // longer match element by element.
    EXPECT_EQ(test::Join(lines), test::Join(expected)) << k.declaration;
  }
}

TEST(Assignment, CreatesUnknownTargetsWhateverAutomaticVariablesSay) {
  struct Case {
    const char* statement;
    const char* name;
    int type;
  } cases[] = {
      {"x = 5", "x", kTypeLong},
      {"n% = 5", "n%", kTypeInteger},
      {"d# = 1", "d#", kTypeDouble},
  };
  for (const auto& k : cases) {
    TestCompilation t;
    t.c->options.autoaddvars = 0;
    Assign(t, k.statement);
    EXPECT_EQ(LookupName(*t.c, k.name), k.type) << k.statement;
  }
  TestCompilation t;
  t.SetLine("DEFINT I-N", 1);
  DefineLetters(*t.c, t.Resume(), kTypeInteger);
  Assign(t, "i = 1");
  EXPECT_EQ(LookupName(*t.c, "I"), kTypeInteger);
}

TEST(Assignment, ElementOfAnArray) {
  TestCompilation t;
  Declare(t, {"b AS LONG"});
  DeclareArray(t, "a", kTypeInteger);
  // The right side is computed first and pushed, since the subscript needs EAX. Subscript 3
  // shifted left by 1 gives byte offset 6 for two-byte elements.
  EXPECT_EQ(AssignLines(t, "a(3) = b + 1"),
            (Lines{"___STACKEDIT1___", "MOV EAX, [EDI]", "ADD EAX, 1", "PUSH EAX", "MOV EAX, 3", "SHL EAX, 1",
                   "ADD EAX, [Array0]", "POP EBX", "MOV [EAX], BX"}));
}

TEST(Assignment, ArrayElementsInsideOperands) {
  // b fills offsets 0 to 3, so i lies at 4. The running value of b waits on the stack while the
  // element's address is formed in EAX.
  TestCompilation t;
  Declare(t, {"b AS LONG", "i AS LONG"});
  DeclareArray(t, "c", kTypeLong);
  // The subscript's own variable is loaded, not handed out as a memory operand.
  EXPECT_EQ(AssignLines(t, "b = b + c(i)"),
            (Lines{"___STACKEDIT1___", "MOV EAX, [EDI]", "PUSH EAX", "___STACKEDIT1___", "MOV EAX, [EDI+ 4]",
                   "SHL EAX, 2", "ADD EAX, [Array0]", "MOV EBX, [EAX]", "POP EAX", "ADD EAX, EBX", "MOV [EDI], EAX"}));
}

// A compilation with x declared AS LONG.
struct WithX : TestCompilation {
  WithX() { Declare(*this, {"x AS LONG"}); }
};

TEST(Assignment, Errors) {
  // Each row holds the statement, the error code and the exact error text. With code 0 the text is
  // the whole message instead of just the offending name.
  ExpectErrors<WithX>(
      {
          {{"x(3) = 5"}, 18, "x"},  // x is a scalar
          {{"q(3) = 5"}, 18, "q"},  // q is unknown: not created as a scalar
          {{"Foo 5"}, 16, "Foo"},
          {{"x 5"}, 16, "x"},
          {{"x.y = 5"}, 13, "x.y"},  // a field of something that is no record
          {{"1x = 5"}, 15, "1x"},
          {{"x ="}, 0, "Expression expected after = in: x ="},
      },
      [](WithX& t, const std::string& s) { Assign(t, s); }, TextCheck::kEquals);
}

}  // namespace
}  // namespace qf

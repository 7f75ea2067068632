// The expression hub: precedence rewriting, classification, result forms and
// the state an evaluation must give back.
#include <string>
#include <vector>

#include "expressions/expression.h"
#include "frontend/tokenizer.h"
#include "support/harness.h"
#include "symbols/dim.h"
#include "symbols/variables.h"

namespace qf {
namespace {

using test::TestCompilation;
using Lines = std::vector<std::string>;

// NormalisePrecedence rewrites the tokenizer's current line in place, so the result is read back
// from there.
std::string Normalised(const std::string& text) {
  TestCompilation t;
  t.SetLine(text);
  NormalisePrecedence(*t.c);
  return t.c->tok.CurrentLine;
}

// The generator works from left to right, so a product after a sum needs brackets: with 2, 3 and
// 4, "a + b * c" would otherwise give 20 instead of 14. A product at the start is computed first
// anyway and stays bare.
TEST(NormalisePrecedence, MakesProductsBindTighter) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a + b * c", "a + (b * c)"},
      {"a + b * c + d", "a + (b * c) + d"},
      {"a * b + c", "a * b + c"},
      {"a - b - c", "a - b - c"},
      {"a * b + c * d", "a * b + (c * d)"},
      {"a + b * c * d + e", "a + (b * c * d) + e"},
      {"a * b / c", "a * b / c"},
      {"a + b MOD c", "a + b MOD c"},  // MOD takes the precedence before it
      {"a * b MOD c + d", "a * b MOD c + d"},
      {"a + b * c : * d", "a + (b * c) * d"},  // the tail is kept as it is
      {"a + f(1, 2) * c", "a + (f(1, 2) * c)"},
      {"a -1 * b", "a - (1 * b)"},  // a signed number where an operator belongs
      {"-1 * b", "-1 * b"},
      {"a +", "a +"},
      {"", ""},
  };
  for (const auto& k : cases) EXPECT_EQ(Normalised(k.in), k.out) << k.in;
}

// Declares each item with DIM, as a program would before using it.
void Declare(TestCompilation& t, const Lines& items) {
  for (const auto& item : items) {
    t.SetLine("DIM " + item, 1);
    DimStatement(*t.c, t.Resume());
  }
}

// Kind 2 is an integer expression, kind 3 a floating one. The split is the length of the integer
// text before the operator where floating work begins: in "a% + b!" the prefix "a% " has 3
// characters. It is 0 when the first operand is already floating, and a group or function call
// counts as one operand.
TEST(ClassifyExpression, IntegerOrFloatingWithThePrefixLength) {
  struct Case {
    const char* text;
    int kind;
    int split;
  } cases[] = {
      {"a% + 5", 2, -1},      {"a% + b!", 3, 3},       {"b! + a%", 3, 0},  {"a% + (b% * c!)", 3, 3},
      {"a% + ABS(c!)", 3, 3}, {"a% + LEN(c!)", 2, -1},  // an integer built-in: the argument is not examined
      {"2.5 * a%", 3, 0},     {"a% * 1e-3", 3, 3},      // a real number written as an integer token
      {"a% * 1e3", 2, -1},    {"TIMER - a%", 3, 0},    {"SQRT(a%)", 3, 0}, {"d# + 1", 3, 0},
  };
  for (const auto& k : cases) {
    TestCompilation t;
    Declare(t, {"a AS INTEGER"});
    // Starts at -1, the value that stands for no split.
    int split = -1;
    EXPECT_EQ(ClassifyExpression(*t.c, k.text, split), k.kind) << k.text;
    EXPECT_EQ(split, k.split) << k.text;
  }
}

TEST(ClassifyExpression, UnknownArrayIsError18) {
  TestCompilation t;
  int split = 0;
  EXPECT_EQ(t.ErrorOf([&] { ClassifyExpression(*t.c, "a + FOO(1)", split); }), 18);
  EXPECT_EQ(t.lastError, "FOO");
}

// Classifying creates the unknown numeric names as LONG, but neither operator words nor the string
// names inside VAL. LookupName gives -1 for a name that does not exist.
TEST(ClassifyExpression, CreatesOnlyVariables) {
  TestCompilation t;
  int split = 0;
  EXPECT_EQ(ClassifyExpression(*t.c, "VAL(s$) + VAL(t$(2)) + a AND NOT b MOD 2 XOR c SHL 1", split), 2);
  for (const char* name : {"s$", "t$", "AND", "NOT", "MOD", "XOR", "SHL"})
    EXPECT_EQ(LookupName(*t.c, name), -1) << name;
  for (const char* name : {"a", "b", "c"}) EXPECT_EQ(LookupName(*t.c, name), kTypeLong) << name;
}

Lines Evaluate(TestCompilation& t, const std::string& text, int form, int keep = 0) {
  std::string e = text;
  EvaluateExpression(*t.c, e, form, keep);
  return t.Instructions();
}

// The value always starts in EAX. The FPU cannot load a CPU register, so every form but 2 goes
// through tmpvar and FILD. Form 1 leaves the value in ST0; 4, 5 and 6 store it as SINGLE, DOUBLE
// and EXTENDED. Form 3 stores like 6 unless keep is 1, which leaves it in ST0.
TEST(EvaluateExpression, IntegerValueInEveryForm) {
  struct Case {
    int form;
    int keep;
    Lines tail;
  } cases[] = {
      {2, 0, {}},
      {1, 0, {"MOV [tmpvar], EAX", "FILD DWORD [tmpvar]"}},
      {3, 0, {"MOV [tmpvar], EAX", "FILD DWORD [tmpvar]", "FSTP TWORD [tmpfpuvar3]"}},
      {3, 1, {"MOV [tmpvar], EAX", "FILD DWORD [tmpvar]"}},
      {4, 0, {"MOV [tmpvar], EAX", "FILD DWORD [tmpvar]", "FSTP DWORD [tmpvar]"}},
      {5, 0, {"MOV [tmpvar], EAX", "FILD DWORD [tmpvar]", "FSTP QWORD [tmpfpuvar2]"}},
      {6, 0, {"MOV [tmpvar], EAX", "FILD DWORD [tmpvar]", "FSTP TWORD [tmpfpuvar3]"}},
  };
  for (const auto& k : cases) {
    TestCompilation t;
    Lines expected = {"MOV EAX, 7"};
    expected.insert(expected.end(), k.tail.begin(), k.tail.end());
    EXPECT_EQ(Evaluate(t, "7", k.form, k.keep), expected) << "form " << k.form;
  }
}

// Brackets around the first operand can go because left-to-right work computes it first anyway.
// Precedence is settled inside the group before it is opened: in "(a + b * c) * d" only b * c gets
// brackets, and "* d" still applies to the whole sum.
TEST(EvaluateExpression, LeadingGroupsAreDissolved) {
  struct Case {
    const char* text;
    const char* comment;  // the integer generator's comment: the text it works on
  } cases[] = {
      {"(a + b) * c", ";intgrMath: a + b * c"},
      {"(a + b * c) * d", ";intgrMath: a + (b * c) * d"},
      {"((a + b)) * c", ";intgrMath: a + b * c"},
      {"(a)", ";intgrMath: a"},
  };
  for (const auto& k : cases) {
    TestCompilation t;
    std::string e = k.text;
    EvaluateExpression(*t.c, e, 2);
    EXPECT_EQ(t.Code().at(0), k.comment) << k.text;
  }
}

TEST(EvaluateExpression, ProductAfterGroupMultipliesTheGroup) {
  TestCompilation t;
  Declare(t, {"a AS LONG", "b AS LONG", "c AS LONG"});
  // With a = 2, b = 3 and c = 4, EAX goes from 2 to 5 to 20. The product must not bind to b alone
  // once the brackets are gone.
  EXPECT_EQ(Evaluate(t, "(a + b) * c", 2),
            (Lines{"___STACKEDIT1___", "MOV EAX, [EDI]", "___STACKEDIT1___", "ADD EAX, [EDI+ 4]", "___STACKEDIT1___",
                   "MOV EBX, [EDI+ 8]", "IMUL EBX"}));
}

// An expression is evaluated in the middle of a statement, using the same tokenizer. The caller's
// line, cursor and arguments must therefore come back unchanged, or the statement would go on
// reading the expression's text.
TEST(EvaluateExpression, GivesBackTokenizerArgumentsAndMemoryOperandSlot) {
  TestCompilation t;
  Declare(t, {"i AS LONG"});
  t.SetLine("PRINT x, y", 1);
  SplitArguments(*t.c);
  t.c->tok.LineCursor = 3;
  t.c->sym.MemoryOperandSlot = "ads";  // an outer operand waits for its memory operand
  std::string e = "(i + 1) * 2";
  EvaluateExpression(*t.c, e, 1);
  EXPECT_EQ(t.c->tok.CurrentLine, "PRINT x, y");
  EXPECT_EQ(t.c->tok.LineCursor, 3);
  EXPECT_EQ(t.c->tok.ArgList[1], " x");
  EXPECT_EQ(t.c->tok.ArgList[2], " y");
  EXPECT_EQ(t.c->sym.MemoryOperandSlot, "ads");
  // Whatever the evaluation saved on the tokenizer's stack has been taken off again.
  EXPECT_TRUE(t.c->tok.Stack.empty());
  // The nested evaluation loaded i itself instead of handing out its operand.
  EXPECT_EQ(t.Instructions().at(1), "MOV EAX, [EDI]");
}

TEST(EvaluateExpression, DeepNestingStopsWithAMessage) {
  std::string chained = "1";
  for (int i = 0; i < 200; ++i) chained = "1 + (" + chained + ")";
  // Only the classification looks this deep: its walk of the parsed lists
  // keeps the limit the nested scans it replaced had.
  const std::string grouped = "2 + " + std::string(150, '(') + "1.5" + std::string(150, ')');
  for (std::string e : {chained, grouped}) {
    TestCompilation t;
    EXPECT_EQ(t.ErrorOf([&] { EvaluateExpression(*t.c, e, 2); }), 0) << e;
    EXPECT_NE(t.lastError.find("nested too deeply"), std::string::npos) << t.lastError;
  }
}

}  // namespace
}  // namespace qf

// The integer generator: the exact lines of each operator, operand kind and
// built-in function, and the faults it must not have.
#include <string>
#include <vector>

#include "expressions/expression.h"
#include "support/harness.h"
#include "symbols/dim.h"

namespace qf {
namespace {

using test::TestCompilation;
using Lines = std::vector<std::string>;

// a, b: LONG at offsets 0 and 4; w: INTEGER at 8; y: BYTE at 10.
void DeclareCommon(TestCompilation& t) {
  for (const char* item : {"a AS LONG", "b AS LONG", "w AS INTEGER", "y AS BYTE"}) {
    t.SetLine(std::string("DIM ") + item, 1);
    DimStatement(*t.c, t.Resume());
  }
  t.Code();  // drops the DIM comments
  t.c->files.OpenWork(kChCode, t.c->work.codeFile, host::OpenMode::Output);
}

// Each call has a compilation of its own, so variables created by one text never move the offsets
// of the next. With autoaddvars at 0 an unknown name is an error instead of a new variable.
// Instructions() leaves out the ";intgrMath:" comment that Code() shows.
Lines Generate(const std::string& text, int autoaddvars = 1) {
  TestCompilation t;
  t.c->options.autoaddvars = autoaddvars;
  DeclareCommon(t);
  IntegerExpression(*t.c, text);
  return t.Instructions();
}

// Variable a sits at offset 0, so its address has no displacement, while b is written "[EDI+ 4]"
// with a blank before the number.
const Lines kLoadA = {"___STACKEDIT1___", "MOV EAX, [EDI]"};

Lines LoadAThen(const Lines& rest) {
  Lines out = kLoadA;
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

TEST(IntegerExpression, OperatorsWithANumber) {
  struct Case {
    const char* text;
    Lines lines;
  } cases[] = {
      {"a + 5", {"ADD EAX, 5"}},
      {"a - 5", {"SUB EAX, 5"}},
      {"a * 5", {"MOV EBX, 5", "IMUL EBX"}},
      {"a / 5", {"MOV EBX, 5", "CDQ", "IDIV EBX"}},
      {"a \\ 5", {"MOV EBX, 5", "CDQ", "IDIV EBX"}},
      {"a MOD 5", {"MOV EBX, 5", "CDQ", "IDIV EBX", "MOV EAX, EDX"}},
      {"a % 5", {"MOV EBX, 5", "CDQ", "IDIV EBX", "MOV EAX, EDX"}},
      {"a << 3", {"MOV ECX, 3", "SHL EAX, CL"}},
      {"a SHL 3", {"MOV ECX, 3", "SHL EAX, CL"}},
      {"a >> 3", {"MOV ECX, 3", "SHR EAX, CL"}},
      {"a shr 3", {"MOV ECX, 3", "SHR EAX, CL"}},
      {"a AND 5", {"AND EAX, 5"}},
      {"a OR 5", {"OR EAX, 5"}},
      {"a XOR 5", {"XOR EAX, 5"}},
      {"a ROR 3", {"ROR EAX, 3"}},
      {"a ROL 3", {"ROL EAX, 3"}},
      {"a ROL 40", {"MOV ECX, 40", "ROL EAX, CL"}},
      {"a AND NOT 5", {"MOV EBX, 5", "NOT EBX", "AND EAX, EBX"}},
      {"a -1", {"SUB EAX, 1"}},  // the sign of a number where an operator belongs
  };
  for (const auto& k : cases) EXPECT_EQ(Generate(k.text), LoadAThen(k.lines)) << k.text;
}

// Only a plain + or - may use memory directly. NOT has to change a copy in EBX, not the variable
// itself, and a variable shift or rotate count must reach CL, hence the extra move to ECX.
TEST(IntegerExpression, VariablesAsSecondOperand) {
  struct Case {
    const char* text;
    Lines lines;
  } cases[] = {
      // A LONG scalar is added in place.
      {"a + b", {"___STACKEDIT1___", "ADD EAX, [EDI+ 4]"}},
      {"a - b", {"___STACKEDIT1___", "SUB EAX, [EDI+ 4]"}},
      {"a + NOT b", {"___STACKEDIT1___", "MOV EBX, [EDI+ 4]", "NOT EBX", "ADD EAX, EBX"}},
      {"a * b", {"___STACKEDIT1___", "MOV EBX, [EDI+ 4]", "IMUL EBX"}},
      {"a ROR b", {"___STACKEDIT1___", "MOV EBX, [EDI+ 4]", "MOV ECX, EBX", "ROR EAX, CL"}},
      {"a ROL b", {"___STACKEDIT1___", "MOV EBX, [EDI+ 4]", "MOV ECX, EBX", "ROL EAX, CL"}},
      {"a << b", {"___STACKEDIT1___", "MOV EBX, [EDI+ 4]", "MOV ECX, EBX", "SHL EAX, CL"}},
  };
  for (const auto& k : cases) EXPECT_EQ(Generate(k.text), LoadAThen(k.lines)) << k.text;
}

// A dword read of w at offset 8 would take in y as well, and one of y at 10 would run on through
// byte 13. Both must be widened in EBX first.
TEST(IntegerExpression, NarrowVariablesAreNeverDwordOperands) {
  for (const char* text : {"a + w", "a - y"}) {
    Lines lines = Generate(text);
    // Starts at 2 to skip the two lines that load a, where "EAX, [" is correct.
    for (std::size_t i = 2; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].find("EAX, ["), std::string::npos) << text << ": " << lines[i];
    // Only the final instruction is pinned; how the narrow value gets into EBX is left open.
    EXPECT_EQ(lines.back(), std::string(text).find('+') != std::string::npos ? "ADD EAX, EBX" : "SUB EAX, EBX");
  }
}

// These are whole listings, compared without the load of a in front. 0FFFFFFFFh is 4294967295,
// which as a signed 32-bit value is -1, and 101b is 4 + 1 = 5. A minus before a number becomes
// part of the constant, but before a group it needs NEG.
TEST(IntegerExpression, FirstOperands) {
  struct Case {
    const char* text;
    Lines lines;
  } cases[] = {
      {"5", {"MOV EAX, 5"}},
      {"-5", {"MOV EAX, -5"}},
      {"NOT a", {"___STACKEDIT1___", "MOV EAX, [EDI]", "NOT EAX"}},
      {"NOT(a)", {"___STACKEDIT1___", "MOV EAX, [EDI]", "NOT EAX"}},
      {"notes", {"___STACKEDIT1___", "MOV EAX, [EDI+ 11]"}},  // NOT only as a word of its own
      {"DOS32", {"MOV EAX,  2"}},                             // an integer constant
      {"0FFh", {"MOV EAX, 255"}},
      {"0FFFFFFFFh", {"MOV EAX, -1"}},
      {"101b", {"MOV EAX, 5"}},
      {"1e5", {"MOV EAX, 100000"}},
      {"1d2", {"MOV EAX, 100"}},
      {"007", {"MOV EAX, 7"}},
      {"-(a)", {"___STACKEDIT1___", "MOV EAX, [EDI]", "NEG EAX"}},
      {"", {}},
  };
  for (const auto& k : cases) EXPECT_EQ(Generate(k.text), k.lines) << k.text;
}

// With no left operand to protect, the argument is computed in EAX and the result must end there
// too. PEEK and PEEKW zero EBX first because loading BL or BX leaves the upper bits alone. EOF
// scales the file number by 4, so file 3 reads fileeof+12.
TEST(IntegerExpression, BuiltInFunctionsAsFirstOperand) {
  struct Case {
    const char* text;
    Lines lines;
  } cases[] = {
      {"PEEK(a)", {"MOV EBX, 0", "MOV BL, [EAX]", "MOV EAX, EBX"}},
      {"PEEKB(a)", {"MOV EBX, 0", "MOV BL, [EAX]", "MOV EAX, EBX"}},
      {"PEEKW(a)", {"MOV EBX, 0", "MOV BX, [EAX]", "MOV EAX, EBX"}},
      {"PEEKD(a)", {"MOV EBX, [EAX]", "MOV EAX, EBX"}},
      {"LOF(a)", {"CALL Lof"}},
      {"SEEK(a)", {"CALL NEAR Getfilepos"}},
      {"EOF(a)", {"SHL EAX, 2", "MOV EBX, [EAX+fileeof]", "MOV EAX, EBX"}},
      {"ABS(a)", {"CALL NEAR ABSeax"}},
      {"SGN(a)", {"CALL NEAR SGNeax"}},
      {"INT(a)", {}},
      {"CPUFLAGS(a)", {"PUSHFD", "POP EAX"}},
      {"INP(a)", {"MOV EDX, EAX", "IN AL, DX", "MOVZX EAX, AL"}},
      {"INPB(a)", {"MOV EDX, EAX", "IN AL, DX", "MOVZX EAX, AL"}},
      {"INPW(a)", {"MOV EDX, EAX", "IN AX, DX", "MOVZX EAX, AX"}},
      {"INPD(a)", {"MOV EDX, EAX", "IN EAX, DX"}},
  };
  for (const auto& k : cases) EXPECT_EQ(Generate(k.text), LoadAThen(k.lines)) << k.text;
}

// Here EAX already holds the left operand. It is pushed while the argument is computed, and the
// function then works on EBX, with ECX as the spare register for EOF, so that EAX survives until
// the final ADD.
TEST(IntegerExpression, BuiltInFunctionsAsSecondOperand) {
  // The argument must be moved to EBX before POP EAX, which would overwrite it.
  const Lines framedA = {"PUSH EAX", "___STACKEDIT1___", "MOV EAX, [EDI]", "MOV EBX, EAX", "POP EAX"};
  struct Case {
    const char* function;
    Lines after;  // after the framed argument, before "ADD EAX, EBX"
  } cases[] = {
      {"PEEK", {"MOVZX EBX, BYTE [EBX]"}},
      {"PEEKW", {"MOVZX EBX, WORD [EBX]"}},
      {"PEEKD", {"MOV EBX, [EBX]"}},
      {"EOF", {"SHL EBX, 2", "MOV ECX, [EBX+fileeof]", "MOV EBX, ECX"}},
      {"ABS", {"CALL NEAR ABSebx"}},
      {"SGN", {"CALL NEAR SGNebx"}},
      {"INT", {}},
      {"CPUFLAGS", {"PUSHFD", "POP EBX"}},
  };
  for (const auto& k : cases) {
    Lines expected = framedA;
    expected.insert(expected.end(), k.after.begin(), k.after.end());
    expected.push_back("ADD EAX, EBX");
    EXPECT_EQ(Generate(std::string("a + ") + k.function + "(a)"), LoadAThen(expected)) << k.function;
  }
  // LOF and the port functions deliver their result in EAX, so their code belongs inside the PUSH
  // and POP, before the move to EBX. That is why they don't fit the table above.
  EXPECT_EQ(Generate("a + LOF(a)"), LoadAThen({"PUSH EAX", "___STACKEDIT1___", "MOV EAX, [EDI]", "CALL Lof",
                                               "MOV EBX, EAX", "POP EAX", "ADD EAX, EBX"}));
  EXPECT_EQ(Generate("a + INPW(a)"),
            LoadAThen({"PUSH EAX", "___STACKEDIT1___", "MOV EAX, [EDI]", "MOV EDX, EAX", "IN AX, DX", "MOVZX EAX, AX",
                       "MOV EBX, EAX", "POP EAX", "ADD EAX, EBX"}));
  EXPECT_EQ(Generate("a + (b)"), LoadAThen({"PUSH EAX", "___STACKEDIT1___", "MOV EAX, [EDI+ 4]", "MOV EBX, EAX",
                                            "POP EAX", "ADD EAX, EBX"}));
  // A minus touching a parenthesis after an operand is still the subtraction, not a sign: SUB, and
  // no NEG.
  EXPECT_EQ(Generate("a -(b)"), LoadAThen({"PUSH EAX", "___STACKEDIT1___", "MOV EAX, [EDI+ 4]", "MOV EBX, EAX",
                                           "POP EAX", "SUB EAX, EBX"}));
}

TEST(IntegerExpression, PointersAndLabels) {
  // The address is built in EAX from EDI plus the offset 4, so the left operand has to be saved
  // around it.
  EXPECT_EQ(Generate("a + VARPTR(b)"), LoadAThen({"PUSH EAX", "MOV EAX, EDI", "___STACKEDIT1___", "ADD EAX,  4",
                                                  "MOV EBX, EAX", "POP EAX", "ADD EAX, EBX"}));
  EXPECT_EQ(Generate("LPTR( Start )"), (Lines{"MOV EAX, qfprog_start"}));
  // A label's address is a constant for the assembler and goes straight into EBX, with no need to
  // save EAX.
  EXPECT_EQ(Generate("a + LPTR(Start)"), LoadAThen({"MOV EBX, qfprog_start", "ADD EAX, EBX"}));
  // The fix-up pass turns the three marker lines into the procedure's address.
  TestCompilation t;
  IntegerExpression(*t.c, "CODEPTR(Draw)");
  // Code() is used here so that the comment line is checked along with the markers. The empty
  // third marker line is part of the expected output.
  EXPECT_EQ(t.Code(), (Lines{";intgrMath: CODEPTR(Draw)", "___Pointer qfsub", "Draw", ""}));
}

TEST(IntegerExpression, Errors) {
  struct Case {
    const char* text;
    int autoaddvars;
    int code;
    const char* errorText;
  } cases[] = {
      {"-a", 1, 8, ""},  // a lone minus before a name
      {"zz", 0, 8, ""},  // unknown first operand without automatic variables
      {"a + zz", 0, 15, "zz"},
      {"a+1", 1, 8, ""},          // operators need blanks: no such name can be created
      {"12abc", 1, 17, "12abc"},  // a number with trailing letters
      {"3*4", 1, 17, "3*4"},
      {"a + 1x", 1, 17, "1x"},
      {"2 ^ 3", 1, 43, "^"},  // no such operator: it would be dropped silently
      {"a b", 1, 43, "b"},
      {"a + FOO(1)", 1, 18, "FOO"},
      {"a + LEN(s$)", 0, 15, "s$"},  // with automatic variables s$ is created empty
      {"a +", 1, 0, "Expression expected after + in: a +"},
      {"a * ()", 1, 0, "Expression expected"},
      {"a + NOT", 1, 15, ""},
      {"a + \"x\"", 1, 42, "\"x\""},  // a string is no operand
      {"DOS32.x", 0, 8, ""},
  };
  for (const auto& k : cases) {
    TestCompilation t;
    t.c->options.autoaddvars = k.autoaddvars;
    DeclareCommon(t);
    EXPECT_EQ(t.ErrorOf([&] { IntegerExpression(*t.c, k.text); }), k.code) << k.text;
    EXPECT_EQ(t.lastError, k.errorText) << k.text;
  }
}

// A Windows program may not read ports: the INP family is refused as INT is.
TEST(IntegerExpression, PortInputIsRefusedOnWin32) {
  // The last text reaches the port function as a second operand, so the refusal is checked on both
  // paths.
  for (const char* text : {"INP(a)", "INPB(a)", "INPW(a)", "INPD(a)", "a + INP(a)"}) {
    TestCompilation t;
    t.c->options.platform = kWin32;
    DeclareCommon(t);
    EXPECT_EQ(t.ErrorOf([&] { IntegerExpression(*t.c, text); }), 35) << text;
    EXPECT_EQ(t.lastError, "DOS") << text;
  }
}

TEST(IntegerExpression, AutomaticVariablesAreCreatedOnFirstUse) {
  TestCompilation t;
  DeclareCommon(t);
  IntegerExpression(*t.c, "a + newvar");
  // The new variable follows y at offset 11 and is added in place, the form that only a LONG
  // scalar gets.
  EXPECT_EQ(t.Instructions(), LoadAThen({"___STACKEDIT1___", "ADD EAX, [EDI+ 11]"}));
}

}  // namespace
}  // namespace qf

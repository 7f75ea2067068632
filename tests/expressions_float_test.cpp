// The floating-point generator: operand loads, literal constants, float-save
// regions with their records, operators, and the values it hands the hub.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "expressions/expression.h"
#include "expressions/float_expr.h"
#include "output_helpers.h"
#include "support/harness.h"
#include "symbols/dim.h"

namespace qf {
namespace {

using test::TestCompilation;
using Lines = std::vector<std::string>;

// x SINGLE, d DOUBLE, e EXTENDED, a LONG, w INTEGER, y BYTE, one after the
// other from offset 0.
void Declare(TestCompilation& t) {
  for (const char* item : {"x AS SINGLE", "d AS DOUBLE", "e AS EXTENDED", "a AS LONG", "w AS INTEGER", "y AS BYTE"}) {
    t.SetLine(std::string("DIM ") + item, 1);
    DimStatement(*t.c, t.Resume());
  }
  t.Code();
  t.c->files.OpenWork(kChCode, t.c->work.codeFile, host::OpenMode::Output);
}

// The address lines of the variable at `offset` in the global block.
Lines At(int offset) {
  if (offset == 0) return {"MOV EAX, EDI"};
  return {"MOV EAX, EDI", "___STACKEDIT1___", "ADD EAX, " + SignedText(offset)};
}
const Lines kX = At(0), kD = At(4), kE = At(12), kA = At(22), kW = At(26), kY = At(28);

Lines Cat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct FloatRun {
  Lines code;  // without comment lines; the float-save markers kept
  Lines data;
  std::vector<int> records;  // the float-save records, as signed numbers
};

FloatRun Float(const std::string& text, int method = 5, int autoaddvars = 0) {
  TestCompilation t;
  t.c->options.fpuworkmethod = method;
  t.c->options.autoaddvars = autoaddvars;
  Declare(t);
  bool saved = false;
  FloatExpression(*t.c, text, 0, saved);
  FloatRun r;
  for (std::uint16_t k : t.c->expr.FloatSaveRecords) r.records.push_back(static_cast<std::int16_t>(k));
  for (const std::string& line : t.Code())
    if (line.rfind(";", 0) != 0 || line.rfind(";qfsp", 0) == 0) r.code.push_back(line);  // markers stay
  r.data = t.Data();
  return r;
}

TEST(FloatExpression, LiteralsBecomeDataConstantsOfTheWorkingWidth) {
  FloatRun r = Float("x * 2");
  EXPECT_EQ(r.data, (Lines{"FPUVAL0 DQ 2.0"}));
  EXPECT_EQ(r.code, Cat({kX, {"FLD DWORD [EAX]", "FLD QWORD [FPUVAL0]", "FMULP st1, st0"}}));

  r = Float("1.5 + x - 2", 6);
  EXPECT_EQ(r.data, (Lines{"FPUVAL0 DT 1.5", "FPUVAL1 DT 2.0"}));
  EXPECT_EQ(r.code, Cat({{"FLD TWORD [FPUVAL0]"},
                         kX,
                         {"FLD DWORD [EAX]", "FADDP st1, st0", "FLD TWORD [FPUVAL1]", "FSUBP st1, st0"}}));
}

TEST(FloatExpression, LiteralTextTheAssemblerReads) {
  struct Case {
    const char* token;
    const char* text;
  } cases[] = {{"2", "2.0"},      {"1.5", "1.5"},   {"-7", "-7.0"},       {".5", "0.5"},
               {"5.", "5.0"},     {"1e5", "1.0e5"}, {"2.5E-3", "2.5e-3"}, {"1d3", "1.0e3"},
               {"0FFh", "255.0"}, {"101b", "5.0"},  {"2.5#", "2.5"},      {"3!", "3.0"}};
  for (const Case& k : cases) EXPECT_EQ(RealNumberText(k.token), k.text) << k.token;
  std::string out;
  EXPECT_FALSE(RealLiteralText("12abc", out));
}

// Every type is loaded through its address in EAX; a BYTE through temp.
TEST(FloatExpression, LoadsEachTypeAsFirstAndSecondOperand) {
  struct Case {
    const char* name;
    Lines load;
  } cases[] = {
      {"y", Cat({kY, {"MOV EBX, 0 ", "MOV BL, [EAX]", "MOV [temp], EBX", "FILD DWORD [temp]"}})},
      {"w", Cat({kW, {"FILD WORD [EAX]"}})},
      {"a", Cat({kA, {"FILD DWORD [EAX]"}})},
      {"x", Cat({kX, {"FLD DWORD [EAX]"}})},
      {"d", Cat({kD, {"FLD QWORD [EAX]"}})},
      {"e", Cat({kE, {"FLD TWORD [EAX]"}})},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Float(k.name).code, k.load) << k.name;
    EXPECT_EQ(Float(std::string("d / ") + k.name).code, Cat({kD, {"FLD QWORD [EAX]"}, k.load, {"FDIVP st1, st0"}}))
        << k.name;
  }
}

// A group as second operand parks the running value in floatsave between
// the markers; the float-save records get the region's number before and after its code.
TEST(FloatExpression, GroupsAreFloatSaveRegions) {
  FloatRun r = Float("x * (d + e)");
  EXPECT_EQ(r.code, Cat({kX,
                         {"FLD DWORD [EAX]", "FSTP QWORD [floatsave]", ";qfsp1; Float save optimize"},
                         kD,
                         {"FLD QWORD [EAX]"},
                         kE,
                         {"FLD TWORD [EAX]", "FADDP st1, st0", ";qfsp2; Float save optimize", "FLD QWORD [floatsave]",
                          "FMULP st1, st0"}}));
  EXPECT_EQ(r.records, (std::vector<int>{0, 0}));

  // After an operation ST1 is freed first; the running value comes back
  // above the group's value, so "-" exchanges them before it subtracts.
  r = Float("x * d - (d + e)");
  Lines tail(r.code.end() - 6, r.code.end());
  EXPECT_EQ(tail, (Lines{"FLD TWORD [EAX]", "FADDP st1, st0", ";qfsp2; Float save optimize", "FLD QWORD [floatsave]",
                         "FXCH st1", "FSUBP st1, st0"}));
  EXPECT_NE(std::find(r.code.begin(), r.code.end(), "FFREE st1"), r.code.end());

  // Nested and side-by-side regions: the records nest as the code does.
  r = Float("x * (d - (e + x)) / (d + d)");
  EXPECT_EQ(r.records, (std::vector<int>{0, 1, 1, 0, 2, 2}));
}

TEST(FloatExpression, FunctionsWithASimpleArgumentNeedNoRegion) {
  FloatRun r = Float("x * SIN(d)");
  EXPECT_EQ(r.code, Cat({kX, {"FLD DWORD [EAX]"}, kD, {"FLD QWORD [EAX]", "FSIN", "FMULP st1, st0"}}));
  EXPECT_TRUE(r.records.empty());
  EXPECT_EQ(Float("TAN(x)").code, Cat({kX, {"FLD DWORD [EAX]", "FTAN"}}));
  for (const char* f : {"ABS", "COS", "SQRT"})
    EXPECT_EQ(Float(std::string(f) + "(x)").code, Cat({kX, {"FLD DWORD [EAX]", std::string("F") + f}})) << f;

  // A longer argument is computed in a region of its own.
  r = Float("x - SQRT(d + 1)");
  EXPECT_EQ(r.records, (std::vector<int>{0, 0}));
  Lines tail(r.code.end() - 5, r.code.end());
  EXPECT_EQ(tail,
            (Lines{"FSQRT", ";qfsp2; Float save optimize", "FLD QWORD [floatsave]", "FXCH st1", "FSUBP st1, st0"}));
}

// Integer operators work on the rounded values, as in integer expressions.
TEST(FloatExpression, IntegerOperatorsRoundBothValues) {
  FloatRun r = Float("x MOD 3");
  EXPECT_EQ(r.code, Cat({kX,
                         {"FLD DWORD [EAX]", "FLD QWORD [FPUVAL0]", "FISTP DWORD [temp]", "FISTP DWORD [tmpvar]",
                          "MOV EAX, [tmpvar]", "MOV EBX, [temp]", "CDQ", "IDIV EBX", "MOV EAX, EDX",
                          "MOV [tmpvar], EAX", "FILD DWORD [tmpvar]"}}));
  Lines shift = Float("x << 2").code;
  EXPECT_EQ(Lines(shift.end() - 4, shift.end()),
            (Lines{"MOV ECX, EBX", "SHL EAX, CL", "MOV [tmpvar], EAX", "FILD DWORD [tmpvar]"}));
}

TEST(FloatExpression, Errors) {
  TestCompilation t;
  t.c->options.autoaddvars = 0;
  Declare(t);
  bool saved = false;
  EXPECT_EQ(t.ErrorOf([&] { FloatExpression(*t.c, "q * x", 0, saved); }), 8);
  EXPECT_EQ(t.ErrorOf([&] { FloatExpression(*t.c, "x * q", 0, saved); }), 15);
  EXPECT_EQ(t.lastError, "q");
  EXPECT_EQ(t.ErrorOf([&] { FloatExpression(*t.c, "x ^ 2", 0, saved); }), 43);
  EXPECT_EQ(t.ErrorOf([&] { FloatExpression(*t.c, "x * \"a\"", 0, saved); }), 42);
}

// Through the hub: an integer prefix continues in the FPU, and the value
// reaches every form.
TEST(FloatExpression, HubHandsTheValueOnInEveryForm) {
  struct Case {
    int form;
    int keep;
    Lines tail;
  } cases[] = {
      {1, 0, {}},
      {2, 0, {"FISTP DWORD [tmpvar]", "MOV EAX, [tmpvar]"}},
      {3, 0, {"FSTP TWORD [tmpfpuvar3]"}},
      {3, 1, {}},
      {4, 0, {"FSTP DWORD [tmpvar]"}},
      {5, 0, {"FSTP QWORD [tmpfpuvar2]"}},
      {6, 0, {"FSTP TWORD [tmpfpuvar3]"}},
  };
  for (const Case& k : cases) {
    TestCompilation t;
    Declare(t);
    std::string text = "a + x";
    EvaluateExpression(*t.c, text, k.form, k.keep);
    Lines want = Cat({{"___STACKEDIT1___", "MOV EAX, [EDI+ 22]", "MOV [tmpvar], EAX", "FILD DWORD [tmpvar]"},
                      kX,
                      {"FLD DWORD [EAX]", "FADDP st1, st0"},
                      k.tail});
    EXPECT_EQ(t.Instructions(), want) << "form " << k.form << " keep " << k.keep;
  }
}

// A region whose code calls a procedure gets a -1 record before its closing
// record: the procedure's own regions may use floatsave, so the fix-up pass
// keeps the region's value on the machine stack.
TEST(FloatExpression, RegionAroundAProcedureCallKeepsFloatsaveOnTheStack) {
  test::OutputTest t;
  t.SetFloatSaveRecords({0, -1, 0, 1, 1});
  const std::string open = ";qfsp1; Float save optimize", close = ";qfsp2; Float save optimize";
  Lines out = t.FixupBody({open, "A", close, open, "B", close});
  EXPECT_EQ(out, (Lines{"PUSH DWORD [floatsave]", "PUSH DWORD [floatsave+4]", "A", "POP DWORD [floatsave+4]",
                        "POP DWORD [floatsave]", "B"}));
}

}  // namespace
}  // namespace qf

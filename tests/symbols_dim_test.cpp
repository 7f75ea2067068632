// DIM of scalars: AS, suffixes, SHARED, block strings and the errors.
#include <gtest/gtest.h>

#include "support/error_table.h"
#include "support/harness.h"
#include "symbols/dim.h"
#include "symbols/variables.h"

namespace qf {
namespace {

using test::ExpectErrors;
using test::TestCompilation;
using test::TextCheck;

struct Declared {
  const char* name;
  int type;
  std::int32_t offset;
  bool shared;
};

TEST(Dim, ScalarForms) {
  struct Case {
    const char* line;
    std::vector<Declared> declared;
    // Expected NextGlobalOffset, the sum of the widths with no padding: 1 + 8 + 10 + 4 + 4 = 27
    // for the BYTE, DOUBLE, EXTENDED, SINGLE, LONG row.
    std::int32_t nextOffset;
  } cases[] = {
      {"DIM a", {{"a", 3, 0, false}}, 4},
      {"DIM a AS INTEGER", {{"A", 2, 0, false}}, 2},
      {"dim x as byte, y As Double, z AS EXTENDED, s AS SINGLE, l AS LONG",
       {{"x", 1, 0, false}, {"y", 5, 1, false}, {"z", 6, 9, false}, {"s", 4, 19, false}, {"l", 3, 23, false}},
       27},
      {"DIM a%, b&, c#, d!, e@",
       {{"a%", 2, 0, false}, {"b&", 3, 2, false}, {"c#", 5, 6, false}, {"d!", 4, 14, false}, {"e@", 6, 18, false}},
       28},
      {"DIM SHARED n AS INTEGER, m", {{"n", 2, 0, true}, {"m", 3, 2, true}}, 6},
      {"DIM a, b AS INTEGER ' comment", {{"a", 3, 0, false}, {"b", 2, 4, false}}, 6},
  };
  for (auto& k : cases) {
    TestCompilation t;
    Compilation& c = *t.c;
    t.SetLine(k.line, 1);
    DimStatement(c, t.Resume());
    for (auto& d : k.declared) {
      LookupResult r;
      EXPECT_EQ(LookupName(c, d.name, r), d.type) << k.line << ": " << d.name;
      EXPECT_EQ(r.offset, d.offset) << k.line << ": " << d.name;
      // The flag must go back to 0 before the next pass, otherwise the type check of the next
      // unshared name would get -1.
      c.sym.InsideProcedure = 1;  // only shared globals are seen inside a procedure
      EXPECT_EQ(LookupName(c, d.name) >= 0, d.shared) << k.line << ": " << d.name;
      c.sym.InsideProcedure = 0;
    }
    EXPECT_EQ(c.sym.NextGlobalOffset, k.nextOffset) << k.line;
    // Each item repeats the line as a comment; no instructions for scalars.
    auto code = t.Code();
    // One comment line per declared item is expected, so a five-item DIM gives five lines of code.
    EXPECT_EQ(code.size(), k.declared.size()) << k.line;
    if (!code.empty()) {
      EXPECT_EQ(code[0], std::string(";") + c.tok.CurrentLine);
    }
  }
}

TEST(Dim, DefLettersApplyToNamesWithoutSuffix) {
  TestCompilation t;
  Compilation& c = *t.c;
  t.SetLine("DEFINT I-N", 1);
  DefineLetters(c, t.Resume(), 2);
  t.SetLine("DIM i, k&, x", 1);
  DimStatement(c, t.Resume());
  EXPECT_EQ(LookupName(c, "i"), 2);
  EXPECT_EQ(LookupName(c, "k&"), 3);
  EXPECT_EQ(LookupName(c, "x"), 3);
}

TEST(Dim, LocalScalars) {
  TestCompilation t;
  Compilation& c = *t.c;
  t.SetLine("DIM SHARED g AS INTEGER", 1);
  DimStatement(c, t.Resume());
  c.sym.InsideProcedure = 1;
  // Empties the local tables and sets the local offset back to 0, as at the start of a procedure;
  // the shared global g stays visible.
  ClearLocalTables(c);
  t.SetLine("DIM i AS INTEGER, s$, d#", 1);
  DimStatement(c, t.Resume());
  LookupResult r;
  EXPECT_EQ(LookupName(c, "i", r), 2);
  EXPECT_EQ(r.offset, 0);
  EXPECT_EQ(LookupName(c, "d#", r), 5);
  EXPECT_EQ(r.offset, 10);  // after the 8-byte slot of the string area at 2
  // The first local block string reserves 8 bytes in the numeric frame: i takes 0 to 1, the slot 2
  // to 9, and d# 10 to 17, which makes the next offset 18.
  EXPECT_EQ(c.sym.LocalStringFrameSlot, 2);
  EXPECT_EQ(c.sym.NextLocalOffset, 18);
  // Still the 2 bytes of g, since locals draw on their own counter.
  EXPECT_EQ(c.sym.NextGlobalOffset, 2);
  // A local of the name of a shared global is a redeclaration.
  t.SetLine("DIM g", 1);
  EXPECT_EQ(t.ErrorOf([&] { DimStatement(c, t.Resume()); }), 12);
  t.SetLine("DIM SHARED q", 1);
  // SHARED is refused with code 9 while InsideProcedure is set.
  EXPECT_EQ(t.ErrorOf([&] { DimStatement(c, t.Resume()); }), 9);
}

TEST(Dim, BlockStrings) {
  TestCompilation t;
  Compilation& c = *t.c;
  t.SetLine("DIM a$, name AS STRING * 20, v AS VLSTRING * 30, SHARED", 1);
  DimStatement(c, t.Resume());
  // Starts at a value no declared string can have, so the checks below prove that the lookup wrote
  // the offset.
  std::int32_t offset = -1;
  bool global = false;
  EXPECT_EQ(LookupStringVariable(c, "A$", offset, global), 1);
  EXPECT_EQ(offset, 0);
  // STRING * 20 is kind 2 and takes exactly 20 bytes, from 504 to 523. VLSTRING * 30 is kind 1
  // like a$, with a 4-byte length word before its characters, so it takes 34 bytes and the area
  // ends at 558.
  EXPECT_EQ(LookupStringVariable(c, "name", offset, global), 2);
  EXPECT_EQ(offset, 504);  // a$ takes its length word and 500 characters
  EXPECT_EQ(LookupStringVariable(c, "v", offset, global), 1);
  EXPECT_EQ(offset, 524);
  EXPECT_EQ(LookupStringVariable(c, "shared", offset, global), -1);  // "SHARED" there is a plain name
  EXPECT_EQ(LookupName(c, "shared"), 3);
  EXPECT_EQ(c.sym.NextGlobalStringOffset, 558);
  // Only the LONG named shared uses numeric space; strings are counted in NextGlobalStringOffset
  // alone.
  EXPECT_EQ(c.sym.NextGlobalOffset, 4);
}

// Each row gives the source line, the error code and the exact text reported. Code 5 means the *
// before a string size is absent, 6 that the size is not a whole-number literal, 12 a repeated
// name regardless of case, and 22 a zero size or an unknown type name. Syntax errors give 3 with
// the offending token, or EOF when the line ends too early.
TEST(Dim, Errors) {
  ExpectErrors<TestCompilation>(
      {
          {{"DIM a, b, A"}, 12, "A"},
          {{"DIM x AS STRING 10"}, 5, ""},
          {{"DIM x AS STRING * n"}, 6, ""},
          {{"DIM x AS STRING * 2.5"}, 6, ""},
          {{"DIM x AS STRING * 0"}, 22, "0"},
          {{"DIM x AS STRING"}, 5, ""},
          {{"DIM"}, 3, "EOF"},
          {{"DIM 5"}, 3, "5"},
          {{"DIM a,"}, 3, "EOF"},
          {{"DIM a AS"}, 3, "EOF"},
          {{"DIM a = 5"}, 3, "="},
          {{"DIM a b"}, 3, "b"},
          {{"DIM a AS INTEGER junk"}, 3, "junk"},
          {{"DIM a ATOFFSET"}, 3, "ATOFFSET"},
          {{"DIM r AS point"}, 22, "point"},
      },
      [](TestCompilation& t, const std::string& line) {
        t.SetLine(line, 1);
        DimStatement(*t.c, t.Resume());
      },
      TextCheck::kEquals);
}

TEST(Dim, StringFormatsWithoutBlockStrings) {
  for (int format : {kFixedLength, kRealVarLength}) {
    TestCompilation t;
    t.c->options.stringformat = format;
    t.SetLine("DIM s$", 1);
    EXPECT_EQ(t.ErrorOf([&] { DimStatement(*t.c, t.Resume()); }), -1);
  }
  // A new compilation has no s$ yet, so code 25 comes from the array form under this string format
  // and not from a redeclaration, which would be 12.
  TestCompilation t;
  t.c->options.stringformat = kRealVarLength;
  t.SetLine("DIM s$(5)", 1);
  EXPECT_EQ(t.ErrorOf([&] { DimStatement(*t.c, t.Resume()); }), 25);
  EXPECT_EQ(t.lastError, "s$");
}

TEST(Dim, AtOffsetScalars) {
  struct Case {
    const char* line;
    bool inside;
    // Globals are addressed through EDI and procedure locals through ESI, which is why the same
    // DIM expects different store instructions in the first and last rows.
    std::vector<std::string> lines;  // without comments
    const char* name;
    int type;
    std::int32_t offset;
    // Counts slots and any variable the address creates: in the w row q takes 0 to 3, the slot of
    // w 4 to 7 and z 8 to 11, giving 12, although w itself is a BYTE.
    std::int32_t nextOffset;
  } cases[] = {
      // The slot holds a LONG address whatever the declared type.
      {"DIM v AS INTEGER ATOFFSET(1000)", false, {"MOV EAX, 1000", "MOV [EDI+ 0], EAX"}, "v", 2, 0, 4},
      {"DIM b AS BYTE ATOFFSET (1000)", false, {"MOV EAX, 1000", "MOV [EDI+ 0], EAX"}, "b", 1, 0, 4},
      {"DIM d# ATOFFSET(2000)", false, {"MOV EAX, 2000", "MOV [EDI+ 0], EAX"}, "d#", 5, 0, 4},
      // A variable the address expression creates is a plain variable,
      // placed before the slot.
      {"DIM w AS BYTE ATOFFSET(q + 4), z",
       false,
       {"___STACKEDIT1___", "MOV EAX, [EDI]", "ADD EAX, 4", "MOV [EDI+ 4], EAX"},
       "w",
       1,
       4,
       12},
      {"DIM v AS INTEGER ATOFFSET(1000)",
       true,
       {"MOV EAX, 1000", "___STACKEDIT1___", "MOV [ESI+ 0], EAX"},
       "v",
       2,
       0,
       4},
  };
  for (auto& k : cases) {
    TestCompilation t;
    Compilation& c = *t.c;
    if (k.inside) c.sym.InsideProcedure = 1;
    t.SetLine(k.line, 1);
    DimStatement(c, t.Resume());
    EXPECT_EQ(test::Join(t.Instructions()), test::Join(k.lines)) << k.line;
    LookupResult r;
    EXPECT_EQ(LookupName(c, k.name, r), k.type) << k.line;
    // The lookup reports the declared type, but foundPointer tells the caller that the offset
    // holds an address and not the value.
    EXPECT_TRUE(r.foundPointer) << k.line;
    EXPECT_EQ(r.offset, k.offset) << k.line;
    EXPECT_EQ(k.inside ? c.sym.NextLocalOffset : c.sym.NextGlobalOffset, k.nextOffset) << k.line;
    // The pending mark must not outlive the statement, even when a plain item follows the ATOFFSET
    // one.
    EXPECT_EQ(c.sym.AtOffsetPending, 0) << k.line;
    // Only the w row contains this text; it checks that neither z after the slot nor the implicit
    // q before it is taken for a pointer.
    if (std::string(k.line).find(", z") != std::string::npos) {
      EXPECT_EQ(LookupName(c, "z", r), 3);
      EXPECT_FALSE(r.foundPointer);
      EXPECT_EQ(LookupName(c, "q", r), 3);
      EXPECT_FALSE(r.foundPointer);
    }
  }
}

}  // namespace
}  // namespace qf

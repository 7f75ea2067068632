// String declarations and string storage: the allocation code of string
// arrays, the read and store lines of each scheme, and the limits every
// store keeps to.
#include <algorithm>
#include <string>
#include <vector>

#include "expressions/string_expr.h"
#include "expressions/string_variables.h"
#include "expressions/vlen_routines.h"
#include "support/harness.h"
#include "symbols/dim.h"
#include "symbols/string_decl.h"
#include "symbols/variables.h"

namespace qf::test {
namespace {

using Lines = std::vector<std::string>;

// The expected listing is the whole allocation, so both its text and its order count. A nonzero
// handle jumps to the end label, so passing the declaration again keeps the first block. For 50
// elements of 136 bytes, MUL gives 6800, and a product beyond 32 bits sets carry and leaves
// through qf_err_nomem before AllocBlock is called.
TEST(StringDeclarations, BlockStringArrayAllocation) {
  TestCompilation t;
  DeclareStringItem(*t.c, "names$", 0, "50");
  EXPECT_EQ(t.Instructions(),
            (Lines{"CMP DWORD [StringHandle0], 0", "JNE stringskip0", "MOV EAX, 50", "MOV EBX,  136", "MUL EBX",
                   "JC NEAR qf_err_nomem", "CALL NEAR AllocBlock", "MOV [StringHandle0], SI",
                   "MOV [StringHandle0+2], DI", "MOV [StringOffset0], EAX", "MOV EDI, [varedi]", "stringskip0:"}));
  // The handle is stored as two 16-bit halves, SI at +0 and DI at +2, so one DWORD compare tests
  // both. Starting at zero is what lets the first pass allocate.
  EXPECT_EQ(t.Data(), (Lines{"StringHandle0 DD 0", "StringOffset0 DD 0"}));
  EXPECT_EQ(t.c->sym.GlobalStringArrayCount, 1);
  EXPECT_EQ(t.c->sym.Global.StringArrayTable[0].elementSize, 136);
}

// A kind 2 element takes just its 20 characters, while a kind 1 element also holds a four-byte
// length in front: 20 + 4 = 24.
TEST(StringDeclarations, SizedArraysAndLocalArraysKeepTheFrameBase) {
  TestCompilation t;
  AddStringArray(*t.c, "t", "10", 2, 0, "20");
  AddStringArray(*t.c, "v", "10", 1, 0, "20");
  EXPECT_EQ(t.c->sym.Global.StringArrayTable[0].elementSize, 20);
  EXPECT_EQ(t.c->sym.Global.StringArrayTable[1].elementSize, 24);
  // Each allocation is 12 lines long, so the second array's size line is at 12 + 3 = 15. The
  // number of blanks after the comma is part of the comparison.
  Lines code = t.Instructions();
  EXPECT_EQ(code[3], "MOV EBX, 20");  // the size as written
  EXPECT_EQ(code[15], "MOV EBX,  24");

  // Inside a procedure the handle is taken from SI:DI before ESI, the frame
  // base, comes back from the stack.
  TestCompilation p;
  // This has to be set before the array is added, since it selects frame storage over named data
  // words.
  p.c->sym.InsideProcedure = 1;
  AddStringArray(*p.c, "loc", "4", 2, 0, "8");
  EXPECT_EQ(p.Instructions(), (Lines{"CMP DWORD [ESI+4], 0", "JNE substringskip0", "MOV EAX, 4", "MOV EBX, 8",
                                     "MUL EBX", "JC NEAR qf_err_nomem", "PUSH ESI", "CALL NEAR AllocBlock",
                                     "MOV ECX, ESI", "POP ESI", "MOV [ESI+4], CX", "MOV [ESI+4+2], DI",
                                     "MOV [ESI+0], EAX", "MOV EDI, [varedi]", "substringskip0:"}));
  // The array used two dwords of the frame, the block's offset at 0 and its handle at 4, so the
  // next local starts at 8.
  EXPECT_EQ(p.c->sym.NextLocalOffset, 8);
}

TEST(StringDeclarations, FormatsAndErrors) {
  {
    TestCompilation t;
    t.c->options.stringformat = kFixedLength;
    DeclareStringItem(*t.c, "s$", 0, "");
    // A scalar needs no allocation code at the declaration, just three zeroed words in the data.
    EXPECT_EQ(t.Instructions().size(), 0u);
    EXPECT_EQ(t.Data(), (Lines{"vlenstringoffset0 DD 0", "vlenstringsize0 DD 0", "vlenstringwork0 DD 0"}));
  }
  {
    TestCompilation t;
    t.c->options.stringformat = kRealVarLength;
    // An element count under this format raises error 25 with the name as its text; the other
    // variable-length format accepts such an array, as the last block shows.
    EXPECT_EQ(t.ErrorOf([&] { DeclareStringItem(*t.c, "s$", 0, "5"); }), 25);
    EXPECT_EQ(t.lastError, "s$");
  }
  for (const char* size : {"0", "-3"}) {
    TestCompilation t;
    // ErrorOf gives -1 when nothing was raised, so this accepts whichever error code a zero or
    // negative size leads to.
    EXPECT_GE(t.ErrorOf([&] { AddStringArray(*t.c, "z", "5", 2, 0, size); }), 0) << size;
  }
  {
    // A procedure's variable-length strings lie in its frame (a node each,
    // so that every call has its own); its arrays get words of their own,
    // numbered across the program, and a frame node that keeps the words of
    // the calls still running.
    TestCompilation t;
    t.c->options.stringformat = kFixedLength;
    t.c->sym.InsideProcedure = 1;
    DeclareStringItem(*t.c, "arr$", 0, "3");
    DeclareStringItem(*t.c, "s$", 0, "");
    // Stands for the start of a second procedure: the names can be declared again, but the array
    // numbering goes on, so the second arr$ becomes sub1.
    ClearLocalTables(*t.c);
    DeclareStringItem(*t.c, "s$", 0, "");
    DeclareStringItem(*t.c, "t$", 0, "");
    DeclareStringItem(*t.c, "arr$", 0, "3");
    Lines data = t.Data();
    EXPECT_EQ(data[0], "vlenarrayoffsetsub0 DD 0");
    // The list head shared by the local arrays is written once, with the first of them; the next
    // array's words follow directly.
    EXPECT_EQ(data[4], "qf_vlenarrayframes DD 0");
    EXPECT_EQ(data[5], "vlenarrayoffsetsub1 DD 0");
    // s$ and t$ take 16 bytes of frame each, at 0 and 16, so the array's node lands at 32.
    EXPECT_EQ(t.c->expr.LocalVlenArrays.back(), (std::pair<std::int32_t, std::string>{32, "sub1"}));
    const auto& table = t.c->sym.LocalVlenStringTable;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].frameOffset, 0);
    EXPECT_EQ(table[1].frameOffset, 16);
    // The array's entry has no frame offset here; its node is recorded in LocalVlenArrays instead.
    EXPECT_EQ(table[2].frameOffset, -1);
    EXPECT_TRUE(t.c->expr.VlenScalarDescriptors.empty());
  }
}

struct StoreCase {
  // Also read by the test: the character at position 5 is the digit of "kind 2", and any other
  // character there means an expected result of 1. Reword these labels with care.
  const char* what;
  // A plain function pointer, so the lambdas in the table can't capture anything.
  void (*declare)(Compilation&);
  const char* name;
  // Empty for a scalar, otherwise the subscript.
  const char* index;
  Lines load;
  Lines store;
};

// A load leaves the address of the characters in ECX and their length in EBX. A store finds its
// source through EAX, a length dword followed by the characters, which is why the array cases save
// EAX around the subscript arithmetic. Fixed sizes are clamped: storing 14 characters into 10
// fails the JLE and sets EBX to 10. A variable-length element spans 12 bytes, index times 3 and
// then shifted left by 2.
TEST(StringStorage, LoadAndStoreLines) {
  const std::vector<StoreCase> cases = {
      {"kind 1 scalar: its length word and 10 characters",
       [](Compilation& c) { AddStringVariable(c, "v", 0, 1, "10"); },
       "V",
       "",
       {"MOV ECX, 0", "ADD ECX, [fixedstringblockoffset]", "MOV EBX, [ECX]", "ADD ECX, 4"},
       {"MOV ECX, 0", "ADD ECX, [fixedstringblockoffset]", "MOV EBX, [EAX]", "CMP EBX,  10", "JLE strfits0",
        "MOV EBX,  10", "strfits0:", "MOV [ECX], EBX", "ADD EAX, 4", "ADD ECX, 4", "CALL NEAR copydata2"}},
      {"kind 2 scalar: blanks, then at most its size",
       [](Compilation& c) {
         // Declared first so that the tested variable starts at 504 and not at 0, which makes a
         // lost block offset show up.
         AddStringVariable(c, "a$", 0, 1, "");
         AddStringVariable(c, "name", 0, 2, "10");
       },
       "NAME",
       "",
       {"MOV EBX, 10", "MOV ECX, 504", "ADD ECX, [fixedstringblockoffset]"},
       {"MOV ECX, 504", "ADD ECX, [fixedstringblockoffset]", "MOV EBX,  10", "MOV [push1], ECX",
        "CALL NEAR clearstring", "MOV ECX, [push1]", "MOV EBX, [EAX]", "CMP EBX,  10", "JLE strfits0", "MOV EBX,  10",
        "strfits0:", "ADD EAX, 4", "CALL NEAR copydata2"}},
      {"variable-length scalar",
       [](Compilation& c) {
         // The load reads the values of the size and offset words, but the store passes the
         // address of the offset word, so that vlenstore can update it.
         c.options.stringformat = kRealVarLength;
         AddVlenString(c, "s$", 0, 0, "");
       },
       "S$",
       "",
       {"MOV EBX, [vlenstringsize0]", "MOV ECX, [vlenstringoffset0]"},
       {"MOV ECX, vlenstringoffset0", "CALL NEAR vlenstore"}},
      {"kind 2 array element",
       [](Compilation& c) { AddStringArray(c, "f", "3", 2, 0, "4"); },
       "F",
       "2",
       {"PUSH EAX", "MOV EAX, 2", "MOV EBX,  4", "MUL EBX", "ADD EAX, [StringOffset0]", "MOV ECX, EAX", "MOV EBX,  4",
        "POP EAX"},
       {"PUSH EAX", "MOV EAX, 2", "MOV EBX,  4", "MUL EBX", "ADD EAX, [StringOffset0]", "MOV ECX, EAX", "POP EAX",
        "MOV EBX,  4", "MOV [push1], ECX", "CALL NEAR clearstring", "MOV ECX, [push1]", "MOV EBX, [EAX]", "CMP EBX,  4",
        "JLE strfits0", "MOV EBX,  4", "strfits0:", "ADD EAX, 4", "CALL NEAR copydata2"}},
      {"variable-length array element",
       [](Compilation& c) { AddVlenString(c, "k$", 0, 1, "3"); },
       "K$",
       "1",
       {"PUSH EAX", "MOV EAX, 1", "LEA EAX, [EAX+EAX*2]", "SHL EAX, 2", "ADD EAX, [vlenarrayoffset0]", "MOV ECX, [EAX]",
        "MOV EBX, [EAX+4]", "POP EAX"},
       {"PUSH EAX", "MOV EAX, 1", "LEA EAX, [EAX+EAX*2]", "SHL EAX, 2", "ADD EAX, [vlenarrayoffset0]", "MOV ECX, EAX",
        "POP EAX", "CALL NEAR vlenstore"}},
  };
  for (const StoreCase& k : cases) {
    for (bool store : {false, true}) {
      // A fresh compilation for each direction keeps label numbers at 0, as in strfits0.
      TestCompilation t;
      k.declare(*t.c);
      t.Instructions();  // the declaration's own lines are not wanted here
      // Instructions closed the code channel, so it must be opened again before the generator
      // writes; the listing then holds the load or store alone.
      t.c->files.OpenWork(kChCode, t.c->work.codeFile, host::OpenMode::Output);
      if (store)
        StoreString(*t.c, k.name, k.index);
      else
        EXPECT_EQ(LoadStringVariable(*t.c, k.name, 2, k.index), k.what[5] == '2' ? 2 : 1) << k.what;
      EXPECT_EQ(t.Instructions(), store ? k.store : k.load) << k.what << (store ? " (store)" : " (load)");
    }
  }
  TestCompilation t;
  // An unknown name answers -1 without an error, even in mode 2, where a record field of another
  // type raises one.
  EXPECT_EQ(LoadStringVariable(*t.c, "NOTHERE$", 2, ""), -1);
}

// The string test of a condition asks the lookup about every name: a record
// field of another type must get "no string" as its answer, not an error;
// only a read that needs the characters stops on it.
TEST(StringStorage, RecordFieldsOfOtherTypesAreNoStrings) {
  TestCompilation t;
  Compilation& c = *t.c;
  // The layouts are pushed in the order of these names. Nested fields are listed flat with their
  // offset from the outer record, so P.X lies at 13 + 0.
  c.sym.TypeList = {"inner", "rec"};
  c.sym.TypeLayouts.push_back(RecordLayout{{{"X", 0, "INTEGER", 2}}, 2, true});
  c.sym.TypeLayouts.push_back(RecordLayout{{{"A", 0, "INTEGER", 2},
                                            {"D", 2, "DOUBLE", 8},
                                            {"T", 10, "STRING", 3},
                                            {"P", 13, "INNER", 2},
                                            {"P.X", 13, "INTEGER", 2}},
                                           15,
                                           true});
  t.SetLine("DIM r AS rec, rs(3) AS rec", 1);
  DimStatement(c, t.Resume());
  struct Case {
    const char* name;
    const char* index;
    int kind;  // what the lookup answers: -1 no string, 2 a fixed-length field
  };
  const std::vector<Case> cases = {{"R.A", "", -1},   {"R.D", "", -1},   {"R.P", "", -1}, {"R.P.X", "", -1},
                                   {"RS.A", "1", -1}, {"RS.D", "2", -1}, {"R.T", "", 2},  {"RS.T", "1", 2}};
  for (const Case& k : cases) {
    // The two -1 values differ: the outer one says no error was raised, the inner one is the
    // lookup's "no string" answer.
    EXPECT_EQ(t.ErrorOf([&] { EXPECT_EQ(LoadStringVariable(c, k.name, 0, k.index), k.kind) << k.name; }), -1) << k.name;
    if (k.kind < 0) {
      EXPECT_EQ(t.ErrorOf([&] { LoadStringVariable(c, k.name, 2, k.index); }), 23) << k.name;
      // The error names the field path after the first dot, so R.P.X reports P.X.
      EXPECT_EQ(t.lastError, std::string(k.name).substr(std::string(k.name).find('.') + 1));
    }
  }
  // The same question as a condition asks it, with the field as written.
  for (const char* text : {"r.a", "r.a + 1", "rs(1).d", "3 * r.p.x"})
    EXPECT_EQ(t.ErrorOf([&] { EXPECT_EQ(IsStringExpression(c, text), 2) << text; }), -1) << text;
  // IsStringExpression answers 1 for a string and 2 for anything else, unrelated to the kinds
  // above.
  for (const char* text : {"r.t", "rs(2).t", "r.t + \"x\""}) EXPECT_EQ(IsStringExpression(c, text), 1) << text;
}

TEST(StringStorage, RoutinesOnlyForVariableLengthStrings) {
  TestCompilation t;
  t.c->files.Open(kChFrame, t.dir + "/frame.asm", host::OpenMode::Output);
  WriteVlenRoutines(*t.c);
  // Closed before reading, so that everything written is in the file.
  t.c->files.Close(kChFrame);
  EXPECT_TRUE(ReadLines(t.dir + "/frame.asm").empty());

  TestCompilation v;
  v.c->options.stringformat = kFixedLength;
  // The routines are built from what has been declared, so both declarations must come before
  // WriteVlenRoutines. Scalars and arrays share one numbering: a$ takes 0 and b$ takes 1.
  DeclareStringItem(*v.c, "a$", 0, "");
  DeclareStringItem(*v.c, "b$", 0, "2");
  v.c->files.Open(kChFrame, v.dir + "/frame.asm", host::OpenMode::Output);
  WriteVlenRoutines(*v.c);
  v.c->files.Close(kChFrame);
  Lines frame = ReadLines(v.dir + "/frame.asm");
  // Both the scalar and every element of the array are walked.
  auto has = [&](const std::string& l) { return std::find(frame.begin(), frame.end(), l) != frame.end(); };
  EXPECT_TRUE(has("vlenGetMaxOffset:"));
  EXPECT_TRUE(has("vlenstore:"));
  EXPECT_TRUE(has("CMP EBP, vlenstringoffset0"));
  EXPECT_TRUE(has("MOV ECX, [vlenarrayoffset1]"));
}

}  // namespace
}  // namespace qf::test

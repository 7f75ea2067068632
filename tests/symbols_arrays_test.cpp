// Arrays: DIM of global, local, multi-dimensional, record and ATOFFSET
// arrays, REDIM and SETNEWOFFSET, and the agreement of DIM's multiplier words
// with the element addressing.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/harness.h"
#include "symbols/addressing.h"
#include "symbols/dim.h"
#include "symbols/variables.h"

namespace qf {
namespace {

using test::Join;
using test::TestCompilation;

std::vector<std::string> Lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

// Matches a whole line exactly, spacing included, so "[ESI + 4]" and "[ESI+4]" count as different
// lines.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Feeds one source line and lets DimStatement go on from the point after the keyword. Repeated
// calls on the same compilation add to the same tables and code file.
void Dim(TestCompilation& t, const std::string& line) {
  t.SetLine(line, 1);
  DimStatement(*t.c, t.Resume());
}

TEST(Arrays, GlobalLongArrayAllocatesOnceAndClears) {
  TestCompilation t;
  Dim(t, "DIM a(10) AS LONG");
  auto code = t.Code();
  // Code() keeps the comment lines, so the first three are checked here. They are then erased, so
  // that the instruction listing below can be compared alone.
  EXPECT_EQ(std::vector<std::string>(code.begin(), code.begin() + 3),
            Lines({";DIM a(10) AS LONG", ";Array  0 0", ";10"}));
  code.erase(std::remove_if(code.begin(), code.end(), [](const std::string& l) { return l[0] == ';'; }), code.end());
  // The pointer word doubles as the "already allocated" mark: it starts as 0 in the data, and a
  // DIM that runs a second time finds it filled and jumps to the skip label. EDI is reloaded from
  // [varedi] after the calls because AllocBlock hands back part of the handle in DI, while globals
  // are addressed through EDI.
  EXPECT_EQ(Join(code), Join(Lines({"CMP DWORD [Array0], 0", "JNE subArrayskip0", "MOV EAX, 10", "CMP EAX, 536854527",
                                    "JA NEAR qf_err_nomem", "SHL EAX, 2", "MOV [push1], EAX", "CALL NEAR AllocBlock",
                                    "MOV [Array0], EAX", "MOV [ArrayHandle0], SI", "MOV [ArrayHandle0+2], DI",
                                    "MOV EBX, [push1]", "CALL Clearblock", "MOV EDI, [varedi]", "subArrayskip0:"})));
  EXPECT_EQ(t.Data(), Lines({"Array0 DD 0", "ArrayHandle0 DD 0"}));
  LookupResult r;
  // Declared as "a" and found as "A", since lookup ignores case. The result 3 is the type code of
  // LONG.
  EXPECT_EQ(LookupName(*t.c, "A", r), 3);
  EXPECT_TRUE(r.foundArray);
  EXPECT_EQ(t.c->sym.Global.ArrayTable[0].dimCount, 1);
}

TEST(Arrays, Win32KeepsTheHandleFromEbx) {
  TestCompilation t;
  t.c->options.platform = kWin32;
  Dim(t, "DIM a(10) AS INTEGER");
  auto code = t.Instructions();
  // The listing is compared from the scaling step to its end. On this platform the handle is
  // stored as one DWORD from EBX instead of the SI and DI pair, and there is no [push1] save or
  // Clearblock call.
  auto from = std::find(code.begin(), code.end(), "SHL EAX, 1");
  ASSERT_NE(from, code.end());
  EXPECT_EQ(std::vector<std::string>(from, code.end()),
            Lines({"SHL EAX, 1", "CALL NEAR AllocBlockw", "MOV [Array0], EAX", "MOV [ArrayHandle0], EBX",
                   "MOV EDI, [varedi]", "subArrayskip0:"}));
}

// Each element type scales the element count to bytes, after the check
// that the block can exist at all.
TEST(Arrays, ElementSizes) {
  // The limits all follow from one byte limit, 2147418111, divided by the element size and rounded
  // down: by 2 it gives 1073709055, by 4 it gives 536854527, by 8 it gives 268427263 and by 10 it
  // gives 214741811. The count is compared before scaling, so the shift or multiplication cannot
  // overflow.
  struct Case {
    const char* type;
    std::vector<std::string> scale;
  } cases[] = {
      {"BYTE", {"CMP EAX, 2147418111", "JA NEAR qf_err_nomem"}},
      {"INTEGER", {"CMP EAX, 1073709055", "JA NEAR qf_err_nomem", "SHL EAX, 1"}},
      {"SINGLE", {"CMP EAX, 536854527", "JA NEAR qf_err_nomem", "SHL EAX, 2"}},
      {"DOUBLE", {"CMP EAX, 268427263", "JA NEAR qf_err_nomem", "SHL EAX, 3"}},
      {"EXTENDED", {"CMP EAX, 214741811", "JA NEAR qf_err_nomem", "MOV EBX, 10", "MUL EBX"}},
  };
  for (auto& k : cases) {
    TestCompilation t;
    Dim(t, std::string("DIM v(7) AS ") + k.type);
    auto code = t.Instructions();
    auto at = std::find(code.begin(), code.end(), "MOV EAX, 7");
    ASSERT_NE(at, code.end()) << k.type;
    // Takes exactly as many lines after the count load as the case lists. The save to [push1] must
    // come next, which shows that no further scaling step follows.
    std::vector<std::string> got(at + 1, at + 1 + static_cast<long>(k.scale.size()));
    EXPECT_EQ(got, k.scale) << k.type;
    EXPECT_EQ(*(at + 1 + static_cast<long>(k.scale.size())), "MOV [push1], EAX") << k.type;
  }
}

TEST(Arrays, TwoDimensionsStoreBoundOneAndMultiplyWithOverflowCheck) {
  TestCompilation t;
  Dim(t, "DIM m(3, 4) AS BYTE");
  auto all = t.Code();
  EXPECT_TRUE(Has(all, ";3 * (4)"));
  std::vector<std::string> code;
  for (auto& l : all)
    if (l[0] != ';') code.push_back(l);
  // Bound 1 is stored before the test of the pointer, so that step runs even when the allocation
  // is skipped. For m(3, 4) the count is 4 times the stored 3, that is 12. JC catches a product
  // beyond 32 bits, which the following CMP would miss because it sees only the low half in EAX.
  EXPECT_EQ(Join(std::vector<std::string>(code.begin(), code.begin() + 8)),
            Join(Lines({"MOV EAX, 3", "MOV [array0Dim2], EAX", "CMP DWORD [Array0], 0", "JNE subArrayskip0",
                        "MOV EAX, 4", "MUL DWORD [array0Dim2]", "JC NEAR qf_err_nomem", "CMP EAX, 2147418111"})));
  EXPECT_TRUE(Has(t.Data(), "array0Dim2 DD 0"));
  EXPECT_EQ(t.c->sym.Global.ArrayTable[0].dimCount, 2);
}

// The multiplier words DIM fills are the ones element addressing reads, in
// the same order: bound 1 varies fastest.
TEST(Arrays, MultipliersMeetElementIndex) {
  TestCompilation t;
  // x comes first and takes array number 0, so the words of m are named array1. This catches code
  // that mixes up the array's number with its place among the arrays that have several dimensions.
  Dim(t, "DIM x(2), m(4, 5, 6) AS INTEGER");
  auto dimCode = t.Instructions();
  EXPECT_TRUE(Has(dimCode, "MOV [array1Dim2], EAX"));
  EXPECT_TRUE(Has(dimCode, "MOV [array1Dim3], EAX"));
  EXPECT_TRUE(Has(dimCode, "MUL DWORD [array1Dim3]"));
  TestCompilation u;
  Dim(u, "DIM x(2), m(4, 5, 6) AS INTEGER");
  // Reopening the code file for output drops the DIM code, while the symbol tables stay filled.
  // What Instructions() returns next then comes from ElementIndex alone.
  u.c->files.Close(kChCode);
  u.c->files.OpenWork(kChCode, u.c->work.codeFile, host::OpenMode::Output);
  // The last subscript is taken first: ((3 * Dim3) + 2) * Dim2 + 1. With bound 1 = 4 in Dim2 and
  // bound 2 = 5 in Dim3 that is (15 + 2) * 4 + 1 = 69.
  ElementIndex(*u.c, "1, 2, 3", 1, true);
  EXPECT_EQ(Join(u.Instructions()), Join(Lines({"MOV EAX, 3", "MOV EBX, [array1Dim3]", "MUL EBX", "PUSH EAX",
                                                "MOV EAX, 2", "POP EBX", "ADD EAX, EBX", "MOV EBX, [array1Dim2]",
                                                "MUL EBX", "PUSH EAX", "MOV EAX, 1", "POP EBX", "ADD EAX, EBX"})));
}

// Block string arrays check their size the same way.
TEST(Arrays, StringArrayCountCannotWrapRound) {
  TestCompilation t;
  Dim(t, "DIM s(3, 4) AS STRING * 5");
  auto code = t.Instructions();
  auto at = std::find(code.begin(), code.end(), "MOV EAX, 4");
  ASSERT_NE(at, code.end());
  // Two products can overflow here, the element count 4 * 3 = 12 and the byte size 12 * 5 = 60, so
  // each MUL needs its own JC. The words are named stringarray0, apart from those of the numeric
  // arrays.
  EXPECT_EQ(std::vector<std::string>(at, at + 6),
            Lines({"MOV EAX, 4", "MUL DWORD [stringarray0Dim2]", "JC NEAR qf_err_nomem", "MOV EBX, 5", "MUL EBX",
                   "JC NEAR qf_err_nomem"}));
}

TEST(Arrays, SeveralItemsInOneDim) {
  TestCompilation t;
  // AS INTEGER belongs to b alone: a and c fall back to LONG, code 3. Array numbers count arrays
  // only, so c gets index 0 although two scalars stand before it.
  Dim(t, "DIM a, b AS INTEGER, c(5)");
  Compilation& c = *t.c;
  LookupResult r;
  EXPECT_EQ(LookupName(c, "a", r), 3);
  EXPECT_FALSE(r.foundArray);
  EXPECT_EQ(LookupName(c, "b", r), 2);
  EXPECT_FALSE(r.foundArray);
  EXPECT_EQ(LookupName(c, "c", r), 3);
  EXPECT_TRUE(r.foundArray);
  EXPECT_EQ(r.index, 0);
}

TEST(Arrays, AtOffsetArrayAllocatesNothing) {
  TestCompilation t;
  Dim(t, "DIM w(100) AS INTEGER ATOFFSET(x)");
  Compilation& c = *t.c;
  auto code = t.Instructions();
  // The given address goes straight into the pointer word as the last instruction. With no block
  // there is no handle, so the data holds only Array0.
  EXPECT_EQ(code.back(), "MOV [Array0], EAX");
  EXPECT_FALSE(Has(code, "CALL NEAR AllocBlock"));
  EXPECT_EQ(t.Data(), Lines({"Array0 DD 0"}));
  ASSERT_EQ(c.sym.GlobalArrays.size(), 1u);
  EXPECT_TRUE(c.sym.GlobalArrays[0].atOffset);
  EXPECT_EQ(LookupName(c, "w"), 2);
}

TEST(Arrays, LocalArrayUsesFrameSlotBelowItsMultipliers) {
  TestCompilation t;
  Compilation& c = *t.c;
  c.sym.InsideProcedure = 1;
  // The procedure number becomes part of the skip label, sub3Arrayskip0. Local array numbers begin
  // at 0 again after ClearLocalTables, so without it two procedures could write the same label.
  c.ctl.CurrentProcedureNumber = 3;
  ClearLocalTables(c);
  Dim(t, "DIM g(5, 6) AS INTEGER");
  // The frame holds the multiplier at 0, the pointer at 4 and the handle at 8 to 11, which leaves
  // 12 as the next free offset. The recorded slot is that of the pointer, not the start of the
  // area.
  EXPECT_EQ(c.sym.Local.ArrayTable[0].slot, 4);
  EXPECT_EQ(c.sym.NextLocalOffset, 12);
  auto code = t.Instructions();
  // ESI is the frame base, but AllocBlock returns half of the handle in SI. The result is
  // therefore copied to ECX before POP ESI brings the base back, and only then can the frame slots
  // be written. Clearblock is wrapped in the same push and pop.
  EXPECT_EQ(Join(code), Join(Lines({"MOV EAX, 5",
                                    "MOV [ESI +0], EAX",
                                    "CMP DWORD [ESI + 4], 0",
                                    "JNE sub3Arrayskip0",
                                    "MOV EAX, 6",
                                    "MUL DWORD [ESI+0]",
                                    "JC NEAR qf_err_nomem",
                                    "CMP EAX, 1073709055",
                                    "JA NEAR qf_err_nomem",
                                    "SHL EAX, 1",
                                    "MOV [push1], EAX",
                                    "PUSH ESI",
                                    "CALL NEAR AllocBlock",
                                    "MOV ECX, ESI",
                                    "POP ESI",
                                    "MOV [ESI + 4], EAX",
                                    "MOV [ESI + 4+4], CX",
                                    "MOV [ESI + 4+6], DI",
                                    "MOV EBX, [push1]",
                                    "PUSH ESI",
                                    "CALL Clearblock",
                                    "POP ESI",
                                    "MOV EDI, [varedi]",
                                    "sub3Arrayskip0:"})));
  EXPECT_TRUE(t.Data().empty());
  // Element addressing reads the multiplier where DIM put it.
  TestCompilation u;
  Compilation& d = *u.c;
  d.sym.InsideProcedure = 1;
  ClearLocalTables(d);
  Dim(u, "DIM g(5, 6) AS INTEGER");
  d.files.Close(kChCode);
  d.files.OpenWork(kChCode, d.work.codeFile, host::OpenMode::Output);
  // The final false selects the local table. The multiplier is found from the pointer's slot: 4 -
  // 4 = 0, hence [ESI+0].
  ElementIndex(d, "1, 2", 0, false);
  EXPECT_TRUE(Has(u.Instructions(), "MOV EBX, [ESI+0]"));
}

TEST(Arrays, RecordScalarIsAOneElementRecordArray) {
  TestCompilation t;
  Compilation& c = *t.c;
  // TypeList and TypeLayouts are filled in step, since the name and its layout share an index. Two
  // INTEGER fields at offsets 0 and 2 make a record of 4 bytes.
  c.sym.TypeList.push_back("Point");
  c.sym.TypeLayouts.push_back(RecordLayout{{{"X", 0, "INTEGER", 2}, {"Y", 2, "INTEGER", 2}}, 4, true});
  Dim(t, "DIM r AS point, ps(3) AS POINT");
  LookupResult r;
  EXPECT_EQ(LookupName(c, "r", r), 0);
  EXPECT_TRUE(r.foundArray);
  // The source says "point", yet the name comes back as spelled in TypeList.
  EXPECT_EQ(r.recordType, "Point");
  EXPECT_EQ(c.sym.Global.ArrayTable[0].dimCount, 0);
  // The entry is type code 0, the name, a space, the record type and a closing zero byte. The
  // length 9 must be given because a plain C string would end at the leading zero.
  EXPECT_EQ(c.sym.Global.ArrayTable[0].text, std::string("\x00r Point\x00", 9));
  EXPECT_EQ(c.sym.Global.ArrayTable[1].dimCount, 1);
  auto code = t.Instructions();
  // A record without bounds is allocated with a count of 1. Its dimCount stays 0, which tells it
  // apart from a real one-dimensional array such as ps.
  EXPECT_TRUE(Has(code, "MOV EAX, 1"));
  EXPECT_TRUE(Has(code, "MOV EBX,  4"));
  EXPECT_TRUE(Has(code, "CMP EAX, 536854527"));
}

TEST(Arrays, Redim) {
  TestCompilation t;
  Compilation& c = *t.c;
  Dim(t, "DIM a(10) AS DOUBLE, m(2, 3) AS INTEGER");
  c.files.Close(kChCode);
  c.files.OpenWork(kChCode, c.work.codeFile, host::OpenMode::Output);
  t.SetLine("REDIM PRESERVE a(12)", 1);
  RedimStatement(c, t.Resume());
  t.SetLine("REDIM m(2, 9)", 1);
  RedimStatement(c, t.Resume());
  t.SetLine("REDIM nothing(4)", 1);  // no such array: nothing written
  RedimStatement(c, t.Resume());
  auto code = t.Instructions();
  // The slice takes the eleven lines of the first REDIM and the first line of the second. Unlike
  // DIM, REDIM does not test the pointer first: the block is there already and its handle is
  // passed to ChangeBlockSize.
  std::vector<std::string> first(code.begin(), code.begin() + 12);
  EXPECT_EQ(Join(first), Join(Lines({"MOV EAX, 12", "CMP EAX, 268427263", "JA NEAR qf_err_nomem", "SHL EAX, 3",
                                     "mov si, [ArrayHandle0]", "mov di, [ArrayHandle0+2]", "Call NEAR ChangeBlockSize",
                                     "MOV [Array0], EAX", "MOV [ArrayHandle0], SI", "MOV [ArrayHandle0+2], DI",
                                     "MOV EDI, [varedi]", "MOV EAX, 2"})));
  // Bound 1 is stored again even though it is still 2, because the new count, 9 * 2 = 18, is
  // computed from that word.
  EXPECT_EQ(code[12], "MOV [array1Dim2], EAX");
  EXPECT_EQ(code[13], "MOV EAX, 9");
  EXPECT_EQ(code[14], "MUL DWORD [array1Dim2]");
  EXPECT_EQ(code.back(), "MOV EDI, [varedi]");
}

TEST(Arrays, RedimOfLocalArrayKeepsTheFrameBase) {
  TestCompilation t;
  Compilation& c = *t.c;
  c.sym.InsideProcedure = 1;
  ClearLocalTables(c);
  Dim(t, "DIM a(4) AS LONG");
  c.files.Close(kChCode);
  c.files.OpenWork(kChCode, c.work.codeFile, host::OpenMode::Output);
  t.SetLine("REDIM PRESERVE a(8)", 1);
  RedimStatement(c, t.Resume());
  auto code = t.Instructions();
  std::vector<std::string> tail(code.end() - 10, code.end());
  // Loading the handle into SI destroys the frame base, so EBX takes over as base and is still
  // used after the call to store the results. A one-dimensional array has no multiplier, which
  // puts the pointer at 0 and the handle at 4.
  EXPECT_EQ(Join(tail),
            Join(Lines({"PUSH ESI", "MOV EBX, ESI", "mov si, [EBX+4]", "mov di, [EBX+4+2]", "Call NEAR ChangeBlockSize",
                        "MOV [EBX+0], EAX", "MOV [EBX+4], SI", "MOV [EBX+4+2], DI", "POP ESI", "MOV EDI, [varedi]"})));
}

TEST(Arrays, SetNewOffset) {
  TestCompilation t;
  Compilation& c = *t.c;
  Dim(t, "DIM a(10) AS LONG, p AS INTEGER ATOFFSET(0)");
  c.files.Close(kChCode);
  c.files.OpenWork(kChCode, c.work.codeFile, host::OpenMode::Output);
  t.SetLine("SETNEWOFFSET a, 4096", 1);
  SetNewOffsetStatement(c, t.Resume());
  t.SetLine("SETNEWOFFSET p, 64", 1);
  SetNewOffsetStatement(c, t.Resume());
  // Both forms replace a stored address: the array's pointer word, or the slot of an ATOFFSET
  // scalar. The slot of p is at [EDI], offset 0, because the array before it takes no room among
  // the scalars.
  EXPECT_EQ(Join(t.Instructions()),
            Join(Lines({"MOV EAX, 4096", "MOV [Array0], EAX", "MOV EAX, 64", "MOV [EDI], EAX"})));
}

TEST(Arrays, Errors) {
  // The lines of a case run in order in one compilation, and the earlier ones set up the state
  // that the last one trips over. Code 0 belongs to stops that carry a message instead of a
  // numbered error.
  struct Case {
    std::vector<std::string> lines;
    int error;
  } cases[] = {
      {{"DIM a(3)", "DIM a(4)"}, 12},
      {{"DIM r AS nosuchtype"}, 22},
      {{"DIM r(4) AS nosuchtype"}, 22},
      {{"DIM x", "REDIM x(5)"}, 18},
      {{"SETNEWOFFSET a"}, 37},
      {{"SETNEWOFFSET , 5"}, 37},
      {{"DIM x", "SETNEWOFFSET x, 5"}, 44},
      {{"SETNEWOFFSET unknown, 5"}, 44},
      {{"DIM w(9) ATOFFSET(100)", "REDIM w(20)"}, 0},
      {{"DIM m(3, 3)", "REDIM m(9)"}, 0},
      {{"DIM a(3)", "REDIM a"}, 0},
      {{"DIM a(3, )"}, 0},
  };
  for (auto& k : cases) {
    TestCompilation t;
    Compilation& c = *t.c;
    int error = t.ErrorOf([&] {
      for (auto& line : k.lines) {
        t.SetLine(line, 1);
        // The first word picks the statement. Any keyword other than DIM or REDIM is handed to
        // SetNewOffsetStatement, so a new kind of line needs its own branch.
        std::string keyword = Upper(line.substr(0, line.find(' ')));
        if (keyword == "DIM")
          DimStatement(c, t.Resume());
        else if (keyword == "REDIM")
          RedimStatement(c, t.Resume());
        else
          SetNewOffsetStatement(c, t.Resume());
      }
    });
    EXPECT_EQ(error, k.error) << k.lines.back() << " " << t.lastError;
  }
}

TEST(Arrays, SharedIsRefusedInsideAProcedure) {
  for (const char* line : {"DIM SHARED a(3)", "REDIM SHARED a(3)"}) {
    TestCompilation t;
    t.c->sym.InsideProcedure = 1;
    t.SetLine(line, 1);
    int error = t.ErrorOf([&] {
      if (line[0] == 'D')
        DimStatement(*t.c, t.Resume());
      else
        RedimStatement(*t.c, t.Resume());
    });
    EXPECT_EQ(error, 9) << line;
  }
}

}  // namespace
}  // namespace qf

// Loading, storing and addressing variables and array elements.
#include <gtest/gtest.h>

#include "support/harness.h"
#include "symbols/addressing.h"
#include "symbols/variables.h"

namespace qf {
namespace {

using test::TestCompilation;
using Lines = std::vector<std::string>;

const char* const kMark = "___STACKEDIT1___";

// A table entry's text: its flag byte (type code and flags), then the name.
std::string Entry(int flag, const char* name) { return std::string(1, static_cast<char>(flag)) + name; }

void Add(Compilation& c, const std::string& name, int type, int shared = 0) { AddVariable(c, name, type, shared); }

// Globals: l& at 0, w% at 4, i% at 6 (shared), b at 8 (BYTE), d# at 9, e@ at 17, s! at 27.
void DeclareGlobals(Compilation& c) {
  Add(c, "l&", 3);
  Add(c, "w%", 2);
  Add(c, "i%", 2, 1);
  Add(c, "b", 1);
  Add(c, "d#", 5);
  Add(c, "e@", 6);
  Add(c, "s!", 4);
}

struct AccessCase {
  const char* name;
  int mode;
  int op;
  Lines lines;
  int typeOut;  // -1: not set
};

void RunCases(const std::vector<AccessCase>& cases, bool insideProcedure) {
  for (auto& k : cases) {
    TestCompilation t;
    Compilation& c = *t.c;
    DeclareGlobals(c);
    if (insideProcedure) {
      c.sym.InsideProcedure = 1;
      ClearLocalTables(c);
      Add(c, "loc", 3);  // ESI+0
      Add(c, "lw%", 2);  // ESI+4
      AddParameterVariable(c, "par%", -4, 2);
      AddParameterVariable(c, "ref&", -8, 67);   // BYREF LONG
      AddParameterVariable(c, "refb", -12, 65);  // BYREF BYTE
      AddParameterVariable(c, "pd#", -16, 5);
    }
    int typeOut = -1;
    VariableAccess(c, k.name, static_cast<AccessMode>(k.mode), "", static_cast<AccessOp>(k.op), typeOut);
    EXPECT_EQ(test::Join(t.Instructions()), test::Join(k.lines)) << k.name << " mode " << k.mode << " op " << k.op;
    EXPECT_EQ(typeOut, k.typeOut) << k.name << " op " << k.op;
  }
}

TEST(VariableAccess, GlobalScalars) {
  RunCases(
      {
          // Loads: INTEGER sign-extends, BYTE zero-extends.
          {"i%", 0, 1, {kMark, "MOVSX EAX, WORD [EDI+ 6]"}, 2},
          {"i%", 2, 1, {kMark, "MOVSX EBX, WORD [EDI+ 6]"}, 2},
          {"I%", 1, 1, {kMark, "MOVSX EAX, WORD [EDI+ 6]"}, 2},
          {"b", 3, 1, {kMark, "MOVZX EBX, BYTE [EDI+ 8]"}, 1},
          {"l&", 0, 1, {kMark, "MOV EAX, [EDI]"}, 3},
          {"L&", 2, 1, {kMark, "MOV EBX, [EDI]"}, 3},
          // Floating values as raw bits, whatever the mode.
          {"s!", 2, 1, {"MOV EAX, [EDI+ 27]"}, 4},
          {"d#", 0, 1, {"MOV EAX, [EDI+ 9]", "MOV EBX, [EDI+ 13]"}, 5},
          {"e@", 0, 1, {"MOV EAX, [EDI+ 17]", "MOV EBX, [EDI+ 21]", "MOV CX, [EDI+ 25]"}, 6},
          // Stores.
          {"l&", 0, 3, {"MOV [EDI], EAX"}, -1},
          {"w%", 0, 3, {kMark, "MOV [EDI+ 4], AX"}, -1},
          {"b", 2, 3, {kMark, "MOV [EDI+ 8], AL"}, -1},
          // Addresses.
          {"l&", 1, 2, {"MOV EAX, EDI"}, 3},
          {"d#", 1, 2, {"MOV EAX, EDI", kMark, "ADD EAX,  9"}, 5},
          // Op 4 on a variable that is not ATOFFSET writes nothing.
          {"l&", 0, 4, {}, -1},
      },
      false);
}

TEST(VariableAccess, LocalsParametersAndSharedGlobals) {
  RunCases(
      {
          {"loc", 0, 3, {"MOV [ESI], EAX"}, -1},
          {"loc", 0, 1, {kMark, "MOV EAX, [ESI]"}, 3},
          {"lw%", 2, 1, {kMark, "MOVSX EBX, WORD [ESI+ 4]"}, 2},
          {"par%", 0, 1, {kMark, "MOVSX EAX, WORD [ESI+-4]"}, 2},
          {"par%", 0, 3, {kMark, "MOV [ESI+-4], AX"}, -1},
          // A pointer parameter: the slot holds the address of the value.
          {"ref&", 0, 1, {kMark, "MOV EDX, [ESI+-8]", "MOV EAX, [EDX]"}, 3},
          {"refb", 2, 1, {kMark, "MOV EDX, [ESI+-12]", "MOVZX EBX, BYTE [EDX]"}, 1},
          {"ref&", 0, 3, {kMark, "MOV EDX, [ESI+-8]", "MOV [EDX], EAX"}, -1},
          {"refb", 0, 3, {kMark, "MOV EDX, [ESI+-12]", "MOV [EDX], AL"}, -1},
          {"ref&", 1, 2, {kMark, "MOV EAX, [ESI+-8]"}, 3},
          {"ref&", 0, 4, {kMark, "MOV [ESI+-8], EAX"}, -1},
          {"par%", 1, 2, {"MOV EAX, ESI", kMark, "ADD EAX, -4"}, 2},
          // Each line of a floating parameter carries the frame marker.
          // A parameter's high half lies further above the frame: a more negative offset.
          {"pd#", 0, 1, {kMark, "MOV EAX, [ESI+-16]", kMark, "MOV EBX, [ESI+-20]"}, 5},
          // A shared global is reached through EDI; an unshared one is unknown.
          {"i%", 0, 1, {kMark, "MOVSX EAX, WORD [EDI+ 6]"}, 2},
      },
      true);
}

TEST(VariableAccess, MemoryOperandOnlyForLongScalars) {
  struct Case {
    const char* name;
    Lines lines;
    const char* slotAfter;
  } cases[] = {
      {"l&", {kMark}, "[EDI]"},
      {"d#", {"MOV EAX, [EDI+ 9]", "MOV EBX, [EDI+ 13]"}, "ads"},
      // A DWORD operand would take the neighbouring bytes: loaded into EBX.
      {"w%", {kMark, "MOVSX EBX, WORD [EDI+ 4]"}, "ads"},
      {"b", {kMark, "MOVZX EBX, BYTE [EDI+ 8]"}, "ads"},
  };
  for (auto& k : cases) {
    TestCompilation t;
    DeclareGlobals(*t.c);
    Add(*t.c, "far", 3);  // offset 31
    t.c->sym.MemoryOperandSlot = "ads";
    int type = 0;
    VariableAccess(*t.c, k.name, AccessMode::kIntoEbxKeepEax, "", AccessOp::kLoad, type);
    EXPECT_EQ(t.c->sym.MemoryOperandSlot, k.slotAfter) << k.name;
    EXPECT_EQ(test::Join(t.Instructions()), test::Join(k.lines)) << k.name;
  }
  TestCompilation t;
  DeclareGlobals(*t.c);
  Add(*t.c, "far", 3);
  t.c->sym.MemoryOperandSlot = "ads";
  int type = 0;
  VariableAccess(*t.c, "FAR", AccessMode::kIntoEbxKeepEax, "", AccessOp::kLoad, type);
  EXPECT_EQ(t.c->sym.MemoryOperandSlot, "[EDI+ 31]");

  // A pointer parameter is never handed out as an operand.
  TestCompilation p;
  p.c->sym.InsideProcedure = 1;
  AddParameterVariable(*p.c, "ref&", -4, 67);
  p.c->sym.MemoryOperandSlot = "ads";
  VariableAccess(*p.c, "ref&", AccessMode::kIntoEbxKeepEax, "", AccessOp::kLoad, type);
  EXPECT_EQ(p.c->sym.MemoryOperandSlot, "ads");
  EXPECT_EQ(test::Join(p.Instructions()), test::Join({kMark, "MOV EDX, [ESI+-4]", "MOV EBX, [EDX]"}));
}

// Arrays declared straight into the tables: whole-array forms that need no
// subscript evaluation.
TEST(VariableAccess, ArrayElementZero) {
  struct Case {
    std::string entry;  // flag code, then the name
    int mode;
    int op;
    Lines lines;
    int typeOut;
  } cases[] = {
      {Entry(0x02, "a"),
       0,
       1,
       {"MOV EAX, 0", "SHL EAX, 1", "ADD EAX, [Array0]", "MOVSX EBX, WORD [EAX]", "MOV EAX, EBX"},
       2},
      {Entry(0x01, "a"),
       2,
       1,
       {"PUSH EAX", "MOV EAX, 0", "MOV EBX,  1", "MUL EBX", "ADD EAX, [Array0]", "MOVZX EBX, BYTE [EAX]", "POP EAX"},
       1},
      {Entry(0x03, "a"), 1, 1, {"MOV EAX, 0", "SHL EAX, 2", "ADD EAX, [Array0]", "MOV EBX, [EAX]"}, 3},
      {Entry(0x05, "a"),
       3,
       1,
       {"MOV EAX, 0", "SHL EAX, 3", "ADD EAX, [Array0]", "MOV EDX, EAX", "MOV EAX, [EDX]", "MOV EBX, [EDX+4]"},
       5},
      {Entry(0x06, "a"),
       1,
       1,
       {"MOV EAX, 0", "MOV EBX,  10", "MUL EBX", "ADD EAX, [Array0]", "MOV EDX, EAX", "MOV EAX, [EDX]",
        "MOV EBX, [EDX+4]", "MOV CX, [EDX+8]"},
       6},
      // The address stays in EAX whatever the mode.
      {Entry(0x03, "a"), 0, 2, {"MOV EAX, 0", "SHL EAX, 2", "ADD EAX, [Array0]"}, 3},
      {Entry(0x04, "a"), 2, 2, {"MOV EAX, 0", "SHL EAX, 2", "ADD EAX, [Array0]"}, 4},
  };
  for (auto& k : cases) {
    TestCompilation t;
    Compilation& c = *t.c;
    AppendArrayEntry(c, k.entry, 0, 1);
    c.sym.MemoryOperandSlot = "ads";
    c.tok.ArgText.clear();
    int type = -1;
    VariableAccess(c, "A", static_cast<AccessMode>(k.mode), "", static_cast<AccessOp>(k.op), type);
    EXPECT_EQ(test::Join(t.Instructions()), test::Join(k.lines)) << int(k.entry[0]) << " " << k.mode << " " << k.op;
    EXPECT_EQ(type, k.typeOut);
    EXPECT_EQ(c.sym.MemoryOperandSlot, "ads");  // left for the caller
  }
}

TEST(VariableAccess, LocalAndSharedArrays) {
  TestCompilation t;
  Compilation& c = *t.c;
  AppendArrayEntry(c, Entry(0x03, "plain"), 0, 1);
  AppendArrayEntry(c, Entry(0x83, "shared"), 0, 1);
  c.sym.InsideProcedure = 1;
  ClearLocalTables(c);
  AppendArrayEntry(c, Entry(0x02, "mine"), 8, 1);
  AppendArrayEntry(c, Entry(0x03, "param"), -12, 0);  // a pointer slot
  int type = 0;
  c.tok.ArgText.clear();
  VariableAccess(c, "shared", AccessMode::kAddressKept, "", AccessOp::kAddress, type);
  VariableAccess(c, "mine", AccessMode::kAddressKept, "", AccessOp::kAddress, type);
  VariableAccess(c, "param", AccessMode::kAddressKept, "", AccessOp::kAddress, type);
  EXPECT_EQ(test::Join(t.Instructions()),
            test::Join({"MOV EAX, 0", "SHL EAX, 2", "ADD EAX, [Array1]", "MOV EAX, 0", "SHL EAX, 1", "ADD EAX, [ESI+8]",
                        "MOV EAX, 0", "SHL EAX, 2", "ADD EAX, [ESI+12]"}));
}

TEST(VariableAccess, Errors) {
  struct Case {
    const char* name;
    const char* field;
    const char* subscripts;
    int op;
    int code;
    const char* text;
  } cases[] = {
      {"nothing", "", "", 1, 15, "nothing"},
      {"l&", "x", "", 1, 13, "l&.x"},  // a field of a scalar
      {"l&", "", "3", 1, 18, "l&"},    // a subscript on a scalar
      {"l&", "", "3", 2, 18, "l&"},
      {"arr", "x", "", 1, 13, "arr.x"},  // a field of a plain array
      {"rec", "nofield", "", 1, 13, "rec.nofield"},
      {"txt", "", "", 1, 14, "txt"},   // a STRING element read as a number
      {"arr", "", "", 3, 0, nullptr},  // elements are stored through their address
  };
  for (auto& k : cases) {
    TestCompilation t;
    Compilation& c = *t.c;
    DeclareGlobals(c);
    AppendArrayEntry(c, Entry(0x03, "arr"), 0, 1);
    AppendArrayEntry(c, Entry(0x00, "rec unknowntype") + std::string(1, '\0'), 0, 0);
    AppendArrayEntry(c, Entry(0x07, "txt"), 0, 1);
    c.tok.ArgText = k.subscripts;
    int type = 0;
    EXPECT_EQ(
        t.ErrorOf([&] { VariableAccess(c, k.name, AccessMode::kIntoEax, k.field, static_cast<AccessOp>(k.op), type); }),
        k.code)
        << k.name;
    if (k.text) {
      EXPECT_EQ(t.lastError, k.text);
    }
  }
}

TEST(VarPtr, ScalarsAndErrors) {
  TestCompilation t;
  Compilation& c = *t.c;
  DeclareGlobals(c);
  EXPECT_EQ(VarPtr(c, "d#"), 5);
  EXPECT_EQ(VarPtr(c, " l& "), 3);
  EXPECT_EQ(test::Join(t.Code()),
            test::Join({";VARPTR", "MOV EAX, EDI", kMark, "ADD EAX,  9", ";VARPTR", "MOV EAX, EDI"}));
  TestCompilation u;
  DeclareGlobals(*u.c);
  EXPECT_EQ(u.ErrorOf([&] { VarPtr(*u.c, "missing"); }), 15);
  EXPECT_EQ(u.lastError, "missing");
  EXPECT_EQ(u.ErrorOf([&] { VarPtr(*u.c, "b(2)"); }), 18);
  EXPECT_EQ(u.ErrorOf([&] { VarPtr(*u.c, ""); }), 15);
  // The tokenizer is back where it was after a successful call.
  u.SetLine("PRINT x", 1);
  VarPtr(*u.c, "b");
  EXPECT_EQ(u.c->tok.CurrentLine, "PRINT x");
  EXPECT_EQ(u.c->tok.LineCursor, 6);
}

// Subscripts are evaluated by the expression hub; only the lines written
// here are compared, comments left out.
struct IndexCase {
  const char* what;
  bool inside;
  const char* name;
  const char* subscripts;
  Lines lines;
};

TEST(ElementIndex, MultiDimensionalSubscripts) {
  IndexCase cases[] = {
      {"global 2-D",
       false,
       "m",
       "i, j",
       {kMark, "MOV EAX, [EDI+ 4]", "MOV EBX, [array2Dim2]", "MUL EBX", "PUSH EAX", kMark, "MOV EAX, [EDI]", "POP EBX",
        "ADD EAX, EBX", "SHL EAX, 1", "ADD EAX, [Array2]", "MOVSX EBX, WORD [EAX]", "MOV EAX, EBX"}},
      {"global 3-D",
       false,
       "cube",
       "1, 2, 3",
       {"MOV EAX, 3", "MOV EBX, [array3Dim3]", "MUL EBX", "PUSH EAX", "MOV EAX, 2", "POP EBX", "ADD EAX, EBX",
        "MOV EBX, [array3Dim2]", "MUL EBX", "PUSH EAX", "MOV EAX, 1", "POP EBX", "ADD EAX, EBX", "MOV EBX,  1",
        "MUL EBX", "ADD EAX, [Array3]", "MOVZX EBX, BYTE [EAX]", "MOV EAX, EBX"}},
      // A subscript that indexes a 2-D array itself: the partial index waits
      // on the stack, so the inner one cannot overwrite it.
      {"nested", false, "m", "m(1, 2), 3", {"MOV EAX, 3",        "MOV EBX, [array2Dim2]",
                                            "MUL EBX",           "PUSH EAX",
                                            "MOV EAX, 2",        "MOV EBX, [array2Dim2]",
                                            "MUL EBX",           "PUSH EAX",
                                            "MOV EAX, 1",        "POP EBX",
                                            "ADD EAX, EBX",      "SHL EAX, 1",
                                            "ADD EAX, [Array2]", "MOVSX EBX, WORD [EAX]",
                                            "MOV EAX, EBX",      "POP EBX",
                                            "ADD EAX, EBX",      "SHL EAX, 1",
                                            "ADD EAX, [Array2]", "MOVSX EBX, WORD [EAX]",
                                            "MOV EAX, EBX"}},
      // A local array's multipliers lie below its slot; a shared global
      // array keeps its global words inside a procedure.
      {"local 2-D",
       true,
       "lm",
       "5, 6",
       {"MOV EAX, 6", "MOV EBX, [ESI+8]", "MUL EBX", "PUSH EAX", "MOV EAX, 5", "POP EBX", "ADD EAX, EBX", "SHL EAX, 2",
        "ADD EAX, [ESI+12]", "MOV EBX, [EAX]", "MOV EAX, EBX"}},
      {"shared 2-D",
       true,
       "sm",
       "5, 6",
       {"MOV EAX, 6", "MOV EBX, [array0Dim2]", "MUL EBX", "PUSH EAX", "MOV EAX, 5", "POP EBX", "ADD EAX, EBX",
        "SHL EAX, 2", "ADD EAX, [Array0]", "MOV EBX, [EAX]", "MOV EAX, EBX"}},
      {"one subscript",
       false,
       "a1",
       "i + 1",
       {kMark, "MOV EAX, [EDI]", "ADD EAX, 1", "SHL EAX, 2", "ADD EAX, [Array1]", "MOV EBX, [EAX]", "MOV EAX, EBX"}},
  };
  for (auto& k : cases) {
    TestCompilation t;
    Compilation& c = *t.c;
    Add(c, "i", 3);
    Add(c, "j", 3);
    AppendArrayEntry(c, Entry(0x83, "sm"), 0, 2);
    AppendArrayEntry(c, Entry(0x03, "a1"), 0, 1);
    AppendArrayEntry(c, Entry(0x02, "m"), 0, 2);
    AppendArrayEntry(c, Entry(0x01, "cube"), 0, 3);
    if (k.inside) {
      c.sym.InsideProcedure = 1;
      ClearLocalTables(c);
      AppendArrayEntry(c, Entry(0x03, "lm"), 12, 2);
    }
    c.tok.ArgText = k.subscripts;
    int type = 0;
    VariableAccess(c, k.name, AccessMode::kIntoEax, "", AccessOp::kLoad, type);
    EXPECT_EQ(test::Join(t.Instructions()), test::Join(k.lines)) << k.what;
  }
}

TEST(ElementIndex, WrongSubscriptCountStops) {
  TestCompilation t;
  AppendArrayEntry(*t.c, Entry(0x03, "m"), 0, 2);
  t.c->tok.ArgText = "1, 2, 3";
  int type = 0;
  EXPECT_EQ(t.ErrorOf([&] { VariableAccess(*t.c, "m", AccessMode::kIntoEax, "", AccessOp::kLoad, type); }), 0);
  EXPECT_EQ(t.lastError, "Array m has 2 subscripts, not 3");
}

TEST(ElementIndex, MemoryOperandRequestSurvivesTheSubscript) {
  // The integer generator asks for a memory operand for the second operand
  // of "+": the element's subscript loads its variable normally, and the
  // element itself comes back in EBX.
  TestCompilation t;
  Compilation& c = *t.c;
  Add(c, "i", 3);
  Add(c, "a", 3);
  AppendArrayEntry(c, Entry(0x03, "cc"), 0, 1);
  c.sym.MemoryOperandSlot = "ads";
  c.tok.ArgText = "i";
  int type = 0;
  VariableAccess(c, "cc", AccessMode::kIntoEbxKeepEax, "", AccessOp::kLoad, type);
  EXPECT_EQ(c.sym.MemoryOperandSlot, "ads");
  EXPECT_EQ(test::Join(t.Instructions()), test::Join({"PUSH EAX", kMark, "MOV EAX, [EDI]", "SHL EAX, 2",
                                                      "ADD EAX, [Array0]", "MOV EBX, [EAX]", "POP EAX"}));
}

TEST(VarPtr, ArraysAndElements) {
  TestCompilation t;
  Compilation& c = *t.c;
  Add(c, "i", 3);
  AppendArrayEntry(c, Entry(0x02, "w"), 0, 1);
  EXPECT_EQ(VarPtr(c, "w"), 2);
  EXPECT_EQ(VarPtr(c, "w(i)"), 2);
  EXPECT_EQ(test::Join(t.Instructions()), test::Join({"MOV EAX, 0", "SHL EAX, 1", "ADD EAX, [Array0]", kMark,
                                                      "MOV EAX, [EDI]", "SHL EAX, 1", "ADD EAX, [Array0]"}));
}

TEST(ElementIndex, DeepNestingStopsWithAnError) {
  TestCompilation t;
  AppendArrayEntry(*t.c, Entry(0x03, "a"), 0, 2);
  std::string subscripts = "1, 2";
  for (int i = 0; i < 300; ++i) subscripts = "a(" + subscripts + "), 1";
  t.c->tok.ArgText = subscripts;
  int type = 0;
  EXPECT_EQ(t.ErrorOf([&] { VariableAccess(*t.c, "a", AccessMode::kIntoEax, "", AccessOp::kLoad, type); }), 0);
  EXPECT_NE(t.lastError.find("nested too deeply"), std::string::npos) << t.lastError;
}

}  // namespace
}  // namespace qf

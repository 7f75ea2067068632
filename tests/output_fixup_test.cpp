// The fix-up pass: every marker rule and rewrite on hand-made frame text and
// side files, the WIN32 declarations and the final merge.
#include <gtest/gtest.h>

#include <filesystem>

#include "control/procedures.h"
#include "host/emit.h"
#include "driver_support.h"
#include "output_helpers.h"

namespace qf::test {
namespace {

using Lines = std::vector<std::string>;

// Records one procedure header per name, numbered in order.
void AddProcedures(Compilation& c, const Lines& names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    AddProcedureRecord(c, names[i], static_cast<int>(i)).parameterKinds.push_back(3);
}

// The mnemonic is found in either case, after leading blanks, and written in capitals; " NEAR "
// follows it, then the rest of the line from the character after the mnemonic. So "CALL CLS" gets
// two blanks, and "JNBE\tx" keeps its tab and its comment. An operand that already starts with a
// distance or size, or is a register, leaves the line alone, and so does a label in front.
TEST(OutputFixup, JumpsAndCallsAreWrittenNear) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"CALL CLS", "CALL NEAR  CLS"},
      {"Call NEAR AllocBlock", "Call NEAR AllocBlock"},
      {"CALL [ExitProcess]", "CALL NEAR  [ExitProcess]"},
      {"   jmp label", "JMP NEAR  label"},
      {"JNBE\tx ; far away", "JNBE NEAR \tx ; far away"},
      {"je far x", "je far x"},
      {"JMP DWORD [table+4]", "JMP DWORD [table+4]"},
      {"JMP SHORT back", "JMP SHORT back"},  // NASM refuses NEAR SHORT
      {"CALL EAX", "CALL EAX"},
      {"JNC x", "JNC x"},  // not one of the rewritten mnemonics
      {"label: JMP x", "label: JMP x"},
  };
  OutputTest t;
  Lines frame;
  for (const Case& k : cases) frame.push_back(k.in);
  Lines out = t.FixupBody(frame);
  // Each input must give exactly one line, or the comparison by index below would pair the wrong
  // lines and could run past the end.
  ASSERT_EQ(out.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(out[i], cases[i].out) << cases[i].in;
}

// Only a plain 0 as the whole operand counts: "00", "DWORD 0" and "0 + 5" stay, and so do EBP,
// 16-bit registers and memory operands. MOV turns into XOR of the register with itself, while
// adding or subtracting zero leaves no line at all.
TEST(OutputFixup, ZeroRegisterRewrite) {
  struct Case {
    std::string in, out;  // out empty: the line is dropped
  };
  const std::vector<Case> cases = {
      {"MOV EAX, 0", "XOR EAX, EAX"},
      {"mov eax,0", "XOR EAX, EAX"},
      {"MOV ESP, 0", "XOR ESP, ESP"},
      {"  MOV edx, 0 ; clear", "XOR EDX, EDX"},
      {"ADD ESI, 0", ""},
      {"SUB ESP, 0", ""},
      {"MOV AX, 0", "MOV AX, 0"},
      {"MOV EAX, 00", "MOV EAX, 00"},
      {"MOV [x], 0", "MOV [x], 0"},
      {"MOV EBP, 0", "MOV EBP, 0"},
      {"MOV EAX, 0 + 5", "MOV EAX, 0 + 5"},  // more than a zero follows
      {"MOV EAX, DWORD 0", "MOV EAX, DWORD 0"},
      {"ADD EAX, 1", "ADD EAX, 1"},
  };
  OutputTest t;
  Lines frame, want;
  for (const Case& k : cases) {
    frame.push_back(k.in);
    if (!k.out.empty()) want.push_back(k.out);
  }
  // Compared as joined text, since the dropped lines shift the positions of those after them.
  EXPECT_EQ(Join(t.FixupBody(frame)), Join(want));
}

// A marker takes the name on the line after it, in any case. Calls nest: ___Call remembers its
// procedure and the closing CALL line uses the latest one still open. Here HELPER was opened last
// and is closed first, as qf_sub2; show follows as qf_sub1, not qf_sub3, because the first record
// of a name wins. The empty line after the pointer's name is no part of the marker and stays.
TEST(OutputFixup, ProcedurePointersAndCallsGetTheirNumbers) {
  OutputTest t;
  AddProcedures(*t.c, {"Main", "Show", "helper", "SHOW"});
  Lines out =
      t.FixupBody({"___Pointer qfsub", "Helper", "", "___Call qfsub", "show", "PUSH ESI", "___Call qfsub", "HELPER",
                   "CALL [<_calling_and_qforge_sub>]", "PUSH EAX", "CALL [<_calling_and_qforge_sub>]", "POP ESI"});
  EXPECT_EQ(Join(out), Join({"MOV EAX, qf_sub2", "", "PUSH ESI", "CALL NEAR qf_sub2", "PUSH EAX", "CALL NEAR qf_sub1",
                             "POP ESI"}));
}

TEST(OutputFixup, ProcedureLookupTakesTheFirstRecordOfAName) {
  OutputTest t;
  AddProcedures(*t.c, {"a", "b", "A"});
  // Blanks around the name and its case are ignored.
  EXPECT_EQ(LookupProcedureNumber(*t.c, " B "), 1);
  EXPECT_EQ(LookupProcedureNumber(*t.c, "a"), 0);  // first match
  // A missing name gives no negative number but one past the last index, so a caller has to
  // compare the result with the number of records before using it.
  EXPECT_EQ(LookupProcedureNumber(*t.c, "c"), 3);  // not there: the number of records
}

TEST(OutputFixup, ProcedureMarkerFaults) {
  OutputTest t;
  AddProcedures(*t.c, {"Show"});
  // An unknown name is error 16, with the name as written in the source line kept as the error
  // text.
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup({"___Call qfsub", "Missing", "CALL [<_calling_and_qforge_sub>]"}); }), 16);
  EXPECT_EQ(t.lastError, "Missing");
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup({"___Pointer qfsub", "Nothing"}); }), 16);
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup({"CALL [<_calling_and_qforge_sub>]"}); }), 0);

  // At most 31 calls may be open at once.
  Lines deep;
  for (int i = 0; i < 31; ++i) Append(deep, {"___Call qfsub", "Show"});
  for (int i = 0; i < 31; ++i) deep.push_back("CALL [<_calling_and_qforge_sub>]");
  // The 31 pairs of marker and name vanish and the 31 closing lines become calls; the lines of
  // bss.asm follow because Fixup returns the whole output, not just the body.
  EXPECT_EQ(t.Fixup(deep).size(), 31 + LibraryLines("bss.asm").size());
  // A 32nd open call goes over the limit. The error number is 0 here, so the limit has to be
  // looked for in the text.
  deep.insert(deep.begin(), {"___Call qfsub", "Show"});
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup(deep); }), 0);
  EXPECT_NE(t.lastError.find("31"), std::string::npos);
}

TEST(OutputFixup, FloatSaveRegionsSaveOnlyAroundInnerRegions) {
  // The marker texts are all alike; the records, one per marker in order, tell which region each
  // belongs to. A region saves floatsave only if another lies inside it, as the inner one uses the
  // same eight bytes. Region 0 saves once around both siblings, region 3 not at all, region 4 once
  // around region 5. The halves are popped in the reverse order of the pushes.
  OutputTest t;
  // Region 0 holds the siblings 1 and 2; region 3 holds nothing; region 4 holds 5.
  t.SetFloatSaveRecords({0, 1, 1, 2, 2, 0, 3, 3, 4, 5, 5, 4});
  const std::string open = ";qfsp1; Float save optimize", close = ";qfsp2; Float save optimize";
  Lines out = t.FixupBody(
      {open, "A", open, "B", close, open, "C", close, close, open, "D", close, open, open, "E", close, close});
  EXPECT_EQ(Join(out), Join({"PUSH DWORD [floatsave]", "PUSH DWORD [floatsave+4]", "A", "B", "C",
                             "POP DWORD [floatsave+4]", "POP DWORD [floatsave]", "D", "PUSH DWORD [floatsave]",
                             "PUSH DWORD [floatsave+4]", "E", "POP DWORD [floatsave+4]", "POP DWORD [floatsave]"}));
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup({close}); }), 0);
}

// Each _SUB START_ takes the next frame record: bytes of frame, bytes of string block, offset of
// the block's descriptor from ESP. ___STACKEDIT1___ vanishes and marks the line after it, whose
// negative displacement d becomes frame size + |d|. With 100 bytes, -8 gives 108, -12+4 gives
// 112+4, and a bare "-" gives 100 itself.
TEST(OutputFixup, ProcedurePrologueFramesAndDisplacements) {
  OutputTest t;
  t.c->ctl.ProcedureFrames = {{100, 16, 8}, {6, 0, 0}, {0, 0, 0}, {0, 12, 0}};
  Lines out =
      t.FixupBody({"qf_sub0:", "_SUB START_", "_CLEAR STACK_", "MOV ESI, ESP", "___STACKEDIT1___", "MOV [ESI+-8], EAX",
                   "___STACKEDIT1___", "MOV EAX, [ESI+-12+4]", "___STACKEDIT1___", "ADD EAX, -", "_END SUB_", "RETN 8",
                   // a frame of 6 bytes, not cleared, no strings
                   "qf_sub1:", "_SUB START_", "_DONT CLEAR STACK_", "MOV ESI, ESP", "___STACKEDIT1___", "MOV EAX, 0",
                   "_END SUB_", "RET",
                   // an empty frame
                   "qf_sub2:", "_SUB START_", "_CLEAR STACK_", "___STACKEDIT1___", "MOV EAX, [ESI+-4]", "_END SUB_",
                   // strings only
                   "_SUB START_", "_CLEAR STACK_", "_END SUB_"});
  // The order of the prologue matters. REP STOSB clears the frame through EDI, so EDI is reloaded
  // from varedi before the block is allocated, and again after Clearblock. The descriptor is
  // stored relative to ESP, which must already be lowered by then. A frame size of 0 leaves out
  // SUB, clearing and ADD, yet a string block is still allocated, as the last procedure shows.
  EXPECT_EQ(Join(out), Join({"qf_sub0:",
                             "SUB ESP,  100",
                             "XOR EAX, EAX",
                             "MOV ECX,  100",
                             "MOV EDI, ESP",
                             "REP STOSB",
                             "MOV EDI, [varedi]",
                             "; Allocate sub fixed lenght string block",
                             "MOV EAX,  16",
                             "Call NEAR AllocBlock",
                             "MOV [ESP +8], EAX",
                             "MOV [ESP +8+4], SI",
                             "MOV [ESP +8+6], DI",
                             "MOV EBX,  16",
                             "CALL Clearblock",
                             "MOV EDI, [varedi]",
                             "MOV ESI, ESP",
                             "MOV [ESI+ 108], EAX",
                             "MOV EAX, [ESI+ 112+4]",
                             "ADD EAX,  100",
                             "ADD ESP,  100",
                             "RETN 8",
                             "qf_sub1:",
                             "SUB ESP,  6",
                             "MOV ESI, ESP",
                             "MOV EAX, 0",  // the displaced line is not rewritten further
                             "ADD ESP,  6",
                             "RET",
                             "qf_sub2:",
                             "MOV EAX, [ESI+ 4]",
                             "; Allocate sub fixed lenght string block",
                             "MOV EAX,  12",
                             "Call NEAR AllocBlock",
                             "MOV [ESP +0], EAX",
                             "MOV [ESP +0+4], SI",
                             "MOV [ESP +0+6], DI",
                             "MOV EBX,  12",
                             "CALL Clearblock",
                             "MOV EDI, [varedi]"}));
}

TEST(OutputFixup, Win32PrologueHasNoClearblockAndMissingRecordStops) {
  OutputTest t;
  t.c->options.platform = kWin32;
  t.c->ctl.ProcedureFrames = {{0, 20, 4}};
  // No SUB for a frame of 0 bytes, and the descriptor lands at offset 4 as the record says.
  // Compared with DOS, the MOV EBX and CALL Clearblock lines are gone.
  Lines out = t.FixupBody({"_SUB START_", "_DONT CLEAR STACK_"});
  EXPECT_EQ(Join(out), Join({"; Allocate sub fixed lenght string block", "MOV EAX,  20", "Call NEAR AllocBlock",
                             "MOV [ESP +4], EAX", "MOV [ESP +4+4], SI", "MOV [ESP +4+6], DI", "MOV EDI, [varedi]"}));
  // Two prologues but one record: the pass stops instead of going on with made-up sizes. The
  // number is 0 again, so the text tells this fault from the next.
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup({"_SUB START_", "_CLEAR STACK_", "_SUB START_", "_CLEAR STACK_"}); }), 0);
  EXPECT_NE(t.lastError.find("missing"), std::string::npos) << t.lastError;
  // A negative frame size is refused before it can turn into a SUB that raises ESP.
  t.c->ctl.ProcedureFrames = {{-4, 0, 0}};
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup({"_SUB START_", "_CLEAR STACK_"}); }), 0);
  EXPECT_NE(t.lastError.find("out of range"), std::string::npos) << t.lastError;
}

TEST(OutputFixup, NestedSelectCaseBlocksLeaveTheMachineStackAlone) {
  OutputTest t;
  // An outer integer block holding a floating one, then a string block.
  t.c->ctl.SelectRecords = {ClosedSelect(kValueInteger, {"CASE 1", "CASE 3"}), ClosedSelect(kValueFloat, {"CASE 2"}),
                            ClosedSelect(kValueString, {"CASE \"x\""})};
  // Records go by the order of the START markers, not of the END markers: the outer block is 0,
  // the one inside it 1, the string block after both 2. Both nested blocks keep their value in the
  // same selectcmp.
  Lines frame = {"MOV [selectcmp], EAX",
                 ";----- SELECT CASE START -----",
                 "JMP select0end",
                 "select0case0:",
                 "FSTP QWORD [selectcmp]",
                 ";----- SELECT CASE START -----",
                 "JMP select1end",
                 "select1case0:",
                 ";----- SELECT CASE END -----",
                 "select1end:",
                 "JMP select0end",
                 "select0case1:",
                 ";----- SELECT CASE END -----",
                 "select0end:",
                 ";----- SELECT CASE START -----",
                 ";----- SELECT CASE END -----",
                 "select2end:",
                 "RET"};
  for (std::size_t n = 0; n < 3; ++n) SetChain(*t.c, t.c->ctl.SelectRecords[n], {"; chain " + std::to_string(n)});
  // The chain takes the place of the START marker, with two empty lines on either side. It thus
  // stands before the JMP to the block's end: a test that matches jumps to its case, and if none
  // does, control falls into that JMP. All tests of the outer block are over before one of its
  // cases runs, so the inner block may overwrite selectcmp. END markers stay, being mere assembler
  // comments.
  Lines out = t.FixupBody(frame);
  // No PUSH or POP: an EXIT, GOTO or RETURN out of the inner block would
  // leave a pushed value on the stack.
  EXPECT_EQ(Join(out), Join({"MOV [selectcmp], EAX",
                             "",
                             "",
                             "; chain 0",
                             "",
                             "",
                             "JMP NEAR  select0end",
                             "select0case0:",
                             "FSTP QWORD [selectcmp]",
                             "",
                             "",
                             "; chain 1",
                             "",
                             "",
                             "JMP NEAR  select1end",
                             "select1case0:",
                             ";----- SELECT CASE END -----",
                             "select1end:",
                             "JMP NEAR  select0end",
                             "select0case1:",
                             ";----- SELECT CASE END -----",
                             "select0end:",
                             "",
                             "",
                             "; chain 2",
                             "",
                             "",
                             ";----- SELECT CASE END -----",
                             "select2end:",
                             "RET"}));
}

// Every START needs a record of its own: none at all fails, and so does a second START with only
// one record. Unlike error 16, this one carries no text.
TEST(OutputFixup, SelectCaseWithoutItsRecordIsError31) {
  OutputTest t;
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup({";----- SELECT CASE START -----"}); }), 31);  // no record at all
  t.c->ctl.SelectRecords = {ClosedSelect(kValueInteger, {})};
  EXPECT_EQ(t.ErrorOf([&] { t.Fixup({";----- SELECT CASE START -----", ";----- SELECT CASE START -----"}); }), 31);
  EXPECT_EQ(t.lastError, "");
}

TEST(OutputFixup, ExpansionLinesGoThroughTheRulesAndItsDataStaysData) {
  for (int platform : {kDos, kWin32}) {
    OutputTest t;
    t.c->options.platform = platform;
    t.c->ctl.SelectRecords = {ClosedSelect(kValueInteger, {"CASE 1"})};
    AddProcedures(*t.c, {"f"});
    t.c->ctl.ProcedureFrames = {{40, 0, 0}};
    t.c->ctl.SelectChainData = {"FPUVAL7 DQ 2.0"};
    // The chain mixes all kinds of lines: a marked displacement, a zero load, a jump, nested float
    // regions and a procedure call. Each must come out as if it had stood in the frame itself.
    SetChain(*t.c, t.c->ctl.SelectRecords[0],
             {"___STACKEDIT1___", "MOV EAX, [ESI+-4]", "MOV EBX, 0", "CMP [selectcmp], EAX", "JE select0case0",
              ";qfsp1; Float save optimize", ";qfsp1; Float save optimize", ";qfsp2; Float save optimize",
              ";qfsp2; Float save optimize", "___Call qfsub", "f", "CALL [<_calling_and_qforge_sub>]"},
             40);
    // Fixup and not FixupBody, because the chain's data comes after the body and is part of what
    // is checked.
    Lines out = t.Fixup({"_SUB START_", "_DONT CLEAR STACK_", ";----- SELECT CASE START -----", "_END SUB_"});
    // The displacement is 40 + 4 = 44, and only the outer float region saves. The data line
    // follows its section heading unchanged, ahead of the library's bss.asm; the heading is the
    // one line that depends on the platform.
    Lines want = {"SUB ESP,  40",
                  "",
                  "",
                  "MOV EAX, [ESI+ 44]",
                  "XOR EBX, EBX",
                  "CMP [selectcmp], EAX",
                  "JE NEAR  select0case0",
                  "PUSH DWORD [floatsave]",
                  "PUSH DWORD [floatsave+4]",
                  "POP DWORD [floatsave+4]",
                  "POP DWORD [floatsave]",
                  "CALL NEAR qf_sub0",
                  "",
                  "",
                  "ADD ESP,  40",
                  platform == kWin32 ? "SECTION DATA" : "[section .data]",
                  "FPUVAL7 DQ 2.0"};
    Append(want, LibraryLines("bss.asm"));
    EXPECT_EQ(Join(out), Join(want)) << platform;
  }
}

// A marker is known by its record: lines of the user's assembly that read
// like markers go through the rules of every other line.
TEST(OutputFixup, LinesThatOnlyReadLikeMarkersAreNoMarkers) {
  OutputTest t;
  AddProcedures(*t.c, {"f"});
  t.c->ctl.ProcedureFrames = {{40, 0, 0}};
  // Taken as markers, several of these would change or stop the pass: _SUB START_ would emit SUB
  // ESP for the 40-byte record, and the unknown name nosuch would be error 16.
  const Lines user = {"___STACKEDIT1___",
                      "MOV EAX, [ESI+-8]",
                      "_SUB START_",
                      "_CLEAR STACK_",
                      ";qfsp2; Float save optimize",
                      "___Call qfsub",
                      "f",
                      "___Pointer qfsub",
                      "nosuch",
                      ";----- SELECT CASE START -----",
                      "_END SUB_"};
  Lines in = user, want = user;
  in.push_back("CALL [<_calling_and_qforge_sub>]");
  // The closing call line does change, but only by the rule for any CALL: NEAR and two blanks go
  // in, and no procedure number replaces the operand.
  want.push_back("CALL NEAR  [<_calling_and_qforge_sub>]");
  Append(want, LibraryLines("bss.asm"));
  // With false the lines are passed without marker records, which is how the pass sees the user's
  // own assembly.
  EXPECT_EQ(Join(t.Fixup(in, false)), Join(want));
}

// The same rule through the whole compiler: the source puts marker text in an _ASM block of a SUB,
// where a real marker could occur.
TEST(OutputFixup, AssemblyOfTheUserThatReadsLikeAMarkerStaysAsWritten) {
  TestCompilation t;
  WriteFile(t.dir + "/main.bas",
            "DECLARE SUB s\ns\nEND\nSUB s\nx& = 1\n_ASM\n___STACKEDIT1___\nMOV EAX, [ESI+-4]\n_END ASM\nEND SUB\n");
  QforgeRun r = RunQforge("-basfile " + t.dir + "/main.bas -outfile " + t.dir + "/main.asm", {{"TEMP", t.dir}});
  ASSERT_EQ(r.status, 0) << r.text;
  const std::string out = Join(ReadLines(t.dir + "/main.asm"));
  // Both lines must still be next to each other. Had the first counted as a marker, it would be
  // gone and the -4 turned into a positive displacement.
  EXPECT_NE(out.find("___STACKEDIT1___\nMOV EAX, [ESI+-4]\n"), std::string::npos);
}

TEST(OutputFixup, Win32DeclarationsComeFirst) {
  OutputTest t;
  // Library and export name decide the flags: a library makes a DLL procedure, an export name an
  // exported one.
  auto declared = [](const char* name, const char* library, const char* symbol, const char* exportName) {
    ProcedureDeclaration d;
    d.name = name;
    d.dll = *library != 0;
    d.library = library;
    d.symbol = symbol;
    d.exported = *exportName != 0;
    d.exportName = exportName;
    return d;
  };
  t.c->ctl.DeclaredProcedureTable = {declared("MsgBox", "user32.dll", "MessageBoxA", ""),
                                     declared("Show", "", "", "ShowIt"), declared("Plain", "", "", ""),
                                     declared("GetTick", "kernel32.dll", "GetTickCount", "")};
  // Two lines per DLL or exported procedure, in the order of the table and ahead of the code;
  // Plain is neither and adds nothing.
  Lines want = {"EXTERN MessageBoxA",  "IMPORT MessageBoxA user32.dll",    "GLOBAL Show", "EXPORT Show ShowIt",
                "EXTERN GetTickCount", "IMPORT GetTickCount kernel32.dll", "RET"};
  t.c->options.platform = kWin32;
  EXPECT_EQ(Join(t.FixupBody({"RET"})), Join(want));
  // The same table under DOS gives no declarations at all.
  t.c->options.platform = kDos;
  EXPECT_EQ(Join(t.FixupBody({"RET"})), Join({"RET"}));
}

// The result is read back under the bare name, and the last check makes sure that no second file
// with .asm added appears beside it.
TEST(OutputFixup, OutputNameWithoutExtensionIsKeptAsGiven) {
  OutputTest t;
  t.c->options.OutputFileName = t.Path("PROG");
  Lines out = t.Fixup({"RET"});
  Lines want = {"RET"};
  Append(want, LibraryLines("bss.asm"));
  EXPECT_EQ(Join(out), Join(want));
  EXPECT_FALSE(std::filesystem::exists(t.Path("PROG.asm")));
}

}  // namespace
}  // namespace qf::test

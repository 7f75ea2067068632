// A whole frame, fixed up, assembles with NASM for both targets (with the
// small fixture library standing in for the run-time library).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "control/procedures.h"
#include "host/paths.h"
#include "output_helpers.h"
#include "support/e2e.h"

namespace qf::test {
namespace {

// Feeds one hand-made frame through the fix-up pass and lets NASM judge the result, so a rewrite
// that yields invalid or undefined code shows up as an assembler message. BuildProgram fills the
// compilation held by the OutputTest, with side records matching the markers in the frame, and
// ends by running FixupPass. The platform and the declarations must therefore be set before it is
// called, as the Win32 test does. The last test takes the longer way: it runs the compiler itself
// on a small source and assembles what that writes.
void BuildProgram(OutputTest& t) {
  AddProcedureRecord(*t.c, "Show", 0).parameterKinds.push_back(3);
  // One record for the one _SUB START_ in the frame: 8 bytes of frame, a 16-byte string block, its
  // descriptor at offset 0. The marked [ESI+-4] thus becomes [ESI+ 12], 8 + 4.
  t.c->ctl.ProcedureFrames = {{8, 16, 0}};
  t.c->ctl.SelectRecords = {ClosedSelect(kValueInteger, {"CASE 1"}), ClosedSelect(kValueFloat, {"CASE 2"})};
  // One entry per float marker, in frame order, naming its region: region 0 opens, 1 opens, 1
  // closes, 0 closes. Only region 0 holds another, so only it saves and restores floatsave.
  t.SetFloatSaveRecords({0, 1, 1, 0});
  t.Frame({";; ** CLS \\",
           "CALL CLS",
           "MOV EAX, 0",
           "MOV [selectcmp], EAX",
           ";----- SELECT CASE START -----",
           "JMP select0end",
           ";----- CASE -----",
           "select0case0:",
           ";----- SELECT CASE START -----",
           "JMP select1end",
           ";----- CASE -----",
           "select1case0:",
           ";----- SELECT CASE END -----",
           "select1end:",
           ";----- SELECT CASE END -----",
           "select0end:",
           "___Pointer qfsub",
           "Show",
           "",
           "PUSH DWORD 5",
           "___Call qfsub",
           "show",
           "CALL [<_calling_and_qforge_sub>]",
           "FLD QWORD [FPUVAL0]",
           "FSTP QWORD [floatsave]",
           ";qfsp1; Float save optimize",
           "FSTP QWORD [floatsave]",
           ";qfsp1; Float save optimize",
           ";qfsp2; Float save optimize",
           ";qfsp2; Float save optimize",
           "JMP NEAR EndProgram",
           "qf_sub0:",
           "_SUB START_",
           "_CLEAR STACK_",
           "MOV ESI, ESP",
           "___STACKEDIT1___",
           "MOV EAX, [ESI+-4]",
           "_END SUB_",
           "RETN 4"},
          {"Constfloatval0 DQ 1.5"});
  // The chains must be in place before FixupPass, which puts chain n at the n-th SELECT CASE
  // START. Their jumps name labels the frame defines, select0case0 and select1case0.
  for (std::size_t n = 0; n < 2; ++n) {
    const std::string number = std::to_string(n);
    SetChain(*t.c, t.c->ctl.SelectRecords[n], {"MOV EAX, 1", "CMP [selectcmp], EAX", "JE select" + number + "case0"});
    // The frame loads FPUVAL0 with FLD, so this data has to reach the output too, or NASM would
    // stop at an undefined symbol.
    t.c->ctl.SelectChainData.push_back("FPUVAL" + number + " DQ 2.0");
  }
  FixupPass(*t.c);
}

bool HaveNasm() { return RunCommand("nasm -v").status == 0; }

TEST(OutputAssemble, DosOutputAssemblesWithNasmBin) {
  if (!HaveNasm()) GTEST_SKIP() << "nasm is not installed";
  OutputTest t;
  BuildProgram(t);
  RunResult r =
      RunCommand("nasm -w+all -f bin " + Quote(t.c->options.OutputFileName) + " -o " + Quote(t.Path("PROG.EXE")));
  EXPECT_EQ(r.status, 0) << r.output;
  // With -w+all a mere warning still leaves status 0; the empty output is what rules warnings out.
  EXPECT_EQ(r.output, "");
  // The library is copied as it stands: its lines are in their final form.
  std::vector<std::string> out = ReadLines(t.c->options.OutputFileName);
  EXPECT_NE(std::find(out.begin(), out.end(), "JMP NEAR  clsdone"), out.end());
}

TEST(OutputAssemble, Win32OutputAssemblesWithNasmObj) {
  if (!HaveNasm()) GTEST_SKIP() << "nasm is not installed";
  OutputTest t;
  t.c->options.platform = kWin32;
  t.c->options.maketextwindow = 1;
  ProcedureDeclaration show, beep;
  show.name = "Show";
  show.exported = true;
  show.exportName = "ShowIt";
  beep.name = "Beep";
  beep.dll = true;
  beep.library = "user32.dll";
  beep.symbol = "MessageBeep";
  // An exported procedure gives GLOBAL and EXPORT lines, a DLL one EXTERN and IMPORT. NASM knows
  // IMPORT and EXPORT only in its obj format, hence -f obj below.
  t.c->ctl.DeclaredProcedureTable = {show, beep};
  BuildProgram(t);
  RunResult r =
      RunCommand("nasm -w+all -f obj " + Quote(t.c->options.OutputFileName) + " -o " + Quote(t.Path("prog.obj")));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, "");
}

// The compiler's own output with the real run-time library.
TEST(OutputAssemble, CompiledProgramWithTheRunTimeLibraryAssembles) {
  if (!HaveNasm()) GTEST_SKIP() << "nasm is not installed";
  OutputTest t;
  WriteFile(t.Path("prog.bas"), "CLS\nEND\n");
  RunResult compiled = RunCommand("cd " + Quote(t.dir) + " && TEMP=" + Quote(t.dir) + " " + Quote(QF_QFORGE_EXE) +
                                  " -basfile prog.bas -outfile prog.asm");
  ASSERT_EQ(compiled.status, 0) << compiled.output;
  std::string output = host::ResolvePath(t.Path("prog.asm"));  // in whatever case the command line gave it
  RunResult r = RunCommand("nasm -f bin " + Quote(output) + " -o " + Quote(t.Path("PROG.EXE")));
  EXPECT_EQ(r.status, 0) << r.output;
  std::vector<std::string> out = ReadLines(output);
  // The two blanks are the mark of the rewrite: NEAR goes in right after the mnemonic and the
  // blank before the operand is kept.
  EXPECT_NE(std::find(out.begin(), out.end(), "CALL NEAR  CLS"), out.end());
#ifdef QF_QFRUN_EXE
  // The frame starts, allocates and frees its blocks, and ends with code 0.
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(t.dir) + " " + Quote(t.Path("PROG.EXE")));
  EXPECT_EQ(run.status, 0) << run.output;
#endif
}

}  // namespace
}  // namespace qf::test

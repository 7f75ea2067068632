/*
 * Feeds small source texts through the compiler's line loop and checks the assembly lines it
 * produces, the error it stops with and the state it leaves behind. The first line of a text names
 * the main file; the marker lines between dashes open and close included files inside that same
 * text. Compile() is expected to give -1 on success, 0 for an error whose message stands in
 * lastError, and otherwise an error number such as 2 or 17. Tests that need a platform or an open
 * procedure set that state before compiling, and those that need an error's file and line call
 * CompileLines and catch the exception. The last test hands the generated lines to NASM.
 */
#include <cstdlib>

#include "driver_support.h"

namespace qf::test {
namespace {

using Lines = std::vector<std::string>;

// Labels come out in lower case behind qfprog_, with their punctuation kept, and RETURN becomes
// RET. The blank line and the comment-only line generate nothing, yet both count among the nine
// source lines.
TEST(DriverLoop, LabelsAndSimpleStatements) {
  LoopCompilation t("MAIN.BAS\nStart:\n100:\nCLS\n  cls ' clear\nRET\nreturn\nx.y$#@~?:\n\n' only a comment\n");
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  EXPECT_EQ(t.Generated(), (Lines{"qfprog_start:", "qfprog_100:", "CALL CLS", "CALL CLS", "RET", "RET",
                                  "qfprog_x.y$#@~?:", "JMP NEAR EndProgram"}));
  // Every source line is kept as a comment, the first line of code is FINIT.
  Lines code = t.Code();
  EXPECT_EQ(code[0], "FINIT");
  EXPECT_EQ(code[1], ";; ** Start:");
  EXPECT_EQ(code.size(), 18u);  // FINIT, 9 source lines, 8 generated
}

TEST(DriverLoop, SeveralStatementsOnALine) {
  // A first word ending in ":" is always a label, even a keyword.
  LoopCompilation t("MAIN.BAS\nCLS : RET\n100 CLS\nStart: CLS : RET ' done\nRET: CLS");
  // The text has no newline at its end, so this also shows that an unterminated last line is
  // compiled.
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  EXPECT_EQ(t.Generated(), (Lines{"CALL CLS", "RET", "qfprog_100:", "CALL CLS", "qfprog_start:", "CALL CLS", "RET",
                                  "qfprog_ret:", "CALL CLS", "JMP NEAR EndProgram"}));
}

// Labels are compared without regard to case, so START: collides with Start:, and the message
// quotes the name as typed the second time.
TEST(DriverLoop, LabelsNasmCannotTakeOrDefinedTwiceAreErrors) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"a%:\n", "Invalid label name: a%:"},
      {"a&b:\n", "Invalid label name: a&b:"},
      {"x(1):\n", "Invalid label name: x(1):"},
      {"\"a b:\"\n", "Invalid label name: \"a b:\""},
      {"Start:\nCLS\nSTART:\n", "Label already defined: START:"},
  };
  for (const Case& k : cases) {
    LoopCompilation t(std::string("MAIN.BAS\n") + k.source);
    EXPECT_EQ(t.Compile(), 0) << k.source;
    EXPECT_EQ(t.lastError, k.message);
  }
}

TEST(DriverLoop, StatementsThatDoNotBeginWithAWord) {
  // A plain number is a line number, but 010 is not one.
  for (const char* line : {"010", "10.5", "\"text\"", "= 4"}) {
    LoopCompilation t(std::string("MAIN.BAS\n") + line + "\n");
    EXPECT_EQ(t.Compile(), 2) << line;
  }
}

TEST(DriverLoop, EndForms) {
  {
    LoopCompilation t("MAIN.BAS\nEND\nend ' stop here\nEND DO\n");
    ASSERT_EQ(t.Compile(), -1) << t.lastError;
    // Three END forms, END DO among them, give one jump each; the fourth is the jump that closes
    // the program.
    EXPECT_EQ(t.Generated(), Lines(4, "JMP NEAR EndProgram"));
  }
  {
    // Inside a procedure END still just leaves the program.
    LoopCompilation t("MAIN.BAS\nEND\n");
    t.c->sym.InsideProcedure = 1;
    t.c->ctl.CurrentProcedureNumber = 3;
    // The jump target depends on the options: with kWin32 and maketextwindow both set, END and the
    // closing jump go to Endwinprogramloop instead of EndProgram.
    t.c->options.platform = kWin32;
    t.c->options.maketextwindow = 1;
    ASSERT_EQ(t.Compile(), -1) << t.lastError;
    EXPECT_EQ(t.Generated(), Lines(2, "JMP Endwinprogramloop"));
  }
}

// No text for x.bi is supplied and the compilation still succeeds: the loop opens no file for
// %%INCLUDE, since included lines arrive between the File add and File end markers.
TEST(DriverLoop, MetaCommands) {
  LoopCompilation t("MAIN.BAS\n%%DESTOS: win32\n%%include \"x.bi\"\n%%SECSTACK\n%%NOZEROVARS\n_SETSTRINGSIZE 300\n");
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  EXPECT_EQ(t.c->options.platform, kWin32);
  EXPECT_EQ(t.c->drv.SecStackRequest, 1);
  EXPECT_EQ(t.c->drv.NoZeroVarsRequest, 1);
  EXPECT_EQ(t.c->options.stringsize, 300);

  LoopCompilation bad("MAIN.BAS\n_SETSTRINGSIZE x\n");
  EXPECT_EQ(bad.Compile(), 17);
  // This error is known by its number alone, so the message stays empty.
  EXPECT_EQ(bad.lastError, "");
}

TEST(DriverLoop, ConditionalCompilation) {
  struct Case {
    const char* source;
    Lines generated;
  };
  const Case cases[] = {
      {"%%IFC DOS32\nCLS\n%%ELSE\nRET\n%%ENDIF\n", {"CALL CLS"}},
      // The names of the targets are always defined.
      {"%%IFC WIN\nCLS\n%%ENDIF\n", {"CALL CLS"}},
      {"%%IFC not Myconst\nCLS\n%%ENDIF\n", {"CALL CLS"}},
      {"%%IFC MYCONST\nCLS\n%%ELSE\nRET\n%%ENDIF\n", {"RET"}},
      // Inside a skipped region nested blocks only count, and their ELSE
      // does not switch anything on.
      {"%%IFC NOT DOS\n%%IFC DOS\nCLS\n%%ELSE\nCLS\n%%ENDIF\nCLS\n%%ELSE\nRET\n%%ENDIF\n", {"RET"}},
      {"%%IFC DOS\n%%IFC NOPE\nCLS\n%%ENDIF\nRET\n%%ENDIF\n", {"RET"}},
  };
  for (const Case& k : cases) {
    LoopCompilation t(std::string("MAIN.BAS\n") + k.source);
    ASSERT_EQ(t.Compile(), -1) << k.source << t.lastError;
    Lines expected = k.generated;
    expected.push_back("JMP NEAR EndProgram");
    EXPECT_EQ(t.Generated(), expected) << k.source;
    // Each %%IFC must be matched by its %%ENDIF, also when the block was skipped, or the depth
    // would not return to 0.
    EXPECT_EQ(t.c->drv.BlockDepth, 0);
  }
}

// Skipping suppresses statements but not these settings: NOPE is undefined, yet both the platform
// and the %%SECSTACK request take effect.
TEST(DriverLoop, PlatformChangesEvenInsideASkippedRegion) {
  LoopCompilation t("MAIN.BAS\n%%IFC NOPE\n%%PLATFORM: WIN\n%%SECSTACK\n%%ENDIF\n");
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  EXPECT_EQ(t.c->options.platform, kWin32);
  EXPECT_EQ(t.c->drv.SecStackRequest, 1);
}

// In the fourth case the single %%ENDIF closes the inner block, so the outer %%IFC is still open
// at the end of the file.
TEST(DriverLoop, UnbalancedConditionalsAreErrors) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"CLS\n%%ENDIF\n", "%%ENDIF without %%IF"},
      {"%%ELSE\n", "%%ELSE without %%IF"},
      {"%%IFC DOS\nCLS\n", "%%ENDIF is missing before the end of the file"},
      {"%%IFC WIN\n%%IFC DOS\n%%ENDIF\n", "%%ENDIF is missing before the end of the file"},
      {"%%IFC\n", "%%IFC needs the name of a constant"},
  };
  for (const Case& k : cases) {
    LoopCompilation t(std::string("MAIN.BAS\n") + k.source);
    EXPECT_EQ(t.Compile(), 0) << k.source;
    EXPECT_EQ(t.lastError, k.message);
  }
}

TEST(DriverLoop, ConditionalNestingIsBounded) {
  std::string source = "MAIN.BAS\n";
  // DOS is defined, so all of these blocks are entered, not skipped. The test only requires that
  // the limit lies below 150, not its exact value.
  for (int i = 0; i < 150; ++i) source += "%%IFC DOS\n";
  LoopCompilation t(source);
  EXPECT_EQ(t.Compile(), 0);
  EXPECT_NE(t.lastError.find("nested too deeply"), std::string::npos) << t.lastError;
}

// Nothing after %%ENDCOMP is compiled, so RET and 123 leave no trace, but the closing jump is
// still written. Without a word after it the command prints nothing.
TEST(DriverLoop, EndCompShowsItsWordAndStops) {
  LoopCompilation t("MAIN.BAS\nCLS\n%%ENDCOMP done\nRET\n123\n");
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  EXPECT_EQ(t.console.text, "ENDCOMP processed: \ndone\n");
  EXPECT_EQ(t.Generated(), (Lines{"CALL CLS", "JMP NEAR EndProgram"}));

  LoopCompilation quiet("MAIN.BAS\n%%ENDCOMP\nRET\n");
  ASSERT_EQ(quiet.Compile(), -1);
  EXPECT_EQ(quiet.console.text, "");
}

TEST(DriverLoop, ErrorEndCompReportsWithAnEmptyLineText) {
  LoopCompilation t("MAIN.BAS\nCLS\n%%ERRORENDCOMP Stopped\n");
  // A starting value that differs from the expected one: if nothing is thrown, the code stays
  // kMessage and the checks below fail.
  CompileError caught(Err::kMessage, "");
  try {
    CompileLines(*t.c);
  } catch (const CompileError& e) {
    caught = e;
  }
  EXPECT_EQ(caught.code, Err::kErrorEndComp);
  EXPECT_EQ(caught.text, "Stopped");
  EXPECT_EQ(caught.lineText, "");
  EXPECT_EQ(caught.lineNumber, 2);
  EXPECT_EQ(caught.fileName, "MAIN.BAS");
}

// Lines of the block are copied unchanged, without a source comment and without splitting at
// colons. The closing line is recognised in any case and spacing, with a comment after it.
TEST(DriverLoop, InlineAssembly) {
  LoopCompilation t(
      "MAIN.BAS\n_ASM\n  mov eax, 1 ; a comment\nskip: jmp skip\n  db \"a:b\", 'x'\n_end   Asm ' done\nCLS\n");
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  EXPECT_EQ(t.Code(), (Lines{"FINIT", ";; ** _ASM", ";; User ASM Routine", "  mov eax, 1 ; a comment", "skip: jmp skip",
                             "  db \"a:b\", 'x'", ";; ** CLS", "CALL CLS", "JMP NEAR EndProgram"}));
  // Assembly lines count too: _ASM, three copied lines, the closing line and CLS make 6, so later
  // errors keep their right line.
  EXPECT_EQ(t.c->drv.LineCounter[0], 6);
}

TEST(DriverLoop, InlineAssemblyMustBeClosed) {
  // In the second text the block meets a File end marker, which must not be copied as assembly: a
  // block has to close in the file that opened it.
  for (const char* source : {"_ASM\nmov eax, 1\n", "_ASM\n---- File end ----\n"}) {
    LoopCompilation t(std::string("MAIN.BAS\n") + source);
    EXPECT_EQ(t.Compile(), 0) << source;
    EXPECT_EQ(t.lastError, "_ASM block without _END ASM");
  }
}

TEST(DriverLoop, AssemblyProcedureBody) {
  LoopCompilation t("MAIN.BAS\nlbl: mov eax, [fs:ebx]\n  ret 4\nEND ASM_SUB\nCLS\n");
  // Stands in for an assembly procedure header, so the first source line is already body text. END
  // ASM_SUB must clear the flag, or CLS would be copied instead of compiled.
  t.c->drv.InAssemblyBody = true;
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  EXPECT_EQ(t.Code(),
            (Lines{"FINIT", "lbl: mov eax, [fs:ebx]", "  ret 4", ";; ** CLS", "CALL CLS", "JMP NEAR EndProgram"}));
  EXPECT_FALSE(t.c->drv.InAssemblyBody);
  EXPECT_EQ(t.c->ctl.CurrentProcedureNumber, 1);

  LoopCompilation open("MAIN.BAS\n  ret\n");
  open.c->drv.InAssemblyBody = true;
  EXPECT_EQ(open.Compile(), 0);
  EXPECT_EQ(open.lastError, "END ASM_SUB or END ASM_FUNCTION is missing before the end of the file");
}

// Runs the loop and returns the location of the error it stops with.
std::string ErrorPlace(LoopCompilation& t) {
  // Gives number, file, line and text in one string, as in "2 inc2.bi:2 12.5", so that one
  // comparison checks all four.
  try {
    CompileLines(*t.c);
  } catch (const CompileError& e) {
    return NumberText(static_cast<int>(e.code)) + " " + e.fileName + ":" + NumberText(e.lineNumber) + " " + e.lineText;
  }
  return "no error";
}

TEST(DriverLoop, ErrorsNameTheIncludedFileAndItsLine) {
  LoopCompilation t(
      "MAIN.BAS\nCLS\n---- File add ----\ninc1.bi\nCLS\n---- File end ----\n%%INCLUDE \"inc1.bi\"\n"
      "---- File add ----\ninc2.bi\nCLS\n12.5\n");
  EXPECT_EQ(ErrorPlace(t), "2 inc2.bi:2 12.5");

  LoopCompilation back(
      "MAIN.BAS\nCLS\n---- File add ----\ninc1.bi\nCLS\n---- File end ----\n%%INCLUDE \"inc1.bi\"\n4.5\n");
  EXPECT_EQ(ErrorPlace(back), "2 MAIN.BAS:3 4.5");
}

TEST(DriverLoop, DeferredProceduresNameTheirFileAndLine) {
  LoopCompilation t(
      "MAIN.BAS\n---- File add ----\na.bi\nCLS\n---- File end ----\n%%INCLUDE \"a.bi\"\nCLS\n"
      "---- File sub add ----\na.bi\n1 5\nCLS\n1.5\n");
  EXPECT_EQ(ErrorPlace(t), "2 a.bi:7 1.5");
}

TEST(DriverLoop, ManyDeferredSectionsStayWithinTheTables) {
  std::string source = "MAIN.BAS\n";
  for (int i = 1; i <= 30; ++i) source += "---- File add ----\nf" + std::to_string(i) + ".bi\n---- File end ----\n";
  for (int i = 1; i <= 30; ++i)
    source += "---- File sub add ----\nf" + std::to_string(i) + ".bi\n" + std::to_string(i) + " 0\nRET\n";
  LoopCompilation t(source);
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  // Deferred sections have no end marker, so each must take over the level of the one before. If
  // they stacked, thirty would pass the limit of 20 include levels; instead slot 1 ends up holding
  // the last name.
  EXPECT_EQ(t.c->drv.IncludeLevel, 1);
  EXPECT_EQ(t.c->drv.FileNameTable[1], "f30.bi");
  // FINIT, thirty RET and the closing jump.
  EXPECT_EQ(t.Instructions().size(), 32u);
}

// The section number ties procedures to their include: "1 1" refers to win.bi, which was skipped,
// so its 123 and RET are dropped, while "2 0" refers to dos.bi and its CLS is compiled.
TEST(DriverLoop, ProceduresOfAFileIncludedInASkippedRegionAreSkipped) {
  LoopCompilation t(
      "MAIN.BAS\n%%IFC NOPE\n---- File add ----\nwin.bi\nCLS\n---- File end ----\n%%INCLUDE \"win.bi\"\n%%ENDIF\n"
      "---- File add ----\ndos.bi\n---- File end ----\n"
      "---- File sub add ----\nwin.bi\n1 1\n123\nRET\n"
      "---- File sub add ----\ndos.bi\n2 0\nCLS\n");
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  EXPECT_EQ(t.Generated(), (Lines{"CALL CLS", "JMP NEAR EndProgram"}));
}

TEST(DriverLoop, IncludesNestedTooDeeply) {
  std::string source = "MAIN.BAS\n";
  // No section is closed, so each adds a level: f20.bi is still accepted and f21.bi is the one
  // reported.
  for (int i = 1; i <= 21; ++i) source += "---- File add ----\nf" + std::to_string(i) + ".bi\n";
  LoopCompilation t(source);
  EXPECT_EQ(t.Compile(), 0);
  EXPECT_EQ(t.lastError, "Includes nested too deeply (more than 20 levels): f21.bi");
}

// NASM joins a line ending in a backslash with the next one, which would pull that line into the
// comment. The added " ;" keeps the backslash from being last.
TEST(DriverLoop, CommentsNeverContinueIntoTheNextLine) {
  LoopCompilation t("MAIN.BAS\n' a path C:\\DOS\\\nCLS\n");
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  Lines code = t.Code();
  EXPECT_EQ(code[1], ";; ** ' a path C:\\DOS\\ ;");
  EXPECT_EQ(code[2], ";; ** CLS");
}

// What NASM makes of the generated lines, with the two routines they call.
TEST(DriverLoop, NasmAssemblesTheGeneratedLines) {
  if (std::system("nasm -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "nasm is not installed";
  LoopCompilation t("MAIN.BAS\nStart:\n' ends in a backslash \\\nCLS\n10:\n_ASM\n  nop\n_END ASM\nRET\n");
  ASSERT_EQ(t.Compile(), -1) << t.lastError;
  // BITS 32 matters for the size below: a flat binary defaults to 16-bit code, where CALL and JMP
  // NEAR take 3 bytes each instead of 5. The appended labels give both a target.
  std::string asmText = "BITS 32\n" + Join(t.Code()) + "CLS: RET\nEndProgram:\n";
  WriteFile(t.dir + "/p.asm", asmText);
  std::string cmd = "nasm -f bin '" + t.dir + "/p.asm' -o '" + t.dir + "/p.bin' 2>'" + t.dir + "/err.txt'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << Join(ReadLines(t.dir + "/err.txt"));
  // FINIT (3 bytes), CALL (5), NOP, RET, JMP NEAR (5), CLS: RET.
  EXPECT_EQ(std::filesystem::file_size(t.dir + "/p.bin"), 3u + 5 + 1 + 1 + 5 + 1);
}

}  // namespace
}  // namespace qf::test

// A compilation that reports success gives an output NASM builds: a jump to a
// label nothing defines is a compile error at the jump, and source bytes the
// assembler would take for a line end never reach the output.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e.h"
#include "support/error_table.h"

namespace qf::test {
namespace {

TEST(Labels, AJumpToALabelNothingDefinesIsAnErrorAtTheJump) {
  // Each message with the line it names.
  ExpectCompilerErrors({
      {"x = 1\nGOSUB Sqare\nEND\nSquare:\nRETURN\n", "Label not defined: Sqare\n\nAt line:  2"},
      {"GOTO 100\n10 PRINT \"x\"\n", "Label not defined: 100\n\nAt line:  1"},
      {"a = LPTR(Nowhere)\n", "Label not defined: Nowhere\n\nAt line:  1"},
      // Defined only where the target switches it off.
      {"%%IF PLATFORM = WIN32 THEN\nThere:\n%%ENDIF\nCLS\nGOTO There\n", "Label not defined: There\n\nAt line:  5"},
      // The first use is the one named, also when a later one repeats it.
      {"CLS\nGOTO Away\nGOSUB away\n", "Label not defined: Away\n\nAt line:  2"},
  });
}

TEST(Labels, DefinedAnywhereTheyAreReached) {
  // Before or after the jump, by a line number, in a SUB, in an included
  // file, or as a "qfprog_" label of the program's own assembly.
  const std::string source =
      "DECLARE SUB Show\n"
      "%%INCLUDE \"PART.INC\"\n"
      "GOTO Forward\n"
      "Back:\n"
      "PRINT \"back\"\n"
      "GOSUB 300\n"
      "GOSUB InPart\n"
      "GOSUB Written\n"
      "a& = LPTR(Back)\n"
      "IF a& = 0 THEN PRINT \"no address\"\n"
      "Show\n"
      "END\n"
      "Forward:\n"
      "PRINT \"forward\"\n"
      "GOTO Back\n"
      "300 PRINT \"line 300\": RETURN\n"
      "_ASM\n"
      "qfprog_written:\n"
      "_END ASM\n"
      "PRINT \"own assembly\"\n"
      "RETURN\n"
      "SUB Show\n"
      "GOTO Inside\n"
      "PRINT \"skipped\"\n"
      "Inside:\n"
      "PRINT \"inside\"\n"
      "END SUB\n";
  Program p(source, "PROG");
  WriteFile(p.dir + "/PART.INC", "GOTO PastPart\nInPart:\nPRINT \"in part\"\nRETURN\nPastPart:\n");
  RunResult compiled = p.Compile("-exefile PROG.exe");
  ASSERT_EQ(compiled.status, 0) << compiled.output;
#ifdef QF_QFRUN_EXE
  EXPECT_EQ(Screen(p.Run().output), "forward\nback\nline 300\nin part\nown assembly\ninside\n");
#endif
}

TEST(SourceBytes, NulIsRefusedAndCtrlZEndsTheFile) {
  // A NUL anywhere on a line, in a string as much as in a comment.
  ExpectCompilerErrors({
      {std::string("PRINT \"a\0b\"\n", 12), "A source line can't hold a NUL character (code 0)"},
      {std::string("CLS ' x\0\n", 9), "A source line can't hold a NUL character (code 0)"},
  });
  // Ctrl+Z ends the text of a DOS file: what follows, however broken, is not
  // read, in the program and in an included file alike.
  Program p("PRINT \"one\"\n%%INCLUDE \"TWO.INC\"\nPRINT \"three\"\x1a\n)(*& not BASIC\nPRINT \"four\"\n", "PROG");
  WriteFile(p.dir + "/TWO.INC", "PRINT \"two\"\x1a garbage \" \x01\n");
  RunResult compiled = p.Compile("-exefile PROG.exe");
  ASSERT_EQ(compiled.status, 0) << compiled.output;
#ifdef QF_QFRUN_EXE
  EXPECT_EQ(Screen(p.Run().output), "one\ntwo\nthree\n");
#endif
}

}  // namespace
}  // namespace qf::test

// Whole runs of the built compiler: the sample program compiles for both
// targets, NASM accepts the output without a warning, and the DOS32
// executable runs in the test machine.
#include <gtest/gtest.h>

#include "support/e2e.h"

namespace qf::test {
namespace {

std::string ReadAll(const std::string& path) {
  std::string text;
  host::ReadTextFile(path, text);
  return text;
}

TEST(EndToEnd, SampleProgramAssemblesForBothTargets) {
  std::string source = ReadAll(std::string(QF_SOURCE_DIR) + "/examples/hello.bas");
  ASSERT_FALSE(source.empty());
  for (bool win32 : {false, true}) {
    Program p(source);
    RunResult compiled = p.Compile(win32 ? "-platform win32 -maketextwindow true" : "");
    ASSERT_EQ(compiled.status, 0) << compiled.output;
    EXPECT_NE(compiled.output.find("File created !"), std::string::npos);
    RunResult assembled = p.Assemble(win32);
    EXPECT_EQ(assembled.status, 0) << assembled.output;
    EXPECT_EQ(assembled.output, "") << "NASM warned";
  }
}

#ifdef QF_QFRUN_EXE
TEST(EndToEnd, SampleProgramRunsInTheTestMachine) {
  Program p(ReadAll(std::string(QF_SOURCE_DIR) + "/examples/hello.bas"));
  ASSERT_EQ(p.Compile().status, 0);
  ASSERT_EQ(p.Assemble().status, 0);
  RunResult run = p.Run();
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output,
            "Hello from Quillforge!\nThe sum of 1 to 10 is 55\nSquares: 1 9 25\n10! = 3628800\n"
            "One eighth is .125\nA big sum.\nBye.\n");
}
#endif

}  // namespace
}  // namespace qf::test

// Whole runs of the built compiler: the sample program compiles for both
// targets and NASM accepts the output without a warning (what it prints is
// checked with the other examples).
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

}  // namespace
}  // namespace qf::test

// Inputs that once took time growing with the square of their size: each
// compiles (the test's time limit is what catches a regression) and runs.
#include <gtest/gtest.h>

#include "support/e2e.h"

namespace qf::test {
namespace {

// 20,000 statements on one physical line: the line is split once, not once
// per statement.
TEST(LargeInputs, ManyStatementsOnOneLine) {
  std::string line;
  for (int i = 0; i < 20000; ++i) line += "a& = a& + 1: ";
  Program p(line + "\nPRINT STR$(a&)\n", "PROG");
  RunResult compile = p.Compile("-exefile PROG.EXE");
  ASSERT_EQ(compile.status, 0) << compile.output;
#ifdef QF_QFRUN_EXE
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(p.dir) + " " + Quote(p.dir + "/PROG.EXE"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Screen(run.output), " 20000\n");
#endif
}

}  // namespace
}  // namespace qf::test

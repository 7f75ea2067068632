// Inputs that once took time growing with the square of their size: each
// compiles (the test's time limit is what catches a regression) and runs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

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

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string AndedGroups(int terms) {
  std::string condition = "(a& + 1)";
  for (int i = 1; i < terms; ++i) condition += " AND (a& + 1)";
  return condition;
}

// Inputs that cost a pass over the whole line per group, or more lines than
// any program has: each ends quickly, compiled or stopped by a limit.
struct LargeCase {
  const char* name;
  std::function<void(Program&)> write;  // writes PROG.bas (and any included files)
  int status;
  const char* message;  // part of the output, "" for any
};

class LargeInputCases : public ::testing::TestWithParam<LargeCase> {};

TEST_P(LargeInputCases, EndsQuickly) {
  const LargeCase& lc = GetParam();
  Program p("", "PROG");
  lc.write(p);
  auto start = std::chrono::steady_clock::now();
  RunResult compile = p.Compile();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(compile.status, lc.status) << compile.output.substr(0, 2000);
  EXPECT_NE(compile.output.find(lc.message), std::string::npos) << compile.output.substr(0, 2000);
  // Generous for a sanitizer build on a busy machine; the quadratic paths took minutes.
  EXPECT_LT(seconds, 30.0);
}

INSTANTIATE_TEST_SUITE_P(
    LargeInputs, LargeInputCases,
    ::testing::Values(LargeCase{"DeepParentheses",
                                [](Program& p) {
                                  WriteFile(p.dir + "/PROG.bas",
                                            "a& = " + Repeat("(", 100000) + "1" + Repeat(")", 100000) + "\n");
                                },
                                1, "Parentheses nested too deeply (more than 500 levels)"},
                      LargeCase{"DeepLeadingGroupThenOperator",
                                [](Program& p) {
                                  WriteFile(p.dir + "/PROG.bas",
                                            "a& = " + Repeat("(", 450) + "1" + Repeat(")", 450) + " + 2\n");
                                },
                                0, "File created !"},
                      LargeCase{"ThousandsOfBracketedAndTerms",
                                [](Program& p) {
                                  WriteFile(p.dir + "/PROG.bas", "a& = 1\nIF " + AndedGroups(20000) + " THEN a& = 2\n");
                                },
                                0, "File created !"},
                      LargeCase{"IncludesMultiplyingLines",
                                [](Program& p) {
                                  // Four levels, each file including the next ten times, and
                                  // a last file of a thousand lines: ten million lines.
                                  for (int level = 0; level < 4; ++level)
                                    WriteFile(p.dir + "/L" + std::to_string(level) + ".bas",
                                              Repeat("%%INCLUDE \"L" + std::to_string(level + 1) + ".bas\"\n", 10));
                                  WriteFile(p.dir + "/L4.bas", Repeat("a& = a& + 1\n", 1000));
                                  WriteFile(p.dir + "/PROG.bas", "%%INCLUDE \"L0.bas\"\n");
                                },
                                1, "Program too long: more than 1000000 lines with its included files"}),
    [](const ::testing::TestParamInfo<LargeCase>& p) { return std::string(p.param.name); });

// An expression whose leading group nests deeply still computes its value.
TEST(LargeInputs, DeepLeadingGroupRuns) {
  Program p("a& = " + Repeat("(", 450) + "1" + Repeat(")", 450) + " + 2\nPRINT STR$(a&)\n", "PROG");
  RunResult compile = p.Compile("-exefile PROG.EXE");
  ASSERT_EQ(compile.status, 0) << compile.output;
#ifdef QF_QFRUN_EXE
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(p.dir) + " " + Quote(p.dir + "/PROG.EXE"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Screen(run.output), " 3\n");
#endif
}

}  // namespace
}  // namespace qf::test

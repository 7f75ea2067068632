// String programs that stop at run time.
#include <string>

#include "support/e2e.h"

namespace qf::test {
namespace {

// A value longer than the temporary area's blocks stops the program with the
// library's run-time error instead of overwriting memory.
TEST(StringPrograms, OverlongTemporaryStopsAtRunTime) {
  Program p("a$ = STRING$(5000, 65)\nPRINT \"not reached\"\n", "PROG");
  RunResult compile = p.Compile("-tempstringsize 12");
  ASSERT_EQ(compile.status, 0) << compile.output;
  RunResult assemble =
      RunCommand("nasm -f bin " + Quote(p.Asm()) + " -o " + Quote(p.dir + "/PROG.EXE"));
  ASSERT_EQ(assemble.status, 0) << assemble.output;
#ifdef QF_QFRUN_EXE
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(p.dir) + " " + Quote(p.dir + "/PROG.EXE"));
  EXPECT_NE(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("not reached"), std::string::npos) << run.output;
#endif
}

}  // namespace
}  // namespace qf::test

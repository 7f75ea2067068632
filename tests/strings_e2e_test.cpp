// String programs in all three string formats: they compile, assemble for
// DOS32 and Win32, and the DOS32 program prints what its fixture expects
// (tests/fixtures/strings/<name>.bas and <name>.out).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e.h"

namespace qf::test {
namespace {

struct Case {
  const char* fixture;
  std::vector<const char*> formats;
};

const std::vector<Case> kCases = {
    {"functions", {"fakedvarlenght", "fixedlenght", "realvarlenght"}},
    {"storage", {"fakedvarlenght", "fixedlenght", "realvarlenght"}},
    {"shuffled", {"fakedvarlenght", "fixedlenght", "realvarlenght"}},
    {"arrays", {"fakedvarlenght", "fixedlenght"}},
};

TEST(StringPrograms, CompileAssembleAndRunInEveryFormat) {
  for (const Case& k : kCases) {
    const std::string dir = std::string(QF_TEST_DIR) + "/fixtures/strings/";
    const std::string source = ReadText(dir + k.fixture + ".bas");
    const std::string expected = ReadText(dir + k.fixture + ".out");
    for (const char* format : k.formats) {
      for (bool win32 : {false, true}) {
        const std::string what = std::string(k.fixture) + " " + format + (win32 ? " Win32" : " DOS32");
        Program p(source, "PROG");
        RunResult compile = p.Compile(std::string("-stringformat ") + format +
                                      (win32 ? " -platform win32 -maketextwindow true" : ""));
        ASSERT_EQ(compile.status, 0) << what << "\n" << compile.output;
        RunResult assemble = RunCommand("nasm " + std::string(win32 ? "-f obj " : "-f bin ") +
                                        Quote(p.Asm()) + " -o " + Quote(p.dir + (win32 ? "/PROG.OBJ" : "/PROG.EXE")));
        ASSERT_EQ(assemble.status, 0) << what << "\n" << assemble.output;
        if (win32) continue;
#ifdef QF_QFRUN_EXE
        RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(p.dir) + " " + Quote(p.dir + "/PROG.EXE"));
        EXPECT_EQ(run.status, 0) << what << "\n" << run.output;
        EXPECT_EQ(Screen(run.output), Screen(expected)) << what;
#endif
      }
    }
  }
}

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

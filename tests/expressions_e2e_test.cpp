// Whole programs of assignments and integer expressions: they compile, the
// output assembles for DOS32 and Win32, and the DOS32 program computes the
// values its fixture expects.
//
// A fixture line "SHOW expr" stores the value in the first variable and
// appends it, as the library's STR$ writes it, to a text printed at the end.
// The line "'expect: ..." lists the values.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/e2e.h"

namespace qf {
namespace {

using test::Quote;
using test::RunCommand;
using test::RunResult;

const char* const kFixtures[] = {"arithmetic", "narrow", "bits", "functions"};

// The program a fixture becomes; `expected` receives the text it must print.
std::string Expand(const std::string& fixture, std::string& expected, bool win32) {
  std::ifstream in(std::string(QF_TEST_DIR) + "/fixtures/expressions/" + fixture + ".bas");
  std::string program = win32 ? "%%PLATFORM: WIN32\n" : "";
  program +=
      "DIM qfshown AS LONG\n"
      "_ASM\n"
      "JMP NEAR qfshow_skip\n"
      "qfshow_buf: dd 0\n"
      "times 200 db 0\n"
      "qfshow_skip:\n"
      "MOV DWORD [qfshow_buf], 0\n"
      "_END ASM\n";
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("'expect:", 0) == 0) {
      std::istringstream values(line.substr(8));
      long long v;
      while (values >> v) expected += (v >= 0 ? " " : "") + std::to_string(v);
    } else if (line.rfind("SHOW ", 0) == 0) {
      program += "qfshown = " + line.substr(5) +
                 "\n_ASM\nMOV EDI, [varedi]\nMOV EBX, [EDI]\nMOV EAX, qfshow_buf\nCALL STR$\n_END ASM\n";
    } else {
      program += line + "\n";
    }
  }
  program += "_ASM\nMOV EAX, qfshow_buf\nMOV EBX, [EAX]\nCALL Print\n_END ASM\nEND\n";
  return program;
}

struct Built {
  std::string dir;
  RunResult compile, assemble;
  ~Built() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Compiles and assembles in a fresh directory; the command line reaches the
// compiler in capitals, so the files are named in capitals.
void Build(Built& b, const std::string& source, bool win32) {
  b.dir = test::MakeTempDir();
  test::WriteFile(b.dir + "/PROG.BAS", source);
  b.compile = RunCommand("cd " + Quote(b.dir) + " && TEMP=" + Quote(b.dir) + " " + Quote(QF_QFORGE_EXE) +
                         " -basfile PROG.BAS -outfile PROG.ASM");
  if (b.compile.status != 0) return;
  b.assemble = RunCommand("nasm " + std::string(win32 ? "-f obj" : "-f bin") + " " +
                          Quote(b.dir + "/PROG.ASM") + " -o " + Quote(b.dir + (win32 ? "/PROG.OBJ" : "/PROG.EXE")));
}

TEST(ExpressionPrograms, CompileAssembleAndRun) {
  for (const char* fixture : kFixtures) {
    for (bool win32 : {false, true}) {
      std::string expected;
      Built b;
      Build(b, Expand(fixture, expected, win32), win32);
      ASSERT_EQ(b.compile.status, 0) << fixture << "\n" << b.compile.output;
      if (win32) {
        // The Win32 library does not declare its imports yet; every other
        // line must assemble.
        std::istringstream lines(b.assemble.output);
        std::string l;
        while (std::getline(lines, l))
          if (l.find("error") != std::string::npos && l.find("`ExitProcess'") == std::string::npos &&
              l.find("`InvalidateRect'") == std::string::npos)
            ADD_FAILURE() << fixture << " (Win32): " << l;
      } else {
        ASSERT_EQ(b.assemble.status, 0) << fixture << " (DOS32)\n" << b.assemble.output;
      }
#ifdef QF_QFRUN_EXE
      if (win32) continue;
      RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(b.dir) + " " +
                                       Quote(b.dir + "/PROG.EXE") + " 2>&1");
      EXPECT_EQ(run.status, 0) << fixture << "\n" << run.output;
      std::string screen = run.output;
      while (!screen.empty() && (screen.back() == '\n' || screen.back() == ' ')) screen.pop_back();
      std::string want = expected;
      while (!want.empty() && want.back() == ' ') want.pop_back();
      EXPECT_EQ(screen, want) << fixture;
#endif
    }
  }
}

TEST(ExpressionPrograms, CompileErrorsNameTheLine) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"x = 1\nx(2) = 5\n", "Array not defined: x"},
      {"y = 2 ^ 3\n", "Invalid operation: ^"},
      {"y = 12abc\n", "Only integer number accepted: 12abc"},
      {"y = FOO(1)\n", "Array not defined: FOO"},
  };
  for (const auto& k : cases) {
    Built b;
    Build(b, k.source, false);
    EXPECT_EQ(b.compile.status, 1) << k.source;
    EXPECT_NE(b.compile.output.find(k.message), std::string::npos) << k.source << b.compile.output;
  }
}

}  // namespace
}  // namespace qf

// Whole programs with declarations and scalar variables: compiled,
// assembled with NASM and run in the DOS32 test machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/e2e.h"

namespace qf::test {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(QF_TEST_DIR) + "/fixtures/symbols/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The compiler writes the output name upper-cased; give it the name the
// helpers expect.
void FindOutput(Program& p) {
  for (auto& e : std::filesystem::directory_iterator(p.dir)) {
    std::string n = e.path().filename().string();
    if (Upper(n) == "PROG.ASM" && e.path().string() != p.Asm()) std::filesystem::rename(e.path(), p.Asm());
  }
}

TEST(SymbolsEndToEnd, ScalarsOfEveryWidthRunOnDos32) {
  Program p(Fixture("scalars.bas"));
  RunResult compiled = p.Compile();
  ASSERT_EQ(compiled.status, 0) << compiled.output;
  FindOutput(p);
  RunResult assembled = RunCommand("nasm -f bin " + Quote(p.Asm()) + " -o " + Quote(p.dir + "/prog.exe"));
  ASSERT_EQ(assembled.status, 0) << assembled.output;
#ifdef QF_QFRUN_EXE
  // The program exits with 10 when INTEGER -1 reads back as -1, a BYTE
  // wraps from 255 to 0 and an ATOFFSET INTEGER writes through its address.
  RunResult run = p.Run();
  EXPECT_EQ(run.status, 10) << run.output;
#endif
}

TEST(SymbolsEndToEnd, DeclarationErrorsStopTheCompilation) {
  struct Case {
    const char* source;
    const char* expected;
  } cases[] = {
      {"DIM a\nDIM b, A\n", "Variable/Constant already defined"},
      {"DEFINT A-[\n", "Invalid DEF parameters"},
      {"DIM s AS STRING 10\n", "* before string size"},
  };
  for (auto& k : cases) {
    Program p(k.source);
    RunResult compiled = p.Compile();
    EXPECT_EQ(compiled.status, 1) << k.source;
    EXPECT_NE(compiled.output.find(k.expected), std::string::npos) << compiled.output;
  }
}

}  // namespace
}  // namespace qf::test

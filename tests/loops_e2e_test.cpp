// Whole programs with IF blocks, DO loops, GOTO and GOSUB: compiled, assembled
// with NASM for both targets, and run on the DOS32 test machine. Each program
// ends with its result as the exit code.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e.h"

namespace qf::test {
namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(QF_TEST_DIR) + "/fixtures/flow/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The compiler writes the output file under the upper-cased name it was given.
void NormaliseOutputName(Program& p) {
  namespace fs = std::filesystem;
  if (fs::exists(p.Asm())) return;
  fs::path wanted(p.Asm());
  for (const auto& entry : fs::directory_iterator(p.dir)) {
    if (Lower(entry.path().filename().string()) == Lower(wanted.filename().string())) {
      fs::rename(entry.path(), wanted);
      return;
    }
  }
}

struct FlowProgram {
  std::string fixture;
  int exitCode;
};

class FlowPrograms : public ::testing::TestWithParam<FlowProgram> {};

TEST_P(FlowPrograms, CompileAssembleAndRun) {
  const FlowProgram& k = GetParam();
  for (bool win32 : {false, true}) {
    Program p(ReadFixture(k.fixture));
    RunResult compiled = p.Compile(win32 ? "-platform win32" : "");
    ASSERT_EQ(compiled.status, 0) << compiled.output;
    NormaliseOutputName(p);
    RunResult assembled = p.Assemble(win32);
    ASSERT_EQ(assembled.status, 0) << assembled.output;
#ifdef QF_QFRUN_EXE
    if (!win32) {
      RunResult run = p.Run();
      EXPECT_EQ(run.status, k.exitCode) << run.output;
    }
#endif
  }
}

INSTANTIATE_TEST_SUITE_P(Flow, FlowPrograms,
                         ::testing::Values(FlowProgram{"if_do.bas", 127}, FlowProgram{"loops.bas", 24},
                                           FlowProgram{"jumps.bas", 71}),
                         [](const auto& program) {
                           std::string name = program.param.fixture.substr(0, program.param.fixture.find('.'));
                           for (char& ch : name)
                             if (ch == '_') ch = 'X';
                           return name;
                         });

}  // namespace
}  // namespace qf::test

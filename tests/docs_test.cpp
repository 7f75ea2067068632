// Every example of the language guide (docs/language.md) is compiled, built
// and run, so the guide cannot drift from the compiler. A ```basic block
// followed by an ```output block must print exactly that screen text; one
// followed by an ```error block must stop the compiler with that report.
//
// A program that ends with a run-time error shows "Run-time error N: ..." in
// its output block and must exit with status N. The header lines of
// support/program_settings.h (' QFORGE:, ' QFRUN:, ' EXIT:, ' DOS32 ONLY) work
// here as in tests/programs.
//
// Targets are a table: a target names its compiler options and how it builds
// and runs the output. Every example runs as DOS32 and as Win32, but those
// marked DOS32 ONLY.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/doc_blocks.h"
#include "support/e2e.h"
#include "support/program_settings.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGuide = fs::path(QF_TEST_DIR) / ".." / "docs" / "language.md";

// A guide example must not run away: far more than any example needs.
constexpr const char* kRunLimit = "--limit 300000000";

std::vector<DocExample> GuideExamples() { return DocExamples(ReadText(kGuide)); }

// The compiler's report from its "Error" heading on: the banner and the
// progress lines before it are not part of what the guide shows.
std::string ErrorReport(const std::string& output) {
  std::size_t at = output.rfind("\nError ");
  at = at == std::string::npos ? (output.rfind("Error ", 0) == 0 ? 0 : std::string::npos) : at + 1;
  return at == std::string::npos ? output : output.substr(at);
}

// The exit status an output block implies: N after "Run-time error N:",
// otherwise 0, unless the program states it with ' EXIT:.
int ExpectedExit(const ProgramSettings& set, const std::string& screen) {
  if (set.exitGiven) return set.exit;
  const std::string mark = "Run-time error ";
  std::size_t at = screen.rfind(mark);
  return at == std::string::npos ? 0 : std::atoi(screen.c_str() + at + mark.size());
}

struct Target {
  std::string name;
  std::string compileOptions;
  bool takesDosOnly;  // also builds the examples marked "DOS32 ONLY"
  // Assembles (and links) the compiled program and runs it; empty output and
  // status -1 when the target cannot run programs on this machine.
  std::function<RunResult(Program&, const ProgramSettings&)> buildAndRun;
};

std::vector<Target> Targets() {
  std::vector<Target> targets;
  targets.push_back({"DOS32", "-platform dos", true, [](Program& p, const ProgramSettings& set) {
                       RunResult assemble = p.Assemble();
                       if (assemble.status != 0 || !assemble.output.empty()) {
                         assemble.status = assemble.status == 0 ? -2 : assemble.status;
                         assemble.output = "nasm: " + assemble.output;
                         return assemble;
                       }
#ifdef QF_QFRUN_EXE
                       return p.Run(std::string(kRunLimit) + " " + set.machine);
#else
                       (void)set;
                       return RunResult{};
#endif
                     }});
  // Win32: linked by the compiler itself, run with the text window.
  targets.push_back({"Win32", "-platform win32 -maketextwindow true -exefile PROG.EXE", false,
                     [](Program& p, const ProgramSettings& set) {
#ifdef QF_QFRUN_EXE
                       return RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(p.dir) + " " + kRunLimit + " " +
                                         set.machine + " " + Quote(p.dir + "/PROG.EXE") + " 2>/dev/null");
#else
                       (void)p, (void)set;
                       return RunResult{};
#endif
                     }});
  return targets;
}

class GuideExample : public ::testing::TestWithParam<DocExample> {};

TEST_P(GuideExample, DoesWhatTheGuideShows) {
  const DocExample& example = GetParam();
  const std::string where = "docs/language.md:" + std::to_string(example.line);
  ASSERT_FALSE(example.kind.empty()) << where << ": a basic block needs an output or error block after it";
  const ProgramSettings set = ReadProgramSettings(example.source);

  // An example that chooses its target itself (%%PLATFORM) runs once.
  const bool choosesTarget = example.source.find("%%PLATFORM") != std::string::npos;
  for (const Target& target : Targets()) {
    if ((set.dosOnly || choosesTarget) && !target.takesDosOnly) continue;
    SCOPED_TRACE(where + " (" + target.name + ")");
    Program p(example.source, "PROG");
    RunResult compile = p.Compile(target.compileOptions + set.compiler);
    if (example.kind == "error") {
      EXPECT_EQ(compile.status, 1) << compile.output;
      EXPECT_EQ(Screen(ErrorReport(compile.output)), Screen(example.expected));
      EXPECT_FALSE(fs::exists(p.Asm())) << "an output file after an error";
      continue;
    }
    ASSERT_EQ(compile.status, 0) << compile.output;
    RunResult run = target.buildAndRun(p, set);
    if (run.status == -1 && run.output.empty()) continue;  // cannot run here
    EXPECT_EQ(Screen(run.output), Screen(example.expected));
    EXPECT_EQ(run.status, ExpectedExit(set, example.expected)) << run.output;

    // An example that ends normally does the same with every run-time check
    // on: the guide never shows a program that works by luck.
    if (run.status != 0 || set.timed) continue;
    SCOPED_TRACE("with -checkbounds true -linenumbers true");
    Program checked(example.source, "PROG");
    compile = checked.Compile(target.compileOptions + set.compiler + " -checkbounds true -linenumbers true");
    ASSERT_EQ(compile.status, 0) << compile.output;
    run = target.buildAndRun(checked, set);
    EXPECT_EQ(Screen(run.output), Screen(example.expected));
    EXPECT_EQ(run.status, 0) << run.output;
  }
}

std::string LineName(const ::testing::TestParamInfo<DocExample>& info) {
  return "line" + std::to_string(info.param.line);
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideExample, ::testing::ValuesIn(GuideExamples()), LineName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GuideExample);

// The extraction itself: which blocks pair with which, and their lines.
TEST(GuideBlocks, PairsEachProgramWithTheBlockAfterIt) {
  const std::string text =
      "# T\n"
      "```basic\nPRINT \"a\"\n```\n"
      "text between\n"
      "```output\na\n```\n"
      "```basic\nx = \n```\n"
      "```error\nError  8: \n```\n"
      "```basic\nCLS\n```\n"
      "```text\nnot compared\n```\n";
  const auto examples = DocExamples(text);
  ASSERT_EQ(examples.size(), 3u);
  EXPECT_EQ(examples[0].line, 2);
  EXPECT_EQ(examples[0].source, "PRINT \"a\"\n");
  EXPECT_EQ(examples[0].kind, "output");
  EXPECT_EQ(examples[0].expected, "a\n");
  EXPECT_EQ(examples[1].line, 9);
  EXPECT_EQ(examples[1].kind, "error");
  EXPECT_EQ(examples[2].kind, "");
}

}  // namespace
}  // namespace qf::test

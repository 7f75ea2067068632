// The example programs in examples/: each NAME.bas compiles for DOS32,
// assembles, runs in the test machine and prints exactly NAME.out; it also
// compiles for Win32 and assembles with `nasm -f obj` (unless it is marked
// DOS32 ONLY). A directory NAME.dir holds the files the program reads; the
// header lines of support/program_settings.h give keys and other options.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/e2e.h"
#include "support/program_settings.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(QF_TEST_DIR) / ".." / "examples";

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(kExamples, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".bas") names.push_back(it->path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

void CopyData(const std::string& name, const std::string& dir) {
  const fs::path data = kExamples / (name + ".dir");
  if (fs::is_directory(data)) fs::copy(data, dir, fs::copy_options::recursive);
}

class Example : public ::testing::TestWithParam<std::string> {};

TEST_P(Example, PrintsItsExpectedOutput) {
  const std::string name = GetParam();
  const std::string source = ReadText(kExamples / (name + ".bas"));
  const ProgramSettings set = ReadProgramSettings(source);
  ASSERT_TRUE(fs::exists(kExamples / (name + ".out"))) << "examples/" << name << ".out is missing";

  Program p(source, "PROG");
  CopyData(name, p.dir);
  RunResult compile = p.Compile(set.compiler);
  ASSERT_EQ(compile.status, 0) << compile.output;
  RunResult assemble = p.Assemble();
  ASSERT_EQ(assemble.status, 0) << assemble.output;
  ASSERT_EQ(assemble.output, "") << "NASM warned";
#ifdef QF_QFRUN_EXE
  // Examples are meant to finish in a fraction of a second.
  RunResult run = p.Run("--limit 200000000 " + set.machine);
  EXPECT_EQ(run.status, set.exit) << run.output;
  EXPECT_EQ(Screen(run.output), Screen(ReadText(kExamples / (name + ".out"))));
#endif

  if (set.dosOnly) return;
  Program w(source, "PROG");
  RunResult wcompile = w.Compile("-platform win32 -maketextwindow true" + set.compiler);
  ASSERT_EQ(wcompile.status, 0) << wcompile.output;
  RunResult wassemble = w.Assemble(true);
  EXPECT_EQ(wassemble.status, 0) << wassemble.output;
  EXPECT_EQ(wassemble.output, "") << "NASM warned (Win32)";
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Example);

}  // namespace
}  // namespace qf::test

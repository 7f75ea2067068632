// The example programs in examples/: each NAME.bas, made into a DOS32 and a
// Win32 executable, prints exactly NAME.out in the test machine (see
// support/program_run.h). NAME.dir holds the files the program reads; the
// header lines of support/program_settings.h give keys and other options.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"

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

class Example : public ::testing::TestWithParam<std::string> {};

// Examples are meant to finish in a fraction of a second.
TEST_P(Example, PrintsItsExpectedOutput) {
  ExpectProgramRunsOnBothTargets(kExamples / (GetParam() + ".bas"), "--limit 200000000 ");
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& example) { return example.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Example);

}  // namespace
}  // namespace qf::test

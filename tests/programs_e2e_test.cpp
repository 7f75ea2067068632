// BASIC programs under tests/programs/<area>/NAME.bas with the screen text
// they must print in NAME.out. Each is made into a DOS32 executable and a
// Win32 one (with the text window) through -exefile; both run in the test
// machine and must print exactly NAME.out. The Win32 output must also
// assemble with `nasm -f obj` without a message.
//
// The header lines of support/program_settings.h set options and the few
// differences between the targets; support/program_run.h describes NAME.dir
// and NAME.files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ProgramFiles() {
  std::vector<std::string> found;
  const fs::path root = fs::path(QF_TEST_DIR) / "programs";
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".bas")
      found.push_back(fs::relative(it->path(), root).generic_string());
  std::sort(found.begin(), found.end());
  return found;
}

class BasicProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(BasicProgram, PrintsWhatIsExpected) {
  ExpectProgramRunsOnBothTargets(fs::path(QF_TEST_DIR) / "programs" / GetParam());
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char ch : info.param.substr(0, info.param.size() - 4))
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, BasicProgram, ::testing::ValuesIn(ProgramFiles()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BasicProgram);

}  // namespace
}  // namespace qf::test

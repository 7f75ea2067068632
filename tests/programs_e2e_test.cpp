// BASIC programs under tests/programs/<area>/NAME.bas with the screen text
// they must print in NAME.out. Each compiles for DOS32, assembles with
// `nasm -f bin`, runs in the test machine and must print exactly NAME.out;
// it also compiles for Win32 and must assemble with `nasm -f obj`.
//
// Lines at the top of a program that start with "' " set options:
//   ' QFORGE: options   extra compiler options (both targets)
//   ' QFRUN: options    extra test-machine options (--keys ..., --limit ...)
//   ' EXIT: n           expected exit status (default 0)
//   ' DOS32 ONLY        no Win32 build (the program uses DOS services)
// A directory NAME.dir next to the program is copied into the run directory
// (files the program reads); NAME.files lists "file expected" pairs: the
// file the program left behind must equal tests/programs/<area>/expected.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e.h"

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

struct Settings {
  std::string compiler, machine;
  int exit = 0;
  bool dosOnly = false;
};

Settings ReadSettings(const std::string& source) {
  Settings s;
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line) && line.rfind("' ", 0) == 0) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto value = [&](const char* key) -> const char* {
      std::size_t n = std::char_traits<char>::length(key);
      return line.compare(2, n, key) == 0 ? line.c_str() + 2 + n : nullptr;
    };
    if (const char* v = value("QFORGE:")) s.compiler += std::string(" ") + v;
    if (const char* v = value("QFRUN:")) s.machine += std::string(" ") + v;
    if (const char* v = value("EXIT:")) s.exit = std::atoi(v);
    if (value("DOS32 ONLY")) s.dosOnly = true;
  }
  return s;
}

class BasicProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(BasicProgram, PrintsWhatIsExpected) {
  const fs::path file = fs::path(QF_TEST_DIR) / "programs" / GetParam();
  const std::string source = ReadText(file);
  const Settings set = ReadSettings(source);

  Program p(source, "PROG");
  fs::path data = file;
  data.replace_extension(".dir");
  if (fs::is_directory(data)) fs::copy(data, p.dir, fs::copy_options::recursive);

  RunResult compile = p.Compile(set.compiler);
  ASSERT_EQ(compile.status, 0) << compile.output;
  RunResult assemble = p.Assemble();
  ASSERT_EQ(assemble.status, 0) << assemble.output;
  ASSERT_EQ(assemble.output, "") << "NASM warned";
#ifdef QF_QFRUN_EXE
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(p.dir) + " " + set.machine + " " +
                             Quote(p.dir + "/PROG.exe"));
  fs::path expected = file;
  expected.replace_extension(".out");
  EXPECT_EQ(run.status, set.exit) << run.output;
  EXPECT_EQ(Screen(run.output), Screen(ReadText(expected)));
  fs::path files = file;
  files.replace_extension(".files");
  if (fs::exists(files)) {
    std::istringstream pairs(ReadText(files));
    std::string left, want;
    while (pairs >> left >> want)
      EXPECT_EQ(ReadText(fs::path(p.dir) / left), ReadText(file.parent_path() / want)) << left;
  }
#endif

  if (set.dosOnly) return;
  Program w(source, "PROG");
  if (fs::is_directory(data)) fs::copy(data, w.dir, fs::copy_options::recursive);
  RunResult wcompile = w.Compile("-platform win32 -maketextwindow true" + set.compiler);
  ASSERT_EQ(wcompile.status, 0) << wcompile.output;
  RunResult wassemble = w.Assemble(true);
  EXPECT_EQ(wassemble.status, 0) << wassemble.output;
  EXPECT_EQ(wassemble.output, "") << "NASM warned (Win32)";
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

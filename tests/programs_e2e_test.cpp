// BASIC programs under tests/programs/<area>/NAME.bas with the screen text
// they must print in NAME.out. Each is made into a DOS32 executable and a
// Win32 one (with the text window) through -exefile; both run in the test
// machine and must print exactly NAME.out. The Win32 output must also
// assemble with `nasm -f obj` without a message.
//
// Lines at the top of a program that start with "' " set options:
//   ' QFORGE: options   extra compiler options (both targets)
//   ' QFRUN: options    extra test-machine options (--keys ..., --limit ...)
//   ' EXIT: n           expected exit status (default 0)
//   ' DOS32 ONLY        no Win32 build (the program uses DOS services)
//   ' WIN32 OUT: FILE   the Win32 build prints FILE (beside the program) instead
//   ' WIN32 EXIT: n     the Win32 build's exit status, when it differs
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
  std::string win32Output;  // expected screen of the Win32 build, when it differs
  int win32Exit = -1;       // its exit status, when it differs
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
    if (const char* v = value("WIN32 OUT:")) std::istringstream(v) >> s.win32Output;
    if (const char* v = value("WIN32 EXIT:")) s.win32Exit = std::atoi(v);
  }
  return s;
}

class BasicProgram : public ::testing::TestWithParam<std::string> {};

// Runs the executable in the test machine and compares the screen, the exit
// status and the files the program left with what `file` expects.
void ExpectRun(const fs::path& file, const std::string& dir, const std::string& machine, const std::string& expected,
               int exit) {
#ifdef QF_QFRUN_EXE
  // The machine's own reports (a message box, a fault) go apart from the screen.
  const std::string errors = dir + "/qfrun.err";
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --dir " + Quote(dir) + " " + machine + " " + Quote(dir + "/PROG.EXE") +
                             " 2>" + Quote(errors));
  EXPECT_EQ(run.status, exit) << run.output << ReadText(errors);
  EXPECT_EQ(Screen(run.output), Screen(ReadText(file.parent_path() / expected)));
  fs::path files = file;
  files.replace_extension(".files");
  if (fs::exists(files)) {
    std::istringstream pairs(ReadText(files));
    std::string left, want;
    while (pairs >> left >> want)
      EXPECT_EQ(ReadText(fs::path(dir) / left), ReadText(file.parent_path() / want)) << left;
  }
#else
  (void)file, (void)dir, (void)machine, (void)expected, (void)exit;
#endif
}

// A fresh directory with the program and the files it reads.
void CopyProgramData(const fs::path& file, const std::string& dir) {
  fs::path data = file;
  data.replace_extension(".dir");
  if (fs::is_directory(data)) fs::copy(data, dir, fs::copy_options::recursive);
}

TEST_P(BasicProgram, PrintsWhatIsExpected) {
  const fs::path file = fs::path(QF_TEST_DIR) / "programs" / GetParam();
  const std::string source = ReadText(file);
  const Settings set = ReadSettings(source);
  const std::string expected = file.stem().string() + ".out";

  {
    SCOPED_TRACE("DOS32");
    Program p(source, "PROG");
    CopyProgramData(file, p.dir);
    RunResult compile = p.Compile(set.compiler + " -exefile PROG.EXE");
    ASSERT_EQ(compile.status, 0) << compile.output;
    ExpectRun(file, p.dir, set.machine, expected, set.exit);
  }
  if (set.dosOnly) return;

  SCOPED_TRACE("Win32");
  Program w(source, "PROG");
  CopyProgramData(file, w.dir);
  RunResult wcompile = w.Compile("-platform win32 -maketextwindow true -exefile PROG.EXE" + set.compiler);
  ASSERT_EQ(wcompile.status, 0) << wcompile.output;
  // The output still assembles for an OMF linker, without a message.
  RunResult wassemble = w.Assemble(true);
  EXPECT_EQ(wassemble.status, 0) << wassemble.output;
  EXPECT_EQ(wassemble.output, "") << "NASM warned (Win32)";
  ExpectRun(file, w.dir, set.machine, set.win32Output.empty() ? expected : set.win32Output,
            set.win32Exit >= 0 ? set.win32Exit : set.exit);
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

// Every Win32 program of tests/programs and examples/ also runs under Wine,
// a real implementation of the Windows API, headless: its text window must
// paint the screen of its .out (read from the GDI calls Wine traces, not
// from pixels, so any font will do) and it must end with the same exit
// status. Where the machine cannot run 32-bit programs or Wine is missing,
// each test says so and is skipped. tests/wine/run_wine.py drives Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;

const fs::path kRunner = fs::path(QF_TEST_DIR) / "wine" / "run_wine.py";

std::vector<std::string> Win32Programs() {
  std::vector<std::string> found;
  const fs::path root = fs::path(QF_TEST_DIR);
  std::error_code ec;
  for (const fs::path& dir : {root / "programs", root / ".." / "examples"})
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file() && it->path().extension() == ".bas" &&
          !ReadProgramSettings(ReadText(it->path())).dosOnly)
        found.push_back(fs::relative(it->path(), root).generic_string());
  std::sort(found.begin(), found.end());
  return found;
}

// The UTF-8 characters of a text.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// The painted screen with each cell the trace cut off (U+FFFD) taken from
// the expected one, when everything else agrees.
std::string FillCutCells(const std::string& painted, const std::string& expected) {
  const std::string cut = "\xEF\xBF\xBD";
  std::vector<std::string> p = Characters(painted), e = Characters(expected);
  if (painted.find(cut) == std::string::npos || p.size() != e.size()) return painted;
  std::string out;
  for (size_t i = 0; i < p.size(); ++i) out += (p[i] == cut && e[i] != "\n") ? e[i] : p[i];
  return out;
}

// Each run of digits as one '#'.
std::string WithoutNumbers(const std::string& s) {
  std::string out;
  for (char ch : s)
    if (!std::isdigit(static_cast<unsigned char>(ch)))
      out += ch;
    else if (out.empty() || out.back() != '#')
      out += '#';
  return out;
}

class Win32Program : public ::testing::TestWithParam<std::string> {};

TEST_P(Win32Program, PaintsTheSameUnderWine) {
  RunResult check = RunCommand("python3 " + Quote(kRunner.string()) + " check");
  if (check.status == 77) GTEST_SKIP() << "no Wine runs here: " << check.output;
  ASSERT_EQ(check.status, 0) << check.output;

  const fs::path program = fs::path(QF_TEST_DIR) / GetParam();
  const std::string source = ReadText(program);
  const ProgramSettings set = ReadProgramSettings(source);
  const int expectedStatus = set.win32Exit >= 0 ? set.win32Exit : set.exit;
  if (expectedStatus >= 125)
    GTEST_SKIP() << "the program ends with the test machine's own status " << expectedStatus
                 << ", which a run on Windows has no counterpart for";
  Program w(source, "PROG");
  CopyProgramData(program, w.dir);
  RunResult compile = w.Compile("-platform win32 -maketextwindow true -exefile PROG.EXE" + set.compiler);
  ASSERT_EQ(compile.status, 0) << compile.output;
  // The keys the test machine types are typed into the window.
  std::string typed;
  const std::string keysOption = "--keys '";
  if (std::size_t at = set.machine.find(keysOption); at != std::string::npos) {
    at += keysOption.size();
    typed = set.machine.substr(at, set.machine.find('\'', at) - at);
  }
  const std::string result = w.dir + "/wine.txt";
  RunResult run = RunCommand("python3 " + Quote(kRunner.string()) + " run " + Quote(w.dir + "/PROG.EXE") + " " +
                             Quote(result) + (typed.empty() ? "" : " " + Quote(typed)));
  if (run.status == 77) GTEST_SKIP() << "no Wine runs here: " << run.output;
  ASSERT_EQ(run.status, 0) << run.output;

  std::string text = ReadText(result);
  const int status = std::atoi(text.substr(0, text.find('\n')).c_str());
  std::string painted = Screen(text.substr(text.find('\n') + 1));
  const std::string out = set.win32Output.empty() ? program.stem().string() + ".out" : set.win32Output;
  std::string expected = Screen(ReadText(program.parent_path() / out));
  if (set.timed) {
    // The times shown are measured: Wine's are real ones.
    painted = WithoutNumbers(painted);
    expected = WithoutNumbers(expected);
  }
  EXPECT_EQ(status, expectedStatus);
  EXPECT_EQ(FillCutCells(painted, expected), expected);
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char ch : info.param.substr(0, info.param.size() - 4))
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Wine, Win32Program, ::testing::ValuesIn(Win32Programs()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Win32Program);

}  // namespace
}  // namespace qf::test

// Soak programs (tests/soak/NAME.bas): each repeats one construct that
// allocates at run time 100,000 times. The test runs each program as written
// and with 1,000 rounds (the line "rounds& = 100000" changed); both must end
// normally with the same screen, and the peak memory the test machine
// reports must be the same: memory that a round does not give back would
// raise the peak of the long run. A "' QFORGE:" header line adds compiler
// options (support/program_settings.h).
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

constexpr const char* kRoundsLine = "rounds& = 100000";
constexpr const char* kShortRoundsLine = "rounds& = 1000";

std::vector<std::string> SoakPrograms() {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fs::path(QF_TEST_DIR) / "soak", ec))
    if (e.path().extension() == ".bas") found.push_back(e.path().stem().string());
  std::sort(found.begin(), found.end());
  return found;
}

struct SoakRun {
  std::string screen;
  int status = -1;
  long long peak = -1;
};

SoakRun RunSoak(const std::string& source) {
  SoakRun r;
  Program p(source, "PROG");
  RunResult compile = p.Compile(ReadProgramSettings(source).compiler + " -exefile PROG.EXE");
  EXPECT_EQ(compile.status, 0) << compile.output;
#ifdef QF_QFRUN_EXE
  const std::string stats = p.dir + "/stats.txt";
  RunResult run = RunCommand(Quote(QF_QFRUN_EXE) + " --stats --dir " + Quote(p.dir) + " " + Quote(p.dir + "/PROG.EXE") +
                             " 2>" + Quote(stats));
  r.screen = Screen(run.output);
  r.status = run.status;
  const std::string text = ReadText(stats);
  const std::string key = "peak memory ";
  std::size_t at = text.find(key);
  if (at != std::string::npos) r.peak = std::stoll(text.substr(at + key.size()));
#endif
  return r;
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, EndsNormallyWithFlatMemory) {
  const std::string source = ReadText(fs::path(QF_TEST_DIR) / "soak" / (GetParam() + ".bas"));
  const std::size_t at = source.find(kRoundsLine);
  ASSERT_NE(at, std::string::npos) << "the program must set " << kRoundsLine;
  std::string shortSource = source;
  shortSource.replace(at, std::string(kRoundsLine).size(), kShortRoundsLine);

  SoakRun brief = RunSoak(shortSource);
  SoakRun full = RunSoak(source);
  EXPECT_EQ(brief.status, 0) << brief.screen;
  EXPECT_EQ(full.status, 0) << full.screen;
  EXPECT_EQ(full.screen, brief.screen);
  EXPECT_GT(brief.peak, 0);
  EXPECT_EQ(full.peak, brief.peak) << "memory grows with the rounds";
}

INSTANTIATE_TEST_SUITE_P(Programs, Soak, ::testing::ValuesIn(SoakPrograms()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Soak);

}  // namespace
}  // namespace qf::test

// The condition programs under tests/programs/conditions are written by
// generate.py there; an edit of the script without running it (or an edit
// of a program by hand) leaves them out of step with each other.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e.h"

namespace qf::test {
namespace {

TEST(ConditionPrograms, MatchTheirGenerator) {
  if (RunCommand("python3 --version").status != 0) GTEST_SKIP() << "no python3";
  const std::string script = std::string(QF_TEST_DIR) + "/programs/conditions/generate.py";
  RunResult r = RunCommand("python3 " + Quote(script) + " --check");
  EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace qf::test

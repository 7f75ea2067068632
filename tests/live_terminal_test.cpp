// qfrun --live in a real terminal: tmux runs the programs in a pane of
// 80x26, types keys into it (send-keys) and reads the screen back
// (capture-pane, which drops the blanks at the end of a row). Needs tmux;
// without it the tests are skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/e2e.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kExamples = fs::path(QF_TEST_DIR) / ".." / "examples";

bool HaveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

struct Target {
  const char* name;
  const char* options;
};
const Target kTargets[] = {{"DOS32", ""}, {"Win32", "-platform win32 -maketextwindow true "}};

// One tmux session running one live program; its exit status lands in a file.
class LiveSession {
 public:
  LiveSession(const std::string& dir, const std::string& name) : dir_(dir) {
    session_ = "qflive" + std::to_string(getpid()) + "_" + name;
    const std::string inner = Quote(QF_QFRUN_EXE) + " --live --dir " + Quote(dir) + " " + Quote(dir + "/PROG.EXE") +
                              "; echo $? > " + Quote(dir + "/status") + "; sleep 60";
    RunCommand("tmux kill-session -t " + session_ + " 2>/dev/null");
    started_ = Clock::now();
    RunCommand("tmux -f /dev/null new-session -d -s " + session_ + " -x 80 -y 26 " + Quote(inner));
  }
  ~LiveSession() { RunCommand("tmux kill-session -t " + session_ + " 2>/dev/null"); }

  std::string Screen() { return RunCommand("tmux capture-pane -p -t " + session_).output; }
  void Keys(const std::string& keys) { RunCommand("tmux send-keys -t " + session_ + " " + keys); }
  // Waits (up to 10 s) until the pane shows `text`.
  bool Shows(const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The exit status once the program has ended (up to 10 s), -1 before.
  int Status() {
    for (int i = 0; i < 200; ++i) {
      const std::string s = ReadText(dir_ + "/status");
      if (!s.empty()) return std::atoi(s.c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

 private:
  std::string dir_, session_;
  Clock::time_point started_;
};

// Builds `source` for the target into dir/PROG.EXE.
void Build(Program& p, const Target& t) {
  RunResult compile = p.Compile(std::string(t.options) + "-exefile PROG.EXE");
  ASSERT_EQ(compile.status, 0) << compile.output;
}

#ifdef QF_QFRUN_EXE

TEST(LiveTerminal, GemsIsPlayedWithArrowKeysAndEndsWithTheTerminalRestored) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed: qfrun --live is not tested in a terminal";
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    Program p(ReadText(kExamples / "gems.bas"), "PROG");
    Build(p, t);
    LiveSession s(p.dir, std::string("gems") + t.name);
    ASSERT_TRUE(s.Shows("Gems: 0 of 6   Moves: 0")) << s.Screen();
    EXPECT_TRUE(s.Shows("#@   #")) << s.Screen();
    s.Keys("Right Right Right");
    EXPECT_TRUE(s.Shows("#   @#")) << s.Screen();
    EXPECT_TRUE(s.Shows("Moves: 3")) << s.Screen();
    s.Keys("q");
    // The Win32 window stays after the program's end until it is closed:
    // Ctrl+C ends the run there.
    if (std::string(t.name) == "Win32") {
      EXPECT_TRUE(s.Shows("You gave up after 3 moves.")) << s.Screen();
      s.Keys("C-c");
      EXPECT_EQ(s.Status(), 130);
    } else {
      EXPECT_EQ(s.Status(), 0);
    }
    // Back from the alternate screen, the final screen is printed as in a batch run.
    EXPECT_TRUE(s.Shows("You gave up after 3 moves.")) << s.Screen();
  }
}

TEST(LiveTerminal, GuessingGameReadsTypedLinesAndCtrlCEndsIt) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed: qfrun --live is not tested in a terminal";
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    Program p(ReadText(kExamples / "guess.bas"), "PROG");
    Build(p, t);
    LiveSession s(p.dir, std::string("guess") + t.name);
    ASSERT_TRUE(s.Shows("Game number (Enter for a new game)?")) << s.Screen();
    s.Keys("7 Enter 5 BSpace 5 0 Enter");
    EXPECT_TRUE(s.Shows(" 50 is too high.")) << s.Screen();
    s.Keys("4 9 Enter");
    EXPECT_TRUE(s.Shows("Right! It was 49 - you needed 2 tries.")) << s.Screen();
    EXPECT_TRUE(s.Shows("Again (y/n)?")) << s.Screen();
    s.Keys("C-c");
    EXPECT_EQ(s.Status(), 130);
  }
}

TEST(LiveTerminal, TimerKeepsTheUsersTime) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed: qfrun --live is not tested in a terminal";
  // One second of TIMER is a second of the host's time in a live run.
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    Program p("t# = TIMER\nDO\nLOOP UNTIL TIMER - t# >= 1\nPRINT \"waited\"\nEND\n", "PROG");
    Build(p, t);
    LiveSession s(p.dir, std::string("timer") + t.name);
    ASSERT_TRUE(s.Shows("waited")) << s.Screen();
    const double seconds = s.Seconds();
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 6.0);
    if (std::string(t.name) == "Win32") s.Keys("C-c");
  }
}

#endif

}  // namespace
}  // namespace qf::test

// The child process the CPU runs in: its death by a signal is a fault
// report with the screen it left, the rows that scrolled off included.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "contain.hpp"

using namespace qfrun;

namespace {

RunResult print_and_die(ScreenMirror* mirror, int rows, int sig) {
  TextScreen screen(mirror->low());
  screen.clear();
  for (int i = 0; i < rows; ++i)
    for (char c : "row " + std::to_string(i) + "\r\n") screen.teletype(static_cast<uint8_t>(c));
  mirror->publish(screen, mirror->low());
  mirror->note_block(0x401234, 77);
  for (char c : std::string("after the last service")) screen.teletype(static_cast<uint8_t>(c));
  if (sig) std::raise(sig);
  RunResult r;
  r.exit_code = 3;
  r.screen = screen.render(false);
  return r;
}

TEST(Containment, DeathBySignalIsAFaultWithTheScreenKept) {
  for (int sig : {SIGABRT, SIGSEGV}) {
    RunResult r = run_isolated(false, [&](ScreenMirror* m) { return print_and_die(m, 30, sig); });
    EXPECT_EQ(r.outcome, Outcome::Fault);
    EXPECT_EQ(r.exit_code, kStatusFault);
    // A sanitizer build turns the memory fault into its own report and an
    // exit status 1: the same fault to qfrun.
    EXPECT_EQ(r.message.rfind("qfrun: the CPU emulator failed (", 0), 0u) << r.message;
    EXPECT_NE(r.message.find("after the block at linear address 00401234"), std::string::npos) << r.message;
    EXPECT_EQ(r.instructions, 77u);
    // The screen memory is shared, so even what came after the last
    // service call shows.
    std::string expected;
    for (int i = 0; i < 30; ++i) expected += "row " + std::to_string(i) + "\n";
    EXPECT_EQ(r.screen, expected + "after the last service\n");
  }
}

TEST(Containment, ANormalEndPassesTheResultThrough) {
  RunResult r = run_isolated(false, [&](ScreenMirror* m) { return print_and_die(m, 2, 0); });
  EXPECT_EQ(r.outcome, Outcome::Exited);
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.screen, "row 0\nrow 1\nafter the last service\n");
}

}  // namespace

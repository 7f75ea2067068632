// Interruption of the process by SIGINT, SIGTERM or SIGHUP. The handler only
// records the signal; a compilation notices it at its next file operation
// and unwinds, so its work files and partial output are removed as after an
// error. A second signal ends the process at once, except while a
// SecondSignalHold lives: then it is only recorded.
#pragma once

namespace qf::host {

struct Interrupted {
  int signal = 0;
};

void InstallInterruptHandlers();
// Throws Interrupted when a signal has arrived since the handlers were installed.
void ThrowIfInterrupted();
// The signal that has arrived, or 0.
int PendingInterrupt();

// While one lives, a second signal does not end the process: what an
// outside tool runs on (its process, the private directory) is cleaned up
// first, and the run then ends as interrupted.
class SecondSignalHold {
 public:
  SecondSignalHold();
  ~SecondSignalHold();
  SecondSignalHold(const SecondSignalHold&) = delete;
  SecondSignalHold& operator=(const SecondSignalHold&) = delete;
};

}  // namespace qf::host

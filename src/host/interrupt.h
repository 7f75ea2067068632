// Interruption of the process by SIGINT, SIGTERM or SIGHUP. The handler only
// records the signal; a compilation notices it at its next file operation
// and unwinds, so its work files and partial output are removed as after an
// error. A second signal ends the process at once.
#pragma once

namespace qf::host {

struct Interrupted {
  int signal = 0;
};

void InstallInterruptHandlers();
// Throws Interrupted when a signal has arrived since the handlers were installed.
void ThrowIfInterrupted();

}  // namespace qf::host

#include "host/interrupt.h"

#include <csignal>
#include <initializer_list>

namespace qf::host {

namespace {

// The one piece of process-wide state: a signal belongs to the process, not
// to a compilation.
volatile std::sig_atomic_t pendingSignal = 0;

void Record(int signal) { pendingSignal = signal; }

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction action = {};
  action.sa_handler = Record;
  action.sa_flags = SA_RESETHAND;  // the default action for a second signal
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

void ThrowIfInterrupted() {
  if (pendingSignal != 0) throw Interrupted{pendingSignal};
}

}  // namespace qf::host

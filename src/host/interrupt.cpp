#include "host/interrupt.h"

#include <csignal>
#include <initializer_list>

namespace qf::host {

namespace {

// The one piece of process-wide state: a signal belongs to the process, not
// to a compilation.
volatile std::sig_atomic_t pendingSignal = 0;
volatile std::sig_atomic_t holds = 0;

void Record(int signal) {
  if (pendingSignal != 0 && holds == 0) {
    // The second signal: its default action, now.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  if (pendingSignal == 0) pendingSignal = signal;
}

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction action = {};
  action.sa_handler = Record;
  action.sa_flags = 0;  // no SA_RESTART: a wait for a tool wakes up at once
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int PendingInterrupt() { return pendingSignal; }

SecondSignalHold::SecondSignalHold() { holds = holds + 1; }
SecondSignalHold::~SecondSignalHold() { holds = holds - 1; }

void ThrowIfInterrupted() {
  if (pendingSignal != 0) throw Interrupted{pendingSignal};
}

}  // namespace qf::host

#include "app/stop_signal.h"

#include <csignal>

namespace tt {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

// Only a flag: nothing else is safe inside a signal handler.
void OnStopSignal(int) { stopRequested = 1; }

}  // namespace

void InstallStopSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool StopSignalReceived() { return stopRequested != 0; }

}  // namespace tt

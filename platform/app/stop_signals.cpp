/*
 * Keeps one process-wide stop flag, written by the signal handler or request() and polled through
 * signal(); it outlives the object and stays set until clear() or the next constructor.
 */
#include "platform/app/stop_signals.h"

#include <csignal>

namespace tt {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void noteStop(int sig) {
  stopSignal = sig;
  std::signal(sig, SIG_DFL);  // a second one ends the program at once
}

}  // namespace

StopSignals::StopSignals() {
  stopSignal = 0;
  oldTerm_ = std::signal(SIGTERM, noteStop);
  oldInt_ = std::signal(SIGINT, noteStop);
}

StopSignals::~StopSignals() {
  // SIG_ERR marks a failed install, not a handler, so the default goes back instead.
  std::signal(SIGTERM, oldTerm_ == SIG_ERR ? SIG_DFL : oldTerm_);
  std::signal(SIGINT, oldInt_ == SIG_ERR ? SIG_DFL : oldInt_);
}

int StopSignals::signal() {
  return stopSignal;
}

void StopSignals::request() {
  stopSignal = kRequested;
}

void StopSignals::clear() {
  stopSignal = 0;
}

const char* StopSignals::name() {
  switch (stopSignal) {
    case 0:
      return "";
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    default:
      return "a request";
  }
}

}  // namespace tt

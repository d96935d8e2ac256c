// Being asked from outside to stop: SIGTERM (a system shutting down, a service manager,
// `kill`) and SIGINT (Ctrl+C in a terminal) end the run like the game's own quit, in order,
// its files written and its services closed, instead of killing the program mid-frame
// with an advert's answer or an art worker still running.
//
// Rules:
// - While a StopSignals object lives, the first SIGTERM or SIGINT is noted and the
//   default action comes back, so a second one ends the program at once (a run that no
//   longer reaches the end of a frame can still be stopped). The handler only stores the
//   signal's number. The object puts back the handlers it found.
// - The runner checks signal() after every frame: the run ends there, also a run that opens
//   the game again after a quit (random play), and its exit code is 0.
// - request() is the same stop without a signal (the browser's tab closing, tests).
#pragma once

namespace tt {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop (SIGTERM, SIGINT, or kRequested), or 0.
  static int signal();
  static void request();
  static void clear();
  // The name of signal(): "SIGTERM", "SIGINT", "a request" or "".
  static const char* name();

  static constexpr int kRequested = -1;

 private:
  using Handler = void (*)(int);
  Handler oldTerm_;
  Handler oldInt_;
};

}  // namespace tt

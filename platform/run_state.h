// Per-run state: whatever lives for a whole run of the game outside the scenes (class-level
// fields, each service's `instance`, event subscriber lists, the engine's static services)
// goes back to its start value in one call, `tt::RunState::reset()`. The app calls it before
// its first scene; every test fixture calls it before and after each test.
//
// Nothing keeps a list of its own by hand. A class-level field of a component is declared in
// the component's registration table (platform/component_type.h), which registers its reset
// as well; the start value is the one written beside the declaration, read once at program
// start:
//
//   static inline int coins = 0;                        // in the header
//   t.staticState("coins", &GameManager::coins);        // written to dumps, reset per run
//   t.perRun("instance", &GameManager::instance);       // reset per run, not dumped
//
// Any other static state registers a reset of its own, beside its definition:
//
//   static const tt::RunStateReset kReset("Input", [] { tt::Input::reset(); });
//
// tools/check_per_run_state fails the tests when a class-level field of a game folder is in
// no registration table, so a new minigame's statics cannot be forgotten.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tt {

class RunState {
 public:
  // Adds a reset step (at program start, from static initialisers). Steps run in no set
  // order, so each one puts back only its own state.
  static void add(std::string name, std::function<void()> reset);
  // Registers a variable that goes back to the value it holds now.
  template <class T>
  static void addVariable(std::string name, T* variable) {
    add(std::move(name), [variable, start = *variable] { *variable = start; });
  }
  // Runs every reset step.
  static void reset();
  // The names of the registered steps, in registration order.
  static std::vector<std::string> names();
};

// Registers a reset step from a static initialiser.
struct RunStateReset {
  RunStateReset(std::string name, std::function<void()> reset) {
    RunState::add(std::move(name), std::move(reset));
  }
};

}  // namespace tt

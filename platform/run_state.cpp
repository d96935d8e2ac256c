#include "platform/run_state.h"

#include <utility>

namespace tt {

namespace {
struct Step {
  std::string name;
  std::function<void()> reset;
};
// Built on first use: registrations come from static initialisers of any unit.
std::vector<Step>& steps() {
  static std::vector<Step> s;
  return s;
}
}  // namespace

void RunState::add(std::string name, std::function<void()> reset) {
  steps().push_back({std::move(name), std::move(reset)});
}

void RunState::reset() {
  for (const Step& s : steps()) s.reset();
}

std::vector<std::string> RunState::names() {
  std::vector<std::string> out;
  for (const Step& s : steps()) out.push_back(s.name);
  return out;
}

}  // namespace tt

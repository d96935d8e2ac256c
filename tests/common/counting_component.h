// A component that writes every lifecycle call it gets into a shared journal, so tests can
// check the order of calls across several objects.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace tt::testing {

struct Journal {
  std::vector<std::string> lines;
  void add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }
  void clear() { lines.clear(); }
};

class CountingComponent : public Component {
 public:
  Journal* journal = nullptr;
  std::string label;
  bool logUpdates = true;

  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void OnDisable() override { note("OnDisable"); }
  void Start() override { note("Start"); }
  void FixedUpdate() override {
    if (logUpdates) note("FixedUpdate");
  }
  void Update() override {
    if (logUpdates) note("Update");
  }
  void LateUpdate() override {
    if (logUpdates) note("LateUpdate");
  }
  void OnDestroy() override { note("OnDestroy"); }

 private:
  void note(const char* what) {
    if (journal) journal->add(label.empty() ? gameObject().name() : label, what);
  }
};

// Adds a CountingComponent that journals under the object's name.
inline CountingComponent* addCounter(GameObject* g, Journal& j, bool logUpdates = false) {
  // The journal must be set before Awake, which runs inside addComponent for live objects.
  auto c = std::make_unique<CountingComponent>();
  c->journal = &j;
  c->logUpdates = logUpdates;
  CountingComponent* raw = c.get();
  g->addComponent(std::move(c));
  return raw;
}

}  // namespace tt::testing

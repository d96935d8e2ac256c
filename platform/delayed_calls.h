// Delayed calls of a component's registered operation by name ("Invoke").
//
// Rules: the call happens in the delayed-call phase of the first frame whose scaled clock has
// reached the delay (never in the frame it was requested in); calls that fall due in the same
// frame run in the order they were requested. A call is dropped when its component is
// destroyed or cancelled. A call whose component is disabled, or whose object is inactive,
// still runs, as delayed calls do not follow the enabled state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ref.h"

namespace tt {

class Component;

class DelayedCalls {
 public:
  void schedule(Component& c, std::string_view operation, float delaySeconds);
  void cancel(const Component& c);
  void cancel(const Component& c, std::string_view operation);
  bool isPending(const Component& c, std::string_view operation) const;
  void runDue();
  void clear() { calls_.clear(); }
  size_t pendingCount() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Component> target;
    const Component* raw;
    std::string operation;
    double until;
    int64_t requestedFrame;
  };
  std::vector<Call> calls_;
  std::vector<Call> due_;  // the calls being made by runDue
};

}  // namespace tt

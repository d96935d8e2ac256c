/*
 * Keeps a list of component operations to run later and looks them up by name. schedule refuses a
 * name missing from the component's table and otherwise stores the due time. runDue moves the due
 * entries from calls_ to due_ and runs them from there, so an operation may schedule or cancel
 * calls while the batch is running.
 */
#include "platform/delayed_calls.h"

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace tt {

void DelayedCalls::schedule(Component& c, std::string_view operation, float delaySeconds) {
  const ComponentType* t = c.type();
  const OperationInfo* op = t ? t->operation(operation) : nullptr;
  if (!op) {
    Log::error("Delayed call of \"" + std::string(operation) + "\" on \"" + c.gameObject().name() +
               "\": " + c.typeName() + " has no such operation");
    return;
  }
  calls_.push_back(
      {&c, &c, std::string(operation), Time::time() + delaySeconds, Time::frameCount()});
}

void DelayedCalls::cancel(const Component& c) {
  std::erase_if(calls_, [&](const Call& call) { return call.raw == &c; });
  // Entries of the running batch are emptied, not erased, because runDue walks due_ by index and
  // skips an empty target.
  for (auto& call : due_)
    if (call.raw == &c) call.target.reset();
}

void DelayedCalls::cancel(const Component& c, std::string_view operation) {
  auto match = [&](const Call& call) { return call.raw == &c && call.operation == operation; };
  std::erase_if(calls_, match);
  for (auto& call : due_)
    if (match(call)) call.target.reset();
}

bool DelayedCalls::isPending(const Component& c, std::string_view operation) const {
  // Calls already moved to due_ do not count, so an operation that asks about itself while running
  // sees only a newer request.
  for (auto& call : calls_)
    if (call.raw == &c && call.operation == operation && call.target) return true;
  return false;
}

void DelayedCalls::runDue() {
  constexpr double kSlack = 1e-6;
  // Take the due calls out first: a call may request or cancel others (cancel() also
  // reaches the ones taken out).
  due_.clear();
  std::erase_if(calls_, [&](const Call& call) {
    if (!call.target) return true;
    // The frame test holds back a zero delay: requested in frame 7, it runs in frame 8 at the
    // earliest.
    if (Time::frameCount() <= call.requestedFrame || Time::time() + kSlack < call.until)
      return false;
    due_.push_back(call);
    return true;
  });
  for (size_t i = 0; i < due_.size(); ++i) {
    Component* c = due_[i].target.get();
    if (!c) continue;
    std::string op = due_[i].operation;
    if (const ComponentType* t = c->type()) t->call(*c, op);
  }
  due_.clear();
}

}  // namespace tt

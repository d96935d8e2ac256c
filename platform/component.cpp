/*
 * Passes a component's requests on to the current engine, which keeps its timed sequences and
 * delayed calls, and to the type registry for its class. The component itself holds only flags and
 * a pointer to its object, which must be set before transform() or isDestroyPending() is called.
 */
#include "platform/component.h"

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace tt {

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake only the flag is stored, and during teardown no hook is delivered. Otherwise
  // OnEnable also needs an object that is active in the hierarchy.
  if (!awoken_ || destroyPending_) return;
  Engine::current().setDelivered(*this, on && gameObject_->activeInHierarchy());
}

bool Component::isDestroyPending() const {
  return destroyRequested_ || destroyPending_ || gameObject_->isDestroyPending();
}

const ComponentType* Component::type() const {
  return ComponentRegistry::get().find(typeid(*this));
}

std::string Component::typeName() const {
  if (const ComponentType* t = type()) return t->name();
  return typeid(*this).name();
}

void Component::startSequence(Sequence sequence) {
  Engine::current().sequences().start(*this, std::move(sequence));
}
void Component::stopAllSequences() {
  Engine::current().sequences().stopAll(*this);
}

void Component::invoke(std::string_view operation, float delaySeconds) {
  Engine::current().delayedCalls().schedule(*this, operation, delaySeconds);
}
void Component::cancelInvoke() {
  Engine::current().delayedCalls().cancel(*this);
}
void Component::cancelInvoke(std::string_view operation) {
  Engine::current().delayedCalls().cancel(*this, operation);
}
bool Component::isInvoking(std::string_view operation) const {
  return Engine::current().delayedCalls().isPending(*this, operation);
}

}  // namespace tt

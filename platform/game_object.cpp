/*
 * Works out an object's active state and path by walking up its transform parents, and tells the
 * current Engine when activation changes or a component is attached.
 */
#include "platform/game_object.h"

#include "platform/engine.h"
#include "platform/scene.h"

namespace tt {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  // Under an inactive parent both results are false, so changing the object's own flag sends no
  // notification.
  bool before = activeInHierarchy();
  activeSelf_ = on;
  bool after = activeInHierarchy();
  if (before != after) Engine::current().activationChanged(*this, after);
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent())
    p = t->gameObject().name() + "/" + p;
  return p;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner is set and the component stored before registration, so the engine receives one that
  // already knows its object.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  Engine::current().registerComponent(raw);
  return raw;
}

}  // namespace tt

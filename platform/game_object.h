// Scene objects: a name, a tag, a physics layer, an active flag, a transform and components.
//
// Objects are created by the engine (Engine::createObject, scene loading, template copies)
// and owned by it. destroy() is deferred: the object and its subtree stay usable until the
// end of the frame, then their components get OnDisable/OnDestroy and everything is freed;
// Refs to them read as empty afterwards.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace tt {

class Scene;

class GameObject : public Object {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  // Physics layer index, 0..31 (names in Layers).
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Activating wakes and enables components of the subtree that become active; deactivating
  // disables them and stops their timed sequences.
  void setActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  // Path from the scene root, names joined by '/', e.g. "Room/Shelf/Point1".
  std::string path() const;
  bool isDestroyPending() const { return destroyPending_; }

  // Components.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  Component* addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = as<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = as<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first in child order, this object first. Inactive objects are skipped (with their
  // subtrees) unless includeInactive.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const GameObject& g) {
      found = g.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit(includeInactive, [&](const GameObject& g) {
      for (T* t : g.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object first, then each parent up to the root.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }

  // Calls f(T&) for every T of this object and its descendants, in the order of
  // getComponentsInChildren, without making a list (for passes over many objects).
  template <class T, class F>
  void forEachComponentInChildren(bool includeInactive, F&& f) const {
    visit(includeInactive, [&](const GameObject& g) {
      for (auto& c : g.components_)
        if (!c->destroyPending_)
          if (auto* t = as<T>(c.get())) f(*t);
      return true;
    });
  }

  // Visits this object and its descendants depth first; the visitor returns false to stop.
  template <class F>
  bool visit(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeSelf_) return true;
    if (!f(*this)) return false;
    for (Transform* c : transform_.children())
      if (!c->gameObject().visit(includeInactive, f)) return false;
    return true;
  }

 private:
  // The component as a T, or null. A final class is one exact type, which is cheaper to
  // check than a dynamic_cast walking the class tree (look-ups run over whole scenes).
  template <class T>
  static T* as(Component* c) {
    if constexpr (std::is_final_v<T>)
      return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
      return dynamic_cast<T*>(c);
  }
  friend class Engine;
  friend class Transform;
  Component* attach(std::unique_ptr<Component> c);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool persistent_ = false;
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tt

// Looking up a loaded scene's objects by path in tests: "Root/Child/Grandchild", inactive
// children too. A missing object or component fails the test where it was asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace tt::testing {

// Which roots a path may start from.
enum class Roots {
  Active,  // active roots only, as the engine's own find does
  Any,     // inactive roots too, leaving out roots being destroyed
};

inline tt::GameObject& objectAt(const tt::Engine& engine, const std::string& path,
                                Roots roots = Roots::Active) {
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  tt::GameObject* g = nullptr;
  if (roots == Roots::Active) {
    g = engine.find(rootName);
  } else {
    engine.forEachRoot([&](tt::GameObject& r) {
      if (!g && r.name() == rootName && !r.isDestroyPending()) g = &r;
    });
  }
  if (g && slash != std::string::npos) {
    tt::Transform* t = g->transform().find(path.substr(slash + 1));
    g = t ? &t->gameObject() : nullptr;
  }
  if (!g) ADD_FAILURE() << "no object " << path;
  static tt::GameObject* none = nullptr;
  return g ? *g : *none;
}

template <class T>
T& componentAt(const tt::Engine& engine, const std::string& path, Roots roots = Roots::Active) {
  T* c = objectAt(engine, path, roots).getComponent<T>();
  if (!c) ADD_FAILURE() << path << " has no such component";
  return *c;
}

inline std::string parentPathOf(const tt::Engine& engine, const std::string& path) {
  tt::Transform* p = objectAt(engine, path).transform().parent();
  return p ? p->gameObject().path() : "";
}

}  // namespace tt::testing

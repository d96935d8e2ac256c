/*
 * Turns text such as "Room/Shelf#Type[1].member" into a MemberPath and later finds the object or
 * component it names. parse settles the type through ComponentRegistry without needing a scene;
 * the find methods search the engine's live roots on each call, so an object may come or go
 * between the two.
 */
#include "platform/app/member_path.h"

#include <cstdlib>

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace tt {

namespace {

// Climbs from t through the registered base names until it meets wanted. The cap of 32 levels ends
// the walk even if base names form a loop.
bool isOrDerivesFrom(const ComponentType* t, const ComponentType* wanted) {
  for (int depth = 0; t && depth < 32; ++depth) {
    if (t == wanted) return true;
    t = t->baseName().empty() ? nullptr : ComponentRegistry::get().find(t->baseName());
  }
  return false;
}

}  // namespace

// Fills a local copy and moves it to out on success alone, so a failed parse leaves out untouched.
bool MemberPath::parse(const std::string& text, MemberPath& out, std::string& error,
                       bool objectEntries) {
  MemberPath p;
  std::string rest = text;
  // The last "#" splits the text, so object names may contain "#" themselves.
  if (auto hash = text.rfind('#'); hash != std::string::npos) {
    p.objectPath = text.substr(0, hash);
    rest = text.substr(hash + 1);
    if (p.objectPath.empty()) {
      error = "\"" + text + "\": no object path before \"#\"";
      return false;
    }
  }
  auto dot = rest.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) {
    error = "\"" + text + "\": expected Path#Type.member or Type.member";
    return false;
  }
  p.typeName = rest.substr(0, dot);
  p.member = rest.substr(dot + 1);
  if (auto open = p.typeName.find('['); open != std::string::npos) {
    std::string number = p.typeName.substr(open + 1);
    char* end = nullptr;
    long n = std::strtol(number.c_str(), &end, 10);
    // "AudioSource[1]" gives number "1]": n is 1 and end must stop on the final bracket.
    // Class-level members take no index.
    if (p.isStatic() || number.empty() || *end != ']' || end[1] != '\0' || n < 0 || n > 1000) {
      error = "\"" + text + "\": expected Type[n] with n from 0";
      return false;
    }
    p.index = static_cast<int>(n);
    p.typeName.resize(open);
  }
  // Object entries leave type null, so findComponent matches nothing for them; use findObject.
  if (objectEntries && !p.isStatic() && p.typeName == "GameObject" && p.index == 0) {
    p.objectEntry = true;
    out = std::move(p);
    return true;
  }
  p.type = ComponentRegistry::get().find(p.typeName);
  if (!p.type) {
    error = "\"" + text + "\": unknown component type \"" + p.typeName + "\"";
    return false;
  }
  out = std::move(p);
  return true;
}

GameObject* findObjectByPath(Engine& engine, const std::string& path) {
  std::string_view first = std::string_view(path).substr(0, path.find('/'));
  GameObject* found = nullptr;
  engine.forEachRoot([&](GameObject& r) {
    if (found || !r.isAlive() || r.name() != first) return;
    // For "Room/Shelf", first is "Room" and the search below the root gets "Shelf". If that fails,
    // a later root of the same name is tried.
    if (first.size() == path.size()) {
      found = &r;
    } else if (Transform* t = r.transform().find(std::string_view(path).substr(first.size() + 1))) {
      found = &t->gameObject();
    }
  });
  return found;
}

GameObject* MemberPath::findObject(Engine& engine, std::string& error) const {
  GameObject* g = findObjectByPath(engine, objectPath);
  if (!g)
    error = "no object \"" + objectPath + "\" in scene \"" + engine.activeScene().name() + "\"";
  return g;
}

Component* MemberPath::findComponent(Engine& engine, std::string& error) const {
  GameObject* g = findObject(engine, error);
  if (!g) return nullptr;
  int seen = 0;
  // seen rises just for matching components, so index 1 picks the second match.
  for (auto& c : g->components())
    if (isOrDerivesFrom(c->type(), type) && seen++ == index) return c.get();
  error = "\"" + objectPath + "\" has no " + typeName +
          (index > 0 ? " number " + std::to_string(index) : std::string());
  return nullptr;
}

}  // namespace tt

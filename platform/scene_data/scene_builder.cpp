/*
 * Turns scene and template JSON into live game objects in three steps: build, parent, load.
 * buildScene and buildTree walk the data; buildObject, buildTemplateEntry and applyObjectKeys
 * create the objects, attach components, and queue component settings in pending_ and parent paths
 * in links_. resolveParents then hangs the waiting objects in place. loadSettings runs last, so a
 * setting can name an object that appears later in the data. The JSON passed in must stay alive
 * until then, because pending_ points into it.
 */
#include "platform/scene_data/scene_builder.h"

#include <algorithm>
#include <set>

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/layers.h"
#include "platform/scene_data/template.h"

namespace tt {

namespace {

const std::set<std::string, std::less<>> kObjectKeys = {
    "name",       "tag",        "layer",    "active", "position", "rotation",  "scale",
    "persistent", "components", "children", "parent", "template", "overrides", "comment"};
const std::set<std::string, std::less<>> kTemplateEntryKeys = {
    "template", "name",       "tag",        "layer",    "active", "position",  "rotation",
    "scale",    "persistent", "components", "children", "parent", "overrides", "comment"};

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

float number(const Json& j, const char* what) {
  if (!j.is_number()) throw LoadError(std::string(what) + ": expected a number, got " + j.dump());
  // The range is tested after narrowing: 1e39 is a fine double but does not fit a float, and would
  // otherwise enter a transform as infinity.
  const float f = static_cast<float>(j.get<double>());
  if (!std::isfinite(f))
    throw LoadError(std::string(what) + ": number " + j.dump() + " is beyond a float's range");
  return f;
}

// The caller picks the z of a two-number list, since the neutral value differs: 0 for position and
// rotation, 1 for scale.
Vec3 vector3(const Json& j, const char* what, float missingZ) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    throw LoadError(std::string(what) + ": expected [x, y] or [x, y, z], got " + j.dump());
  return {number(j[0], what), number(j[1], what), j.size() == 3 ? number(j[2], what) : missingZ};
}

}  // namespace

// Walks with its own stack instead of recursion, so deeply nested data cannot exhaust the call
// stack while being measured. The root is level 1 and plain values count as a level too: {"a":
// [1]} has depth 3, so it passes with maxDepth 3 and fails with 2.
bool jsonDepthWithin(const Json& root, int maxDepth) {
  std::vector<std::pair<const Json*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [j, depth] = stack.back();
    stack.pop_back();
    if (depth > maxDepth) return false;
    if (j->is_array() || j->is_object())
      for (const Json& child : *j) stack.push_back({&child, depth + 1});
  }
  return true;
}

// Never returns. The callers depend on that: the lines after a failed check use the value as if
// the check had passed.
void SceneBuilderPass::fail(const std::string& where, const std::string& what) const {
  throw LoadError(where.empty() ? what : where + ": " + what);
}

std::string SceneBuilderPass::describe(const GameObject& g, const std::string& inTemplate) const {
  std::string s = "object " + inQuotes(g.path());
  if (!inTemplate.empty()) s += " (template " + inTemplate + ")";
  return s;
}

void SceneBuilderPass::discard() {
  for (GameObject* g : created_)
    if (!g->transform().parent()) engine_.destroy(g);
  created_.clear();
}

GameObject* SceneBuilderPass::make(const std::string& name, Transform* parent) {
  GameObject* g = engine_.createObject(name, parent);
  // Every object of a pass is recorded here in creation order. The object limit counts this list,
  // and findFromRoots searches it, so between equal names the earlier object wins.
  created_.push_back(g);
  // Run-time copies: the root is deactivated before any component is added, so no Awake can
  // run before the settings are in.
  if (deferWake_ && created_.size() == 1) {
    g->setActive(false);
    deferredRoot_ = g;
  }
  return g;
}

void SceneBuilderPass::buildScene(const Json& scene) {
  if (!scene.is_object()) fail("", "expected an object with \"objects\" at the top");
  for (auto& [key, value] : scene.items()) {
    if (key == "scene") {
      if (!value.is_string()) fail("\"scene\"", "expected text, got " + value.dump());
    } else if (key != "objects" && key != "comment") {
      fail("", "unknown top-level key " + inQuotes(key) +
                   " (allowed: \"scene\", \"objects\", \"comment\")");
    }
  }
  // Tested before the lookup because operator[] on a const JSON object must not be given a key
  // that is absent.
  if (!scene.contains("objects")) fail("", "missing \"objects\"");
  const Json& objects = scene["objects"];
  if (!objects.is_array()) fail("\"objects\"", "expected a list, got " + objects.dump());
  for (size_t i = 0; i < objects.size(); ++i) {
    const Json& o = objects[i];
    if (!o.is_object())
      fail("\"objects\"[" + std::to_string(i) + "]", "expected an object, got " + o.dump());
    // Top-level objects start at depth 1 without a scope, so references in their settings are
    // looked up from the roots.
    buildObject(o, nullptr, 1, nullptr, true, "");
  }
  // Parents come before settings because references are paths through the finished tree:
  // "Room/Shelf" can be found only once Shelf hangs under Room.
  resolveParents();
  loadSettings();
}

GameObject* SceneBuilderPass::buildTree(const Json& object, Transform* parent, bool deferWake,
                                        const std::string& templatePath) {
  if (!object.is_object()) fail("", "expected an object at the top");
  // The path stays on the stack for the whole build, so a template that contains an entry of
  // itself is caught at the first such entry.
  if (!templatePath.empty()) templateStack_.push_back(templatePath);
  deferWake_ = deferWake;
  GameObject* root = nullptr;
  if (object.contains("template")) {
    root = buildTemplateEntry(object, parent, 1, nullptr, false, "");
  } else {
    // The last argument makes the root its own scope, so paths in its settings are tried relative
    // to it first. "parent" and "persistent" are refused on it, as it is not passed as top-level.
    root = buildObject(object, parent, 1, nullptr, false, templatePath, true);
  }
  resolveParents();
  loadSettings();
  // Activation comes after the settings are loaded. deferredWantActive_ holds the last "active"
  // value read for the root, so an entry's value beats the one in its template.
  if (deferWake) root->setActive(deferredWantActive_);
  return root;
}

GameObject* SceneBuilderPass::buildObject(const Json& j, Transform* parent, int depth,
                                          GameObject* scope, bool topLevel,
                                          const std::string& inTemplate, bool startsScope) {
  if (depth > limits_.maxDepth)
    fail(parent ? describe(parent->gameObject(), inTemplate) : "",
         "objects nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
  // An entry with "template" leaves before the object count is tested; buildTemplateEntry makes
  // that test itself, just before it creates the copy's root.
  if (j.contains("template"))
    return buildTemplateEntry(j, parent, depth, scope, topLevel, inTemplate);
  if (static_cast<int>(created_.size()) >= limits_.maxObjects)
    fail("", "more than " + std::to_string(limits_.maxObjects) + " objects");

  std::string name = "GameObject";
  if (j.contains("name")) {
    const Json& n = j["name"];
    std::string where = parent ? describe(parent->gameObject(), inTemplate) + ": child" : "";
    if (!n.is_string()) fail(where, "\"name\": expected text, got " + n.dump());
    name = n.get<std::string>();
    if (name.find('/') != std::string::npos)
      fail(where, "\"name\": " + inQuotes(name) + " may not contain '/' (it separates paths)");
  }
  GameObject* g = make(name, parent);
  // The name went into make(), so this call does not set it again. Children inherit the scope
  // passed here: the object itself when it starts a scope, otherwise that of its surroundings.
  applyObjectKeys(*g, j, depth, startsScope ? g : scope, topLevel, inTemplate, false);
  return g;
}

GameObject* SceneBuilderPass::buildTemplateEntry(const Json& j, Transform* parent, int depth,
                                                 GameObject* scope, bool topLevel,
                                                 const std::string& inTemplate) {
  std::string where = parent ? describe(parent->gameObject(), inTemplate) + ": child" : "";
  const Json& t = j["template"];
  if (!t.is_string()) fail(where, "\"template\": expected an asset path, got " + t.dump());
  std::string path = t.get<std::string>();
  // templateStack_ holds only the templates being expanded right now, so using one template twice
  // side by side is fine, while A containing B containing A fails with the chain A -> B -> A.
  if (std::find(templateStack_.begin(), templateStack_.end(), path) != templateStack_.end()) {
    std::string chain;
    for (auto& p : templateStack_) chain += p + " -> ";
    fail(where, "template " + inQuotes(path) + " includes itself: " + chain + path);
  }
  if (static_cast<int>(templateStack_.size()) >= limits_.maxTemplateNesting)
    fail(where, "templates nest deeper than " + std::to_string(limits_.maxTemplateNesting));
  std::string error;
  auto tpl = Assets::get<Template>(path, error);
  if (!tpl)
    fail(where, "cannot load template " + inQuotes(path) + (error.empty() ? "" : ": " + error));
  // Holding the template keeps its JSON alive: pending_ stores pointers into it that are read only
  // in loadSettings, long after this local pointer is gone.
  templatesHeld_.push_back(tpl);
  const Json& data = tpl->data();
  if (!data.is_object()) fail(where, "template " + inQuotes(path) + ": expected an object");

  templateStack_.push_back(path);
  GameObject* g = nullptr;
  if (data.contains("template")) {
    // A template made from another template: the inner copy is the root of this one.
    g = buildTemplateEntry(data, parent, depth + 1, nullptr, false, path);
  } else {
    // Each template layer costs one level of depth although it adds no object to the tree. For an
    // entry at depth 3 with a plain template, the copy's root counts as 4 and the template's
    // children as 5, while children that the entry itself adds count as 4.
    if (depth + 1 > limits_.maxDepth)
      fail(where, "objects nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
    if (static_cast<int>(created_.size()) >= limits_.maxObjects)
      fail("", "more than " + std::to_string(limits_.maxObjects) + " objects");
    std::string name = "GameObject";
    if (data.contains("name")) {
      if (!data["name"].is_string())
        fail("template " + path, "\"name\": expected text, got " + data["name"].dump());
      name = data["name"].get<std::string>();
    }
    g = make(name, parent);
    // The copy's root is the scope of everything inside the template.
    applyObjectKeys(*g, data, depth + 1, g, false, path, false);
  }
  // Popped before the entry's own keys are applied, because children written in the entry belong
  // to the file around it. Such a child may use the same template again without being taken for a
  // cycle.
  templateStack_.pop_back();

  // What the entry changes on its copy.
  applyObjectKeys(*g, j, depth, scope, topLevel, inTemplate, true);
  return g;
}

// Runs more than once on a template's copy: first with the template's data, then with each entry
// that uses it, from the inside out. Plain values such as position are overwritten by the later
// call, while components and children are added to those already there. The location text is built
// first, so messages about an entry that renames its copy still show the earlier name.
void SceneBuilderPass::applyObjectKeys(GameObject& g, const Json& j, int depth, GameObject* scope,
                                       bool topLevel, const std::string& inTemplate,
                                       bool isTemplateEntry) {
  const std::string where = describe(g, inTemplate);
  const auto& allowed = isTemplateEntry ? kTemplateEntryKeys : kObjectKeys;
  // Both key sets contain "overrides", so the extra condition is what refuses it on an object that
  // is not a template entry.
  for (auto& [key, value] : j.items())
    if (!allowed.count(key) || (!isTemplateEntry && key == "overrides"))
      fail(where, "unknown key " + inQuotes(key));

  // The helpers called in here throw messages without a location, and the catch adds the object's
  // path. Components and children are handled after the block because their errors already carry a
  // location and would get a second one.
  try {
    if (isTemplateEntry && j.contains("name")) {
      const Json& n = j["name"];
      if (!n.is_string()) throw LoadError("\"name\": expected text, got " + n.dump());
      std::string name = n.get<std::string>();
      if (name.find('/') != std::string::npos)
        throw LoadError("\"name\": " + inQuotes(name) + " may not contain '/'");
      g.setName(name);
    }
    if (j.contains("tag")) {
      const Json& t = j["tag"];
      if (!t.is_string()) throw LoadError("\"tag\": expected text, got " + t.dump());
      std::string tag = t.get<std::string>();
      // Without a tag list (tags_ null) any tag is accepted.
      if (tags_ && std::find(tags_->begin(), tags_->end(), tag) == tags_->end())
        throw LoadError("\"tag\": unknown tag " + inQuotes(tag) + " (add it to project.json)");
      g.setTag(tag);
    }
    if (j.contains("layer")) {
      const Json& l = j["layer"];
      int layer = -1;
      if (l.is_number_integer()) {
        // Compared as long long before the cast: 4294967296 cut down to an int would become 0 and
        // pass as a valid layer.
        long long n = l.get<long long>();
        if (n < 0 || n >= Layers::kCount)
          throw LoadError("\"layer\": " + l.dump() + " is not 0..31");
        layer = static_cast<int>(n);
      } else if (l.is_string()) {
        layer = Layers::nameToLayer(l.get<std::string>());
        if (layer < 0) throw LoadError("\"layer\": unknown layer " + l.dump());
      } else {
        throw LoadError("\"layer\": expected a layer name or number, got " + l.dump());
      }
      g.setLayer(layer);
    }
    if (j.contains("position"))
      g.transform().setLocalPosition(vector3(j["position"], "\"position\"", 0));
    if (j.contains("rotation")) {
      const Json& r = j["rotation"];
      // A single number turns around z only: 90 becomes (0, 0, 90).
      if (r.is_number())
        g.transform().setLocalEulerAngles({0, 0, number(r, "\"rotation\"")});
      else
        g.transform().setLocalEulerAngles(vector3(r, "\"rotation\"", 0));
    }
    if (j.contains("scale")) {
      const Json& s = j["scale"];
      // One number scales all three axes: 2 gives (2, 2, 2), while [2, 3] gives (2, 3, 1), since a
      // missing z of 0 would flatten the object.
      if (s.is_number()) {
        float k = number(s, "\"scale\"");
        g.transform().setLocalScale({k, k, k});
      } else {
        g.transform().setLocalScale(vector3(s, "\"scale\"", 1));
      }
    }
    if (j.contains("active")) {
      if (!j["active"].is_boolean())
        throw LoadError("\"active\": expected bool, got " + j["active"].dump());
      // The deferred root must stay inactive until its settings are loaded, so its value is only
      // remembered for buildTree to apply.
      if (&g == deferredRoot_)
        deferredWantActive_ = j["active"].get<bool>();
      else
        g.setActive(j["active"].get<bool>());
    }
    if (j.contains("persistent")) {
      const Json& p = j["persistent"];
      if (!p.is_boolean()) throw LoadError("\"persistent\": expected bool, got " + p.dump());
      if (p.get<bool>()) {
        if (!topLevel) throw LoadError("\"persistent\": only top-level objects can persist");
        persistent_.push_back(&g);
      }
    }
    if (j.contains("parent")) {
      const Json& p = j["parent"];
      if (!topLevel) throw LoadError("\"parent\": only top-level objects may name a parent");
      if (!p.is_string()) throw LoadError("\"parent\": expected an object path, got " + p.dump());
      // The path is only noted, because the parent may come later in the list. links_ keeps each
      // entry for error messages, whereas unparented_ shrinks as objects are placed.
      links_.push_back({&g, p.get<std::string>(), where});
      unparented_.push_back(&g);
    }
  } catch (const LoadError& e) {
    fail(where, e.what());
  }

  if (j.contains("components")) addComponents(g, j["components"], scope, where);
  if (j.contains("children")) {
    const Json& kids = j["children"];
    if (!kids.is_array()) fail(where, "\"children\": expected a list, got " + kids.dump());
    for (size_t i = 0; i < kids.size(); ++i) {
      if (!kids[i].is_object())
        fail(where,
             "\"children\"[" + std::to_string(i) + "]: expected an object, got " + kids[i].dump());
      buildObject(kids[i], &g.transform(), depth + 1, scope, false, inTemplate);
    }
  }
  // Overrides come last so that they can also reach components and children this same entry has
  // just added.
  if (isTemplateEntry && j.contains("overrides")) addOverrides(g, j["overrides"], where);
}

void SceneBuilderPass::addComponents(GameObject& g, const Json& list, GameObject* scope,
                                     const std::string& where) {
  if (!list.is_array()) fail(where, "\"components\": expected a list, got " + list.dump());
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    // Until the type is known the message can give only the position in the list; afterwards it
    // names the type.
    std::string at = where + ": component #" + std::to_string(i);
    if (!c.is_object()) fail(at, "expected an object, got " + c.dump());
    if (!c.contains("type") || !c["type"].is_string()) fail(at, "needs \"type\" (text)");
    std::string typeName = c["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::get().find(typeName);
    if (!type) fail(where, "unknown component type " + inQuotes(typeName));
    at = where + ": component " + typeName;
    bool enabled = true;
    if (c.contains("enabled")) {
      if (!c["enabled"].is_boolean())
        fail(at, "\"enabled\": expected bool, got " + c["enabled"].dump());
      enabled = c["enabled"].get<bool>();
    }
    auto made = type->create();
    if (!made) fail(at, "this component cannot be made from scene data");
    // Set before the component is attached, so it joins the object already in its right enabled
    // state.
    made->setEnabled(enabled);
    Component* raw = g.addComponent(std::move(made));
    // Only queued here. The order of pending_ matters: a template's settings are queued before the
    // entry's overrides, so the override is loaded later and wins.
    pending_.push_back({raw, type, &c, scope, at});
  }
}

void SceneBuilderPass::addOverrides(GameObject& copyRoot, const Json& overrides,
                                    const std::string& where) {
  if (!overrides.is_object())
    fail(where, "\"overrides\": expected {\"path in the copy\": {\"Component\": {...}}}");
  for (auto& [path, byType] : overrides.items()) {
    GameObject* target = &copyRoot;
    // An empty path or "." means the copy's root; anything else is a path below it.
    if (!path.empty() && path != ".") {
      Transform* t = copyRoot.transform().find(path);
      if (!t) fail(where, "\"overrides\": the copy has no object " + inQuotes(path));
      target = &t->gameObject();
    }
    if (!byType.is_object())
      fail(where, "\"overrides\"." + inQuotes(path) + ": expected {\"Component\": {settings}}");
    for (auto& [typeName, settings] : byType.items()) {
      std::string at = describe(*target, "") + ": override of " + typeName;
      const ComponentType* type = ComponentRegistry::get().find(typeName);
      if (!type) fail(at, "unknown component type " + inQuotes(typeName));
      if (!settings.is_object()) fail(at, "expected an object of settings");
      // Takes the first component of exactly this type. With two of the same type on one object,
      // the second cannot be reached by an override.
      Component* found = nullptr;
      for (auto& c : target->components())
        if (c->type() == type) {
          found = c.get();
          break;
        }
      if (!found) fail(at, "the object has no " + typeName);
      if (settings.contains("enabled")) {
        if (!settings["enabled"].is_boolean()) fail(at, "\"enabled\": expected bool");
        found->setEnabled(settings["enabled"].get<bool>());
      }
      // Queues only the keys written in the override; the others keep what the template loaded.
      // The copy's root is the scope, so a reference here is tried inside the copy first, whereas
      // components added by the entry itself use the scope around it.
      pending_.push_back({found, type, &settings, &copyRoot, at});
    }
  }
}

// Searches only objects made in this pass. For "Room/Shelf" it looks for a parentless object named
// Room and then for Shelf below it; if that Room has no Shelf, the search goes on with the next
// root of the same name.
GameObject* SceneBuilderPass::findFromRoots(std::string_view path, bool skipUnparented) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* g : created_) {
    if (g->transform().parent() || g->name() != first) continue;
    // An object still waiting for its parent looks like a root but is not one, so while parents
    // are being resolved it must not match.
    if (skipUnparented && std::find(unparented_.begin(), unparented_.end(), g) != unparented_.end())
      continue;
    if (slash == std::string_view::npos) return g;
    if (Transform* t = g->transform().find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void SceneBuilderPass::resolveParents() {
  // Repeats until a pass places everything, since one placement can make another possible. With
  // Cup under "Room/Shelf" listed before Shelf under "Room", the first pass finds no Shelf in
  // Room, skips Cup and places Shelf; the second places Cup. Each pass must place at least one
  // object or end in an error, so the loop terminates.
  while (!unparented_.empty()) {
    bool progress = false;
    for (auto& link : links_) {
      auto it = std::find(unparented_.begin(), unparented_.end(), link.object);
      if (it == unparented_.end()) continue;
      GameObject* target = findFromRoots(link.parentPath, true);
      if (!target) continue;
      if (target->transform().isChildOf(link.object->transform()))
        fail(link.where, "parent cycle: " + inQuotes(link.parentPath) + " lies inside this object");
      unparented_.erase(it);
      link.object->transform().setParent(&target->transform(), false);
      progress = true;
    }
    if (progress) continue;
    // Nothing could be placed: either a cycle among the waiting objects or a missing parent.
    const ParentLink* first = nullptr;
    for (auto& link : links_)
      if (std::find(unparented_.begin(), unparented_.end(), link.object) != unparented_.end()) {
        first = &link;
        break;
      }
    // Follows a waiting object's parent path by its first name only, which is enough to see which
    // other waiting object blocks it.
    auto waitingNamed = [&](std::string_view path) -> const ParentLink* {
      std::string_view name = path.substr(0, path.find('/'));
      for (auto& link : links_)
        if (link.object->name() == name &&
            std::find(unparented_.begin(), unparented_.end(), link.object) != unparented_.end())
          return &link;
      return nullptr;
    };
    std::string chain = inQuotes(first->object->name());
    const ParentLink* cur = first;
    // Walks from one blocked object to the next. If A names B and B names A, the chain returns to
    // the start and is reported as "A" -> "B" -> "A". The counter ends the walk when the chain
    // runs into a loop that does not pass through its starting point.
    for (size_t guard = 0; guard <= links_.size(); ++guard) {
      const ParentLink* next = waitingNamed(cur->parentPath);
      if (!next) break;
      chain += " -> " + inQuotes(next->object->name());
      if (next == first) fail(first->where, "parent cycle: " + chain);
      cur = next;
    }
    fail(first->where, "\"parent\": no object " + inQuotes(first->parentPath));
  }
}

GameObject* SceneBuilderPass::resolveObject(const Json& reference) {
  if (!reference.is_string()) throw LoadError("expected an object path, got " + reference.dump());
  std::string path = reference.get<std::string>();
  // The scope is tried before the roots, so an object inside a template's copy is preferred to one
  // with the same path elsewhere. Without a scope an empty path matches nothing and ends in the
  // error below.
  if (scope_) {
    if (path.empty() || path == ".") return scope_;
    if (Transform* t = scope_->transform().find(path)) return &t->gameObject();
  }
  if (GameObject* g = findFromRoots(path, false)) return g;
  // Component references as dumps write them: "Room/Shelf#SceneProbe".
  if (auto hash = path.rfind('#'); hash != std::string::npos) {
    // Tried only after the full text has failed, so an object whose name contains '#' can still be
    // found. The part after the last '#' is dropped without being checked: "Room/Shelf#SceneProbe"
    // gives the object Room/Shelf.
    std::string objectPath = path.substr(0, hash);
    if (scope_)
      if (Transform* t = scope_->transform().find(objectPath)) return &t->gameObject();
    if (GameObject* g = findFromRoots(objectPath, false)) return g;
  }
  throw LoadError("no object " + inQuotes(path) + " in the scene");
}

void SceneBuilderPass::loadSettings() {
  for (size_t i = 0; i < pending_.size(); ++i) {
    const Pending& p = pending_[i];
    // Set for each component in turn, because resolveObject reads it when a field's loader asks
    // for an object.
    scope_ = p.scope;
    for (auto& [key, value] : p.data->items()) {
      // These keys are not fields: type and enabled were used when the component was made or
      // overridden, and a comment has no effect.
      if (key == "type" || key == "enabled" || key == "comment") continue;
      const FieldInfo* f = p.type->field(key);
      if (!f) {
        std::string known;
        // Lists only the fields that can be set from scene data, the same condition that is tested
        // below, so the message never suggests a name that would be refused.
        for (const FieldInfo& k : p.type->fields())
          if (k.isSetting && k.load) known += (known.empty() ? "" : ", ") + k.name;
        fail(p.where, "unknown setting " + inQuotes(key) +
                          (known.empty() ? " (it has no settings)" : " (settings: " + known + ")"));
      }
      if (!f->isSetting || !f->load)
        fail(p.where, "setting " + inQuotes(key) + ": this is state, not a setting");
      try {
        f->load(*p.component, value, *this);
      } catch (const LoadError& e) {
        // The loaders know neither the component nor the key, so both are added here; the second
        // handler does the same for exceptions that are not LoadErrors.
        fail(p.where, "setting " + inQuotes(key) + ": " + e.what());
      } catch (const std::exception& e) {
        fail(p.where, "setting " + inQuotes(key) + ": " + e.what());
      }
    }
  }
  scope_ = nullptr;
  pending_.clear();
}

}  // namespace tt

/*
 * Compares two dumps of a place, taken before leaving and after coming back, and describes in text
 * what changed. Each dump is indexed twice: by keepId for movable items, which may change parent
 * and so path, and by path for objects that hold a state. Items are then matched by id and
 * stateful components by path. The check starts from the earlier dump, so something present only
 * in the later one is not reported.
 */
#include "tools/monkey/kept_state.h"

#include <cmath>
#include <map>

namespace monkey {

namespace {

// Also used for scale.
constexpr double kPositionTolerance = 1e-3;
constexpr double kAngleTolerance = 0.05;  // degrees

const char* const kItemFields[] = {"isOnGround",        "isAllowToDrag",    "currentDressNumber",
                                   "currentPantNumber", "isInCharacterBar", "lifted"};

const tt::Json& listOf(const tt::Json& j, const char* key) {
  // Static because a reference to it is returned; a missing or mistyped list thus loops zero times
  // and callers need no check.
  static const tt::Json kNone = tt::Json::array();
  const auto it = j.find(key);
  return it != j.end() && it->is_array() ? *it : kNone;
}

// Holds pointers into the dump it was built from, which must outlive it and stay unmodified. If a
// key occurs twice, the later object wins.
struct Kept {
  std::map<std::string, const tt::Json*> items;    // keepId -> object
  std::map<std::string, const tt::Json*> objects;  // path -> object
};

Kept index(const tt::Json& dump) {
  Kept k;
  for (const tt::Json& o : listOf(dump, "objects")) {
    k.objects[o.value("path", "")] = &o;
    for (const tt::Json& c : listOf(o, "components"))
      if (c.contains("keepId") && c["keepId"].is_string() &&
          !c["keepId"].get<std::string>().empty())
        k.items[c["keepId"].get<std::string>()] = &o;
  }
  return k;
}

bool near(const tt::Json& a, const tt::Json& b, double tolerance, bool angles) {
  // Values that are not both arrays of one length need exact equality, so null matches null.
  if (!a.is_array() || !b.is_array() || a.size() != b.size()) return a == b;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!a[i].is_number() || !b[i].is_number()) return false;
    double d = std::fabs(a[i].get<double>() - b[i].get<double>());
    // Takes the shorter way round the circle: 359.98 and 0.01 differ by 359.97, which becomes 0.03
    // and is within the tolerance.
    if (angles) d = std::fmin(d, 360 - d);
    if (d > tolerance) return false;
  }
  return true;
}

const tt::Json* componentOf(const tt::Json& o, const char* type) {
  for (const tt::Json& c : listOf(o, "components"))
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// The component carrying the item's fields (Interactable or a kind of it).
const tt::Json* itemComponent(const tt::Json& o) {
  for (const tt::Json& c : listOf(o, "components"))
    if (c.contains("keepId")) return &c;
  return nullptr;
}

}  // namespace

std::vector<std::string> keptStateDifferences(const tt::Json& before, const tt::Json& after) {
  std::vector<std::string> out;
  const Kept a = index(before), b = index(after);
  auto differ = [&](const std::string& who, const std::string& what, const tt::Json& x,
                    const tt::Json& y) {
    out.push_back(who + ": " + what + " was " + x.dump() + ", is " + y.dump());
  };

  for (const auto& [id, was] : a.items) {
    const auto found = b.items.find(id);
    if (found == b.items.end()) {
      out.push_back(id + ": gone after the revisit");
      continue;
    }
    const tt::Json& x = *was;
    const tt::Json& y = *found->second;
    const std::string parent =
        x.value("parent", tt::Json()).is_string() ? x["parent"].get<std::string>() : "";
    // Judged by where the item was before leaving. For an item below the bar, scale and
    // isAllowToDrag are left out of the comparison, while its parent, position and other fields
    // must still match.
    const bool waitsInBar = parent.find("CharacterBar/") != std::string::npos;
    if (x["parent"] != y["parent"]) differ(id, "parent", x["parent"], y["parent"]);
    if (x["activeSelf"] != y["activeSelf"])
      differ(id, "activeSelf", x["activeSelf"], y["activeSelf"]);
    if (!near(x["localPosition"], y["localPosition"], kPositionTolerance, false))
      differ(id, "localPosition", x["localPosition"], y["localPosition"]);
    if (!near(x["localRotation"], y["localRotation"], kAngleTolerance, true))
      differ(id, "localRotation", x["localRotation"], y["localRotation"]);
    if (!waitsInBar && !near(x["scale"], y["scale"], kPositionTolerance, false))
      differ(id, "scale", x["scale"], y["scale"]);
    if (x["spriteRenderers"] != y["spriteRenderers"])
      differ(id, "spriteRenderers", x["spriteRenderers"], y["spriteRenderers"]);
    const tt::Json* cx = itemComponent(x);
    const tt::Json* cy = itemComponent(y);
    if (!cx || !cy) continue;
    for (const char* f : kItemFields) {
      if (waitsInBar && std::string(f) == "isAllowToDrag") continue;
      // A field the earlier dump lacks is skipped; one that only the later dump lacks reads as
      // null there and is reported unless it was null before.
      if (cx->contains(f) && cx->value(f, tt::Json()) != cy->value(f, tt::Json()))
        differ(id, f, (*cx)[f], cy->value(f, tt::Json()));
    }
  }

  struct Stateful {
    const char* type;
    const char* field;
  };
  // Each kind is paired with the one field that holds its state; a further stateful type needs
  // only a row here.
  const Stateful kinds[] = {{"LockerObject", "currentState"},
                            {"SwitcherObject", "touchCount"},
                            {"StateChangerObject", "touchCount"},
                            {"ObjectGenerator", "currentIndexToActive"}};
  for (const auto& [path, was] : a.objects) {
    const auto found = b.objects.find(path);
    for (const Stateful& k : kinds) {
      const tt::Json* cx = componentOf(*was, k.type);
      if (!cx) continue;
      // An object missing from the later dump and one that merely lost the component are reported
      // alike.
      const tt::Json* cy = found == b.objects.end() ? nullptr : componentOf(*found->second, k.type);
      if (!cy) {
        out.push_back(path + ": its " + k.type + " is gone after the revisit");
        continue;
      }
      if ((*cx)[k.field] != (*cy)[k.field])
        differ(path, std::string(k.type) + "." + k.field, (*cx)[k.field], (*cy)[k.field]);
      // What a switcher shows is kept with it.
      if (std::string(k.type) == "SwitcherObject")
        for (const tt::Json& target : listOf(*cx, "arrayOfToTurnOn")) {
          if (!target.is_string()) continue;
          const auto tx = a.objects.find(target.get<std::string>());
          const auto ty = b.objects.find(target.get<std::string>());
          if (tx == a.objects.end() || ty == b.objects.end()) continue;
          if ((*tx->second)["activeSelf"] != (*ty->second)["activeSelf"])
            differ(target.get<std::string>(), "activeSelf", (*tx->second)["activeSelf"],
                   (*ty->second)["activeSelf"]);
        }
    }
  }
  return out;
}

}  // namespace monkey

/*
 * Checks one state dump, given as JSON, for draggable items left where they cannot be picked up
 * again. The dump's objects are first indexed by path, and from that index come the floor strips,
 * the world's box and the standing points of the character bar. Each item is then measured against
 * these, and the static fields and drag controllers are looked at last. The index holds pointers
 * into the dump instead of copies, so the dump must stay alive and unchanged throughout. Absent
 * fields mostly read as null, zero or an empty list, and a rule that lacks its data is skipped or
 * falls back on those values.
 */
#include "tools/monkey/lost_items.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/component_type.h"

namespace monkey {

namespace {

using tt::Json;

// Slack for rounding in positions; it widens the world's edges and the reach to the floor.
constexpr float kTolerance = 1e-3f;
constexpr float kCharacterReach = 0.15f;  // how far a released child looks for the floor

struct Box {
  float minX, minY, maxX, maxY;
  // The gap is taken per axis and is 0 within the box's span, so a point inside is at distance 0.
  // For a box from (0, 0) to (4, 1), the point (7, 5) has gaps 3 and 4, hence distance 5.
  float distanceTo(float x, float y) const {
    const float dx = std::max({minX - x, 0.0f, x - maxX});
    const float dy = std::max({minY - y, 0.0f, y - maxY});
    return std::sqrt(dx * dx + dy * dy);
  }
};

// A member of an object by reference; an empty list or null when it is missing.
const Json& member(const Json& object, const char* key) {
  // Static, because the caller gets a reference that must outlive the call. Null passes through
  // further lookups: a member of null is null again, and at() reads it as 0.
  static const Json kNone;
  if (!object.is_object()) return kNone;
  auto it = object.find(key);
  return it == object.end() ? kNone : *it;
}
const Json& list(const Json& object, const char* key) {
  // Callers loop over the result directly, so anything but an array has to become an empty one.
  static const Json kEmpty = Json::array();
  const Json& m = member(object, key);
  return m.is_array() ? m : kEmpty;
}

// A coordinate that is absent or not a number counts as 0. For a scale this means that a missing
// one brings the whole product in worldScale to 0.
float at(const Json& list, size_t i) {
  return list.is_array() && list.size() > i && list[i].is_number() ? list[i].get<float>() : 0.0f;
}

// Matches the exact type name, not kinds derived from it; itemComponent is the one that follows
// derivation.
const Json* componentOf(const Json& object, const std::string& type) {
  for (const Json& c : list(object, "components"))
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// The dump's objects by path (the first of any twins).
class Objects {
 public:
  explicit Objects(const Json& dump) {
    for (const Json& o : list(dump, "objects")) byPath_.emplace(o.value("path", ""), &o);
  }
  // Takes the raw JSON value, so that a null parent or an unset reference gives nullptr without a
  // check by the caller.
  const Json* find(const Json& path) const {
    if (!path.is_string()) return nullptr;
    auto it = byPath_.find(path.get<std::string>());
    return it == byPath_.end() ? nullptr : it->second;
  }
  // Null at the scene root, which is what ends every climb through the ancestors.
  const Json* parentOf(const Json& object) const { return find(member(object, "parent")); }
  // The scale of an object in the world (rotations left aside).
  std::pair<float, float> worldScale(const Json& object) const {
    float sx = 1, sy = 1;
    // Multiplies the sizes of the local scales up to the root: 0.5 under a parent of -2 gives 1.
    // Dropping the sign keeps a mirrored object's half widths positive, so its box keeps min below
    // max.
    for (const Json* o = &object; o; o = parentOf(*o)) {
      sx *= std::abs(at(member(*o, "scale"), 0));
      sy *= std::abs(at(member(*o, "scale"), 1));
    }
    return {sx, sy};
  }
  const std::map<std::string, const Json*>& all() const { return byPath_; }

 private:
  std::map<std::string, const Json*> byPath_;
};

// Accepts null, so that a parent without a parent of its own can be asked about too.
bool hasComponent(const Json* object, const std::string& type) {
  return object && componentOf(*object, type);
}

std::vector<Box> floorStrips(const Objects& objects) {
  std::vector<Box> strips;
  for (const auto& [path, o] : objects.all()) {
    if (o->value("tag", "") != "Ground" || !o->value("activeInHierarchy", false)) continue;
    const Json& p = member(*o, "position");
    auto [sx, sy] = objects.worldScale(*o);
    // In world units, with position 2, offset 1, size 3 and scale 2, the centre is 4, the half
    // width 3 and the strip runs from 1 to 7. An object with both colliders counts by its box, one
    // with neither gives no strip.
    if (const Json* box = componentOf(*o, "BoxCollider2D")) {
      const float cx = at(p, 0) + at(member(*box, "offset"), 0) * sx;
      const float cy = at(p, 1) + at(member(*box, "offset"), 1) * sy;
      const float hx = at(member(*box, "size"), 0) * sx / 2,
                  hy = at(member(*box, "size"), 1) * sy / 2;
      strips.push_back({cx - hx, cy - hy, cx + hx, cy + hy});
    } else if (const Json* circle = componentOf(*o, "CircleCollider2D")) {
      // The larger scale sets the radius, and the strip is the square around the circle.
      const float r = circle->value("radius", 0.0f) * std::max(sx, sy);
      const float cx = at(p, 0) + at(member(*circle, "offset"), 0) * sx;
      const float cy = at(p, 1) + at(member(*circle, "offset"), 1) * sy;
      strips.push_back({cx - r, cy - r, cx + r, cy + r});
    }
  }
  return strips;
}

// The world: the background that the touch dispatcher measured, around its centre. A place
// with a hut has two views (bg1Transform outside, bg2Transform inside) and the measure is
// taken of the first only: the world reaches round both.
bool worldBox(const Json& dump, const Objects& objects, Box& out) {
  const Json& statics = member(dump, "statics");
  // Without the measure the world is unknown, and the caller skips the rule about its edges.
  if (!statics.contains("MainScript.maxWidthFromCenter")) return false;
  for (const auto& [path, o] : objects.all()) {
    const Json* dispatcher = componentOf(*o, "MainScript");
    if (!dispatcher) continue;
    const Json* background = objects.find(member(*dispatcher, "bgTransform"));
    if (!background) continue;
    const float w = statics["MainScript.maxWidthFromCenter"].get<float>();
    const float h = statics.value("MainScript.maxHeightFromCenter", 0.0f);
    float minX = at(member(*background, "position"), 0), maxX = minX;
    const float cy = at(member(*background, "position"), 1);
    // Only the sides are stretched; the height stays that of the first background. With views at x
    // 0 and 30 and a width from centre of 10, the world spans -10 to 40.
    for (const char* view : {"bg1Transform", "bg2Transform"})
      if (const Json* other = objects.find(member(*dispatcher, view))) {
        minX = std::min(minX, at(member(*other, "position"), 0));
        maxX = std::max(maxX, at(member(*other, "position"), 0));
      }
    out = {minX - w - kTolerance, cy - h - kTolerance, maxX + w + kTolerance, cy + h + kTolerance};
    return w > 0 && h > 0;
  }
  return false;
}

// Points are kept as paths, to be compared with the paths of an item's ancestors.
std::set<std::string> standingPoints(const Objects& objects) {
  std::set<std::string> points;
  for (const auto& [path, o] : objects.all())
    if (const Json* bar = componentOf(*o, "CharacterBarController"))
      for (const Json& p : list(*bar, "arrayOfStandingPoints"))
        if (p.is_string()) points.insert(p.get<std::string>());
  return points;
}

// The item's component entry: the first one of an item type.
const Json* itemComponent(const Json& object, ItemTypeTest isItemType) {
  for (const Json& c : list(object, "components"))
    if (isItemType(c.value("type", ""))) return &c;
  return nullptr;
}

bool onDragLayer(const Json& object) {
  for (const Json& s : list(object, "spriteRenderers")) {
    const std::string layer = s.value("sortingLayer", "");
    if (layer == "Drag_Layer" || layer == "PopUpDrag_Layer") return true;
  }
  return false;
}

// The item's own sprites: its object and its children, down to the next item.
bool anySpriteOnDragLayer(const Json& item, const Objects& objects, ItemTypeTest isItemType) {
  if (onDragLayer(item)) return true;
  const std::string prefix = item.value("path", "") + "/";
  // The map is sorted, so all paths with this prefix stand together and the loop can stop at the
  // first that lacks it. The slash at the end of the prefix keeps "Room/Cup2" from passing as a
  // part of "Room/Cup".
  for (auto it = objects.all().lower_bound(prefix);
       it != objects.all().end() && it->first.rfind(prefix, 0) == 0; ++it) {
    // Anything below another item is that item's business.
    bool ownedByAnother = false;
    // Climbs from the sprite's object to the item, comparing addresses; that works because both
    // come from the same index.
    for (const Json* o = objects.parentOf(*it->second); o && o != &item; o = objects.parentOf(*o))
      ownedByAnother |= itemComponent(*o, isItemType) != nullptr;
    if (itemComponent(*it->second, isItemType) || ownedByAnother) continue;
    if (onDragLayer(*it->second)) return true;
  }
  return false;
}

// Compares the local position in x and y only; depth plays no part.
bool restsWhereItStarted(const Json& item, const Json& component) {
  const Json& here = member(item, "localPosition");
  const Json& home = member(component, "originalPosition");
  return std::abs(at(here, 0) - at(home, 0)) < kTolerance &&
         std::abs(at(here, 1) - at(home, 1)) < kTolerance;
}

}  // namespace

bool isRegisteredItemType(const std::string& typeName) {
  const tt::ComponentRegistry& registry = tt::ComponentRegistry::get();
  // Walks from the type up its chain of base names. A name the registry does not know ends the
  // walk, and the answer is false.
  for (const tt::ComponentType* t = registry.find(typeName); t;
       t = t->baseName().empty() ? nullptr : registry.find(t->baseName()))
    if (t->name() == "Interactable") return true;
  return false;
}

std::vector<Finding> findLostItems(const Json& end, const Json* start, ItemTypeTest isItemType) {
  std::vector<Finding> found;
  const Objects objects(end);
  // A play that ends paused (the settings left open) holds every travel still: an item let go
  // just before is still on its way (on the drag layer, over the floor it falls to) and gets
  // there when the pause ends.
  const bool frozen = end.contains("timeScale") && end["timeScale"].is_number() &&
                      end["timeScale"].get<double>() == 0;
  const std::vector<Box> strips = floorStrips(objects);
  Box world{};
  const bool knowsWorld = worldBox(end, objects, world);
  const std::set<std::string> barPoints = standingPoints(objects);
  // Items are matched with the start by path.
  std::set<std::string> shownAtStart;
  if (start)
    for (const Json& o : list(*start, "objects"))
      if (o.value("activeSelf", false) && itemComponent(o, isItemType))
        shownAtStart.insert(o.value("path", ""));

  for (const auto& entry : objects.all()) {
    const std::string& path = entry.first;
    const auto& o = entry.second;
    const Json* item = itemComponent(*o, isItemType);
    if (!item) continue;
    // One item may be named several times, as the checks for the drag layer, the world and its
    // place are independent.
    auto lost = [&](std::string why) { found.push_back({path, std::move(why)}); };
    if (!o->value("activeSelf", false)) {
      if (shownAtStart.count(path)) lost("hidden, though it was shown at the start");
      // A hidden item is done here: where it lies no longer matters.
      continue;
    }
    if (!frozen && anySpriteOnDragLayer(*o, objects, isItemType)) lost("left on a drag layer");
    const float x = at(member(*o, "position"), 0), y = at(member(*o, "position"), 1);
    const Json* parent = objects.parentOf(*o);
    // The character bar hangs below the view when closed: what waits in it (a child, and
    // what that child holds) is outside the world.
    bool inBar = false;
    // Climbs all ancestors, not just the parent, so that an item in the hand of a waiting child is
    // excused too.
    for (const Json* p = parent; p && !inBar; p = objects.parentOf(*p))
      inBar = barPoints.count(p->value("path", "")) > 0;
    if (knowsWorld && !inBar &&
        (x < world.minX || x > world.maxX || y < world.minY || y > world.maxY))
      lost("outside the world, at (" + std::to_string(x) + ", " + std::to_string(y) + ")");

    // Null when the item has no initial parent, or that parent is not in the dump.
    const Json* home = objects.find(member(*item, "initParent"));
    if (!parent) {
      const bool character = item->value("type", "") == "CharacterManager";
      // Larger items may lie further from a strip: a boundsArea of 2 gives 0.5, while 0.4 would
      // give 0.1 and is raised to 0.15.
      const float reach =
          character ? kCharacterReach : std::max(0.15f, item->value("boundsArea", 0.0f) * 0.25f);
      const bool floorUnder = std::any_of(strips.begin(), strips.end(), [&](const Box& b) {
        return b.distanceTo(x, y) <= reach + kTolerance;
      });
      // While paused, it is enough that some strip spans the item's x and has its top at or below
      // the item, however far down.
      const bool fallingToFloor =
          frozen && std::any_of(strips.begin(), strips.end(), [&](const Box& b) {
            return b.minX - kTolerance <= x && x <= b.maxX + kTolerance && b.maxY <= y;
          });
      // Resting at the start position excuses only an item without a home; one that has a home
      // must have floor near it.
      if (!floorUnder && !fallingToFloor && !(home == nullptr && restsWhereItStarted(*o, *item)))
        lost("at the scene root with no floor under it, at (" + std::to_string(x) + ", " +
             std::to_string(y) + ")");
      continue;
    }
    const Json* grandparent = objects.parentOf(*parent);
    // The grandparent is asked as well, since an item may hang on a point that is itself a child
    // of the area or hand. The parent is not null here, so it cannot equal a missing home by
    // accident.
    const bool placed = hasComponent(parent, "PlacingObjectData") ||
                        hasComponent(grandparent, "PlacingObjectData") ||
                        parent->value("tag", "") == "handObject" ||
                        (grandparent && grandparent->value("tag", "") == "handObject") ||
                        parent == home || (parent && barPoints.count(parent->value("path", "")));
    if (!placed) lost("under " + parent->value("path", "") + ", which is no place for it");
  }

  const Json& statics = member(end, "statics");
  if (statics.contains("ItemMover.selectedItem") && !statics["ItemMover.selectedItem"].is_null())
    found.push_back({"ItemMover.selectedItem", "the drag state is left set (" +
                                                   statics["ItemMover.selectedItem"].dump() + ")"});
  // Asking a JSON null for a value with a default throws, hence the test for an object first.
  if (statics.is_object() && statics.value("CameraController.stop", false))
    found.push_back({"CameraController.stop", "the pan lock is left set"});
  for (const auto& [path, o] : objects.all())
    if (const Json* mover = componentOf(*o, "ItemMover"); mover && mover->value("stop", false))
      found.push_back({path, "the drag controller is left blocked (ItemMover.stop)"});
  // Item findings come in path order, followed by the static fields and then the drag controllers;
  // an empty list means that no rule was broken.
  return found;
}

}  // namespace monkey

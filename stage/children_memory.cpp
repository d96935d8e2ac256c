/*
 * Keeps a ledger in one save with two tables: children by their keepId, and toys by a global id of
 * the form place/id. While a scene is being built, addVisitors adds the toys that came from
 * elsewhere; arrive has to follow it, because it matches the live items against the ledger to
 * dress, move or remove them. keep goes the other way, from the live scene into the ledger, and
 * startAgain edits the ledger without touching the scene. They share no state in memory: the save
 * is loaded afresh, and written back when it changed.
 */
#include "stage/children_memory.h"

#include <map>
#include <set>

#include "core/names.h"
#include "items/character_manager.h"
#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/services/save_store.h"
#include "platform/services/small_file.h"
#include "stage/character_bar_controller.h"

namespace children_memory {

namespace {

// The components a toy that travels may have: nothing of it names another object but the
// areas it may go to, which the new place gives it.
const std::set<std::string> kTravellingComponents = {
    "SpriteRenderer", "BoxCollider2D", "CircleCollider2D", "SortOrderScript", "Interactable"};

// Both tables are sure to be objects in the result: a missing save or a part of the wrong type
// becomes an empty one. Callers index them in const values, where a missing key is not allowed.
tt::Json loaded() {
  auto saved = tt::SaveStore::read(kSaveName);
  tt::Json j = saved ? std::move(saved->contents) : tt::Json::object();
  if (!j.is_object()) j = tt::Json::object();
  if (!j.contains("children") || !j["children"].is_object()) j["children"] = tt::Json::object();
  if (!j.contains("toys") || !j["toys"].is_object()) j["toys"] = tt::Json::object();
  return j;
}

std::string text(const tt::Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Whether a child recorded as out in `out` can be in `place` (out there, or in every bar).
bool canBeIn(const std::string& out, const std::string& place) {
  // With `out` empty the answer is yes for "park" and "house" alike; with `out` "park" it is yes
  // for "park" alone.
  return out.empty() || out == place;
}

// Whether the toy is in `place` now.
bool toyIsIn(const tt::Json& files, const tt::Json& toy, const std::string& place) {
  // The holder decides before the toy's own "at" does. A toy with a child who is out in "park" is
  // in "park" and not in "house"; a holder without an entry counts as not out, so her toy can be
  // in both.
  const std::string with = text(toy, "with");
  if (!with.empty()) {
    const auto child = files["children"].find(with);
    return canBeIn(child == files["children"].end() ? "" : text(*child, "out"), place);
  }
  return text(toy, "at") == place;
}

std::string sceneFileText(const std::string& place) {
  const tt::SceneFiles files(tt::projectRoot());
  std::string bytes, why;
  if (readFile(files.pathOf(place), tt::FileKind::Scene, bytes, why) != tt::SmallFileRead::Read)
    return {};
  return bytes;
}

// The object of the toy `id` in the scene data of `place`, made ready to travel; null when it
// cannot travel.
tt::Json travellingObject(const std::string& place, const std::string& id) {
  tt::Json scene = tt::Json::parse(sceneFileText(place), nullptr, false);
  if (scene.is_discarded() || !scene.is_object()) return nullptr;
  const tt::Json* found = nullptr;
  // Depth-first search for the object that has a component with this keepId. `found` points into
  // `scene`, so the object is copied below before it is changed.
  std::function<void(const tt::Json&)> walk = [&](const tt::Json& o) {
    if (found || !o.is_object()) return;
    if (const auto cs = o.find("components"); cs != o.end() && cs->is_array())
      for (const tt::Json& c : *cs)
        if (c.is_object() && c.value("keepId", std::string()) == id) found = &o;
    if (const auto kids = o.find("children"); !found && kids != o.end() && kids->is_array())
      for (const tt::Json& child : *kids) walk(child);
  };
  if (const auto objects = scene.find("objects"); objects != scene.end() && objects->is_array())
    for (const tt::Json& o : *objects) walk(o);
  if (!found) return nullptr;
  tt::Json object = *found;
  if (object.contains("children")) return nullptr;
  if (!object.contains("components") || !object["components"].is_array()) return nullptr;
  for (tt::Json& c : object["components"]) {
    if (!kTravellingComponents.count(c.value("type", std::string()))) return nullptr;
    if (c["type"] == "Interactable") {
      // The place goes into the id, so "ball" of "park" becomes "park/ball" and cannot be confused
      // with a "ball" of the new place. globalId knows a travelled toy by this slash.
      c["keepId"] = place + "/" + id;
      c["arrayOfAreasToCollideWith"] = tt::Json::array();
    }
  }
  object["name"] = id + " from " + place;
  object["position"] = tt::Json::array({0, 0, 0});
  return object;
}

// The grip of a hand: the point an item in that hand hangs from.
tt::Transform* gripOf(const CharacterManager& c, size_t hand) {
  if (hand >= c.arrayOfHands.size() || !c.arrayOfHands[hand]) return nullptr;
  auto* area = c.arrayOfHands[hand]->getComponent<PlacingObjectData>();
  return area ? area->pointAt(0) : c.arrayOfHands[hand]->transform().child(0);
}

Interactable* heldIn(const CharacterManager& c, size_t hand) {
  tt::Transform* grip = gripOf(c, hand);
  tt::Transform* held = grip ? grip->child(0) : nullptr;
  return held ? held->gameObject().getComponent<Interactable>() : nullptr;
}

// The id a toy is known by everywhere: its place and its own id.
std::string globalId(const Interactable& item, const std::string& place) {
  // A toy from elsewhere already carries its full id; a local one gets this place in front. The
  // ledger key is thus the same wherever the toy is.
  return item.keepId.find('/') != std::string::npos ? item.keepId : place + "/" + item.keepId;
}

std::vector<Interactable*> itemsOfScene() {
  std::vector<Interactable*> out;
  // Objects waiting to be destroyed are left out, so a keep soon after arrive does not record the
  // toys arrive has just removed.
  for (tt::GameObject* r : tt::Engine::current().activeScene().roots())
    for (Interactable* i : r->getComponentsInChildren<Interactable>(true))
      if (!i->gameObject().isDestroyPending()) out.push_back(i);
  return out;
}

// Puts the toy into the child's first free hand, at once.
bool putInHand(CharacterManager& c, Interactable& toy) {
  for (size_t h = 0; h < 2; ++h) {
    tt::Transform* grip = gripOf(c, h);
    if (!grip || grip->childCount() > 0) continue;
    // A motion still running on the toy would go on moving it after it is placed, so it ends
    // first.
    tt::Engine::current().tweens().killAll(toy.gameObject(), false);
    toy.keepHome();
    toy.transform().setParent(grip, false);
    toy.transform().setLocalPosition({0, 0, 0});
    toy.transform().setLocalScale(toy.originalScale);
    toy.transform().setLocalRotation(toy.originalRotation);
    toy.gameObject().setActive(true);
    toy.isOnGround = false;
    if (auto* area = c.arrayOfHands[h]->getComponent<PlacingObjectData>())
      toy.ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(),
                                               sortingLayer::kDefault);
    return true;
  }
  return false;
}

// Sends a child out elsewhere back into this place's bar, small and still.
void intoTheBar(CharacterManager& c) {
  CharacterBarController* bar = CharacterBarController::instance.get();
  if (!bar || c.isInCharacterBar) return;
  tt::Transform* point = bar->standingPointFor(c.transform());
  if (!point) return;
  tt::Engine::current().tweens().killAll(c.gameObject(), false);
  c.transform().setParent(point, false);
  c.transform().setLocalPosition({0, 0, 0});
  c.transform().setLocalRotation(c.originalRotation);
  c.ResetToCharacterBar();
  // Scale and drag flag are set after ResetToCharacterBar, so that whatever that call leaves in
  // them does not last.
  const float f = bar->CharacterScalingDownFactor;
  c.transform().setLocalScale({f, f, f});
  c.isAllowToDrag = false;
  for (size_t h = 0; h < c.arrayOfHands.size() && h < 2; ++h)
    if (c.arrayOfHands[h]) c.arrayOfHands[h]->setActive(false);
  if (auto* area = c.gameObject().getComponent<PlacingObjectData>()) area->setEnabled(false);
}

}  // namespace

bool isChild(const CharacterManager& character) {
  return character.isMale || character.isFemale;
}

void addVisitors(tt::Engine& engine, const std::string& place) {
  const tt::Json files = loaded();
  tt::Json objects = tt::Json::array();
  for (const auto& [gid, toy] : files["toys"].items()) {
    // Toys whose home is this place are in its scene data already; building them here would make a
    // second copy.
    if (text(toy, "home") == place || !toyIsIn(files, toy, place)) continue;
    if (toy.contains("object") && toy["object"].is_object()) objects.push_back(toy["object"]);
  }
  // Only a place (a scene with a character bar) takes them in: not a minigame, not a menu.
  if (objects.empty() ||
      sceneFileText(place).find("\"CharacterBarController\"") == std::string::npos)
    return;
  std::string error;
  if (!tt::SceneLoader::buildFromJson(engine, {{"objects", objects}}, "carried toys", error))
    tt::Log::error("Saves: the toys carried into \"" + place + "\" cannot be built (" + error +
                   ")");
}

bool arrive(const std::string& place, const std::vector<Interactable*>* walked) {
  const tt::Json files = loaded();
  // One walk over the scene: the characters are never destroyed below, so the list stays good.
  const std::vector<Interactable*> items = walked ? *walked : itemsOfScene();
  std::map<std::string, Interactable*> byId;
  for (Interactable* item : items) byId[globalId(*item, place)] = item;
  bool unstarted = false;

  // The areas of this place, for the toys that came from elsewhere.
  std::vector<tt::Ref<tt::Collider2D>> areas;
  // The first local toy in id order that has areas lends them to the visitors; rfind at position 0
  // tests for the prefix.
  for (const auto& [gid, item] : byId)
    if (gid.rfind(place + "/", 0) == 0 && !item->arrayOfAreasToCollideWith.empty() &&
        !dynamic_cast<CharacterManager*>(item)) {
      areas = item->arrayOfAreasToCollideWith;
      break;
    }

  for (const auto& [gid, toy] : files["toys"].items()) {
    const auto it = byId.find(gid);
    if (it == byId.end()) continue;
    // A local toy that is elsewhere now leaves both the scene and byId, so the loop over the
    // children below cannot put it into a hand.
    if (text(toy, "home") == place && !toyIsIn(files, toy, place)) {
      tt::Log::info("Saves: \"" + gid + "\" is in another place now");
      tt::destroy(&it->second->gameObject());
      byId.erase(it);
    } else if (text(toy, "home") != place && it->second->arrayOfAreasToCollideWith.empty()) {
      it->second->arrayOfAreasToCollideWith = areas;
    }
  }

  for (Interactable* item : items) {
    auto* c = dynamic_cast<CharacterManager*>(item);
    if (!c || !isChild(*c)) continue;
    const auto entry = files["children"].find(c->keepId);
    if (entry == files["children"].end()) continue;
    c->ChangeMyDressTo(entry->value("dress", c->currentDressNumber));
    c->ChangeMyPantTo(entry->value("pants", c->currentPantNumber));
    c->GetActiveDressNumber();
    c->GetActivePantNumber();
    const std::string out = text(*entry, "out");
    // Her toys are where she is, so the loop over them is skipped as well.
    if (!canBeIn(out, place)) {
      intoTheBar(*c);
      continue;
    }
    for (const auto& [gid, toy] : files["toys"].items()) {
      if (text(toy, "with") != c->keepId) continue;
      const auto it = byId.find(gid);
      // A toy already under her is left as it is, so a second arrive does not put it into another
      // hand.
      if (it == byId.end() || it->second->transform().isChildOf(c->transform())) continue;
      if (!it->second->hasStarted()) unstarted = true;
      if (!putInHand(*c, *it->second))
        tt::Log::info("Saves: " + c->keepId + " has no free hand for \"" + gid + "\"");
    }
  }
  return unstarted;
}

void keep(const std::string& place) {
  tt::Json files = loaded();
  const tt::Json before = files;
  tt::Json& toys = files["toys"];
  std::set<std::string> held;
  for (Interactable* item : itemsOfScene()) {
    auto* c = dynamic_cast<CharacterManager*>(item);
    if (!c || !isChild(*c) || c->keepId.empty()) continue;
    tt::Json& entry = files["children"][c->keepId];
    if (!entry.is_object()) entry = tt::Json::object();
    c->GetActiveDressNumber();
    c->GetActivePantNumber();
    entry["dress"] = c->currentDressNumber;
    entry["pants"] = c->currentPantNumber;
    // This is the value from before the visit. With "park" recorded and this place "house", a
    // child outside the bar becomes out in "house", while one in the bar keeps "park". In the bar
    // of "park" itself the record becomes empty.
    const std::string out = text(entry, "out");
    if (!c->isInCharacterBar)
      entry["out"] = place;
    else if (out == place)
      entry["out"] = "";
    if (!canBeIn(text(entry, "out"), place)) continue;  // her hands here are empty
    for (size_t h = 0; h < 2; ++h) {
      Interactable* toy = heldIn(*c, h);
      if (!toy || toy->keepId.empty()) continue;
      const std::string gid = globalId(*toy, place);
      // Indexing creates a null entry for a toy carried for the first time. It is filled below, or
      // erased again when the toy cannot travel.
      tt::Json& t = toys[gid];
      if (!t.is_object()) {
        // "park/ball" splits at the first slash into home "park" and id "ball", so a place name
        // must not contain a slash.
        const std::string home = gid.substr(0, gid.find('/'));
        tt::Json object = travellingObject(home, gid.substr(gid.find('/') + 1));
        if (object.is_null()) {
          if (!before["toys"].contains(gid))
            tt::Log::info("Saves: \"" + gid + "\" cannot travel; it stays in " + home);
          toys.erase(gid);
          continue;
        }
        t = {{"home", home}, {"object", std::move(object)}};
      }
      t["with"] = c->keepId;
      t["at"] = "";
      held.insert(gid);
    }
  }
  // Toys of the ledger that are in this place and in no child's hand lie here now.
  for (Interactable* item : itemsOfScene()) {
    const std::string gid = globalId(*item, place);
    if (held.count(gid) || !toys.contains(gid)) continue;
    // At home and in no child's hand, a toy needs no entry: its own scene has it. A "park/ball"
    // put down in "house" keeps its entry, now with "at" set to "house" and no holder.
    if (text(toys[gid], "home") == place)
      toys.erase(gid);
    else
      toys[gid] = {{"home", toys[gid]["home"]},
                   {"object", toys[gid]["object"]},
                   {"at", place},
                   {"with", ""}};
  }
  if (files != before) tt::SaveStore::write(kSaveName, std::move(files));
}

void startAgain(const std::string& place) {
  tt::Json files = loaded();
  const tt::Json before = files;
  for (auto& [id, child] : files["children"].items())
    if (child.is_object() && text(child, "out") == place) child["out"] = "";
  tt::Json& toys = files["toys"];
  for (auto it = toys.begin(); it != toys.end();) {
    // Dropping an entry sends the toy home. A toy from elsewhere that a child holds has an empty
    // "at" and stays with her, also when she has just gone back to the bar.
    if (text(*it, "home") == place || text(*it, "at") == place)
      it = toys.erase(it);
    else
      ++it;
  }
  if (files != before) tt::SaveStore::write(kSaveName, std::move(files));
}

}  // namespace children_memory

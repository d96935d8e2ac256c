/*
 * Turns the active scene into a JSON save and puts such a save back into it. Capturing adds the
 * place's name and one record per item to what place_records gives. Restoring pairs records with
 * items by keep id, places them in repeated passes until the parents are found, sends the
 * leftovers to the floor, and sets sibling order last. Items that have not started are handed
 * back, and the caller passes them to restoreAgain after their Start. upgrade rewrites older
 * contents in place and belongs before restore.
 */
#include "stage/place_state.h"

#include <algorithm>
#include <map>

#include "items/character_manager.h"
#include "items/interactable.h"
#include "items/item_record.h"
#include "items/sort_order_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "stage/character_bar_controller.h"
#include "stage/place_records.h"

namespace place_state {

namespace {

// Splits at the first slash: "Room/Shelf/Box" needs a root called Room and then "Shelf/Box" below
// it. Roots can share a name, so one that lacks the rest of the path does not end the search.
// Gives null when nothing matches.
tt::Transform* findInScene(const std::string& path) {
  const size_t slash = path.find('/');
  const std::string root = path.substr(0, slash);
  for (tt::GameObject* r : tt::Engine::current().activeScene().roots()) {
    if (r->name() != root || !r->isAlive()) continue;
    if (slash == std::string::npos) return &r->transform();
    if (tt::Transform* t = r->transform().find(std::string_view(path).substr(slash + 1))) return t;
  }
  return nullptr;
}

// Every item of the active scene (inactive ones too), in hierarchy order.
std::vector<Interactable*> sceneItems() {
  // Items already marked for destruction are left out, so they are neither saved nor matched with
  // a record.
  std::vector<Interactable*> out;
  for (tt::GameObject* r : tt::Engine::current().activeScene().roots())
    for (Interactable* i : r->getComponentsInChildren<Interactable>(true))
      if (!i->gameObject().isDestroyPending()) out.push_back(i);
  return out;
}

bool inTheBar(const Interactable& item) {
  const CharacterBarController* bar = CharacterBarController::instance.get();
  return bar && item.transform().parent() && item.transform().isChildOf(bar->transform());
}

}  // namespace

std::string idOf(const Interactable& item) {
  return item.keepId;
}

// The object from place_records is the base and the two keys are added to it, so its own parts
// must not be called "place" or "items".
tt::Json capture(const std::string& place) {
  tt::Json items = tt::Json::array();
  for (Interactable* item : sceneItems()) items.push_back(item_record::capture(*item, idOf(*item)));
  tt::Json out = place_records::capture();
  out["place"] = place;
  out["items"] = std::move(items);
  return out;
}

// Only an empty keepId is filled, so a later call, after things have moved, changes no id already
// given.
std::vector<Interactable*> nameItems() {
  std::vector<Interactable*> items = sceneItems();
  for (Interactable* item : items)
    if (item->keepId.empty()) item->keepId = item->gameObject().path();
  return items;
}

std::vector<Unstarted> restore(const tt::Json& saved, std::vector<Interactable*>* walked) {
  place_records::restore(saved);
  std::vector<Unstarted> unstarted;

  // One walk over the scene: it names the items without a keep id and finds them all.
  std::map<std::string, Interactable*> byId;
  std::vector<Interactable*> inScene = sceneItems();
  for (Interactable* item : inScene) {
    if (item->keepId.empty()) item->keepId = item->gameObject().path();
    // emplace keeps the first item when two share an id; the second gets no record and stays as
    // the scene has it.
    byId.emplace(idOf(*item), item);
  }
  if (walked) *walked = std::move(inScene);

  struct Pending {
    Interactable* item;
    const tt::Json* record;
  };
  std::vector<Pending> characters, others;
  // Used when "items" is missing or not an array: the loop then runs zero times and the items stay
  // as they are.
  static const tt::Json kNoItems = tt::Json::array();
  const auto found = saved.find("items");
  const tt::Json& items = found != saved.end() && found->is_array() ? *found : kNoItems;
  for (const tt::Json& record : items) {
    if (!record.is_object()) continue;
    const auto id = record.find("id");
    const auto it = id != record.end() && id->is_string()
                        ? byId.find(id->get_ref<const std::string&>())
                        : byId.end();
    if (it == byId.end()) {
      tt::Log::info("Saves: \"" + record.value("id", std::string()) +
                    "\" is no longer in the place; left out");
      continue;
    }
    (dynamic_cast<CharacterManager*>(it->second) ? characters : others)
        .push_back({it->second, &record});
    // With the match erased, a second record of the same id is left out, and what remains after
    // the loop are the ids the save does not know.
    byId.erase(it);
  }
  for (const auto& [id, item] : byId)
    tt::Log::info("Saves: \"" + id + "\" is new to the place; it starts as the scene has it");

  std::vector<Pending> placed;
  // Say a ball lies in a bag and the ball's record comes first: pass one finds no bag at the saved
  // path, so the ball waits while the bag is placed, and pass two finds the bag. Each further pass
  // needs at least one item placed, so the loop ends; what is left in `pending` has no reachable
  // parent.
  auto placeAll = [&](std::vector<Pending>& pending) {
    // Each pass places what found its parent; one that places nothing ends the search.
    for (bool progress = true; progress && !pending.empty();) {
      progress = false;
      std::vector<Pending> waiting;
      for (const Pending& p : pending) {
        const std::string path = item_record::parentPath(*p.record);
        tt::Transform* parent = path.empty() ? nullptr : findInScene(path);
        // A parent lying below the item itself would close a loop in the hierarchy, so the item
        // waits as if it had none yet. An empty path is no reason to wait: the item is placed at
        // once with a null parent.
        if (!path.empty() && (!parent || parent->isChildOf(p.item->transform()))) {
          waiting.push_back(p);
          continue;
        }
        // It is still placed now, so that items lying in it can find their parent in this same
        // restore.
        if (!p.item->hasStarted()) unstarted.push_back({tt::Ref<Interactable>(p.item), p.record});
        item_record::restore(*p.item, *p.record, parent);
        placed.push_back(p);
        progress = true;
      }
      pending = std::move(waiting);
    }
  };
  placeAll(characters);
  // Characters still waiting get a second try, ahead of the rest, because their parent may itself
  // be brought by one of the other items.
  others.insert(others.begin(), characters.begin(), characters.end());
  placeAll(others);
  for (const Pending& p : others) {
    tt::Log::info("Saves: the place of \"" + idOf(*p.item) + "\" (" +
                  item_record::parentPath(*p.record) + ") is gone; it goes to the floor");
    item_record::toFloor(*p.item, *p.record);
  }
  // Sibling indexes wait until the parents are settled: set earlier, they would shift as more
  // items joined the same parent.
  for (const Pending& p : placed) item_record::restoreSiblingIndex(*p.item, *p.record);

  // The draw orders are the saved ones: the renumbering the scene's start asked for is not
  // wanted any more.
  if (SortOrderManager* sorter = SortOrderManager::instance.get()) sorter->sortPending = false;

  // The place opens with the bar closed: whoever waits there is small and stays put.
  if (CharacterBarController* bar = CharacterBarController::instance.get())
    for (const Pending& p : placed)
      if (dynamic_cast<CharacterManager*>(p.item) && inTheBar(*p.item)) {
        const float f = bar->CharacterScalingDownFactor;
        p.item->transform().setLocalScale({f, f, f});
        p.item->isAllowToDrag = false;
      }
  place_records::restoreAfterItems(saved);
  return unstarted;
}

// One pass is enough, as these items come in the order they were first placed, a parent before
// what lies in it. A parent gone since then sends the item to the floor.
void restoreAgain(const std::vector<Unstarted>& items) {
  for (const Unstarted& u : items) {
    Interactable* item = u.item.get();
    if (!item || !u.record) continue;
    const std::string path = item_record::parentPath(*u.record);
    tt::Transform* parent = path.empty() ? nullptr : findInScene(path);
    if (!path.empty() && !parent) {
      item_record::toFloor(*item, *u.record);
      continue;
    }
    item_record::restore(*item, *u.record, parent);
    item_record::restoreSiblingIndex(*item, *u.record);
  }
}

// Changes `saved` directly and fills `why` only when it returns false. Contents without an items
// array pass unchanged, which restore treats as no items.
bool upgrade(tt::Json& saved, int version, std::string& why) {
  if (version == kVersion) return true;
  if (version != 1) {
    why = "format version " + std::to_string(version) + " is not known";
    return false;
  }
  // Version 1 kept an item as {"id", "parent", "at": [x, y]} and nothing of the tapped
  // objects but the lockers: the rest starts as the scene says.
  if (!saved.is_object() || !saved.contains("items") || !saved["items"].is_array()) return true;
  // [3, 4] becomes [3, 4, 0]. Only a pair is extended, so an entry that already has three numbers
  // stays the same.
  for (tt::Json& item : saved["items"]) {
    if (!item.is_object()) continue;
    if (item.contains("at") && item["at"].is_array() && item["at"].size() == 2)
      item["at"].push_back(0);
  }
  return true;
}

}  // namespace place_state

#include "stage/place_memory.h"

#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/sort_order_manager.h"
#include "platform/log.h"
#include "platform/services/save_store.h"
#include "platform/time.h"
#include "stage/character_bar_controller.h"
#include "stage/children_memory.h"
#include "stage/place_records.h"
#include "stage/place_state.h"

PlaceMemory* PlaceMemory::addTo(tt::Engine& engine) {
  if (PlaceMemory* existing = of(engine)) return existing;
  // Toys carried in from other places are part of the place's build, so they wake with it.
  static const bool kBuiltHook = [] {
    tt::Engine::addSceneBuiltHook([](tt::Engine& e, const std::string& scene) {
      if (of(e)) children_memory::addVisitors(e, scene);
    });
    return true;
  }();
  (void)kBuiltHook;
  return engine.addSubsystem(std::make_unique<PlaceMemory>());
}

void PlaceMemory::sceneLoaded() {
  place_.clear();
  restored_ = false;
  upgraded_ = false;
  again_ = false;
  arriveAgain_ = false;
  saved_ = nullptr;
  unstarted_.clear();
  last_ = nullptr;
  sinceCheck_ = 0;
  // The bar's instance is there once it woke (the old scene's is gone by now); an inactive
  // bar is looked for.
  const CharacterBarController* bar = CharacterBarController::instance.get();
  if ((bar && bar->gameObject().scene() == &tt::Engine::current().activeScene()) ||
      tt::Engine::current().findObjectOfType<CharacterBarController>(true))
    place_ = tt::Engine::current().activeScene().name();
}

void PlaceMemory::started() {
  if (again_) {
    again_ = false;
    place_state::restoreAgain(unstarted_);
    unstarted_.clear();
    if (arriveAgain_) children_memory::arrive(place_);
    arriveAgain_ = false;
    // A save of an older format is written anew at the next look, changed or not. Else the
    // last save is the one put back: what differs from it is written at the next look (no
    // capture needed here, the costliest part of a return).
    if (upgraded_) {
      last_ = tt::Json();
    } else if (saved_.is_object()) {
      last_ = std::move(saved_);
      last_.erase("version");
    } else {
      last_ = place_state::capture(place_);
    }
    saved_ = nullptr;
    return;
  }
  if (place_.empty() || restored_) return;
  restored_ = true;
  auto loaded = tt::SaveStore::read(place_);
  if (!loaded) {
    const std::vector<Interactable*> items = place_state::nameItems();
    arriveAgain_ = children_memory::arrive(place_, &items);
    again_ = true;  // the place as it starts is the first save's baseline
    return;
  }
  saved_ = std::move(loaded->contents);
  const int version = saved_.value("version", loaded->version);
  std::string why;
  if (version > place_state::kVersion || version < place_state::kOldestVersion ||
      !place_state::upgrade(saved_, version, why)) {
    tt::Log::error("Saves: the save of \"" + place_ + "\" cannot be used (" +
                   (why.empty() ? "contents of version " + std::to_string(version) : why) +
                   "); the place starts as its scene says");
    place_state::nameItems();
    saved_ = nullptr;
    return;
  }
  std::vector<Interactable*> items;
  unstarted_ = place_state::restore(saved_, &items);
  arriveAgain_ = children_memory::arrive(place_, &items);
  upgraded_ = version < place_state::kVersion;
  again_ = true;
}

bool PlaceMemory::settled() const {
  if (ItemMover::selectedItem || ItemMover::holdsAnything(-1)) return false;
  if (ItemMover* mover = ItemMover::instance.get(); mover && mover->stop) return false;
  if (place_records::busy()) return false;
  const tt::Tweens& tweens = tt::Engine::current().tweens();
  if (tweens.size() == 0) return true;
  for (Interactable* item : tt::Engine::current().findObjectsOfType<Interactable>())
    if (tweens.countOf(item->gameObject()) > 0) return false;
  return true;
}

void PlaceMemory::save(tt::Json capture) {
  children_memory::keep(place_);
  if (capture == last_) return;
  last_ = capture;
  capture["version"] = place_state::kVersion;
  tt::SaveStore::write(place_, std::move(capture));
  ++saves_;
}

void PlaceMemory::saveNow() {
  if (!keeping()) return;
  // What the finger holds is let go where it is, and what travels arrives: the place is kept
  // settled, never half-way.
  if (ItemMover* mover = ItemMover::instance.get()) mover->LetGoOfEverything();
  tt::Tweens& tweens = tt::Engine::current().tweens();
  // A station at work is finished first (a bag that arrives on the belt starts a run: the
  // next round finishes that one).
  for (int round = 0; round < 4 && !settled(); ++round) {
    place_records::settle();
    for (Interactable* item : tt::Engine::current().findObjectsOfType<Interactable>(true))
      if (tweens.countOf(item->gameObject()) > 0) tweens.killAll(item->gameObject(), true);
    place_records::settle();
  }
  // A drop asked for a new draw order that this frame's end has not made yet: it is made now,
  // so the save keeps it (a restore asks for none).
  if (SortOrderManager* sorter = SortOrderManager::instance.get(); sorter && sorter->sortPending)
    sorter->SortItems();
  save(place_state::capture(place_));
}

void PlaceMemory::forget() {
  place_.clear();
  restored_ = false;
  again_ = false;
  unstarted_.clear();
  saved_ = nullptr;
}

void PlaceMemory::endFrame() {
  if (!keeping()) return;
  sinceCheck_ += tt::Time::unscaledDeltaTime();
  if (sinceCheck_ < kCheckSeconds) return;
  if (!settled()) return;
  sinceCheck_ = 0;
  save(place_state::capture(place_));
}

void PlaceMemory::sceneUnloading() {
  saveNow();
  place_.clear();
  restored_ = false;
  again_ = false;
  unstarted_.clear();
  saved_ = nullptr;
}

void PlaceMemory::runEnding() {
  saveNow();
}

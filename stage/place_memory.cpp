#include "stage/place_memory.h"

#include "items/interactable.h"
#include "items/item_mover.h"
#include "platform/log.h"
#include "platform/services/save_store.h"
#include "platform/time.h"
#include "stage/character_bar_controller.h"
#include "stage/children_memory.h"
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
  again_ = nullptr;
  unstarted_.clear();
  last_ = nullptr;
  sinceCheck_ = 0;
  if (tt::Engine::current().findObjectOfType<CharacterBarController>(true))
    place_ = tt::Engine::current().activeScene().name();
}

void PlaceMemory::started() {
  if (!again_.is_null()) {
    if (!unstarted_.empty()) place_state::restore(again_, &unstarted_);
    children_memory::arrive(place_);
    again_ = nullptr;
    unstarted_.clear();
    // A save of an older format is written anew at the next look, changed or not.
    last_ = upgraded_ ? tt::Json() : place_state::capture(place_);
    return;
  }
  if (place_.empty() || restored_) return;
  restored_ = true;
  place_state::nameItems();
  const auto loaded = tt::SaveStore::read(place_);
  if (!loaded) {
    children_memory::arrive(place_);
    again_ = tt::Json::object();  // what arrived starts in the next frame too
    unstarted_.clear();
    return;
  }
  tt::Json saved = loaded->contents;
  const int version = saved.value("version", loaded->version);
  std::string why;
  if (version > place_state::kVersion || version < place_state::kOldestVersion ||
      !place_state::upgrade(saved, version, why)) {
    tt::Log::error("Saves: the save of \"" + place_ + "\" cannot be used (" +
                   (why.empty() ? "contents of version " + std::to_string(version) : why) +
                   "); the place starts as its scene says");
    return;
  }
  unstarted_ = place_state::restore(saved);
  children_memory::arrive(place_);
  upgraded_ = version < place_state::kVersion;
  again_ = std::move(saved);
}

bool PlaceMemory::settled() const {
  if (ItemMover::selectedItem || ItemMover::holdsAnything(-1)) return false;
  if (ItemMover* mover = ItemMover::instance.get(); mover && mover->stop) return false;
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
  for (int round = 0; round < 4 && !settled(); ++round)
    for (Interactable* item : tt::Engine::current().findObjectsOfType<Interactable>(true))
      if (tweens.countOf(item->gameObject()) > 0) tweens.killAll(item->gameObject(), true);
  save(place_state::capture(place_));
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
  again_ = nullptr;
}

void PlaceMemory::runEnding() {
  saveNow();
}

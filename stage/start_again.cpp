/*
 * Resets one place or the whole world by removing saves, then reopens the scene on screen so that
 * it matches them. Both calls keep one order: let go of the screen, remove the saves, reopen.
 * Letting go comes first so that the place in memory is saved, if it is not being reset, and
 * forgotten before the scene loads again.
 */
#include "stage/start_again.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/save_store.h"
#include "platform/time.h"
#include "stage/children_memory.h"
#include "stage/place_memory.h"

namespace start_again {

namespace {

// Keeps the place on screen (unless it starts again) and lets it go: it reopens from the saves.
std::string letGoOfTheScreen(const std::vector<std::string>& starting) {
  tt::Engine* engine = tt::Engine::currentOrNull();
  PlaceMemory* memory = engine ? PlaceMemory::of(*engine) : nullptr;
  // An empty name means there is no kept place on screen, and reopen then loads nothing and
  // returns false.
  if (!memory || !memory->keeping()) return {};
  const std::string onScreen = memory->place();
  if (std::find(starting.begin(), starting.end(), onScreen) == starting.end()) memory->saveNow();
  memory->forget();
  return onScreen;
}

bool reopen(const std::string& scene) {
  if (scene.empty()) return false;
  // Time scale and the pause flag are global, so a pause in force now would carry over into the
  // reopened scene.
  tt::Time::setTimeScale(1);
  GameManager::gamePaused = false;
  SceneFlow::LoadDirect(scene);
  return true;
}

}  // namespace

bool place(const std::string& place) {
  const std::string onScreen = letGoOfTheScreen({place});
  tt::SaveStore::remove(place);
  children_memory::startAgain(place);
  tt::Log::info("Start again: \"" + place + "\" is as new");
  return reopen(onScreen);
}

bool world(const std::vector<std::string>& places) {
  const std::string onScreen = letGoOfTheScreen(places);
  for (const std::string& p : places) tt::SaveStore::remove(p);
  tt::SaveStore::remove(children_memory::kSaveName);
  tt::Log::info("Start again: the whole world is as new");
  return reopen(onScreen);
}

}  // namespace start_again

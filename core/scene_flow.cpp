/*
 * Carries out scene changes and puts the shared per-scene state back at each one. Numbered scenes
 * go through LoadThroughLoadingScreen, which leaves the number in SceneNumber for
 * OpenNumberedScene to read later, while named scenes load directly. These paths test their target
 * with isBuilt and turn to the selection when it fails. Leave and LeaveDirect put a wait and a
 * fade in front of the load.
 */
#include "core/scene_flow.h"

#include "core/game_manager.h"
#include "core/pan_lock.h"
#include "core/screen_fader.h"
#include "platform/audio/audio_listener.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/time.h"

namespace {

void opensSelectionInstead(const std::string& what) {
  tt::Log::error(what + "; opening the selection screen instead");
}

void openSelection() {
  // The number is set before loading because OpenNumberedScene later opens whatever it holds.
  SceneFlow::SceneNumber = SceneFlow::kSelection;
  tt::Engine& e = tt::Engine::current();
  e.loadScene(SceneFlow::isBuilt(SceneFlow::kLoadingScene)
                  ? std::string(SceneFlow::kLoadingScene)
                  : SceneFlow::sceneName(SceneFlow::kSelection));
}

// Registered once at program start: every scene change runs it.
const bool kSceneStartHook = [] {
  tt::Engine::addSceneStartHook(&SceneFlow::sceneStarting);
  return true;
}();

const tt::RunStateReset kRunStateReset("SceneFlow", [] {
  SceneFlow::SceneNumber = 0;
  SceneFlow::isLeaving = false;
  SceneFlow::sceneStarting();
  scene_flow::fadeOutHook = nullptr;
  scene_flow::loadingScreenHook = nullptr;
});

}  // namespace

void SceneFlow::sceneStarting() {
  (void)kSceneStartHook;
  // A scene left while paused would otherwise hand its stopped time to the next one.
  tt::Time::setTimeScale(1);
  GameManager::gamePaused = false;
  tt::AudioListener::setVolume(1);
  isLeaving = false;
  // Whatever held the view in the last scene (a drag whose release was cut short by the
  // leave, a tap's animation) went with it.
  panLock = false;
}

std::string SceneFlow::sceneName(int number) {
  // The leading :: selects the global function; without it this member would call itself without
  // end.
  return ::sceneName(number);
}

bool SceneFlow::isBuilt(const std::string& name) {
  tt::Engine* e = tt::Engine::currentOrNull();
  return e && !name.empty() && e->sceneExists(name);
}

void SceneFlow::LoadThroughLoadingScreen(int number) {
  // An unknown number such as 11 has an empty name, which isBuilt rejects, so SceneNumber becomes
  // kSelection instead of 11.
  if (!isBuilt(number)) {
    opensSelectionInstead("There is no built scene number " + std::to_string(number));
    openSelection();
    return;
  }
  SceneNumber = number;
  tt::Engine& e = tt::Engine::current();
  // Without a loading screen the scene opens at once rather than not at all.
  e.loadScene(isBuilt(kLoadingScene) ? std::string(kLoadingScene) : sceneName(number));
}

void SceneFlow::LoadDirect(const std::string& name) {
  if (!isBuilt(name)) {
    opensSelectionInstead("Scene \"" + name + "\" is not built");
    openSelection();
    return;
  }
  tt::Engine::current().loadScene(name);
}

void SceneFlow::OpenNumberedScene() {
  if (!isBuilt(SceneNumber)) {
    opensSelectionInstead("The loading screen has no scene for number " +
                          std::to_string(SceneNumber));
    // Only the number changes here. Calling openSelection would open the loading screen again from
    // its own last step.
    SceneNumber = kSelection;
  }
  tt::Engine::current().loadScene(sceneName(SceneNumber));
}

void SceneFlow::LoadReturnScene(const std::string& returnScene) {
  if (returnScene.empty()) {
    opensSelectionInstead("No scene to return to");
    openSelection();
    return;
  }
  LoadDirect(returnScene);
}

tt::Sequence SceneFlow::FadeOut() {
  // Waits in real time, so the fade ends even at time scale 0; without a fader the wait is 0
  // seconds.
  co_await tt::WaitReal(scene_flow::FadeOut());
}

tt::Sequence SceneFlow::Leave(int number) {
  // Set before the first wait, so that leaving() already answers true while the sequence is
  // suspended.
  beginLeaving();
  co_await tt::Wait(kLeaveWait);
  co_await FadeOut();
  LoadThroughLoadingScreen(number);
}

// The name is taken by value because the sequence outlives the call that started it, and a
// reference could dangle by the time LoadDirect uses it.
tt::Sequence SceneFlow::LeaveDirect(std::string name) {
  beginLeaving();
  co_await tt::Wait(kLeaveWait);
  co_await FadeOut();
  LoadDirect(name);
}

namespace scene_flow {

float FadeOut() {
  if (fadeOutHook) return fadeOutHook();
  ScreenFader* f = ScreenFader::instance.get();
  if (!f) return 0.0f;
  f->FadingDirection = 1;
  return f->FadingSpeed;
}

void LoadThroughLoadingScreen(int number) {
  if (loadingScreenHook)
    loadingScreenHook(number);
  else
    SceneFlow::LoadThroughLoadingScreen(number);
}

void ReturnTo(const std::string& name) {
  // Handled here, not in LoadReturnScene, so that the number passes through loadingScreenHook.
  if (name.empty()) {
    tt::Log::info("No scene to return to: going to the selection screen");
    LoadThroughLoadingScreen(kSelectionSceneNumber);
    return;
  }
  SceneFlow::LoadReturnScene(name);
}

}  // namespace scene_flow

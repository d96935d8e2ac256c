#include "core/scene_flow.h"

#include "platform/engine.h"
#include "platform/run_state.h"
#include "platform/services/log.h"

namespace scene_flow {

namespace {
// The fader and the loading screen register again when their scenes wake.
const tt::RunStateReset kReset("scene_flow", [] {
  fadeOutHook = nullptr;
  loadingScreenHook = nullptr;
});
}  // namespace

float FadeOut() {
  return fadeOutHook ? fadeOutHook() : 0.0f;
}

void LoadThroughLoadingScreen(int number) {
  if (loadingScreenHook)
    loadingScreenHook(number);
  else
    tt::Engine::current().loadScene(number);
}

void ReturnTo(const std::string& name) {
  if (!name.empty()) {
    tt::Engine::current().loadScene(name);
    return;
  }
  tt::Log::info("No scene to return to: going to the selection screen");
  LoadThroughLoadingScreen(kSelectionSceneNumber);
}

}  // namespace scene_flow

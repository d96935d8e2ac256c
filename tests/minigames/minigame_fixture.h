// The minigame scenes as the game loads them: the real scene files and project settings, a
// headless 1920x1080 engine, a seeded random generator, fingers on UI buttons and on world
// points, and a record of where the scene flow was sent (the loading screen's scene number).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/durations.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "core/sound_manager.h"
#include "items/item_mover.h"
#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/services/analytics.h"
#include "platform/services/network.h"
#include "platform/services/random.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"
#include "stage/camera_controller.h"
#include "tests/common/scene_objects.h"
#include "tests/common/test_paths.h"

namespace minigame_test {

inline void resetRunState() {
  tt::RunState::reset();
  tt::Network::force(true);
}

class MinigameScene : public ::testing::Test {
 protected:
  explicit MinigameScene(tt::EngineConfig c = config()) : engine(c) {
    resetRunState();
    tt::Log::setEcho(false);
    std::string error;
    EXPECT_TRUE(tt::ProjectSettings::load(root() + "/project.json", settings, error)) << error;
    tt::Assets::setRoot(root() + "/assets");
    tt::InputSystem::addTo(engine);
    tt::PhysicsWorld::of(engine);
    tt::AudioSystem::ensure(engine);
    settings.apply();
    tt::SceneLoader::install(engine, tt::SceneFiles(root()), &settings);
    scene_flow::loadingScreenHook = [this](int number) { loadingScreenNumbers.push_back(number); };
  }
  ~MinigameScene() override {
    resetRunState();
    tt::Log::setEcho(true);
  }

  static std::string root() { return tt::testing::testDataDir() + "/.."; }
  static tt::EngineConfig config() {
    tt::EngineConfig c;
    c.headless = true;
    return c;
  }

  // Loads the scene with the random generator at `seed`; Start runs in the next frame.
  void load(const std::string& scene, uint64_t seed = 1) {
    tt::Random::seed(seed);
    std::string error;
    ASSERT_TRUE(engine.loadSceneNow(scene, &error)) << error;
  }
  void frames(int n) { engine.runFrames(n); }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  std::string sceneName() { return engine.activeScene().name(); }
  // Long enough for the leave-scene sequence: its wait, then the fader covering the screen.
  void waitForSceneChange() {
    const float fade = ScreenFader::instance ? ScreenFader::instance->FadingSpeed : 0.0f;
    seconds(duration::kLeaveSceneWait + fade + 0.1f);
  }

  // By path, inactive objects too.
  tt::GameObject& object(const std::string& path) {
    return tt::testing::objectAt(engine, path, tt::testing::Roots::Any);
  }
  template <class T>
  T& component(const std::string& path) {
    return tt::testing::componentAt<T>(engine, path, tt::testing::Roots::Any);
  }

  // A finger down and up on a screen point (pixels, y up), then a few frames.
  void tapPixel(tt::Vec2 p) {
    tt::Input::injectTouch(0, tt::TouchPhase::Began, p);
    frames(2);
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, p);
    frames(2);
  }
  void tapUi(const std::string& path) {
    tapPixel(component<tt::RectTransform>(path).screenRect().center());
  }
  void tapWorld(tt::Vec3 world) { tapPixel(tt::Camera::main()->worldToScreenPoint(world).xy()); }

  // The values of the analytics events of one kind ("LevelCompleted"), in order.
  static std::vector<std::string> reports(const std::string& event) {
    std::vector<std::string> out;
    for (const auto& e : tt::Analytics::captured()) {
      auto it = e.parameters.find(event);
      if (it != e.parameters.end()) out.push_back(it->second);
    }
    return out;
  }
  static bool logged(const std::string& part) {
    for (const auto& l : tt::Log::captured())
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }

  tt::Engine engine;
  tt::ProjectSettings settings;
  std::vector<int> loadingScreenNumbers;
};

}  // namespace minigame_test

// A location as the game loads it: the real scene file, the project settings and the input
// timelines of its scripted visits, run headless frame by frame without drawing. Class-level
// game state and the preferences store are fresh for each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/tap_activity.h"
#include "items/character_manager.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/sort_order_manager.h"
#include "items/sort_order_script.h"
#include "platform/app/input_timeline.h"
#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "stage/camera_controller.h"
#include "tests/common/scene_objects.h"
#include "tests/common/test_paths.h"

namespace location_test {

inline const std::string& projectRoot() {
  static const std::string root = tt::testing::testDataDir() + "/..";
  return root;
}

inline void resetClassLevelState() {
  tt::RunState::reset();
  tt::Prefs::close();
}

class LocationScene : public ::testing::Test {
 protected:
  // A screen of `width` x `height` pixels (the reference 1920 x 1080 unless given).
  explicit LocationScene(std::string scene, int width = 1920, int height = 1080)
      : scene_(std::move(scene)), engine(config(width, height)) {
    resetClassLevelState();
    tt::Log::setEcho(false);
    std::string error;
    EXPECT_TRUE(tt::ProjectSettings::load(projectRoot() + "/project.json", settings, error))
        << error;
    tt::Assets::setRoot(projectRoot() + "/assets");
    tt::Random::seed(tt::Random::kDefaultSeed);
    tt::InputSystem::addTo(engine);
    tt::PhysicsWorld::of(engine);
    tt::AudioSystem::ensure(engine);
    settings.apply();
    tt::SceneLoader::install(engine, tt::SceneFiles(projectRoot()), &settings);
  }
  ~LocationScene() override {
    resetClassLevelState();
    tt::Log::setEcho(true);
  }

  static tt::EngineConfig config(int width, int height) {
    tt::EngineConfig c;
    c.headless = true;
    c.width = width;
    c.height = height;
    return c;
  }

  void load() {
    std::string error;
    ASSERT_TRUE(engine.loadSceneNow(scene_, &error)) << error;
    frames(1);
  }
  // Loads a scripted visit from tests/fixtures/input/.
  void visit(const std::string& file) {
    std::string error;
    ASSERT_TRUE(tt::InputTimeline::load(tt::testing::testDataDir() + "/fixtures/input/" + file,
                                        timeline, error))
        << error;
    playing = true;
  }
  // Runs until the visit's frame `frame` has been played.
  void playTo(int frame) {
    while (tt::Time::frameCount() < frame) frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (playing) timeline.apply(tt::Time::frameCount() + 1);
      engine.step(engine.config().frameTime);
    }
  }
  // By path, inactive objects too (below an active root).
  tt::GameObject& object(const std::string& path) { return tt::testing::objectAt(engine, path); }
  template <class T>
  T& component(const std::string& path) {
    return tt::testing::componentAt<T>(engine, path);
  }
  std::string parentPath(const std::string& path) {
    return tt::testing::parentPathOf(engine, path);
  }
  // What a child can touch answers: every draggable and every tappable thing is a touch
  // candidate on its physics layer, every loose item fits somewhere, and every item on the
  // floor and every character takes part in the floor sorting. Returns the counts.
  std::pair<int, int> expectTouchablesWired() {
    int items = 0, activities = 0;
    for (Interactable* item : engine.findObjectsOfType<Interactable>(true)) {
      ++items;
      const tt::GameObject& g = item->gameObject();
      EXPECT_TRUE(g.getComponent<SortOrderScript>()) << g.path();
      EXPECT_TRUE(g.getComponent<tt::Collider2D>()) << g.path();
      EXPECT_EQ(tt::Layers::layerToName(g.layer()), "InteractableObject") << g.path();
      EXPECT_FALSE(item->arrayOfAreasToCollideWith.empty()) << g.path() << " fits nowhere";
      if (!item->isOnGround && !dynamic_cast<CharacterManager*>(item)) continue;
      bool listed = false;
      for (auto& sorted : SortOrderManager::instance->arrayOfInteractableObjects)
        listed |= sorted.get() == &g;
      EXPECT_TRUE(listed) << g.path() << " is not sorted with the floor";
    }
    for (TapActivity* a : engine.findObjectsOfType<TapActivity>(true)) {
      ++activities;
      const tt::GameObject& g = a->gameObject();
      EXPECT_TRUE(g.getComponent<SortOrderScript>()) << g.path();
      EXPECT_TRUE(g.getComponent<tt::Collider2D>()) << g.path();
      EXPECT_EQ(tt::Layers::layerToName(g.layer()), "TappableObject") << g.path();
    }
    return {items, activities};
  }
  // A finger as a child moves it: a frame per step, world points through the main camera.
  void touch(tt::TouchPhase phase, tt::Vec2 screen) {
    tt::Input::injectTouch(0, phase, screen);
    frames(1);
  }
  void drag(tt::Vec3 from, tt::Vec3 to, int settleFrames = 60) {
    tt::Camera* camera = tt::Camera::main();
    auto screenOf = [&](tt::Vec3 w) { return camera->worldToScreenPoint(w).xy(); };
    touch(tt::TouchPhase::Began, screenOf(from));
    for (int i = 1; i <= 10; ++i)
      touch(tt::TouchPhase::Moved, screenOf(from + (to - from) * (i / 10.0f)));
    touch(tt::TouchPhase::Ended, screenOf(to));
    frames(settleFrames);
  }
  // Several fingers at once, as two children (or both hands of one) move them.
  struct Stroke {
    int finger = 0;
    tt::Vec3 from, to;  // world points, through the camera of the frame each step is made
    bool lift = true;   // false: the finger stays down at `to`
  };
  // Every stroke goes down in the same frame, moves to its end in `steps` frames, then the
  // ones that lift lift together; then `settleFrames` frames.
  void strokes(const std::vector<Stroke>& all, int steps = 10, int settleFrames = 60) {
    for (const Stroke& s : all) finger(s.finger, tt::TouchPhase::Began, s.from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      for (const Stroke& s : all)
        finger(s.finger, tt::TouchPhase::Moved, s.from + (s.to - s.from) * (i / float(steps)));
      frames(1);
    }
    for (const Stroke& s : all)
      if (s.lift) finger(s.finger, tt::TouchPhase::Ended, s.to);
    frames(1 + settleFrames);
  }
  // One finger event at a world point (no frame is run).
  void finger(int id, tt::TouchPhase phase, tt::Vec3 world) {
    tt::Input::injectTouch(id, phase, tt::Camera::main()->worldToScreenPoint(world).xy());
  }
  // Taps the character-bar button once it has come in, and waits for the bar to open.
  void openCharacterBar() {
    frames(60);
    const tt::Vec2 button =
        component<tt::RectTransform>("Canvas/CharacterButton").screenRect().center();
    touch(tt::TouchPhase::Began, button);
    touch(tt::TouchPhase::Ended, button);
    frames(60);
  }
  bool logged(const std::string& text) const {
    for (const auto& line : tt::Log::captured())
      if (line.text == text) return true;
    return false;
  }

  std::string scene_;
  tt::ProjectSettings settings;
  tt::Engine engine;
  tt::InputTimeline timeline;
  bool playing = false;
};

}  // namespace location_test

// A small play scene for the stage components: a headless 1920x1080 engine, the main camera
// (orthographic size 5 at z = -10) and a sound service with its two sources, plus helpers
// for sprites, clips, UI controls and fingers. Class-level game state is reset around each
// test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "items/item_mover.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/run_state.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "stage/camera_controller.h"

namespace stage_test {

// Class-level state of the game and the engine's static services back to a fresh run.
inline void resetClassLevelState() {
  tt::RunState::reset();
}

class StageScene : public ::testing::Test {
 protected:
  StageScene() {
    resetClassLevelState();
    cameraObject = engine.createObject("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setPosition({0, 0, -10});
    camera = cameraObject->addComponent<tt::Camera>();
    camera->orthographicSize = 5;

    tt::GameObject* soundObject = engine.createObject("SoundManager");
    effects = soundObject->addComponent<tt::AudioSource>();
    effects->playOnAwake = false;
    loops = soundObject->addComponent<tt::AudioSource>();
    loops->playOnAwake = false;
    sound = soundObject->addComponent<SoundManager>();
    sound->effectSource = effects;
    sound->loopSource = loops;
    sound->buttonClick = clip("click");
  }
  ~StageScene() override { resetClassLevelState(); }

  // A plain sprite of w x h world units (one pixel per unit).
  static std::shared_ptr<tt::Sprite> sprite(int w, int h, const std::string& name = "box") {
    return tt::Sprite::fromPixels(w, h, std::vector<uint32_t>(w * h, 0xffffffffu), name, 1);
  }
  // A short silent clip.
  static std::shared_ptr<tt::AudioClip> clip(const std::string& name) {
    return tt::AudioClip::fromSamples(std::vector<int16_t>(100, 0), 1000, name);
  }

  // A raycast-target UI image of 100 x 100 pixels centred on the screen.
  tt::GameObject* uiPanelAtScreenCentre() {
    tt::GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<tt::Canvas>();
    tt::GameObject* panel = engine.createObject("Panel", &canvas->transform());
    panel->addComponent<tt::RectTransform>();
    panel->addComponent<tt::Image>();
    return panel;
  }

  // Screen pixels of a world point seen by the main camera.
  tt::Vec2 screenOf(tt::Vec3 world) const { return camera->worldToScreenPoint(world).xy(); }
  void fingerDown(tt::Vec2 p) { tt::Input::injectTouch(0, tt::TouchPhase::Began, p); }
  void fingerMove(tt::Vec2 p) { tt::Input::injectTouch(0, tt::TouchPhase::Moved, p); }
  void fingerUp(tt::Vec2 p) { tt::Input::injectTouch(0, tt::TouchPhase::Ended, p); }
  void frames(int n) { engine.runFrames(n); }
  void seconds(float s) { engine.runFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  bool logged(const std::string& line) const {
    for (const auto& l : tt::Log::captured())
      if (l.text == line) return true;
    return false;
  }

  tt::Engine engine;
  tt::GameObject* cameraObject = nullptr;
  tt::Camera* camera = nullptr;
  SoundManager* sound = nullptr;
  tt::AudioSource* effects = nullptr;
  tt::AudioSource* loops = nullptr;
};

}  // namespace stage_test

/*
 * Turns the two hands of a clock from two stored angles, z1 and z2. Start reads the angles from
 * the scene, and Update shows them and then moves them on by the normal or the fast speed.
 * StartActivity switches between the speeds and holds the camera; StopActivity lets the camera go
 * but leaves the speed as it is.
 */
#include "stage/clock_script.h"

#include "core/sound_manager.h"
#include "platform/component_type.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "stage/camera_controller.h"

static const tt::Registration<ClockScript> kType(
    "ClockScript", [](tt::ComponentTable<ClockScript>& t) {
      t.setting("hourHand", &ClockScript::hourHand, "the hour hand");
      t.setting("minuteHand", &ClockScript::minuteHand, "the minute hand");
      t.setting("minuteHandSpeed", &ClockScript::minuteHandSpeed,
                "how fast the minute hand turns (the hour hand a twelfth of it)",
                "degrees per second");
      t.setting("increaseSpeed", &ClockScript::increaseSpeed,
                "the same while a tap makes it run fast", "degrees per second");
      t.state("stop", &ClockScript::stop);
      t.state("touchCount", &ClockScript::touchCount);
      t.state("z1", &ClockScript::z1);
      t.state("z2", &ClockScript::z2);
      t.op("StartActivity", &ClockScript::StartActivity);
      t.op("StopActivity", &ClockScript::StopActivity);
    });

namespace {
// A calm minute hand turns a few degrees a second: two frames a second show it; racing, it
// gets every frame.
constexpr float kCalmHandFrames = 2;
}  // namespace

// Has to run after touchCount changes, or racing hands would stay at the calm frame rate.
void ClockScript::showHandsAtTheirPace() {
  for (tt::GameObject* hand : {minuteHand.get(), hourHand.get()})
    if (hand)
      for (tt::SpriteRenderer* r : hand->getComponentsInChildren<tt::SpriteRenderer>(true))
        r->setAmbientRate(touchCount ? 0 : kCalmHandFrames);
}

void ClockScript::Start() {
  stop = false;
  touchCount = false;
  // The hands go on from where the scene put them; with zero angles they would jump at the first
  // Update.
  if (minuteHand) z1 = minuteHand->transform().eulerAngles().z;
  if (hourHand) z2 = hourHand->transform().eulerAngles().z;
  showHandsAtTheirPace();
}

void ClockScript::Update() {
  if (stop) return;
  if (minuteHand) minuteHand->transform().setEulerAngles({0, 0, z1});
  if (hourHand) hourHand->transform().setEulerAngles({0, 0, z2});
  // Negative angles turn clockwise; the hour hand runs twelve times slower.
  const float speed = touchCount ? increaseSpeed : minuteHandSpeed;
  // At 60 degrees per second and a frame of 0.5 seconds, z1 falls by 30 degrees and z2 by 2.5. The
  // new angles show in the next frame.
  z1 -= speed * tt::Time::deltaTime();
  z2 -= speed / 12 * tt::Time::deltaTime();
}

void ClockScript::StartActivity() {
  if (SoundManager::instance)
    SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
  touchCount = !touchCount;
  showHandsAtTheirPace();
  CameraController::stop = true;
}

void ClockScript::StopActivity() {
  CameraController::stop = false;
}

/*
 * Moves the crane's hook while an arrow is held. A press records the axis, the direction and the
 * held arrow; Update reads them frame by frame, shifts the camera to bring the hook and the arrows
 * into view, and steps the hook towards the limit on that side; ControlUnPressed clears the press.
 * While time stands still the press is kept but nothing moves, and Update watches the finger
 * itself so that a lift ends the press.
 */
#include "stage/crane/hook_controller_script.h"

#include <algorithm>
#include <optional>

#include "core/sound_manager.h"
#include "items/resting_place.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/prefs.h"
#include "platform/time.h"
#include "stage/camera_controller.h"

static const tt::Registration<HookControllerScript> kType(
    "HookControllerScript", [](tt::ComponentTable<HookControllerScript>& t) {
      t.setting("carHook", &HookControllerScript::carHook, "the crane's hook");
      t.setting("hookSpeed", &HookControllerScript::hookSpeed,
                "how fast the hook moves while an arrow is held", "world units per second");
      t.setting("minX", &HookControllerScript::minX, "leftmost the hook goes", "world x");
      t.setting("maxX", &HookControllerScript::maxX, "rightmost the hook goes", "world x");
      t.setting("minY", &HookControllerScript::minY, "lowest the hook goes", "world y");
      t.setting("maxY", &HookControllerScript::maxY, "highest the hook goes", "world y");
      t.setting("upButton", &HookControllerScript::upButton, "the up arrow");
      t.setting("downButton", &HookControllerScript::downButton, "the down arrow");
      t.setting("leftButton", &HookControllerScript::leftButton, "the left arrow");
      t.setting("rightButton", &HookControllerScript::rightButton, "the right arrow");
      t.setting("hookSound", &HookControllerScript::hookSound, "looped while the hook moves");
      t.setting("hookPosition", &HookControllerScript::hookPosition,
                "where the hook was last put; each move starts from here", "world position");
      t.state("tempButton", &HookControllerScript::tempButton);
      t.state("dir", &HookControllerScript::dir);
      t.state("pressed", &HookControllerScript::pressed);
      t.state("directionName", &HookControllerScript::directionName);
      t.op("HorizontalControlPressed", &HookControllerScript::HorizontalControlPressed);
      t.op("VerticalControlPressed", &HookControllerScript::VerticalControlPressed);
      t.op("ControlUnPressed", &HookControllerScript::ControlUnPressed);
    });

namespace {

// A straight step from `from` towards `to` of at most `most`, ending exactly on `to`.
tt::Vec3 moveTowards(tt::Vec3 from, tt::Vec3 to, float most) {
  const tt::Vec3 d = to - from;
  const float length = d.length();
  // A step longer than the way left ends on the target, and a zero length must not reach the
  // division. From (0, 0) to (3, 4) with `most` 2 the length is 5, so the result is (1.2, 1.6).
  if (length <= most || length == 0) return to;
  return from + d * (most / length);
}

bool paused() {
  return tt::Time::timeScale() == 0;
}

bool lifted(tt::TouchPhase phase) {
  return phase == tt::TouchPhase::Ended || phase == tt::TouchPhase::Canceled;
}

// The finger down now that the drag controller follows (the first; the mouse is a finger too).
std::optional<int> fingerDown() {
  if (tt::Input::touchCount() == 0) return std::nullopt;
  const tt::Touch first = tt::Input::getTouch(0);
  if (lifted(first.phase)) return std::nullopt;
  return first.fingerId;
}

bool stillDown(int finger) {
  tt::Touch touch;
  return tt::Input::findTouch(finger, touch) && !lifted(touch.phase);
}

}  // namespace

void HookControllerScript::startPress() {
  CameraController::stop = true;
  pressed = true;
  if (paused()) return;  // the machine starts when the pause ends, if the arrow is still held
  if (SoundManager* sound = SoundManager::instance.get()) {
    sound->PlayEffect(sound->buttonClick);
    sound->PlayLoop(hookSound);
  }
}

void HookControllerScript::stopOwnLoop() {
  SoundManager* sound = SoundManager::instance.get();
  // The loop source belongs to SoundManager and may be playing another clip, which is left
  // running.
  if (sound && sound->loopSource && sound->loopSource->clip == hookSound) sound->StopLoop();
}

bool HookControllerScript::pausedWhilePressed() {
  if (paused()) {
    // Done once per pause: the finger is noted in the first paused frame and the loop is silenced.
    if (!inPause_) {
      inPause_ = true;
      pauseFinger_ = fingerDown();
      stopOwnLoop();
    }
    // A press made by no finger (a scripted call) waits for its own release.
    if (pauseFinger_ && !stillDown(*pauseFinger_)) ControlUnPressed();
    return true;
  }
  if (inPause_) {
    // Also reached when the press began during the pause, where startPress played no sound. At a
    // side limit the hook stands still, so the loop stays off.
    inPause_ = false;
    if (SoundManager* sound = SoundManager::instance.get(); sound && !atSideLimit())
      sound->PlayLoop(hookSound);
  }
  return false;
}

bool HookControllerScript::atSideLimit() const {
  tt::GameObject* hook = carHook.get();
  if (!hook || directionName != kHorizontal) return false;
  const float x = hook->transform().position().x;
  // The direction matters as well: a hook at minX that is sent right is free to move.
  return (dir == kLeft && x <= minX) || (dir == kRight && x >= maxX);
}

void HookControllerScript::HorizontalControlPressed(int direction) {
  startPress();
  // Another code selects no arrow: the one held before (if any) stays the held one.
  tt::GameObject* arrow = direction == kLeft    ? leftButton.get()
                          : direction == kRight ? rightButton.get()
                                                : nullptr;
  if (arrow) {
    arrow->transform().setLocalScale(kArrowScale);
    tempButton = arrow;
  }
  // Set even for an unknown code, so that Update finds no direction to move in instead of using
  // the previous one.
  dir = direction;
  directionName = kHorizontal;
}

void HookControllerScript::VerticalControlPressed(int direction) {
  startPress();
  tt::GameObject* arrow = direction == kUp     ? upButton.get()
                          : direction == kDown ? downButton.get()
                                               : nullptr;
  if (arrow) {
    arrow->transform().setLocalScale(kArrowScale);
    tempButton = arrow;
  }
  dir = direction;
  directionName = kVertical;
  // The held arrow stops its hint animation and shows in its own colours.
  if (tt::GameObject* held = tempButton.get()) {
    if (auto* animator = held->getComponent<tt::Animator>()) animator->setEnabled(false);
    if (auto* picture = held->getComponent<tt::SpriteRenderer>())
      picture->color = tt::Color::white();
  }
}

void HookControllerScript::ControlUnPressed() {
  // While this preference is not 0, the camera stays stopped after a release.
  if (tt::Prefs::getInt(kCharacterModeKey) == 0) CameraController::stop = false;
  tt::Log::info("unpressed");
  pressed = false;
  // Clearing the pause state keeps the next press from taking over this one's finger or restarting
  // the loop.
  inPause_ = false;
  pauseFinger_.reset();
  // A release with no arrow held (after a code that selects none, or a second release) has
  // no arrow to put back.
  if (tt::GameObject* held = tempButton.get()) held->transform().setLocalScale(kArrowScale);
  tempButton = nullptr;
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
}

void HookControllerScript::step(tt::Vec3 target) {
  tt::GameObject* hook = carHook.get();
  if (!hook) return;
  // The step starts from hookPosition, not from where the hook stands, so the setting has to agree
  // with the scene or the first step jumps. With hookSpeed 2 and a frame of 0.02 seconds the hook
  // moves 0.04 units.
  hook->transform().setPosition(
      moveTowards(hookPosition, target, hookSpeed * tt::Time::deltaTime()));
  hookPosition = hook->transform().position();
}

void HookControllerScript::keepInView() {
  tt::GameObject* hook = carHook.get();
  tt::GameObject* arrow = leftButton ? leftButton.get() : rightButton.get();
  tt::Camera* camera = tt::Camera::main();
  if (!hook || !arrow || !camera || tt::Screen::height() <= 0) return;
  const tt::Transform* panel = arrow->transform().parent();
  const std::optional<tt::Rect> load = resting::pictureBounds(*hook);
  const std::optional<tt::Rect> arrows =
      resting::pictureBounds(panel ? panel->gameObject() : *arrow);
  if (!load || !arrows) return;
  // Half the view's width in world units: orthographicSize is half its height, so size 5 on a 1920
  // by 1080 screen gives about 8.9.
  const float half = camera->orthographicSize * static_cast<float>(tt::Screen::width()) /
                     static_cast<float>(tt::Screen::height());
  tt::Vec3 view = camera->transform().position();
  // A right edge at 12 with `half` 9 needs a camera x of at least 3 plus the margin; a left edge
  // at -12 needs at most -3 minus the margin. A later clamp wins over an earlier one, so the
  // panning range has the last word.
  float x = view.x;
  // The hook and what hangs on it come into view; the arrows never leave it.
  x = std::clamp(x, load->max.x + kViewMargin - half, load->min.x - kViewMargin + half);
  x = std::clamp(x, arrows->max.x + kViewMargin - half, arrows->min.x - kViewMargin + half);
  // The two limits are put in order here, because std::clamp needs the lower bound first.
  if (const CameraController* pan = CameraController::instance.get())
    x = std::clamp(x, std::min(pan->minimum_CameraX, pan->maximum_CameraX),
                   std::max(pan->minimum_CameraX, pan->maximum_CameraX));
  if (x == view.x) return;
  view.x = x;
  camera->transform().setPosition(view);
}

void HookControllerScript::Update() {
  tt::GameObject* hook = carHook.get();
  // pausedWhilePressed comes last because it has effects: it may silence the loop or end the
  // press, so it must not run unless an arrow is held.
  if (!pressed || !hook || pausedWhilePressed()) return;
  keepInView();
  const tt::Vec3 at = hook->transform().position();
  if (directionName == kVertical) {
    // At the limit the hook stands still and the machine keeps running until the release.
    if (dir == kDown || dir == kUp) step({at.x, dir == kDown ? minY : maxY, 0});
  } else if (directionName == kHorizontal) {
    if (dir != kLeft && dir != kRight) return;
    step({dir == kLeft ? minX : maxX, at.y, 0});
    // Repeats in each frame at the limit; the press itself goes on until the release.
    if (atSideLimit())
      if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
  }
}

/*
 * Answers where a pointer is and what it does this frame. The primary pointer is the touch at
 * index 0, or the mouse without touches; other fingers are looked up by id. The one piece of state
 * is the touching finger, which TouchingFinger scopes set and then put back.
 */
#include "core/pointer.h"

#include "platform/input/input.h"
#include "platform/run_state.h"
#include "platform/ui/event_system.h"

namespace {
int touching = -1;

bool lifted(tt::TouchPhase phase) {
  return phase == tt::TouchPhase::Ended || phase == tt::TouchPhase::Canceled;
}
}  // namespace

tt::Vec3 primaryPointerPosition() {
  if (tt::Input::touchCount() > 0) {
    const tt::Vec2 p = tt::Input::getTouch(0).position;
    return {p.x, p.y, 0};
  }
  const tt::Vec3 mouse = tt::Input::mousePosition();
  return {mouse.x, mouse.y, 0};
}

PointerPhase primaryPointerPhase() {
  if (tt::Input::touchCount() > 0) {
    const tt::TouchPhase phase = tt::Input::getTouch(0).phase;
    return {phase == tt::TouchPhase::Began, lifted(phase), true};
  }
  return {tt::Input::getMouseButtonDown(0), tt::Input::getMouseButtonUp(0),
          tt::Input::getMouseButton(0)};
}

tt::Vec3 fingerPosition(int fingerId) {
  tt::Touch t;
  if (fingerId >= 0 && tt::Input::findTouch(fingerId, t)) return {t.position.x, t.position.y, 0};
  return primaryPointerPosition();
}

PointerPhase fingerPhase(int fingerId) {
  tt::Touch t;
  // Unlike fingerPosition(), this does not fall back to the primary pointer, so a finger that is
  // gone cannot report another pointer's press or lift.
  if (fingerId < 0 || !tt::Input::findTouch(fingerId, t)) return {};
  return {t.phase == tt::TouchPhase::Began, lifted(t.phase), true};
}

bool uiTakesPointer(int fingerId) {
  tt::EventSystem* ui = tt::EventSystem::current();
  if (!ui) return false;
  const bool over =
      fingerId >= 0 ? ui->isPointerOverGameObject(fingerId) : ui->isPointerOverGameObject();
  return over || ui->currentSelectedGameObject() != nullptr;
}

bool uiTakesPrimaryPointer() {
  return uiTakesPointer(tt::Input::touchCount() > 0 ? tt::Input::getTouch(0).fingerId : -1);
}

int touchingFinger() {
  return touching;
}

// The initialiser saves the outer finger before the body overwrites it. Finger 2 handled inside
// finger 0's scope gives 0, 2, 0 and then -1, provided the scopes end in reverse order.
TouchingFinger::TouchingFinger(int fingerId) : outer_(touching) {
  touching = fingerId;
}

TouchingFinger::~TouchingFinger() {
  touching = outer_;
}

// Back to the start of a run (platform/run_state.h).
static const tt::RunStateReset kRunStateReset("TouchingFinger", [] { touching = -1; });

/*
 * Answers pointer questions afresh from the current input on each call, keeping no state. Any
 * finger on the screen takes precedence over the mouse in all of them.
 */
#include "core/pointer.h"

#include "platform/input/input.h"
#include "platform/ui/event_system.h"

tt::Vec3 primaryPointerPosition() {
  if (tt::Input::touchCount() > 0) {
    const tt::Vec2 p = tt::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  const tt::Vec3 mouse = tt::Input::mousePosition();
  return {mouse.x, mouse.y, 0};
}

PointerPhase primaryPointerPhase() {
  if (tt::Input::touchCount() > 0) {
    const tt::TouchPhase phase = tt::Input::GetTouch(0).phase;
    // A cancelled touch counts as lifted, so a caller waiting for up is not left hanging. held
    // stays true in that same frame, because the touch is still listed.
    return {phase == tt::TouchPhase::Began,
            phase == tt::TouchPhase::Ended || phase == tt::TouchPhase::Canceled, true};
  }
  return {tt::Input::GetMouseButtonDown(0), tt::Input::GetMouseButtonUp(0),
          tt::Input::GetMouseButton(0)};
}

bool uiTakesPointer(int fingerId) {
  tt::EventSystem* ui = tt::EventSystem::current();
  if (!ui) return false;
  const bool over =
      fingerId >= 0 ? ui->IsPointerOverGameObject(fingerId) : ui->IsPointerOverGameObject();
  return over || ui->currentSelectedGameObject() != nullptr;
}

bool uiTakesPrimaryPointer() {
  return uiTakesPointer(tt::Input::touchCount() > 0 ? tt::Input::GetTouch(0).fingerId : -1);
}

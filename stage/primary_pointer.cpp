/*
 * Gives touch priority over the mouse, whose position is read only when no finger is down.
 */
#include "stage/primary_pointer.h"

#include "platform/input/input.h"

namespace stage {

tt::Vec3 primaryPointerPosition() {
  if (tt::Input::touchCount() > 0) {
    const tt::Vec2 p = tt::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  const tt::Vec3 mouse = tt::Input::mousePosition();
  return {mouse.x, mouse.y, 0};
}

}  // namespace stage

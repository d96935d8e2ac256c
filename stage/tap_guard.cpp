#include "stage/tap_guard.h"

#include "core/game_manager.h"
#include "core/pointer.h"
#include "items/item_mover.h"
#include "platform/input/input.h"

namespace stage {

bool isTapBlockedByDragOrUi() {
  const int finger = touchingFinger();
  if (ItemMover::holdsAnything(finger)) return true;
  if (finger >= 0) return uiTakesPointer(finger);
  if (GameManager::enableTouchCondition) {
    // Mouse input (no finger down) does not consult the UI.
    if (tt::Input::touchCount() <= 0) return false;
    return uiTakesPointer(tt::Input::getTouch(0).fingerId);
  }
  return uiTakesPointer();
}

}  // namespace stage

#include "stage/tap_guard.h"

#include "core/game_manager.h"
#include "items/item_mover.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace stage {

bool isTapBlockedByDragOrUi() {
  if (ItemMover::selectedItem) return true;
  tt::EventSystem* ui = tt::EventSystem::current();
  if (!ui) return false;
  if (GameManager::enableTouchCondition) {
    // Mouse input (no finger down) does not consult the UI.
    if (tt::Input::touchCount() <= 0) return false;
    return ui->IsPointerOverGameObject(tt::Input::GetTouch(0).fingerId) ||
           ui->currentSelectedGameObject() != nullptr;
  }
  return ui->IsPointerOverGameObject() || ui->currentSelectedGameObject() != nullptr;
}

}  // namespace stage

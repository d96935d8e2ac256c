// Stands in for the game of the washroom's game pop-up while it is not in the scene: the
// pop-up shows a door button, and tapping it leaves, so the washroom can be finished.
#pragma once

#include "minigames/washroom/pop_up_game.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
}

class GameStandIn : public PopUpGame {
 public:
  tt::Ref<tt::GameObject> leaveButton;  // shown while the pop-up is open

  bool left = false;       // the door was tapped since the pop-up opened
  bool firstTime = false;  // the pop-up has been left once

  void Open() override;
  bool Close() override;
  // Bound to the door button.
  void Leave();
};

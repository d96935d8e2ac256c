// A game played inside the washroom's game pop-up (the platform game of the last stage).
//
// The washroom owns the room and its stages; the game owns everything inside its pop-up.
// Their whole contract:
// - The game component sits on the pop-up object (`WashroomScript::minigamePopUp`) or one of
//   its children; the washroom finds it there when it starts (an error line when none).
// - Opening: the washroom hides the game object's hint, plays the button click, shows the
//   pop-up and calls Open(). From then on the washroom leaves the pointer alone and runs no
//   room logic until the pop-up is closed. Open() shows the game's dialogue and controls.
// - Leaving: when the child leaves (by the door, or Exit on the game-over panel) the game
//   locks its own buttons and raises OnLeave, once per leave.
// - Closing: the washroom then plays its stage-finished sounds and effect, waits 1 s, calls
//   Close() (the game puts its level back, hides its controls, switches multi-touch off),
//   hides the pop-up and shows the game object's hint again. Close() returns true the first
//   time the game is left: that finishes the washroom's last stage. The game may be opened
//   again any time after.
#pragma once

#include "platform/component.h"
#include "platform/event.h"

class PopUpGame : public tt::Component {
 public:
  virtual void Open() = 0;
  virtual bool Close() = 0;

  // Raised when the child leaves the game (once per leave).
  tt::Event<> OnLeave;
};

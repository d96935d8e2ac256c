// The exit pop-up of the main menu: "Leave Tiny Trips?" Opened by the menu's exit button,
// which the back key presses at the main menu (shell/back_key.h); yes (the small, plain
// "leave") ends the game, no (the big "stay") carries on.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
}

class ExitPopUp : public tt::Component {
 public:
  tt::Ref<tt::GameObject> ExitPopBg;     // the pop-up
  tt::Ref<tt::GameObject> blackTexture;  // the darkening backdrop behind it

  void YesButton();
  void NoButton();

  void Start() override;
};

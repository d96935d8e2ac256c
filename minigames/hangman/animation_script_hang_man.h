// Sits beside the chick's animator: the help animation's last event ("HelpAnimationComplete")
// tells the hangman game on the main camera to open its start pop-up.
#pragma once

#include "platform/component.h"

class AnimationScriptHangMan : public tt::Component {
 public:
  void HelpAnimationComplete();
};

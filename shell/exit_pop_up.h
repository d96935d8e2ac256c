// The exit pop-up: the device's back key (Escape, or the Android back key) asks whether to
// quit; yes ends the game, no carries on.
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
  void Update() override;
};

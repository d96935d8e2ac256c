// The way home from a minigame: fade out and open the scene it was opened from
// (GameManager::currentSceneToReturnTo), or the selection screen when there is none, as when
// a minigame was opened from the selection screen.
#pragma once

#include "platform/component.h"

class ReturnToScene : public tt::Component {
 public:
  void GoBack();
};

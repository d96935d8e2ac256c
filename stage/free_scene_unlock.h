// Marks a scene's music features as unlocked: stores 1 under the active scene's name, the
// key the record player and the instruments read, unless something is stored there already.
// A scene carries it while the features are free rather than earned by an offer.
#pragma once

#include "platform/component.h"

class FreeSceneUnlock : public tt::Component {
 public:
  // Before any Start of the scene, so the record player and the instruments see the key.
  void Awake() override;
};

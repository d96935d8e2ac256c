// Animation events that turn an object to face left or right.
#pragma once

#include "platform/component.h"

class AnimationScript1 : public tt::Component {
 public:
  void changeDirectionToLeft();
  void changeDirectionToRight();
};

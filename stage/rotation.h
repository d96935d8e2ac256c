// Keeps a 2D body spinning at a set speed.
#pragma once

#include "platform/component.h"

class Rotation : public tt::Component {
 public:
  float speed = 0;  // degrees per second

  void Update() override;
};

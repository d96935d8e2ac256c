// The object's 2D collider follows this component's enabled flag (driven by animations).
#pragma once

#include "platform/component.h"

class AnimationScript : public tt::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Blinking eyes: the closed-eyelid picture shows for a moment at random intervals.
#pragma once

#include "platform/component.h"

class EyeScript : public tt::Component {
 public:
  float minDelay = 0;  // seconds between blinks
  float maxDelay = 0;
  bool IsSpriteRendererBased = false;
  bool IsImageBased = false;

  void OpenEyeLid();
  void CloseEyeLid();

  void Start() override;

 private:
  void showEyelid(bool visible);
};

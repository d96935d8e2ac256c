// A wall clock whose hands run, and race while switched to fast mode by a tap (scene wired).
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class ClockScript : public tt::Component {
 public:
  tt::Ref<tt::GameObject> hourHand;
  tt::Ref<tt::GameObject> minuteHand;
  float minuteHandSpeed = 0;  // degrees per second of the minute hand
  float increaseSpeed = 0;    // the same in fast mode
  bool stop = false;
  bool touchCount = false;  // fast mode
  float z1 = 0;             // minute hand angle, degrees
  float z2 = 0;             // hour hand angle, degrees

  void StartActivity();
  void StopActivity();

  void Start() override;
  void Update() override;

 private:
  void showHandsAtTheirPace();
};

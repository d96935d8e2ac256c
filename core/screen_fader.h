// The screen fader: a full-screen cover that every scene carries. A new scene's fader starts
// opaque and clears by itself; whoever leaves a scene sets FadingDirection to 1 and waits
// FadingSpeed seconds of real time before loading the next one.
//
// The cover steps on every GUI pass (two per frame), in real time, so a fade finishes within
// FadingSpeed seconds even while the game is paused (time scale 0).
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

class ScreenFader : public tt::Component {
 public:
  static inline tt::Ref<ScreenFader> instance;

  tt::Color FadingColor{0.33f, 0.22f, 0.3f, 1};  // the colour of the cover
  float FadingSpeed = 0.8f;                      // opacity per second (per GUI pass)
  float a = 1;                                   // current opacity, 0..1
  int Depth = -1000;                             // lowest depth draws on top
  int FadingDirection = -1;                      // -1 clears, 1 covers, 0 holds

  // Scene data may bind it: sets FadingDirection.
  void sceneLoaded(int direction);

  void Awake() override;
  void OnGUI() override;
};

// The rest screen ("Rest"): the day's play time is used up (play_time.h). Calm and quiet: no
// music, no sound, no advert, no banner, nothing to play with; a small plain button asks the
// parental gate, and a grown-up who passes it lets the child play on today. The back key
// does not leave it (only the gate does), and the next day it goes by itself to the main menu.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class ParentalGate;

class RestScreen : public tt::Component {
 public:
  tt::Ref<ParentalGate> gate;

  // The grown-ups' button.
  void AskGrownUp();

  void Start() override;
  void Update() override;

 private:
  void leave();
  bool leaving_ = false;
};

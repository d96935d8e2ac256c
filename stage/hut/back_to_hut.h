// The hut's back button: walks out of the hut (HutLoaderScript) the way it came in, with the
// fades, back to the outside view and its panning range, and gives the place its usual back
// button again.
//
// The walk runs on the hut (the scene's HutLoaderScript unless `hut` names one), which ignores
// taps while it runs; without a hut it runs on this component.
#pragma once

#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/sequence.h"
#include "stage/hut/hut_loader_script.h"

class BackToHut : public tt::Component {
 public:
  tt::Ref<tt::GameObject> settingBtn;   // kept for scene data; the walk out leaves it alone
  tt::Ref<tt::GameObject> backBtn;      // the hut's back button
  tt::Ref<tt::GameObject> mainBackBtn;  // the place's usual back button
  tt::Ref<HutLoaderScript> hut;

  bool isMoving = false;  // the walk out runs (when there is no hut to hold it)

  // Bound to the hut's back button.
  void BackToMainHut();
  // The way out.
  tt::Sequence GoBack();

 private:
  bool& moving() { return hut ? hut->isMoving : isMoving; }
};

// A hut the child can walk into without a scene change: its inside is a second background far
// to the right in the same scene. A tap on the hut opens its door, the screen darkens, the view
// jumps inside and takes the inside background as its panning range, and the screen brightens
// again with the hut's back button in place of the place's usual one (BackToHut walks out).
//
// Rules:
// - While the way in or out runs, taps on the hut are ignored: a second tap during the fades
//   never starts a second walk.
// - Both ways run on the hut, so switching off the button that started one does not cut it
//   short.
#pragma once

#include <memory>

#include "core/tap_activity.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class AudioClip;
}

class HutLoaderScript : public TapActivity {
 public:
  // Where the view stands inside the hut and outside it (the backgrounds are placed for these);
  // the view keeps its height.
  static constexpr tt::Vec3 kInsideView{24.9f, 0, -10};
  static constexpr tt::Vec3 kOutsideView{0, 0, -10};
  // Scaled seconds the dark screen holds after the jump, before it brightens again.
  static constexpr float kHoldAfterJump = 2.0f;

  tt::Ref<tt::GameObject> settingBtn;
  tt::Ref<tt::GameObject> backBtn;      // the hut's back button
  tt::Ref<tt::GameObject> MainbackBtn;  // the place's usual back button
  tt::Ref<tt::GameObject> closeHut;     // its sprite renderer draws the closed door
  std::shared_ptr<tt::AudioClip> click;

  bool isMoving = false;  // the way in or out runs

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kHutLoader; }

  // The way in, after the door opened.
  tt::Sequence GoBack();

  // Puts the main camera at `view` (at its own height) and gives its panner the touch
  // dispatcher's background.
  static void moveViewTo(tt::Vec3 view);
  // Shows or hides the closed door.
  void showClosedDoor(bool shown);
};

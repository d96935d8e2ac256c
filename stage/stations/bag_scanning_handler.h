// The baggage x-ray belt: a bag put on it rides into the scanner, beeps and rides on to the
// end of the belt, or, when it hides something forbidden (tag "ContainsWeapon"), sounds the
// alarm, shows a red cross and comes back. Its x-ray picture rides along with it.
//
// A place left (or saved) while a bag rides is kept with the run finished: finishRuns() puts
// every bag where its run ends (a cleared bag at the end of the belt, a forbidden one back at
// the start), takeable, its picture parked, the belt still.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class AudioClip;
}  // namespace tt

class BagScanningHandler : public tt::Component {
 public:
  tt::Ref<tt::GameObject> conveyer;  // the belt; its animator runs while a bag moves
  tt::Ref<tt::GameObject> point;     // inside the scanner
  tt::Ref<tt::GameObject> exit;      // end of the belt for a cleared bag
  float conveyerSpeed = 2;           // seconds of each belt move
  std::shared_ptr<tt::AudioClip> conveyerSound;
  tt::Ref<tt::GameObject> crossMark;
  std::vector<tt::Ref<tt::GameObject>> bagsOnScreen;  // x-ray pictures, named like the bags
  tt::Ref<tt::GameObject> bagPoint;                   // where the pictures wait
  std::shared_ptr<tt::AudioClip> alarmSound;
  std::shared_ptr<tt::AudioClip> beepSound;
  int index = -1;  // the picture of the bag placed last
  tt::Vec3 initScale{1, 1, 1};

  // Handler of the station's placing-area event: the point's first child is the bag.
  void OnObjectPlaced(tt::Transform* parentX);

  // The steps of one run, each for the bag it is given.
  tt::Sequence WaitForScan(tt::Ref<tt::GameObject> bag, tt::Ref<tt::GameObject> picture);
  void GoBack(tt::Ref<tt::GameObject> bag, tt::Ref<tt::GameObject> picture);
  void MoveOn(tt::Ref<tt::GameObject> bag, tt::Ref<tt::GameObject> picture);
  tt::Sequence DelayDrag(tt::Ref<tt::GameObject> bag);

  // Whether a bag is on its way (placed, and not yet where its run ends).
  bool running();
  void finishRuns();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Run {
    tt::Ref<tt::GameObject> bag, picture;
    tt::Vec3 scale;  // the bag's, as it was placed
  };

  void beltRunning(bool on);
  void park(tt::GameObject* picture);
  void ended(const tt::GameObject* bag);

  std::vector<Run> runs_;
};

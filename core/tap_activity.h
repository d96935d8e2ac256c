// The activity protocol of tappable objects: a finger coming down on the object starts its
// activity, lifting that finger stops it. The drag controller looks for these components on
// the object it picked and takes the first kind in dispatch order (lowest rank).
//
// A new kind of tap activity derives from TapActivity, takes a rank below (a new kind gets
// the next free number) and checks the tap guard (stage/tap_guard.h) in StartActivity.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"

class TapActivity : public tt::Component {
 public:
  // Dispatch order of the kinds, as the drag controller tries them.
  enum Rank {
    kStateChanger = 1,
    kSwitcher = 2,
    kLocker = 3,
    kObjectGenerator = 4,
    kHutLoader = 5,
    kCrane = 6,
    kSingleAnimation = 7,
    kDrum = 8,
    kDartBoard = 9,
    kPressAndRelease = 10,
  };

  virtual void StartActivity() {}
  virtual void StopActivity() {}
  virtual int dispatchRank() const = 0;
  // Whether the drag controller remembers the tap to call StopActivity at touch end (the
  // drum plays on touch down only and is never stopped).
  virtual bool remembersTap() const { return true; }
  // Whether the tap takes the player to another scene (a board that opens a minigame): the
  // answer is the scene that opens, not something in this one.
  virtual bool leavesScene() const { return false; }
};

// The activity of a kind on an object: the one with the lowest rank, nullptr when none.
inline TapActivity* firstActivityOf(const tt::GameObject& g) {
  TapActivity* best = nullptr;
  for (TapActivity* a : g.getComponents<TapActivity>())
    if (!best || a->dispatchRank() < best->dispatchRank()) best = a;
  return best;
}

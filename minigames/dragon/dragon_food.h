// A piece of food in the dragon's basket. The game tells it what it is (its kind: a red apple,
// a star cookie) and, while the dragon wants it, lists the dragon's mouth among the areas it
// may be dropped on. Let go over the mouth when it is wanted, it is placed there like any
// item on an area and the dragon eats it; let go over the mouth when it is not wanted, the
// dragon shakes its head and the food hops back into its place in the basket; let go anywhere
// else, it hops back too; only tapped, it jumps in its slot. It never stays anywhere but in
// the basket or in the mouth.
#pragma once

#include "items/interactable.h"
#include "platform/ref.h"

class DragonGameScript;

class DragonFood : public Interactable {
 public:
  tt::Ref<DragonGameScript> game;  // setting: the game that decides what the dragon wants
  int kind = -1;                   // state: index of the food's kind in the game's table

  static constexpr float kHopHomeSeconds = 0.45f;
  static constexpr float kTapReach = 0.2f;  // let go this near its slot: it was only tapped
  static constexpr float kTapJump = 0.35f;  // how high a tapped food jumps

  void InteractedWith() override;
  // Logically home at once (ResetMe), then seen hopping there from where it was let go.
  void HopHome();
};

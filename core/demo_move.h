// A game's say in the move the demo hand shows (stage/demo_hand.h), for moves the scene cannot
// name beforehand: the letter of a word drawn at random, the food the dragon wants now, the
// next step of a repair.
//
// Rules:
// - A game component also derives from DemoMove; a hand entry whose `from` is that
//   component's object asks it for the move instead of taking the entry's from and to.
// - demoMove() is asked every frame the hand could show, so it only looks (no changes, no
//   allocation): it fills what the hand takes (or taps) and where it lets go (the same object
//   for a tap), both on screen, and returns true; false when there is nothing to show now (a
//   motion under way, another stage), and the hand looks at the next entry.
#pragma once

namespace tt {
class GameObject;
}

class DemoMove {
 public:
  virtual ~DemoMove() = default;
  virtual bool demoMove(tt::GameObject*& from, tt::GameObject*& to) const = 0;
};

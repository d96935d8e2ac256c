// A hand that shows a child who cannot read yet what to do: after a few seconds without a
// touch it makes the first move itself, again and again, until the next touch.
//
// Rules:
// - Sits on the hand's UI image (its pivot at the fingertip), anchored to the bottom-left
//   corner of a canvas that covers the screen, above everything; hidden at start, and it
//   never takes a touch (raycastTarget off in the scene).
// - Entry i of whenShown / from / to is the move shown while whenShown[i] is on screen
//   (active, not scaled to nothing as closed pop-ups are, and its 2D collider, if it has
//   one, switched on: a puddle mopped dry is done); the first such entry wins.
//   The hand presses on from[i], carries it to to[i] and lets go there; from and to the same
//   is a tap. A target is a UI element (its rectangle's centre) or a world object (through
//   the main camera).
// - A finger or the mouse on the screen, the pause or a scene being left hides the hand and
//   starts the wait afresh.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
}

class DemoHand : public tt::Component {
 public:
  std::vector<tt::Ref<tt::GameObject>> whenShown, from, to;
  float idleSeconds = 4;  // seconds without a touch before the hand shows the move
  float moveSeconds = 1.2f;

  // Working state: seconds since the last touch, and the entry being shown (-1: none).
  float idle = 0;
  int shown = -1;

  // The entry that applies now, or -1.
  int route() const;

  void Start() override;
  void Update() override;

 private:
  void hide();
  // Where a target is on the screen, pixels, y up.
  static tt::Vec2 screenPoint(tt::GameObject* g);
};

// A hand that shows a child who cannot read yet what to do: after a few seconds without
// progress it makes the next move itself, again and again, until the child gets something
// done.
//
// Rules:
// - Sits on the hand's UI image (its pivot at the fingertip), anchored to the bottom-left
//   corner of a canvas that covers the screen, above everything; hidden at start, and it
//   never takes a touch (raycastTarget off in the scene).
// - Entry i of whenShown / from / to is the move shown while whenShown[i] is on screen
//   (active, not scaled to nothing as closed pop-ups are, and its 2D collider, if it has
//   one, switched on: a puddle mopped dry is done); the first such entry wins. When from[i]
//   carries a DemoMove (core/demo_move.h) the game names the move, or passes to the next
//   entry. The hand presses on the move's from, carries it to its to and lets go there; from
//   and to the same is a tap. A target is a UI element (its rectangle's centre) or a world
//   object (through the main camera).
// - Progress is what the games report (core/child_progress.h), and a new move to show (a
//   stage done, a pop-up opened). Touches that get nothing done do not count: taps on the
//   floor or a tool carried about for nothing leave the wait running, so the hand comes
//   then; a finger on the screen only hides the hand while it is down, and the next round
//   starts afresh.
// - The pause or a scene being left hides the hand and starts the wait afresh.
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
  float idleSeconds = 4;  // seconds without progress before the hand shows the move
  float moveSeconds = 1.2f;

  // Working state: seconds since the last progress, the entry being shown (-1: none), what
  // the hand takes and where it lets go, and seconds into the round being shown.
  float idle = 0;
  int shown = -1;
  tt::Ref<tt::GameObject> takes, letsGoAt;
  float round = 0;

  // The move that applies now: its entry (-1: none), and what it takes and where it lets go.
  struct Move {
    int entry = -1;
    tt::GameObject* from = nullptr;
    tt::GameObject* to = nullptr;
  };
  Move move() const;
  // The entry that applies now, or -1.
  int route() const { return move().entry; }

  void Start() override;
  void Update() override;

 private:
  void hide();
  // Where a target is on the screen, pixels, y up.
  static tt::Vec2 screenPoint(tt::GameObject* g);

  unsigned progressSeen_ = 0;
  tt::Ref<tt::GameObject> lastFrom_, lastTo_;  // the last move there was one to show
};

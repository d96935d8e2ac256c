// What a UI component implements to receive pointer presses from the EventSystem.
//
// Rules (event_system.h runs them):
// - A press goes to the nearest object, from the one hit upwards, that has an
//   active-and-enabled component implementing PointerHandler: OnPointerDown then, when the
//   finger lifts, OnPointerUp, and OnPointerClick when it lifts over the same handler (and the
//   press was not turned into a drag).
// - When the finger moves more than the drag threshold, handlers from the pressed one upwards
//   are asked OnBeginDrag; the first that returns true gets OnDrag for each move and OnEndDrag
//   at the end. If that is not the pressed handler, the press ends there (OnPointerUp, no
//   click), so a drag over a button in a scroll view scrolls instead of clicking.
#pragma once

#include "platform/math.h"

namespace tt {

struct PointerEventData {
  int fingerId = 0;    // the touch (0 = the mouse)
  Vec2 position;       // screen pixels, y up
  Vec2 delta;          // pixels moved since the last event of this finger
  Vec2 pressPosition;  // where the finger touched down
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) {}
  virtual void OnPointerUp(const PointerEventData& e) {}
  virtual void OnPointerClick(const PointerEventData& e) {}
  // Return true to take the drag.
  virtual bool OnBeginDrag(const PointerEventData& e) { return false; }
  virtual void OnDrag(const PointerEventData& e) {}
  virtual void OnEndDrag(const PointerEventData& e) {}
};

}  // namespace tt

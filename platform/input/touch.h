// One finger on the screen, as Input reports it for the current frame.
#pragma once

#include "platform/math.h"

namespace tt {

// Began and Ended/Canceled last exactly one frame. A finger that did not move since the
// last frame is Stationary. After Ended or Canceled the touch is gone in the next frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;    // small stable number while the finger is down (the mouse is 0)
  Vec2 position;       // pixels, y UP from the bottom-left corner of the screen
  Vec2 deltaPosition;  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace tt

// Where something let go on the floor comes to rest, so that whatever stands on the floor
// is wholly on screen and clear of the screen buttons:
// - its feet (the bottom of its visible pictures) rest within the floor strips below it,
//   never lower than the lowest strip's bottom;
// - it is wholly in the current view: let go at the screen's edge, it steps in;
// - it does not lie under a screen button in the current view: it moves sideways, away
//   from the button, until it is clear.
// Both work on where the object's pivot will be, so a fall can aim at the right place.
#pragma once

#include <optional>

#include "platform/math.h"

namespace tt {
class GameObject;
}

namespace resting {

// The world bounds of the object's visible pictures (its own and its children's).
std::optional<tt::Rect> pictureBounds(const tt::GameObject& g);

// Where the pivot goes when the object is to rest with its pivot at `pivot`: lifted until its
// feet are on the floor, then moved clear of the screen buttons in view.
tt::Vec3 restingPosition(const tt::GameObject& g, tt::Vec3 pivot);

// Moves the object to its resting position at once (it is already on the floor).
void settle(tt::GameObject& g);

}  // namespace resting

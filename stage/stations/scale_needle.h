// What the two scales of the terminal share: the needle swings out slowly while something
// lies on the scale, and back quickly once it is taken off, with the scale closed to drops
// until the needle is home.
#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/game_object.h"

namespace stage {

// Swings `needle` to `degrees` about z in 5 s, then runs `done`.
void swingNeedleOut(tt::GameObject& needle, float degrees, std::function<void()> done);

// Each frame of a scale: when it holds nothing any more, clears `onMachine`, closes the
// scale's collider and brings the needle home in the standard game duration, opening the
// collider again when it arrives.
void returnNeedleWhenEmpty(tt::Component& scale, tt::GameObject* needle, bool& onMachine);

}  // namespace stage

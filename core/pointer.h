// Where the player points, and whether the UI takes that pointer. The one place that answers
// both for the touch dispatcher, the drag controller, the camera, the character bar and the
// tap activities.
#pragma once

#include "platform/math.h"

// The first finger, or the mouse when no finger is down: screen pixels, y up, z = 0.
tt::Vec3 primaryPointerPosition();

// What the primary pointer (the first finger, else the mouse's left button) does this frame.
struct PointerPhase {
  bool down = false;  // pressed this frame
  bool up = false;    // lifted or cancelled this frame
  bool held = false;  // a finger is down or the button is held
};
PointerPhase primaryPointerPhase();

// True when a press must be left to the UI: the pointer (a finger by id, or the mouse with
// the default -1) is over a UI control, or a UI element is selected. False without an event
// system.
bool uiTakesPointer(int fingerId = -1);

// The same for the primary pointer: the first finger when one is down, else the mouse.
bool uiTakesPrimaryPointer();

// Where the player points, and whether the UI takes that pointer. The one place that answers
// both for the touch dispatcher, the drag controller, the camera, the character bar and the
// tap activities.
//
// Every finger plays (the mouse is finger 0): a finger is named by the id Input gives it. The
// "primary" pointer is the first finger down (else the mouse); the minigames that follow one
// finger only use it.
#pragma once

#include "platform/math.h"

// The first finger, or the mouse when no finger is down: screen pixels, y up, z = 0.
tt::Vec3 primaryPointerPosition();

// What a pointer (the primary one, or one finger) does this frame.
struct PointerPhase {
  bool down = false;  // pressed this frame
  bool up = false;    // lifted or cancelled this frame
  bool held = false;  // a finger is down or the button is held
};
PointerPhase primaryPointerPhase();

// Where that finger is this frame (screen pixels, y up, z = 0); the primary pointer for -1 or
// a finger that is not down.
tt::Vec3 fingerPosition(int fingerId);
// What that finger does this frame; nothing at all for a finger that is not down.
PointerPhase fingerPhase(int fingerId);

// True when a press must be left to the UI: the pointer (a finger by id, or the mouse with
// the default -1) is over a UI control, or a UI element is selected. False without an event
// system.
bool uiTakesPointer(int fingerId = -1);

// The same for the primary pointer: the first finger when one is down, else the mouse.
bool uiTakesPrimaryPointer();

// The finger whose touch is being handed out now: set by the touch dispatcher while its
// events run, so that what they start (an activity's StartActivity, a dispenser handing out a
// toy) answers that very finger. -1 outside them.
int touchingFinger();

// Makes `fingerId` the touching finger for the scope's life (scopes nest).
class TouchingFinger {
 public:
  explicit TouchingFinger(int fingerId);
  ~TouchingFinger();
  TouchingFinger(const TouchingFinger&) = delete;
  TouchingFinger& operator=(const TouchingFinger&) = delete;

 private:
  int outer_;
};

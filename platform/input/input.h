// Input of the current frame: touches, the mouse, keys, named axes and buttons.
//
// Rules:
// - Everything is sampled once per frame, in the input step at the start of the frame
//   (InputSystem::beginFrame). Down / Up / Began / Ended are true for exactly that one frame;
//   the values stay the same for the whole frame.
// - Events (from SDL, or injected) are applied in order. An event that would undo a change
//   made in the same frame (a key released in the frame it was pressed, a finger lifted in
//   the frame it touched down) waits, with everything after it, for the next frame, so no
//   press is ever lost.
// - The mouse is also finger 0: left button down = touch Began at the mouse position, moving
//   with the button held = Moved, button up = Ended. So the game, which reads touches, can be
//   played with a mouse. Real touches get the smallest free finger ids.
// - With multiTouchEnabled false only one finger is reported: a finger that touches down
//   while another is down is ignored until it lifts.
// - Pixels are screen pixels with y UP from the bottom-left corner.
// - Named axes and buttons (defaults below) combine keys with virtual values that on-screen
//   controls set. Virtual values, like events, take effect at the next input step.
//     "Horizontal"  -1..1: Left / A = -1, Right / D = +1, plus the virtual axis, clamped
//     "Vertical"    -1..1: Down / S = -1, Up / W = +1, plus the virtual axis, clamped
//     "Jump"        Space or Up, or the virtual button
// - When the window loses the focus (or the app goes to the background) every finger still
//   down is Canceled, and every mouse button and key is released: nothing stays held by a
//   hand that is no longer on the game.
// - Headless runs (tests) feed events with the inject functions; they also work with a
//   window, next to the real events.
#pragma once

#include <string_view>
#include <vector>

#include "platform/input/key.h"
#include "platform/input/touch.h"
#include "platform/math.h"

namespace tt {

class Input {
 public:
  // --- touches -------------------------------------------------------------------------
  static int touchCount();
  // The index-th touch of this frame, in finger-down order; a default Touch with fingerId
  // -1 when out of range.
  static Touch getTouch(int index);
  // Whether a finger is reported this frame, and its touch.
  static bool findTouch(int fingerId, Touch& out);
  static inline bool multiTouchEnabled = true;

  // --- mouse (0 left, 1 right, 2 middle) -----------------------------------------------
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static bool getMouseButton(int button);
  // Pixels, y up; z is 0.
  static Vec3 mousePosition();

  // --- keys ----------------------------------------------------------------------------
  static bool getKeyDown(Key key);
  static bool getKey(Key key);
  static bool getKeyUp(Key key);
  // Whether any key or mouse button went down this frame.
  static bool anyKeyDown();

  // --- named axes and buttons ----------------------------------------------------------
  // -1..1 (0 for an unknown name). No smoothing: keys give -1, 0 or 1 at once.
  static float getAxis(std::string_view axis);
  static float getAxisRaw(std::string_view axis) { return getAxis(axis); }
  static bool getButtonDown(std::string_view button);
  static bool getButton(std::string_view button);
  static bool getButtonUp(std::string_view button);
  // Adds or replaces a named axis / button (project settings).
  static void defineAxis(std::string_view axis, std::vector<Key> negative,
                         std::vector<Key> positive);
  static void defineButton(std::string_view button, std::vector<Key> keys);
  // Values of on-screen controls; any name may be used, also one that is not defined.
  static void setVirtualAxis(std::string_view axis, float value);  // clamped to -1..1
  static void setVirtualButton(std::string_view button, bool down);

  // --- injection (tests, demos); applied at the next input step ------------------------
  // phase: Began, Moved, Ended or Canceled.
  static void injectTouch(int fingerId, TouchPhase phase, Vec2 pixelsYUp);
  static void injectMouse(int button, bool down, Vec2 pixelsYUp);
  static void injectMouseMove(Vec2 pixelsYUp);
  static void injectKey(Key key, bool down);
  // The window lost the focus: every finger down is cancelled, buttons and keys released.
  static void injectFocusLost();

  // Forgets all state, queued events, virtual values and custom axes; multiTouchEnabled
  // back to true. Tests call it first.
  static void reset();

 private:
  friend class InputSystem;
  // The input step: applies queued events (SDL's are queued first by the InputSystem).
  static void sampleFrame();
  // Forgets touches, keys, buttons, virtual values and queued events (a new InputSystem,
  // that is a new engine), keeping the settings (axes, multiTouchEnabled).
  static void clearFrameState();
};

}  // namespace tt

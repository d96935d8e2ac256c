// The harbour crane: while one of its arrows is held, the hook travels that way at a steady
// speed until it reaches its limit, with the crane's machine sound. The left and right arrows
// reach it through their ControllerScript; the up and down arrows through scene-data calls
// of VerticalControlPressed and ControlUnPressed (PressAndReleaseCalls).
//
// Direction codes: horizontal 1 = left (towards minX), 0 = right (towards maxX); vertical
// 1 = down (towards minY), 0 = up (towards maxY). Other codes select no arrow and move nothing.
//
// While an arrow is held the view pans as little as it takes to show the hook and what hangs
// on it, never so far that the arrows' panel leaves it (the hook carried a crate off the
// screen, and following it by hand hid the arrows).
//
// While the game is paused (time scale 0) the crane stands still and its machine is quiet: a
// press then starts no sound, and a press held when the pause began stops its sound. The
// finger holding the arrow is watched through the pause: the touch dispatcher reports no
// lift while paused, so a lift then releases the arrow at once (else the hook would run on
// to its limit after the pause, the view locked); a finger still down at the end of the
// pause starts the machine again.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
}  // namespace tt

class HookControllerScript : public tt::Component {
 public:
  // Read at a release: 0 (or no value) lets the view pan again at once.
  static constexpr const char* kCharacterModeKey = "CharacterMode";
  static constexpr const char* kHorizontal = "horizontal";
  static constexpr const char* kVertical = "vertical";
  static constexpr int kLeft = 1, kRight = 0, kDown = 1, kUp = 0;
  // What an arrow's local scale is set to on a press and on a release.
  static constexpr tt::Vec3 kArrowScale{0.27f, 0.27f, 1};

  tt::Ref<tt::GameObject> carHook;
  float hookSpeed = 0;  // world units per second; scene data gives it
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  tt::Ref<tt::GameObject> upButton, downButton, leftButton, rightButton;
  std::shared_ptr<tt::AudioClip> hookSound;  // loops while the hook moves
  tt::Vec3 hookPosition;                     // where the hook was last put; each step starts here

  tt::Ref<tt::GameObject> tempButton;  // the arrow being held
  int dir = 0;
  bool pressed = false;
  std::string directionName;  // kHorizontal, kVertical or empty

  void HorizontalControlPressed(int direction);
  void VerticalControlPressed(int direction);
  void ControlUnPressed();

  void Update() override;

 private:
  // Room kept between the screen's edge and what the view keeps in it, world units.
  static constexpr float kViewMargin = 0.3f;

  void startPress();
  void keepInView();
  void step(tt::Vec3 target);
  // Through a pause; true while the crane is to stand still.
  bool pausedWhilePressed();
  bool atSideLimit() const;
  void stopOwnLoop();

  bool inPause_ = false;
  std::optional<int> pauseFinger_;  // the finger holding the arrow when the pause began
};

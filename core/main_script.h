// The touch dispatcher of a play scene: turns every finger into begin / move / end events
// for the drag controller and the character bar. Sits on the main camera.
//
// Rules:
// - Every finger is its own hand: each event names its finger (Input's id; the mouse is
//   finger 0). Begins go out for at most maxFingers fingers at once (kMaxFingers in the
//   places); a finger beyond them plays no part until it lifts.
// - A begin on a UI control, or while a UI element is selected, is the UI's: no begin is sent
//   (its moves and its end still are, so every subscriber tolerates an end without a begin).
// - A cancelled finger ends like a lifted one (the window lost the focus, the system took
//   the touch). A finger whose begin was sent and that is lost without an end (the input was
//   reset) gets its end.
// - While the game is paused nothing is sent, and touches are not queued (the drag
//   controller lets go of what the hands carry by itself).
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

// Callback signatures of the three touch events: the finger, and for a begin its position.
using TouchBegin = std::function<void(int finger, tt::Vec3 mousePosition)>;
using TouchMoved = std::function<void(int finger)>;
using TouchEnded = std::function<void(int finger)>;

class MainScript : public tt::Component {
 public:
  static inline tt::Ref<MainScript> instance;

  // How many fingers play at once (two children, both hands of one).
  static constexpr int kMaxFingers = 5;

  // A finger touched down at this screen position (pixels, y up, z = 0).
  static inline tt::Event<int, tt::Vec3> OnMouseDown;
  // The finger moved; subscribers read its position themselves (core/pointer.h).
  static inline tt::Event<int> OnMouseMoved;
  // The finger lifted, was cancelled or was lost.
  static inline tt::Event<int> OnMouseEnded;

  // Half the background's height / width in world units, measured on enable.
  static inline float maxHeightFromCenter = 0;
  static inline float maxWidthFromCenter = 0;
  static inline tt::Rect bgBounds;

  tt::Ref<tt::GameObject> bgTransform;   // the current background (carries a sprite renderer)
  tt::Ref<tt::GameObject> bg1Transform;  // inside / outside views of a hut scene
  tt::Ref<tt::GameObject> bg2Transform;
  bool isTouchEnabled = true;  // true: touches; false: the primary mouse button
  // How many fingers play at once here (1 to kMaxFingers): a minigame made for one finger
  // follows the first only.
  int maxFingers = kMaxFingers;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void dispatchTouch();
  void dispatchMouse();
  void begin(int finger, tt::Vec3 position);
  void end(int finger);
  std::set<int> begun_;  // fingers whose begin was sent and whose end was not
  void measureBackground();
  void onSceneLoaded(const std::string& sceneName);
};

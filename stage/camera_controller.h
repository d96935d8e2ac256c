// Slides the play scene's view left and right under a dragging finger, never past the edges
// of the background. Sits on the main camera, one per play scene.
//
// Rules:
// - A pan is one finger's: it starts when a finger lands while nothing holds the pan lock and
//   no hand carries an item, and follows that finger only, whatever other fingers do, until
//   it lifts.
// - While the lock is held the pan stands still and starts again from where the finger is
//   when the lock is let go, so the view never jumps (a second finger that took a toy and let
//   it go does not throw the view to where the first finger went meanwhile).
#pragma once

#include "core/pan_lock.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace tt {
class Camera;
}

class CameraController : public tt::Component {
 public:
  // The scene's controller (the last one created wins).
  static inline tt::Ref<CameraController> instance;
  // The pan lock (core/pan_lock.h): while true no pan starts and a pan in progress does not
  // move the camera. Set by whatever takes a touch, cleared when it lets go.
  static inline bool& stop = panLock;

  // "firstViewLeft": the starting view goes no further right than puts its left edge here, so
  // a narrow screen still opens on what a wide one shows at its left (the bedroom's bed at
  // 4:3); kNoFirstViewLeft leaves the starting view where the scene puts it.
  static constexpr float kNoFirstViewLeft = -1e9f;
  float firstViewLeft = kNoFirstViewLeft;
  float minimum_CameraX = 0;
  float maximum_CameraX = 0;
  tt::Ref<tt::Camera> myCamera;
  tt::Ref<tt::GameObject> bgTransform;      // the background object (its transform is used)
  tt::Vec3 TouchStartingPosition{0, 0, 0};  // screen pixels
  tt::Vec3 currentTouchPosition{0, 0, 0};   // screen pixels
  tt::Vec3 CameraStartingPostion{0, 0, 0};  // world units
  bool onTouchMove = false;

  tt::Ref<tt::GameObject> myCanvas;
  bool isTouchEnabled = false;
  int currentFingerID = -1;  // the finger panning, -1 when none

  // Takes the background currently registered with the touch dispatcher.
  void ChangeBg();
  // Recomputes the pan limits from the camera, the screen and the background.
  void SetCameraRelatedSettings();
  // Starts a pan by the primary pointer; its position is read again inside.
  void OnTouchBegin(tt::Vec3 mousePosition);
  // Starts a pan by that finger.
  void beginPan(int finger);
  void OnTouchMoved();
  void OnTouchEnded();

  void Awake() override;
  void Start() override;
  void Update() override;
  // A pan does not outlive the switch-off (it would jump when switched on again).
  void OnDisable() override;
};

// Slides the play scene's view left and right under a dragging finger, never past the edges
// of the background. Sits on the main camera, one per play scene.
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
  int currentFingerID = 0;

  // Takes the background currently registered with the touch dispatcher.
  void ChangeBg();
  // Recomputes the pan limits from the camera, the screen and the background.
  void SetCameraRelatedSettings();
  // Starts a pan; the pointer position is read again inside.
  void OnTouchBegin(tt::Vec3 mousePosition);
  void OnTouchMoved();
  void OnTouchEnded();

  void Awake() override;
  void Start() override;
  void Update() override;
};

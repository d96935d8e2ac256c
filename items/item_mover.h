// The drag-and-tap controller of a play scene. On a touch begin it takes the topmost
// touchable object under the finger: an activity object gets its activity started, a
// draggable item is lifted and then follows the finger; 0.05 s after the finger lifts the
// item decides where it lands.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class Camera;
class Sequence;
class Transform;
}  // namespace tt

class Interactable;

class ItemMover : public tt::Component {
 public:
  static inline tt::Ref<ItemMover> instance;

  float TopYLimit = 0;
  float BottomYLimit = -2;  // height at which a dragged item reaches maxScaling
  float minScaling = 0.4f;  // scale at height 0 and above
  float maxScaling = 1.0f;  // scale at BottomYLimit and below
  tt::Ref<tt::Camera> myCamera;
  tt::Vec3 location{0, 0, 0};
  static inline tt::Ref<tt::GameObject> selectedItem;  // the item being dragged
  static inline tt::Vec3 previousPosition{0, 0, 0};    // where it was picked up
  bool stop = false;                                   // a drag or its release is in progress
  tt::Ref<tt::GameObject> tappedItem;
  tt::Vec3 offset{0, 0, 0};
  tt::Vec3 curScreenPoint{0, 0, 0};
  tt::Vec3 curPosition{0, 0, 0};
  float screenMaxHeight = 0;

  void OnTouchBegin(tt::Vec3 mosPos);
  // Starts a drag of this very item under the finger at `mosPos`, whatever lies above it
  // there (a dispenser hands its toy out this way). Does nothing while a drag or its
  // release is in progress, or when the item may not be dragged.
  void TakeIntoFinger(Interactable& item, tt::Vec3 mosPos);
  void OnTouchMoved();
  void OnTouchEnded();
  void ChangeMyScaleAccordingToWorld(tt::Transform& objectToScale);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void pickUp(Interactable& item);
  // The activity object whose StartActivity is running: a touch begin raised from inside it
  // never picks it again (that would start it again, and again).
  tt::GameObject* startingActivity_ = nullptr;
  // The release of what the lifting finger held (nothing, or `lifted`).
  tt::Sequence X(tt::Ref<tt::GameObject> lifted);
  tt::Camera* camera();
};

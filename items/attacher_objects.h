// An item tied to a fixed anchor by a drawn thread. It makes its thread when enabled, keeps
// the thread's end on itself every frame, is dragged only inside a rectangle, and when
// released either snaps into an area that accepts it or glides back to where it started.
// A thread of more than two points passes through the item on its way to the end point: a
// kite's string runs from its stake through the hand holding it up to the kite. With a
// `heldLift`, the item's `picture` (and its collider) rises that far up the string while the
// item hangs on a point (a hand), and comes back down when it glides home.
#pragma once

#include <string>

#include "items/interactable.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

class ThreadRenderer;
class PlacingObjectData;

class AttacherObjects : public Interactable {
 public:
  tt::Ref<tt::GameObject> startingStaticPoint;  // the fixed anchor
  tt::Ref<tt::GameObject> endingMovingPoint;    // where the thread ends on the item
  tt::Ref<tt::GameObject> ThreadPrefab;         // template carrying ThreadRenderer + LineRenderer
  // Lines are drawn untextured; the material's name is kept for the scene data only.
  std::string threadMaterial;
  tt::Color threadColor = tt::Color::white();
  float threadWidth = 0.1f;
  tt::Ref<ThreadRenderer> threadUsing;
  tt::Ref<tt::GameObject> endPoint;  // the thread's last point
  tt::Vec3 initialPosition{0, 0, 0};
  float minX = 0, maxX = 0, minY = 0, maxY = 0;  // the drag rectangle, world units
  tt::Ref<tt::GameObject> thread;
  tt::Ref<tt::GameObject> picture;  // the child that rises while held
  float heldLift = 0;               // how far up the string it rises, world units
  tt::Vec3 pictureRest{0, 0, 0};    // state: the picture's place when not held
  tt::Vec2 colliderRest{0, 0};      // state: the collider's offset when not held
  bool lifted = false;              // state: the picture is up the string

  void InteractedWith() override;
  // How a tethered toy follows the drop rule: areas count switched off too, the ground means
  // nothing to it (it goes back along its string), and it hangs from the point it takes.
  bool onlySwitchedOnAreas() const override { return false; }
  void sawArea(PlacingObjectData& area, bool listed, size_t index, drop::Look look) override;
  void enterArea(PlacingObjectData& area, drop::Look look) override;
  bool takePoint(PlacingObjectData& area, int point, drop::Look look) override;
  drop::Ground ground(drop::Look) override { return drop::Ground::Ignored; }
  // Glides back to the start in 0.25 s; the threads go back to "Default_Layer" on arrival.
  void ResetAttacherObject();
  // Raises the picture up the string (or brings it back down) and its collider with it.
  void Lift(bool up);

  void OnEnable() override;
  void Start() override;
  // After the frame's tweens (the glide home on release), the thread's end follows the item,
  // and the thread is drawn through it at once.
  void LateUpdate() override;
};

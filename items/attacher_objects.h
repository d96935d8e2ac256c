// An item tied to a fixed anchor by a drawn thread. It makes its thread when enabled, keeps
// the thread's end on itself every frame, is dragged only inside a rectangle, and when
// released either snaps into an area that accepts it or glides back to where it started.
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

  void InteractedWith() override;
  // Glides back to the start in 0.25 s; the threads go back to "Default_Layer" on arrival.
  void ResetAttacherObject();

  void OnEnable() override;
  void Start() override;
  // After the frame's tweens (the glide home on release), the thread's end follows the item,
  // and the thread is drawn through it at once.
  void LateUpdate() override;
};

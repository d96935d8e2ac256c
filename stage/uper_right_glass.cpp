/*
 * Slides a glass pane open and shut on taps and opens or closes the shelf behind it to match.
 * StartActivity starts the slide, and its completion sets isOpen and calls setShelfOpen, so the
 * shelf keeps its former state while the pane moves.
 */
#include "stage/uper_right_glass.h"

#include "core/sound_manager.h"
#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween.h"
#include "stage/camera_controller.h"

static const tt::Registration<UperRightGLass> kType(
    "UperRightGLass", [](tt::ComponentTable<UperRightGLass>& t) {
      t.setting(
          "glass", &UperRightGLass::glass,
          "the sliding glass pane; the shelf behind takes and gives things only while it is open");
      t.setting("placingObjectsInsideGlass", &UperRightGLass::placingObjectsInsideGlass,
                "the shelf behind the glass (a collider and a PlacingObjectData)");
      t.setting("glassSound", &UperRightGLass::glassSound, "played as the pane slides");
      t.state("isOpen", &UperRightGLass::isOpen);
      t.op("StartActivity", &UperRightGLass::StartActivity);
      t.op("StopActivity", &UperRightGLass::StopActivity);
    });

void UperRightGLass::StartActivity() {
  if (SoundManager::instance) SoundManager::instance->PlayEffect(glassSound);
  CameraController::stop = true;
  if (!glass) return;
  // The state flips only when a slide completes, so a tap mid-slide slides the same way.
  const bool opening = !isOpen;
  // Local positions: the pane rises by 1.88, from y 2.0 to 3.88, in one second.
  const tt::Vec3 to = opening ? tt::Vec3{0.5f, 3.88f, 0} : tt::Vec3{0.5f, 2.0f, 0};
  // Lets the completion see whether this component was destroyed before the slide ended.
  tt::Ref<UperRightGLass> self(this);
  tt::tween::moveLocal(glass->transform(), to, 1.0f).onComplete([self, opening] {
    if (!self) return;
    self->isOpen = opening;
    self->setShelfOpen(opening);
  });
}

void UperRightGLass::StopActivity() {
  CameraController::stop = false;
}

// The collider governs new drops, and isAllowToDrag the things already there, so both must change
// together.
void UperRightGLass::setShelfOpen(bool open) {
  if (!placingObjectsInsideGlass) return;
  if (auto* collider = placingObjectsInsideGlass->getComponent<tt::Collider2D>())
    collider->setEnabled(open);
  auto* shelf = placingObjectsInsideGlass->getComponent<PlacingObjectData>();
  if (!shelf) return;
  for (int i = 0; i < static_cast<int>(shelf->arrayOfPoints.size()); ++i) {
    tt::Transform* point = shelf->pointAt(i);
    // Points with no child or more than one are passed over; a lone child without an Interactable
    // is too.
    if (!point || point->childCount() != 1) continue;
    if (auto* item = point->child(0)->gameObject().getComponent<Interactable>())
      item->isAllowToDrag = open;
  }
}

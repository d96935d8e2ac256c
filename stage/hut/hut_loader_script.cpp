/*
 * Handles the tap that leads into a hut within the same scene. StartActivity raises isMoving,
 * opens the door, hides the buttons and starts GoBack, which does the rest in timed steps: darken,
 * switch the dispatcher to the second background, jump, hold, brighten. The static moveViewTo also
 * serves the walk out, and isMoving is shared with it, so the two walks exclude each other.
 */
#include "stage/hut/hut_loader_script.h"

#include "core/durations.h"
#include "core/main_script.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "stage/camera_controller.h"
#include "stage/enable_disable_items.h"
#include "stage/tap_guard.h"

static const tt::Registration<HutLoaderScript> kType(
    "HutLoaderScript", [](tt::ComponentTable<HutLoaderScript>& t) {
      t.setting("settingBtn", &HutLoaderScript::settingBtn, "the settings button");
      t.setting("backBtn", &HutLoaderScript::backBtn, "the hut's back button, shown inside");
      t.setting("MainbackBtn", &HutLoaderScript::MainbackBtn,
                "the place's usual back button, hidden inside");
      t.setting("closeHut", &HutLoaderScript::closeHut,
                "draws the hut's closed door (its sprite renderer)");
      t.setting("click", &HutLoaderScript::click, "played as the door is tapped");
      t.state("isMoving", &HutLoaderScript::isMoving);
      t.op("StartActivity", &HutLoaderScript::StartActivity);
      t.op("StopActivity", &HutLoaderScript::StopActivity);
    });

namespace {
void setActive(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}
}  // namespace

void HutLoaderScript::showClosedDoor(bool shown) {
  if (!closeHut) return;
  if (auto* door = closeHut->getComponent<tt::SpriteRenderer>()) door->setEnabled(shown);
}

// With the camera at y -1.5, kInsideView puts it at (24.9, -1.5, -10). Callers set the
// dispatcher's bgTransform first, because the panner takes its range from that background.
void HutLoaderScript::moveViewTo(tt::Vec3 view) {
  tt::Camera* camera = tt::Camera::main();
  if (!camera) return;
  // The view keeps its height: an open character bar has lowered it, and closing the bar
  // brings it back.
  camera->transform().setPosition({view.x, camera->transform().position().y, view.z});
  if (auto* pan = camera->gameObject().getComponent<CameraController>()) {
    pan->ChangeBg();
    pan->SetCameraRelatedSettings();
  }
}

void HutLoaderScript::StartActivity() {
  // The walk in or out already under way owns the screen.
  if (isMoving || stage::isTapBlockedByDragOrUi() || !enabled()) return;
  isMoving = true;
  if (click && SoundManager::instance) SoundManager::instance->PlayEffect(click);
  showClosedDoor(false);
  CameraController::stop = true;
  startSequence(GoBack());
  setActive(settingBtn, false);
  setActive(MainbackBtn, false);
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->DisableInteractiveItems();
}

void HutLoaderScript::StopActivity() {
  CameraController::stop = false;
}

// Runs on this component, so unlike the walk out it needs no test after a wait that its owner
// still exists.
tt::Sequence HutLoaderScript::GoBack() {
  co_await tt::Wait(duration::kLeaveSceneWait);
  const float fade = scene_flow::FadeOut();
  if (MainScript* dispatcher = MainScript::instance.get())
    dispatcher->bgTransform = dispatcher->bg2Transform;
  co_await tt::WaitReal(fade);
  moveViewTo(kInsideView);
  // The door is drawn shut again after the jump, so the hut looks closed when the view comes back
  // outside.
  showClosedDoor(true);
  co_await tt::Wait(kHoldAfterJump);
  setActive(backBtn, true);
  setActive(settingBtn, true);
  if (ScreenFader* fader = ScreenFader::instance.get()) fader->FadingDirection = -1;
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->EnableInteractiveItems();
  // Cleared last: a tap during the fade or the hold still finds the flag set and is dropped.
  isMoving = false;
}

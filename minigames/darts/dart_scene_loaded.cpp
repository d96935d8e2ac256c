/*
 * Turns a tap on the board into a one-way trip to the darts scene: StartActivity locks out further
 * taps, bounces the board and halts the camera, while a sequence waits, fades and loads.
 */
#include "minigames/darts/dart_scene_loaded.h"

#include "core/game_manager.h"
#include "core/names.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "stage/camera_controller.h"
#include "stage/enable_disable_items.h"
#include "stage/tap_guard.h"

static const tt::Registration<DartSceneLoaded> kType(
    "DartSceneLoaded", [](tt::ComponentTable<DartSceneLoaded>& t) {
      t.setting("settingBtn", &DartSceneLoaded::settingBtn,
                "the place's settings button, hidden while darts are played");
      t.state("leaving", &DartSceneLoaded::leaving);
      t.op("StartActivity", &DartSceneLoaded::StartActivity);
      t.op("StopActivity", &DartSceneLoaded::StopActivity);
    });

void DartSceneLoaded::StartActivity() {
  // Checked before anything is changed, so a refused tap has no effect at all.
  if (leaving || SceneFlow::leaving() || stage::isTapBlockedByDragOrUi()) return;
  leaving = true;
  SceneFlow::beginLeaving();  // no pause and no other way out while the board opens darts
  if (SoundManager::instance)
    SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
  if (settingBtn) settingBtn->setActive(false);
  // The board bounces under the finger while the darts game opens.
  tt::Transform& board = transform();
  // Read before the tween starts, as the way back needs the original size: a scale of 2 grows to
  // 2.3 in 0.15 s and returns to 2 in 0.2 s. The callback holds a Ref, so a board that is gone by
  // then is skipped.
  const tt::Vec3 size = board.localScale();
  tt::tween::scale(board, size * 1.15f, 0.15f)
      .onComplete([board = tt::Ref<tt::GameObject>(&gameObject()), size] {
        if (board) tt::tween::scale(board->transform(), size, 0.2f);
      });
  CameraController::stop = true;
  startSequence(GoBack());
  if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
}

void DartSceneLoaded::StopActivity() {
  CameraController::stop = false;
}

tt::Sequence DartSceneLoaded::GoBack() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  if (GameManager::instance) GameManager::instance->ShowAdsOnScene();
  const float fade = scene_flow::FadeOut();
  // Must be read before loadScene, while the location is still the active scene.
  GameManager::currentSceneToReturnTo = tt::Engine::current().activeScene().name();
  co_await tt::WaitReal(fade);
  tt::Engine::current().loadScene(scene::kDartGameMiniGame);
}

/*
 * Leaves the current scene for the one held in GameManager::currentSceneToReturnTo. GoBack turns
 * away a repeated press and gives GameManager its chance to show adverts, then goBack() waits,
 * fades and loads.
 */
#include "shell/return_to_scene.h"

#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "platform/component_type.h"

namespace {
tt::Sequence goBack() {
  // Comes before the waits, because GoBack tests leaving() to refuse a second press meanwhile.
  SceneFlow::beginLeaving();
  co_await tt::Wait(SceneFlow::kLeaveWait);
  co_await SceneFlow::FadeOut();
  // The target is read here, after the fade, not when the button was pressed.
  SceneFlow::LoadReturnScene(GameManager::currentSceneToReturnTo);
}
}  // namespace

void ReturnToScene::GoBack() {
  if (SceneFlow::leaving()) return;
  if (GameManager* gm = GameManager::instance.get()) gm->ShowAdsOnScene();
  startSequence(goBack());
}

static const tt::Registration<ReturnToScene> kType("ReturnToScene",
                                                   [](tt::ComponentTable<ReturnToScene>& t) {
                                                     t.op("GoBack", &ReturnToScene::GoBack);
                                                   });

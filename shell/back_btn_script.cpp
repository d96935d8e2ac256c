/*
 * Ends play in the current scene and starts the way back to the selection screen. BackBtn does
 * nothing while a leave is under way; otherwise it restores game speed, locks the interactive
 * items, reports the event, calls the advert step and starts the leave sequence.
 */
#include "shell/back_btn_script.h"

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "stage/enable_disable_items.h"

void BackBtnScript::BackBtn() {
  // A second press while the first one is on its way would count the advert twice.
  if (SceneFlow::leaving()) return;
  tt::Time::setTimeScale(1);
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->DisableInteractiveItems();
  // From scene "1_Bed Chamber" the label reads "1_Bed Chamber ReturnToSelection".
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay,
                                 analyticsGameEvents::ReturnToSelectionFromPause,
                                 tt::Engine::current().activeScene().name() + " ReturnToSelection");
  // GameManager and the items are both optional here, so the leave starts even in a scene without
  // them.
  if (GameManager* gm = GameManager::instance.get()) gm->ShowAdsOnScene();
  GameManager::gamePaused = false;
  startSequence(SceneFlow::Leave(SceneFlow::kSelection));
}

static const tt::Registration<BackBtnScript> kType("BackBtnScript",
                                                   [](tt::ComponentTable<BackBtnScript>& t) {
                                                     t.op("BackBtn", &BackBtnScript::BackBtn);
                                                   });

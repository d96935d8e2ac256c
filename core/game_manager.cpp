/*
 * Decides when a full-screen advert is due by counting scene changes, and registers the game's
 * global state with the engine. The counter, its limit and the resulting flag are static, so the
 * count runs on across scene loads whichever manager instance is called. ShowAdsOnScene leaves its
 * answer in showAds for other code to read. The registration table at the end names the same
 * static fields, which is how a run-state reset reaches them.
 */
#include "core/game_manager.h"

#include "platform/component_type.h"
#include "platform/services/network.h"

// Replaces whatever instance pointed to before, without a check. Nothing else needs handing over
// from an earlier manager, because the state itself is static.
void GameManager::Awake() {
  instance = this;
}

// With the starting limit of 2, the first call moves the counter from 0 to 1, the second from 1 to
// 2, and the third finds 2 == 2, decides and puts it back to 0. The test is for equality, so a
// counter above the limit would keep rising without a decision: code that changes either value
// must keep the counter at or below the limit.
void GameManager::ShowAdsOnScene() {
  if (sceneCounter == maxSceneCounter) {
    // Without any internet an interstitial cannot load, so none is due (a pending one too).
    showAds = tt::Network::reachability() != tt::Reachability::NotReachable;
    sceneCounter = 0;
  } else {
    // showAds keeps its value on these calls, so an advert that is already due stays due until the
    // next decision or until other code clears it.
    sceneCounter++;
  }
}

// A static object, so the table is set up during static initialisation.
static const tt::Registration<GameManager> kType(
    "GameManager", [](tt::ComponentTable<GameManager>& t) {
      t.perRun("instance", &GameManager::instance);
      t.staticState("showAds", &GameManager::showAds);
      t.staticState("showAdsOnHome", &GameManager::showAdsOnHome);
      t.staticState("rateUsActive", &GameManager::rateUsActive);
      t.staticState("animationComplete", &GameManager::animationComplete);
      t.staticState("mobAdsInitialized", &GameManager::mobAdsInitialized);
      t.staticState("showBanner", &GameManager::showBanner);
      t.staticState("gamePaused", &GameManager::gamePaused);
      t.staticState("showPopUp", &GameManager::showPopUp);
      t.staticState("skip", &GameManager::skip);
      t.staticState("isBannerHide", &GameManager::isBannerHide);
      t.staticState("doOnce", &GameManager::doOnce);
      t.staticState("enableTouchCondition", &GameManager::enableTouchCondition);
      t.staticState("isDoorOpened", &GameManager::isDoorOpened);
      t.staticState("tempMusicValue", &GameManager::tempMusicValue);
      t.staticState("cameraAspect", &GameManager::cameraAspect);
      t.staticState("defaultCameraAspect", &GameManager::defaultCameraAspect);
      t.staticState("gameSpeed", &GameManager::gameSpeed);
      t.staticState("bgMusicVolume", &GameManager::bgMusicVolume);
      t.staticState("sortingOrder", &GameManager::sortingOrder);
      t.staticState("reductionOffset", &GameManager::reductionOffset);
      t.staticState("addOffset", &GameManager::addOffset);
      t.staticState("musicState", &GameManager::musicState);
      t.staticState("soundState", &GameManager::soundState);
      t.staticState("musicValue", &GameManager::musicValue);
      t.staticState("soundValue", &GameManager::soundValue);
      t.staticState("disableVibration", &GameManager::disableVibration);
      t.staticState("minigameName", &GameManager::minigameName);
      t.staticState("dishName", &GameManager::dishName);
      t.staticState("buttonIndex", &GameManager::buttonIndex);
      t.staticState("sceneToReturnTo", &GameManager::sceneToReturnTo);
      t.staticState("currentSceneToReturnTo", &GameManager::currentSceneToReturnTo);
      t.staticState("sceneRepeated", &GameManager::sceneRepeated);
      t.staticState("coins", &GameManager::coins);
      t.staticState("miniGameComplete", &GameManager::miniGameComplete);
      t.staticState("miniGameCompleteFromDropDownMenu",
                    &GameManager::miniGameCompleteFromDropDownMenu);
      t.staticState("cameFromDropDownMenu", &GameManager::cameFromDropDownMenu);
      t.staticState("cameFromSelectionScene", &GameManager::cameFromSelectionScene);
      t.staticState("cameFromMainMenuScene", &GameManager::cameFromMainMenuScene);
      t.staticState("restingTime", &GameManager::restingTime);
      t.staticState("minigameOfNewButtonPressed", &GameManager::minigameOfNewButtonPressed);
      t.staticState("cameraPreviousPosition", &GameManager::cameraPreviousPosition);
      t.staticState("foodMinigamePlayed", &GameManager::foodMinigamePlayed);
      t.staticState("firstTimeLetter", &GameManager::firstTimeLetter);
      t.staticState("letterCount", &GameManager::letterCount);
      t.staticState("numberOfScenes", &GameManager::numberOfScenes);
      t.staticState("sceneArray", &GameManager::sceneArray);
      t.staticState("isInitialized", &GameManager::isInitialized);
      t.staticState("stopEscacpe", &GameManager::stopEscacpe);
      t.staticState("homeBtn", &GameManager::homeBtn);
      t.staticState("sceneCounter", &GameManager::sceneCounter);
      t.staticState("maxSceneCounter", &GameManager::maxSceneCounter);
      t.staticState("mapSelected", &GameManager::mapSelected);
      t.op("ShowAdsOnScene", &GameManager::ShowAdsOnScene);
    });

#include "shell/loading_scene.h"

#include <cmath>
#include <string>

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/services/ads.h"
#include "platform/services/log.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void LoadingScene::LoadScene(int sceneNumber) {
  SceneFlow::LoadThroughLoadingScreen(sceneNumber);
}

void LoadingScene::goToNextScene() {
  tt::Log::info(".....................Loading The Desired Scene.....................");
  SceneFlow::OpenNumberedScene();
}

void LoadingScene::Start() {
  if (LoadingBar) LoadingBar->fillAmount = 0;
  barFilled = false;
  advertRequested = false;
  LoadingTime = 0.3f;
  if (GameManager::mobAdsInitialized) tt::Ads::showBanner();
  const bool advertDue = GameManager::showAds || GameManager::showAdsOnHome;
  if (loadingTextObject) loadingTextObject->setActive(!advertDue);
  if (adsTextObject) adsTextObject->setActive(advertDue);
  AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::LoadingStarted,
                                    "LoadingStarted");
}

void LoadingScene::Update() {
  if (!LoadingBar) return;
  const float f = LoadingBar->fillAmount;
  if (f < 1) {
    LoadingBar->fillAmount = tt::clamp01(f + LoadingTime * tt::Time::deltaTime());
    // One interstitial per loading screen: with both flags set, the home flag waits for the
    // next one instead of asking again in the following frame.
    if (LoadingBar->fillAmount * 100 >= 50 && !advertRequested) {
      if (GameManager::showAds) {
        advertRequested = true;
        tt::Log::info("Enter Show ADs ");
        GameManager::showAds = false;
        tt::Ads::ShowInterstitial();
        AnalyticsReporter::EventReportAds(analyticsScenes::Loading,
                                          analyticsAdsEvents::Interstitial, "Show Interstitial");
      } else if (GameManager::showAdsOnHome) {
        advertRequested = true;
        tt::Log::info("Enter Show ADs On Home");
        GameManager::showAdsOnHome = false;
        AnalyticsReporter::EventReportAds(analyticsScenes::Loading,
                                          analyticsAdsEvents::Interstitial, "Show Interstitial");
        tt::Ads::ShowInterstitial();
      }
    }
  } else if (!barFilled) {
    barFilled = true;
    tt::Ads::HideBanner();
    if (ScreenFader* fader = ScreenFader::instance.get()) fader->FadingDirection = 1;
    goToNextScene();
  }
  if (percentageText)
    percentageText->text =
        std::to_string(static_cast<int>(std::lround(LoadingBar->fillAmount * 100)));
}

static const tt::Registration<LoadingScene> kType(
    "LoadingScene", [](tt::ComponentTable<LoadingScene>& t) {
      t.setting("LoadingBar", &LoadingScene::LoadingBar);
      t.setting("LoadingTime", &LoadingScene::LoadingTime);
      t.state("barFilled", &LoadingScene::barFilled);
      t.state("advertRequested", &LoadingScene::advertRequested);
      t.setting("percentageText", &LoadingScene::percentageText);
      t.setting("loadingTextObject", &LoadingScene::loadingTextObject);
      t.setting("adsTextObject", &LoadingScene::adsTextObject);
      t.staticState("SceneNumber", &SceneFlow::SceneNumber);
      t.op("goToNextScene", &LoadingScene::goToNextScene);
    });

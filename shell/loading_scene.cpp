/*
 * Fills a progress bar frame by frame and opens the scene whose number SceneFlow holds once the
 * bar is full. Start resets the screen, picks the caption and begins making the next scene's art;
 * Update moves the bar as far as preloadLimit() allows and asks for a due advert from half way on.
 * The scene number and the advert flags must be set before Start, which reads them once for the
 * art and the caption.
 */
#include "shell/loading_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/art_preload.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/mob_ads_network.h"

namespace {
void showInterstitial() {
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
}
}  // namespace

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
  if (GameManager::mobAdsInitialized)
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
  // The flags are only read here; Update clears the one it acts on.
  const bool advertDue = GameManager::showAds || GameManager::showAdsOnHome;
  if (loadingTextObject) loadingTextObject->setActive(!advertDue);
  if (adsTextObject) adsTextObject->setActive(advertDue);
  AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::LoadingStarted,
                                    "LoadingStarted");
  // An unknown or unbuilt number opens the selection screen; its art is made then.
  const std::string next = SceneFlow::sceneName(SceneFlow::SceneNumber);
  // For a scene that is not built, the && skips the preload, preloading stays false and the bar
  // runs on time alone.
  preloading = SceneFlow::isBuilt(next) && tt::ArtPreload::start(tt::Engine::current(), next);
}

float LoadingScene::preloadLimit() {
  if (!preloading || tt::ArtPreload::done()) return 1.0f;
  // Maps the art's progress from 0 to 1 onto 0.5 to 0.99: at half progress the bar may reach
  // 0.745. Staying below 1 keeps Update from opening the scene before the art is done.
  return 0.5f + 0.49f * tt::ArtPreload::progress();
}

void LoadingScene::Update() {
  if (!LoadingBar) return;
  const float f = LoadingBar->fillAmount;
  if (f < 1) {
    float limit = preloadLimit();
    // At 0.3 per second, a frame of 0.1 s adds 0.03, so an unhindered bar takes a little over
    // three seconds.
    const float timed = f + LoadingTime * tt::Time::deltaTime();
    if (timed > limit && tt::Engine::current().config().headless) {
      // Finishing the art on the spot lets the bar advance by time alone, so the number of frames
      // does not depend on the machine's speed.
      tt::ArtPreload::finish();
      limit = 1.0f;
    }
    // With f at 0.60, timed at 0.63 and a limit of 0.62, the bar goes to 0.62. The outer max keeps
    // it from moving back if the limit lies below f.
    LoadingBar->fillAmount = tt::clamp01(std::max(f, std::min(timed, limit)));
    // One interstitial per loading screen: with both flags set, the home flag waits for the
    // next one instead of asking again in the following frame.
    if (LoadingBar->fillAmount * 100 >= 50 && !advertRequested) {
      if (GameManager::showAds) {
        advertRequested = true;
        tt::Log::info("Enter Show ADs ");
        GameManager::showAds = false;
        showInterstitial();
        AnalyticsReporter::EventReportAds(analyticsScenes::Loading,
                                          analyticsAdsEvents::Interstitial, "Show Interstitial");
      } else if (GameManager::showAdsOnHome) {
        advertRequested = true;
        tt::Log::info("Enter Show ADs On Home");
        GameManager::showAdsOnHome = false;
        AnalyticsReporter::EventReportAds(analyticsScenes::Loading,
                                          analyticsAdsEvents::Interstitial, "Show Interstitial");
        showInterstitial();
      }
    }
  } else if (!barFilled) {
    // Reached in the frame after the bar became full, so 100 has already been written to the text.
    // The flag keeps later frames from asking for the scene again.
    barFilled = true;
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
    if (ScreenFader* fader = ScreenFader::instance.get()) fader->FadingDirection = 1;
    goToNextScene();
  }
  // Rounded rather than cut off: a fill of 0.746 reads 75, not 74.
  if (percentageText)
    percentageText->text =
        std::to_string(static_cast<int>(std::lround(LoadingBar->fillAmount * 100)));
}

static const tt::Registration<LoadingScene> kType(
    "LoadingScene", [](tt::ComponentTable<LoadingScene>& t) {
      t.setting("LoadingBar", &LoadingScene::LoadingBar,
                "the bar that fills as the next scene loads (a Filled image)");
      t.setting("LoadingTime", &LoadingScene::LoadingTime, "how fast the bar fills",
                "share per second");
      t.state("barFilled", &LoadingScene::barFilled);
      t.state("advertRequested", &LoadingScene::advertRequested);
      t.setting("percentageText", &LoadingScene::percentageText, "the percentage shown");
      t.setting("loadingTextObject", &LoadingScene::loadingTextObject,
                "the caption shown when no advert is due");
      t.setting("adsTextObject", &LoadingScene::adsTextObject, "the caption shown when one is");
      t.state("preloading", &LoadingScene::preloading);
      t.staticState("SceneNumber", &SceneFlow::SceneNumber);
      t.op("goToNextScene", &LoadingScene::goToNextScene);
    });

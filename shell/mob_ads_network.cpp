#include "shell/mob_ads_network.h"

#include <algorithm>

#include "core/names.h"
#include "platform/ads/ads.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/time.h"
#include "shell/parental_gate.h"

namespace {

tt::ads::AdsSdk& sdk() {
  return tt::Ads::sdk();
}

}  // namespace

bool MobAdsNetwork::consentGiven() {
  if (tt::Ads::settings().childDirected) return false;
  return tt::Prefs::HasKey("ConsentSet") && tt::Prefs::GetInt("ConsentSet") == 1;
}

float MobAdsNetwork::retryDelay(int failures) {
  float delay = kFirstRetryDelay;
  for (int i = 1; i < failures && delay < kMaxRetryDelay; ++i) delay *= 2;
  return std::min(delay, kMaxRetryDelay);
}

bool MobAdsNetwork::online() const {
  return tt::Network::reachability() != tt::Reachability::NotReachable;
}

void MobAdsNetwork::Awake() {
  if (instance) {
    // The first layer stays for the whole run, with its adverts.
    tt::Destroy(&gameObject());
    return;
  }
  tt::Engine::current().dontDestroyOnLoad(&gameObject().transform().root()->gameObject());
  instance = this;
  const tt::AdsSettings& settings = tt::Ads::settings();
  if (BannerID.empty()) BannerID = settings.bannerId;
  if (RewardedVideoId.empty()) RewardedVideoId = settings.rewardedId;
  if (PackageName.empty()) PackageName = settings.packageName;
  if (InterstitialIds.empty()) InterstitialIds = settings.interstitialIds;
  tt::Engine::current().sceneLoaded.add(this, &MobAdsNetwork::sceneLoaded);
}

void MobAdsNetwork::OnDestroy() {
  if (instance.get() != this) return;
  if (tt::Engine* engine = tt::Engine::currentOrNull())
    engine->sceneLoaded.remove(this, &MobAdsNetwork::sceneLoaded);
}

void MobAdsNetwork::sceneLoaded(const std::string& name) {
  if (name != scene::kMainMenu && name != scene::kLoadingScene) leftMainMenu = true;
}

void MobAdsNetwork::Start() {
  if (!instance || instance->initialized) return;
  if (!PackageName.empty())
    tt::Log::info("Package Name IS :" + PackageName);
  else
    tt::Log::error("Enter a valid package name in inspector view!");
}

void MobAdsNetwork::Update() {
  if (instance.get() != this) return;
  oldBanners_.clear();
  oldInterstitials_.clear();
  oldRewarded_.clear();
  const float dt = tt::Time::unscaledDeltaTime();
  if (interstitialRetryIn >= 0 && (interstitialRetryIn -= dt) <= 0) {
    interstitialRetryIn = -1;
    LoadInterstitial();
  }
  if (rewardedRetryIn >= 0 && (rewardedRetryIn -= dt) <= 0) {
    rewardedRetryIn = -1;
    CreateAndLoadRewardedAd();
  }
}

void MobAdsNetwork::InitializeAds() {
  const bool consent = consentGiven();
  // Also after the start: a consent answered later still reaches the adapter.
  sdk().SetMediationConsent(consent);
  if (initialized) return;
  tt::Ref<MobAdsNetwork> self(this);
  sdk().Initialize([self] {
    if (self) self->onInitialised();
  });
}

void MobAdsNetwork::onInitialised() {
  if (initialized) return;  // a second initialisation finishing
  initialized = true;
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) loadBanner();
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  interstitialCounter = 0;
  sdk().SetAppPauseOnBackground(true);
}

tt::ads::AdRequest MobAdsNetwork::CreateAdRequest() const {
  tt::ads::AdRequest::Builder b;
  b.AddKeyword("game");
  const bool children = tt::Ads::settings().childDirected;
  if (children) b.TagForChildDirectedTreatment(true);
  if (children || tt::Prefs::GetInt("ConsentSet", 0) != 1) b.AddExtra("npa", "1");
  return b.Build();
}

void MobAdsNetwork::loadBanner() {
  if (bannerView) {
    bannerView->Destroy();
    oldBanners_.push_back(std::move(bannerView));
  }
  // Offline, nothing is asked; the banner is not retried (it is a greeting, not a need).
  if (!online()) return;
  bannerView = sdk().CreateBanner(BannerID, tt::ads::AdSize::SmartBanner, tt::ads::AdPosition::Top);
  bannerView->OnAdLoaded.add(this, &MobAdsNetwork::HandleAdLoaded);
  bannerView->OnAdFailedToLoad.add(this, &MobAdsNetwork::HandleAdFailedToLoad);
  bannerView->OnAdOpening.add(this, &MobAdsNetwork::HandleAdOpened);
  bannerView->OnAdClosed.add(this, &MobAdsNetwork::HandleAdClosed);
  bannerView->OnAdLeavingApplication.add(this, &MobAdsNetwork::HandleAdLeftApplication);
  bannerView->LoadAd(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
  if (bannerView) bannerView->Show();
}

void MobAdsNetwork::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void MobAdsNetwork::LoadInterstitial(int id) {
  if (InterstitialIds.empty()) {
    tt::Log::error(
        "No interstitial ad-unit identifiers (InterstitialIds is empty): no "
        "interstitial is loaded");
    return;
  }
  if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial();
    return;
  }
  if (interstitial) {
    unsubscribeInterstitial();
    interstitial->Destroy();
    oldInterstitials_.push_back(std::move(interstitial));
  }
  if (!online()) {
    // Nothing is asked offline; this identifier's turn counts as a failed load.
    interstitialRetryIn = retryDelay(++interstitialFailures);
    return;
  }
  interstitial = sdk().CreateInterstitial(InterstitialIds[id]);
  interstitial->OnAdLoaded.add(this, &MobAdsNetwork::HandleInterstitialLoaded);
  interstitial->OnAdFailedToLoad.add(this, &MobAdsNetwork::HandleInterstitialFailedToLoad);
  interstitial->OnAdOpening.add(this, &MobAdsNetwork::HandleInterstitialOpened);
  interstitial->OnAdClosed.add(this, &MobAdsNetwork::HandleInterstitialClosed);
  interstitial->OnAdLeavingApplication.add(this, &MobAdsNetwork::HandleInterstitialLeftApplication);
  interstitial->LoadAd(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
  if (InterstitialIds.empty()) {
    LoadInterstitial(0);  // says why nothing loads
    return;
  }
  ++interstitialCounter;
  if (interstitialCounter < static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial(interstitialCounter);
  } else {
    interstitialCounter = 0;
    LoadInterstitial(0);
  }
}

void MobAdsNetwork::unsubscribeInterstitial() {
  if (!interstitial) return;
  interstitial->OnAdLoaded.remove(this, &MobAdsNetwork::HandleInterstitialLoaded);
  interstitial->OnAdFailedToLoad.remove(this, &MobAdsNetwork::HandleInterstitialFailedToLoad);
  interstitial->OnAdOpening.remove(this, &MobAdsNetwork::HandleInterstitialOpened);
  interstitial->OnAdClosed.remove(this, &MobAdsNetwork::HandleInterstitialClosed);
  interstitial->OnAdLeavingApplication.remove(this,
                                              &MobAdsNetwork::HandleInterstitialLeftApplication);
}

void MobAdsNetwork::ShowInterstitial() {
  if (!leftMainMenu) {
    tt::Log::info("No interstitial before the child has left the main menu");
    return;
  }
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  if (!online()) {
    rewardedRetryIn = retryDelay(++rewardedFailures);
    return;
  }
  if (rewardedAd) {
    RemoveRewardedEvents();
    oldRewarded_.push_back(std::move(rewardedAd));
  }
  rewardedAd = sdk().CreateRewarded(RewardedVideoId);
  rewardedAd->OnAdLoaded.add(this, &MobAdsNetwork::HandleRewardedAdLoaded);
  rewardedAd->OnAdFailedToLoad.add(this, &MobAdsNetwork::HandleRewardedAdFailedToLoad);
  rewardedAd->OnAdOpening.add(this, &MobAdsNetwork::HandleRewardedAdOpening);
  rewardedAd->OnAdFailedToShow.add(this, &MobAdsNetwork::HandleRewardedAdFailedToShow);
  rewardedAd->OnUserEarnedReward.add(this, &MobAdsNetwork::OnSuccess);
  rewardedAd->OnAdClosed.add(this, &MobAdsNetwork::HandleRewardedAdClosed);
  rewardedAd->LoadAd(CreateAdRequest());
}

void MobAdsNetwork::RemoveRewardedEvents() {
  if (!rewardedAd) return;
  rewardedAd->OnAdLoaded.remove(this, &MobAdsNetwork::HandleRewardedAdLoaded);
  rewardedAd->OnAdFailedToLoad.remove(this, &MobAdsNetwork::HandleRewardedAdFailedToLoad);
  rewardedAd->OnAdOpening.remove(this, &MobAdsNetwork::HandleRewardedAdOpening);
  rewardedAd->OnAdFailedToShow.remove(this, &MobAdsNetwork::HandleRewardedAdFailedToShow);
  rewardedAd->OnUserEarnedReward.remove(this, &MobAdsNetwork::OnSuccess);
  rewardedAd->OnAdClosed.remove(this, &MobAdsNetwork::HandleRewardedAdClosed);
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  if (!rewardedAd) {
    if (Fail) Fail();
    return;
  }
  successAction = std::move(Success);
  failAction = std::move(Fail);
  if (rewardedAd->IsLoaded()) {
    rewardedAd->Show();
    return;
  }
  // Taken out first: the advert that is still loading must not run it a second time.
  auto fail = std::move(failAction);
  successAction = nullptr;
  failAction = nullptr;
  if (fail) fail();
  tt::Log::info("Rewarded ad is not ready yet");
}

void MobAdsNetwork::RateUs() {
  const std::string link = tt::Device::configuredLink("store");
  if (PackageName.empty() || link.empty()) {
    tt::Log::warning("No store page is configured: nothing to rate");
    return;
  }
  // A children's game leaves itself only past the parental gate.
  if (ParentalGate* gate = tt::Engine::current().findObjectOfType<ParentalGate>(true))
    gate->Ask(link);
  else
    tt::Log::warning("No parental gate in this scene: the store page stays closed");
}

void MobAdsNetwork::HandleAdLoaded() {
  tt::Log::info("HandleAdLoaded event received");
}
void MobAdsNetwork::HandleAdFailedToLoad(const tt::ads::AdError& error) {
  tt::Log::info("HandleFailedToReceiveAd event received with message: " + error.message);
}
void MobAdsNetwork::HandleAdOpened() {
  tt::Log::info("HandleAdOpened event received");
}
void MobAdsNetwork::HandleAdClosed() {
  tt::Log::info("HandleAdClosed event received");
}
void MobAdsNetwork::HandleAdLeftApplication() {
  tt::Log::info("HandleAdLeftApplication event received");
}

void MobAdsNetwork::HandleInterstitialLoaded() {
  tt::Log::info("HandleInterstitialLoaded event received");
  interstitialFailures = 0;
}
void MobAdsNetwork::HandleInterstitialFailedToLoad(const tt::ads::AdError& error) {
  tt::Log::info("HandleInterstitialFailedToLoad event received with message: " + error.message);
  unsubscribeInterstitial();
  // The next identifier, later: Update asks for it when the delay is over.
  interstitialRetryIn = retryDelay(++interstitialFailures);
}
void MobAdsNetwork::HandleInterstitialOpened() {
  tt::Log::info("HandleInterstitialOpened event received");
}
void MobAdsNetwork::HandleInterstitialClosed() {
  tt::Log::info("HandleInterstitialClosed event received");
  unsubscribeInterstitial();
  LoadInterstitial();
}
void MobAdsNetwork::HandleInterstitialLeftApplication() {
  tt::Log::info("HandleInterstitialLeftApplication event received");
}

void MobAdsNetwork::HandleRewardedAdLoaded() {
  tt::Log::info("RewardedAdLoaded event received");
  rewardedFailures = 0;
}
void MobAdsNetwork::HandleRewardedAdFailedToLoad(const tt::ads::AdError& error) {
  RemoveRewardedEvents();
  rewardedRetryIn = retryDelay(++rewardedFailures);
  tt::Log::info("RewardedAdFailedToLoad event received with message: " + error.message);
}
void MobAdsNetwork::HandleRewardedAdOpening() {
  tt::Log::info("RewardedAdOpening event received");
}
void MobAdsNetwork::HandleRewardedAdFailedToShow(const tt::ads::AdError& error) {
  RemoveRewardedEvents();
  auto fail = std::move(failAction);
  successAction = nullptr;
  failAction = nullptr;
  if (fail) fail();
  CreateAndLoadRewardedAd();
  tt::Log::info("RewardedAdFailedToShow event received with message: " + error.message);
}
void MobAdsNetwork::OnSuccess(const tt::ads::Reward&) {
  auto success = std::move(successAction);
  successAction = nullptr;
  failAction = nullptr;
  if (success) success();
}
void MobAdsNetwork::HandleRewardedAdClosed() {
  RemoveRewardedEvents();
  successAction = nullptr;
  failAction = nullptr;
  CreateAndLoadRewardedAd();
  tt::Log::info("RewardedAdClosed event received");
}

static const tt::Registration<MobAdsNetwork> kType(
    "MobAdsNetwork", [](tt::ComponentTable<MobAdsNetwork>& t) {
      t.setting("BannerID", &MobAdsNetwork::BannerID);
      t.setting("RewardedVideoId", &MobAdsNetwork::RewardedVideoId);
      t.setting("PackageName", &MobAdsNetwork::PackageName);
      t.setting("InterstitialIds", &MobAdsNetwork::InterstitialIds);
      t.state("interstitialCounter", &MobAdsNetwork::interstitialCounter);
      t.state("initialized", &MobAdsNetwork::initialized);
      t.setting("bannerUsed", &MobAdsNetwork::bannerUsed);
      t.setting("intersitialUsed", &MobAdsNetwork::intersitialUsed);
      t.setting("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed);
      t.state("interstitialRetryIn", &MobAdsNetwork::interstitialRetryIn);
      t.state("interstitialFailures", &MobAdsNetwork::interstitialFailures);
      t.state("rewardedRetryIn", &MobAdsNetwork::rewardedRetryIn);
      t.state("rewardedFailures", &MobAdsNetwork::rewardedFailures);
      t.perRun("instance", &MobAdsNetwork::instance);
      t.staticState("leftMainMenu", &MobAdsNetwork::leftMainMenu);
      t.op("InitializeAds", &MobAdsNetwork::InitializeAds);
      t.op("showBanner", &MobAdsNetwork::showBanner);
      t.op("HideBanner", &MobAdsNetwork::HideBanner);
      t.op("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
      t.op("RateUs", &MobAdsNetwork::RateUs);
    });

/*
 * Loads, shows and replaces the adverts for the whole run. Awake settles which instance lives;
 * InitializeAds starts the SDK, and its completion reaches onInitialised, which makes the first
 * loads. From then on the SDK's events keep the cycle going: a closed interstitial or rewarded
 * advert is replaced at once, while a failed load sets a countdown that Update runs down. Showing
 * is decided apart from loading: applyBanner and interstitialRefusal weigh static launch state and
 * open panels, and a rewarded show passes the parental gate before showRewardedNow.
 */
#include "shell/mob_ads_network.h"

#include <algorithm>

#include "core/game_manager.h"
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
#include "shell/concent_and_policy.h"
#include "shell/parental_gate.h"

namespace {

tt::ads::AdsSdk& sdk() {
  return tt::Ads::sdk();
}

}  // namespace

// The children's setting outranks any stored answer. Without a stored "ConsentSet" the result is
// false.
bool MobAdsNetwork::consentGiven() {
  if (tt::Ads::settings().childDirected) return false;
  return tt::Prefs::hasKey("ConsentSet") && tt::Prefs::getInt("ConsentSet") == 1;
}

// One failure gives 2 s, two give 4, three give 8, and six or more give 64. The loop also stops
// once the ceiling is reached, so a long run of failures cannot make the value grow without bound.
float MobAdsNetwork::retryDelay(int failures) {
  float delay = kFirstRetryDelay;
  for (int i = 1; i < failures && delay < kMaxRetryDelay; ++i) delay *= 2;
  return std::min(delay, kMaxRetryDelay);
}

double MobAdsNetwork::launchSeconds() {
  return tt::Time::realtimeSinceStartup() + clockShift;
}

// Drops destroyed panels and any earlier entry of this one before adding it, so registering the
// same panel again does not lengthen the list.
void MobAdsNetwork::holdBannerWhileOpen(tt::GameObject& panel) {
  std::erase_if(bannerHolds, [&](const tt::Ref<tt::GameObject>& g) { return !g || g == &panel; });
  bannerHolds.emplace_back(&panel);
}

// Nobody has to unregister a panel: a closed one stops counting by itself, and one that is gone
// reads as an empty Ref.
bool MobAdsNetwork::bannerHeld() {
  for (const auto& g : bannerHolds)
    if (g && g->activeInHierarchy()) return true;
  return false;
}

// 0 is a setting in its own right, hence >= and not >: it reaches interstitialRefusal as a gap of
// 0, which skips the spacing check. Only a negative value falls back to the project's.
double MobAdsNetwork::minSecondsBetweenInterstitials() const {
  return interstitialMinSeconds >= 0 ? interstitialMinSeconds
                                     : tt::Ads::settings().interstitialMinSeconds;
}

// The first rule that fails gives the reason, so the order decides what the log says when several
// apply.
std::string MobAdsNetwork::interstitialRefusal() const {
  if (diagnostics) return "";
  if (!leftMainMenu) return "the child has not left the main menu yet";
  tt::Engine* engine = tt::Engine::currentOrNull();
  if (!engine || engine->activeScene().name() != scene::kLoadingScene)
    return "only at the loading screen";
  const double now = launchSeconds();
  if (now < kNoInterstitialBeforeSeconds) return "not in the launch's first 120 s";
  if (bannerHeld()) return "a grown-ups' panel is open";
  // With a gap of 180 and the last one opened at 200, a call at 350 is refused (150 s ago) and one
  // at 380 passes. Until the first interstitial opens lastInterstitialAt is -1, and the spacing
  // check is skipped.
  const double gap = minSecondsBetweenInterstitials();
  if (gap > 0 && lastInterstitialAt >= 0 && now - lastInterstitialAt < gap)
    return "the last one opened " + std::to_string(static_cast<int>(now - lastInterstitialAt)) +
           " s ago";
  if (!online()) return "offline";
  return "";
}

bool MobAdsNetwork::online() const {
  return tt::Network::reachability() != tt::Reachability::NotReachable;
}

void MobAdsNetwork::Awake() {
  if (instance) {
    // The first layer stays for the whole run, with its adverts.
    tt::destroy(&gameObject());
    return;
  }
  // The root is kept, not just this object, so the whole hierarchy above the layer survives with
  // it.
  tt::Engine::current().dontDestroyOnLoad(&gameObject().transform().root()->gameObject());
  instance = this;
  const tt::AdsSettings& settings = tt::Ads::settings();
  // Filled in here because the banner, interstitial and rewarded loads read these members later. A
  // value set in the scene wins over the project's.
  if (BannerID.empty()) BannerID = settings.bannerId;
  if (RewardedVideoId.empty()) RewardedVideoId = settings.rewardedId;
  if (PackageName.empty()) PackageName = settings.packageName;
  if (InterstitialIds.empty()) InterstitialIds = settings.interstitialIds;
  tt::Engine::current().sceneLoaded.add(this, &MobAdsNetwork::sceneLoaded);
}

// A duplicate that Awake turned away never subscribed, so it leaves the event alone. The engine
// may already be gone when the layer is destroyed, hence currentOrNull.
void MobAdsNetwork::OnDestroy() {
  if (instance.get() != this) return;
  if (tt::Engine* engine = tt::Engine::currentOrNull())
    engine->sceneLoaded.remove(this, &MobAdsNetwork::sceneLoaded);
}

void MobAdsNetwork::sceneLoaded(const std::string& name) {
  // The loading screen does not count as having left the menu. Both flags are only ever raised
  // here, so they stay set on a later return to the menu.
  if (name != scene::kMainMenu && name != scene::kLoadingScene) leftMainMenu = true;
  if (name == scene::kSelection) reachedSelection = true;
  // The grown-ups' cards of the scene keep the banner away while they are open.
  tt::Engine& engine = tt::Engine::current();
  for (ParentalGate* gate : engine.findObjectsOfType<ParentalGate>(true))
    if (gate->panel) holdBannerWhileOpen(*gate->panel);
  for (ConcentAndPolicy* consent : engine.findObjectsOfType<ConcentAndPolicy>(true)) {
    if (consent->consentPanel) holdBannerWhileOpen(*consent->consentPanel);
    if (consent->privacyPanel) holdBannerWhileOpen(*consent->privacyPanel);
  }
  // Comes last, so that the banner is judged by the new scene's flags and panels.
  applyBanner();
}

// Works out whether the banner should be visible and calls the SDK only when that differs from
// bannerShownNow. Update runs this every frame, which is how a panel opening or closing takes
// effect without telling the layer.
void MobAdsNetwork::applyBanner() {
  const bool show =
      bannerView && bannerWanted && (diagnostics || (reachedSelection && !bannerHeld()));
  if (show == bannerShownNow) return;
  bannerShownNow = show;
  if (show)
    bannerView->show();
  else
    bannerView->hide();
}

// Only reports the package name and loads nothing; once the SDK is up it stays silent.
void MobAdsNetwork::Start() {
  if (!instance || instance->initialized) return;
  if (!PackageName.empty())
    tt::Log::info("Package Name IS :" + PackageName);
  else
    tt::Log::error("Enter a valid package name in inspector view!");
}

void MobAdsNetwork::Update() {
  // A duplicate awaiting destruction must not run the retries or the banner.
  if (instance.get() != this) return;
  // Emptied before anything else, so an advert replaced further down in this Update is kept until
  // the next one.
  oldBanners_.clear();
  oldInterstitials_.clear();
  oldRewarded_.clear();
  applyBanner();
  // Unscaled, so the retry countdowns go on while game time is slowed or stopped.
  const float dt = tt::Time::unscaledDeltaTime();
  // A negative value means no retry is due, and the first test then leaves it untouched. Otherwise
  // the frame's time is taken off, and the load runs in the frame that reaches 0.
  if (interstitialRetryIn >= 0 && (interstitialRetryIn -= dt) <= 0) {
    // Cleared before the load, because the load may set a new delay at once when the device is
    // offline; clearing afterwards would lose that retry.
    interstitialRetryIn = -1;
    LoadInterstitial();
  }
  if (rewardedRetryIn >= 0 && (rewardedRetryIn -= dt) <= 0) {
    rewardedRetryIn = -1;
    CreateAndLoadRewardedAd();
  }
}

// The menu calls this on every visit. initialized turns true only when the SDK reports back, so
// two early calls can both reach initialize; onInitialised lets just the first completion through.
void MobAdsNetwork::InitializeAds() {
  const bool consent = consentGiven();
  // Also after the start: a consent answered later still reaches the adapter.
  sdk().setMediationConsent(consent);
  if (initialized) return;
  tt::Ref<MobAdsNetwork> self(this);
  sdk().initialize([self] {
    if (self) self->onInitialised();
  });
}

void MobAdsNetwork::onInitialised() {
  if (initialized) return;  // a second initialisation finishing
  initialized = true;
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) loadBanner();
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  // Identifier 0 was requested directly above without touching the counter, which starts at -1.
  // Setting it to 0 records that turn, so the next rotation takes identifier 1.
  interstitialCounter = 0;
  sdk().setAppPauseOnBackground(true);
  // The loading screens may ask for the banner from now on.
  GameManager::mobAdsInitialized = true;
}

// Built afresh for every load, so a changed consent counts from the next request on. A missing
// "ConsentSet" reads as 0 and gives a request that is not personalised.
tt::ads::AdRequest MobAdsNetwork::CreateAdRequest() const {
  tt::ads::AdRequest::Builder b;
  b.addKeyword("game");
  const bool children = tt::Ads::settings().childDirected;
  if (children) b.tagForChildDirectedTreatment(true);
  if (children || tt::Prefs::getInt("ConsentSet", 0) != 1) b.addExtra("npa", "1");
  return b.build();
}

void MobAdsNetwork::loadBanner() {
  if (bannerView) {
    bannerView->destroy();
    oldBanners_.push_back(std::move(bannerView));
  }
  // Offline, nothing is asked; the banner is not retried (it is a greeting, not a need).
  if (!online()) return;
  bannerView = sdk().createBanner(BannerID, tt::ads::AdSize::SmartBanner, tt::ads::AdPosition::Top);
  // The handlers are attached before loadAd, so an event raised early in the load is not missed.
  bannerView->OnAdLoaded.add(this, &MobAdsNetwork::HandleAdLoaded);
  bannerView->OnAdFailedToLoad.add(this, &MobAdsNetwork::HandleAdFailedToLoad);
  bannerView->OnAdOpening.add(this, &MobAdsNetwork::HandleAdOpened);
  bannerView->OnAdClosed.add(this, &MobAdsNetwork::HandleAdClosed);
  bannerView->OnAdLeavingApplication.add(this, &MobAdsNetwork::HandleAdLeftApplication);
  // Loaded hidden: it comes on screen only where the rules allow it (applyBanner).
  bannerView->hide();
  // Matches the hide() above, so applyBanner sees a difference and calls show() once the banner is
  // due.
  bannerShownNow = false;
  bannerView->loadAd(CreateAdRequest());
}

// Records the wish even when the banner may not appear yet; a later Update shows it when the rules
// allow.
void MobAdsNetwork::showBanner() {
  bannerWanted = true;
  applyBanner();
}

void MobAdsNetwork::HideBanner() {
  bannerWanted = false;
  applyBanner();
}

void MobAdsNetwork::LoadInterstitial(int id) {
  // Has to come before the range check: with an empty list every id is out of range, and the two
  // overloads would call each other without end.
  if (InterstitialIds.empty()) {
    tt::Log::error(
        "No interstitial ad-unit identifiers (InterstitialIds is empty): no "
        "interstitial is loaded");
    return;
  }
  // An index outside the list falls back to the rotation, which picks the next identifier in turn.
  if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial();
    return;
  }
  if (interstitial) {
    // Detached before it is replaced, so a late event of the old advert cannot start another load.
    // The move below also leaves the member empty, so offline there is nothing to show.
    unsubscribeInterstitial();
    interstitial->destroy();
    oldInterstitials_.push_back(std::move(interstitial));
  }
  if (!online()) {
    // Nothing is asked offline; this identifier's turn counts as a failed load.
    interstitialRetryIn = retryDelay(++interstitialFailures);
    return;
  }
  interstitial = sdk().createInterstitial(InterstitialIds[id]);
  interstitial->OnAdLoaded.add(this, &MobAdsNetwork::HandleInterstitialLoaded);
  interstitial->OnAdFailedToLoad.add(this, &MobAdsNetwork::HandleInterstitialFailedToLoad);
  interstitial->OnAdOpening.add(this, &MobAdsNetwork::HandleInterstitialOpened);
  interstitial->OnAdClosed.add(this, &MobAdsNetwork::HandleInterstitialClosed);
  interstitial->OnAdLeavingApplication.add(this, &MobAdsNetwork::HandleInterstitialLeftApplication);
  interstitial->loadAd(CreateAdRequest());
}

// With three identifiers the counter goes 0, 1, 2, and on reaching 3 returns to 0. It moves on
// before the request, so a failed identifier is not the next one tried unless it is the only one.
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

// May run twice for one advert: a failed load detaches it here, and the following LoadInterstitial
// does so again. This relies on remove accepting a handler that is already gone.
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
  if (const std::string why = interstitialRefusal(); !why.empty()) {
    tt::Log::info("No interstitial: " + why);
    return;
  }
  // An advert that is not loaded yet is passed over without a log line or a new request; loading
  // is left to the events and the retry countdown.
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  // Checked before the replacement, so offline the current advert object stays in place, whereas
  // LoadInterstitial drops its own first.
  if (!online()) {
    rewardedRetryIn = retryDelay(++rewardedFailures);
    return;
  }
  if (rewardedAd) {
    RemoveRewardedEvents();
    oldRewarded_.push_back(std::move(rewardedAd));
  }
  rewardedAd = sdk().createRewarded(RewardedVideoId);
  rewardedAd->OnAdLoaded.add(this, &MobAdsNetwork::HandleRewardedAdLoaded);
  rewardedAd->OnAdFailedToLoad.add(this, &MobAdsNetwork::HandleRewardedAdFailedToLoad);
  rewardedAd->OnAdOpening.add(this, &MobAdsNetwork::HandleRewardedAdOpening);
  rewardedAd->OnAdFailedToShow.add(this, &MobAdsNetwork::HandleRewardedAdFailedToShow);
  rewardedAd->OnUserEarnedReward.add(this, &MobAdsNetwork::OnSuccess);
  rewardedAd->OnAdClosed.add(this, &MobAdsNetwork::HandleRewardedAdClosed);
  rewardedAd->loadAd(CreateAdRequest());
}

// Also detaches the reward and failure handlers, so an advert that is finished with can no longer
// run actions stored for a later one.
void MobAdsNetwork::RemoveRewardedEvents() {
  if (!rewardedAd) return;
  rewardedAd->OnAdLoaded.remove(this, &MobAdsNetwork::HandleRewardedAdLoaded);
  rewardedAd->OnAdFailedToLoad.remove(this, &MobAdsNetwork::HandleRewardedAdFailedToLoad);
  rewardedAd->OnAdOpening.remove(this, &MobAdsNetwork::HandleRewardedAdOpening);
  rewardedAd->OnAdFailedToShow.remove(this, &MobAdsNetwork::HandleRewardedAdFailedToShow);
  rewardedAd->OnUserEarnedReward.remove(this, &MobAdsNetwork::OnSuccess);
  rewardedAd->OnAdClosed.remove(this, &MobAdsNetwork::HandleRewardedAdClosed);
}

// Ends in one of four ways: straight to the show under diagnostics, Fail when no advert object
// exists, Declined when the scene has no gate, or the gate's question. An advert that exists but
// is still loading does reach the gate, and showRewardedNow then runs the fail action.
void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail,
                                   std::function<void()> Declined) {
  ++rewardedAsked;
  if (diagnostics) {
    successAction = std::move(Success);
    failAction = std::move(Fail);
    showRewardedNow();
    return;
  }
  if (!rewardedAd) {  // nothing to show: the grown-up is not asked for nothing
    if (Fail) Fail();
    return;
  }
  ParentalGate* gate = tt::Engine::current().findObjectOfType<ParentalGate>(true);
  if (!gate) {
    tt::Log::warning("No parental gate in this scene: no rewarded video");
    if (Declined) Declined();
    return;
  }
  // "Ask a grown-up": the video only past the gate; the actions wait with the gate.
  tt::Ref<MobAdsNetwork> self(this);
  // successAction and failAction are set only once the gate is passed, so a declined request
  // leaves them untouched. The lambda is mutable so that the captured actions can be moved out.
  gate->AskThen(
      [self, success = std::move(Success), fail = std::move(Fail)]() mutable {
        if (!self) return;
        ++self->rewardedGatePassed;
        self->successAction = std::move(success);
        self->failAction = std::move(fail);
        self->showRewardedNow();
      },
      std::move(Declined));
}

// Fail is moved to a local and both members are cleared before it is called: the callback may ask
// for another video and store new actions, which clearing afterwards would wipe out.
void MobAdsNetwork::showRewardedNow() {
  if (!rewardedAd || !online()) {
    auto fail = std::move(failAction);
    successAction = nullptr;
    failAction = nullptr;
    if (fail) fail();
    return;
  }
  if (rewardedAd->isLoaded()) {
    // Both actions stay stored during the show; the reward, a failure to show or the close takes
    // them out.
    rewardedAd->show();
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
  // PackageName serves only as a condition here; the page that opens comes from the "store" link.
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

// The banner's handlers only log, since its visibility is decided in applyBanner and not by SDK
// events.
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
  // The failed advert stays in the member, detached, until the next LoadInterstitial retires it,
  // so it is not destroyed inside its own callback.
  unsubscribeInterstitial();
  // The next identifier, later: Update asks for it when the delay is over.
  interstitialRetryIn = retryDelay(++interstitialFailures);
}
void MobAdsNetwork::HandleInterstitialOpened() {
  tt::Log::info("HandleInterstitialOpened event received");
  // Taken at the opening, not the close, so the time spent watching counts towards the gap before
  // the next one.
  lastInterstitialAt = static_cast<float>(launchSeconds());
}
void MobAdsNetwork::HandleInterstitialClosed() {
  tt::Log::info("HandleInterstitialClosed event received");
  unsubscribeInterstitial();
  // Runs inside the closing advert's own event, which is why LoadInterstitial parks the old object
  // and does not free it.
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
// The caller's fail action runs first, then a replacement is requested at once: this was a failed
// show, not a failed load, so the retry delay does not grow.
void MobAdsNetwork::HandleRewardedAdFailedToShow(const tt::ads::AdError& error) {
  RemoveRewardedEvents();
  auto fail = std::move(failAction);
  successAction = nullptr;
  failAction = nullptr;
  if (fail) fail();
  CreateAndLoadRewardedAd();
  tt::Log::info("RewardedAdFailedToShow event received with message: " + error.message);
}
// Clears both actions before running success, so the close that follows finds nothing left to run.
// A moved-from std::function has an unspecified value, hence the explicit nullptr.
void MobAdsNetwork::OnSuccess(const tt::ads::Reward&) {
  auto success = std::move(successAction);
  successAction = nullptr;
  failAction = nullptr;
  if (success) success();
}
// A close without a reward drops both actions here; left in place, they could run for the next
// advert.
void MobAdsNetwork::HandleRewardedAdClosed() {
  RemoveRewardedEvents();
  successAction = nullptr;
  failAction = nullptr;
  CreateAndLoadRewardedAd();
  tt::Log::info("RewardedAdClosed event received");
}

// Class-wide members go through staticState or perRun, those of the object through setting or
// state. The ops listed take no arguments, so ShowRewardedAd, which needs its callbacks, is
// reached from code only.
static const tt::Registration<MobAdsNetwork> kType(
    "MobAdsNetwork", [](tt::ComponentTable<MobAdsNetwork>& t) {
      t.setting("BannerID", &MobAdsNetwork::BannerID, "the banner's advert unit", "an id");
      t.setting("RewardedVideoId", &MobAdsNetwork::RewardedVideoId,
                "the rewarded video's advert unit", "an id");
      t.setting("PackageName", &MobAdsNetwork::PackageName,
                "the app's package name told to the ad network", "a package name");
      t.setting("InterstitialIds", &MobAdsNetwork::InterstitialIds,
                "the full-screen adverts' units, tried in turn", "ids");
      t.state("interstitialCounter", &MobAdsNetwork::interstitialCounter);
      t.state("initialized", &MobAdsNetwork::initialized);
      t.setting("bannerUsed", &MobAdsNetwork::bannerUsed, "banners are asked for");
      t.setting("intersitialUsed", &MobAdsNetwork::intersitialUsed,
                "full-screen adverts are asked for");
      t.setting("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed, "rewarded videos are asked for");
      t.state("interstitialRetryIn", &MobAdsNetwork::interstitialRetryIn);
      t.state("interstitialFailures", &MobAdsNetwork::interstitialFailures);
      t.state("rewardedRetryIn", &MobAdsNetwork::rewardedRetryIn);
      t.state("rewardedFailures", &MobAdsNetwork::rewardedFailures);
      t.perRun("instance", &MobAdsNetwork::instance);
      t.staticState("leftMainMenu", &MobAdsNetwork::leftMainMenu);
      t.staticState("reachedSelection", &MobAdsNetwork::reachedSelection);
      t.staticState("diagnostics", &MobAdsNetwork::diagnostics);
      t.staticState("clockShift", &MobAdsNetwork::clockShift);
      t.staticState("lastInterstitialAt", &MobAdsNetwork::lastInterstitialAt);
      t.perRun("bannerHolds", &MobAdsNetwork::bannerHolds);
      t.setting("interstitialMinSeconds", &MobAdsNetwork::interstitialMinSeconds,
                "seconds of play between two interstitials at least",
                "seconds, 0: every due one; < 0: project.json's \"ads\" (180)");
      t.state("bannerWanted", &MobAdsNetwork::bannerWanted);
      t.state("bannerShownNow", &MobAdsNetwork::bannerShownNow);
      t.state("rewardedAsked", &MobAdsNetwork::rewardedAsked);
      t.state("rewardedGatePassed", &MobAdsNetwork::rewardedGatePassed);
      t.op("InitializeAds", &MobAdsNetwork::InitializeAds);
      t.op("showBanner", &MobAdsNetwork::showBanner);
      t.op("HideBanner", &MobAdsNetwork::HideBanner);
      t.op("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
      t.op("RateUs", &MobAdsNetwork::RateUs);
    });

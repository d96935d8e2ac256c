// The ad layer: the one component that talks to the ads SDK (platform/ads/ads_sdk.h).
// It lives on an object that survives scene loads (the main menu carries it), exists once,
// and keeps one banner, one interstitial and one rewarded advert loaded.
//
// Rules:
// - The first MobAdsNetwork stays for the whole run; a later one destroys its object at once.
// - Settings left empty take project.json's "ads" (ad-unit identifiers, store identifier).
// - Children first: unless project.json's "ads"."childDirected" is false, every request is
//   child-directed and not personalised ("npa" = "1") and the mediation adapter gets no
//   consent, whatever "ConsentSet" says. Only otherwise does "ConsentSet" = 1 allow
//   personalised adverts.
// - InitializeAds starts the SDK once; a later call (a consent given after the start) still
//   passes the consent on to the mediation adapter.
// - Interstitials rotate through InterstitialIds: 0, 1, 2, 0 ... at every close and every
//   failed load. With no identifiers nothing is loaded and one error line says so.
// - A failed load (or a load that cannot be made because the device is offline, which asks
//   nothing of the SDK) is retried later, never from inside the failure callback: after
//   kFirstRetryDelay seconds of real time, doubling with each failure in a row up to
//   kMaxRetryDelay, back to the first delay after a load succeeds.
// - The launch's clock is launchSeconds(): the game's real time (frames of 1/60 s headless)
//   plus clockShift, which a timeline sets to jump the clock ("MobAdsNetwork.clockShift").
// - The banner loads hidden and is on screen only while it is wanted (showBanner, until
//   HideBanner: the loading screens), once the child has reached the selection screen in this
//   launch, and while no holding panel is open: the consent dialog, the privacy note, every
//   parental gate's card (found as each scene loads) and whatever a panel registers with
//   holdBannerWhileOpen (the grown-ups' corner, the rest screen).
// - An interstitial opens only at the loading screen (never in a place or a minigame, so
//   never on the way into a win's celebration), after the child has left the main menu once,
//   not in the launch's first kNoInterstitialBeforeSeconds, online, and not within
//   interstitialMinSeconds of the last one opened (project.json's "ads", 180 by default;
//   0: every due one), and not while a holding panel is open (the rest screen shows no
//   advert). A refused one is skipped, not kept for later.
// - No rewarded video without a grown-up: ShowRewardedAd asks the scene's parental gate
//   first; closing the gate runs the declined action and asks the SDK for nothing.
// - Nothing is loaded offline.
// - The diagnostics panel (diagnostics set) skips the banner's, the interstitials' and the
//   gate's rules: it is for grown-ups testing the layer.
// - Each rewarded show runs at most one of its two actions, once: success when the reward is
//   earned, fail when the advert cannot be shown; a close before the reward runs neither.
//   Callers whose actions touch their scene guard them (the actions of a scene that is gone
//   do nothing).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ads_sdk.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
}

class MobAdsNetwork : public tt::Component {
 public:
  static constexpr float kFirstRetryDelay = 2;
  static constexpr float kMaxRetryDelay = 64;

  std::string BannerID;
  std::string RewardedVideoId;
  std::string PackageName;
  std::vector<std::string> InterstitialIds;
  int interstitialCounter = -1;
  // The current adverts (kept on the one live layer).
  std::unique_ptr<tt::ads::BannerView> bannerView;
  std::unique_ptr<tt::ads::InterstitialAd> interstitial;
  std::unique_ptr<tt::ads::RewardedAd> rewardedAd;
  bool initialized = false;
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  static inline tt::Ref<MobAdsNetwork> instance;
  std::function<void()> successAction;
  std::function<void()> failAction;

  // Retry state: seconds of real time until the next try (< 0: none due), failures in a row.
  float interstitialRetryIn = -1;
  int interstitialFailures = 0;
  float rewardedRetryIn = -1;
  int rewardedFailures = 0;
  // The child has been somewhere past the main menu in this run.
  static inline bool leftMainMenu = false;
  // ... and on the selection screen.
  static inline bool reachedSelection = false;
  static inline bool diagnostics = false;

  static constexpr double kNoInterstitialBeforeSeconds = 120;
  float interstitialMinSeconds = -1;  // setting; < 0: project.json's
  static inline float clockShift = 0;
  static inline float lastInterstitialAt = -1;  // launch seconds of the last one opened
  // The banner as the layer wants it and as it last told the SDK.
  bool bannerWanted = false;
  bool bannerShownNow = false;
  // Panels that keep the banner away while they are active in the hierarchy.
  static inline std::vector<tt::Ref<tt::GameObject>> bannerHolds;
  // Rewarded videos asked for, and how many of them a grown-up let through the gate.
  int rewardedAsked = 0;
  int rewardedGatePassed = 0;

  static double launchSeconds();
  static void holdBannerWhileOpen(tt::GameObject& panel);
  static bool bannerHeld();
  // Why an interstitial may not open now ("" when it may).
  std::string interstitialRefusal() const;
  double minSecondsBetweenInterstitials() const;

  void InitializeAds();
  void showBanner();
  void HideBanner();
  void ShowInterstitial();
  // `Declined` runs when the grown-up's gate is closed without the digits (nothing shown).
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail,
                      std::function<void()> Declined = {});
  void RateUs();
  tt::ads::AdRequest CreateAdRequest() const;
  void loadBanner();
  void LoadInterstitial(int id);
  void LoadInterstitial();
  void CreateAndLoadRewardedAd();
  void RemoveRewardedEvents();

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const tt::ads::AdError& error);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const tt::ads::AdError& error);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const tt::ads::AdError& error);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const tt::ads::AdError& error);
  void OnSuccess(const tt::ads::Reward& reward);
  void HandleRewardedAdClosed();

  // Whether personalised adverts may be asked for: never in a children's build.
  static bool consentGiven();
  static float retryDelay(int failures);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void onInitialised();
  void applyBanner();
  void showRewardedNow();
  // An advert replaced from inside one of its own events is freed at the next Update,
  // after its event has finished.
  std::vector<std::unique_ptr<tt::ads::BannerView>> oldBanners_;
  std::vector<std::unique_ptr<tt::ads::InterstitialAd>> oldInterstitials_;
  std::vector<std::unique_ptr<tt::ads::RewardedAd>> oldRewarded_;
  void unsubscribeInterstitial();
  void sceneLoaded(const std::string& name);
  bool online() const;
};

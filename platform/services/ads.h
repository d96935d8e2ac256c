// The advertising service: the one door through which the game reaches a mobile ads SDK.
//
// Rules:
// - The operations keep the names the game's ad layer uses (InitializeAds, showBanner,
//   HideBanner, ShowInterstitial, ShowRewardedAd); each goes to the installed backend.
// - The built-in backend shows nothing: it logs each request ("Ads: ...") and counts it, so
//   tests and the state of a desktop run can see what the game asked for. A rewarded advert
//   is never available there, so ShowRewardedAd runs the fail action at once.
// - setBackend installs another backend (an SDK on a phone, a test double); nullptr puts the
//   built-in one back. Counts belong to the built-in backend and survive a swap.
// - Main thread only: an SDK backend must deliver its callbacks on the main thread.
#pragma once

#include <functional>
#include <memory>

namespace tt {

class AdsBackend {
 public:
  virtual ~AdsBackend() = default;
  // Starts the SDK; `personalised` is the parent's consent to personalised adverts.
  virtual void InitializeAds(bool personalised) = 0;
  virtual void showBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardedAd(std::function<void()> success, std::function<void()> fail) = 0;
};

// What the built-in backend was asked for in this run.
struct AdsRequests {
  int initializations = 0;
  bool personalised = false;  // consent passed by the last InitializeAds
  int bannersShown = 0;
  int bannersHidden = 0;
  int interstitials = 0;
  int rewarded = 0;
};

class Ads {
 public:
  static void InitializeAds(bool personalised);
  static void showBanner();
  static void HideBanner();
  static void ShowInterstitial();
  static void ShowRewardedAd(std::function<void()> success, std::function<void()> fail);

  static void setBackend(std::unique_ptr<AdsBackend> backend);
  static const AdsRequests& requests();
  // Forgets the counts (a fresh run, tests).
  static void clearRequests();
};

}  // namespace tt

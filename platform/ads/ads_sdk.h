// The mobile ads SDK as the game sees it: initialise, consent of the mediation adapter,
// pause-on-background, requests, and banner, interstitial and rewarded adverts with their
// events. The game's ad layer talks only to this interface, so a phone build can put the
// vendor's SDK behind it; on this machine the local ad network (local_ad_network.h) serves
// our own house adverts.
//
// Rules:
// - Every operation and every event runs on the main thread. An SDK answers from its own
//   threads; a backend hands each answer to the main thread through the ads callback queue
//   (ad_callback_queue.h), which the engine drains once per frame, right after Start (see
//   engine.h). So an event never arrives inside the call that caused it.
// - An advert object is owned by whoever created it. destroy() (or destroying the object)
//   drops its pending events: none arrives after it.
// - isLoaded() changes only when OnAdLoaded / OnAdFailedToLoad is delivered, so it always
//   agrees with the events seen so far.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"

namespace tt::ads {

// What an advert is asked for with: keywords, extras ("npa" = "1": not personalised) and
// whether the app is directed at children.
struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  bool childDirected = false;

  bool nonPersonalised() const {
    auto it = extras.find("npa");
    return it != extras.end() && it->second == "1";
  }
  class Builder;
};

class AdRequest::Builder {
 public:
  Builder& addKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
  }
  Builder& addExtra(std::string key, std::string value) {
    request_.extras[std::move(key)] = std::move(value);
    return *this;
  }
  Builder& tagForChildDirectedTreatment(bool on) {
    request_.childDirected = on;
    return *this;
  }
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

// Why a load or a show failed, in the SDK's words.
struct AdError {
  std::string message;
};

struct Reward {
  std::string type = "unlock";
  double amount = 1;
};

enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

class BannerView {
 public:
  virtual ~BannerView() = default;
  // A banner shows itself as soon as it has loaded.
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;

  Event<> OnAdLoaded;
  Event<const AdError&> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<> OnAdClosed;
  Event<> OnAdLeavingApplication;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;

  Event<> OnAdLoaded;
  Event<const AdError&> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<> OnAdClosed;
  Event<> OnAdLeavingApplication;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  Event<> OnAdLoaded;
  Event<const AdError&> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<const AdError&> OnAdFailedToShow;
  Event<const Reward&> OnUserEarnedReward;
  Event<> OnAdClosed;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  // Starts the SDK; `onComplete` runs (on the main thread) once it is ready. Calling it
  // again before that starts it again, with its own completion.
  virtual void initialize(std::function<void()> onComplete) = 0;
  // The consent flag of the mediation adapter of the second ad network.
  virtual void setMediationConsent(bool consent) = 0;
  // Whether the app pauses while a full-screen advert covers it.
  virtual void setAppPauseOnBackground(bool pause) = 0;

  virtual std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
  virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& adUnitId) = 0;
};

}  // namespace tt::ads

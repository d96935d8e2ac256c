/*
 * Forwards ad requests to one replaceable backend and tallies what the built-in one was asked for.
 * The tally lies outside LoggingAds, so replacing the backend leaves it intact, and the run-state
 * reset has to restore both.
 */
#include "platform/services/ads.h"

#include <string>

#include "platform/run_state.h"
#include "platform/services/log.h"

namespace tt {

namespace {

AdsRequests counts;

class LoggingAds : public AdsBackend {
 public:
  void InitializeAds(bool personalised) override {
    ++counts.initializations;
    counts.personalised = personalised;
    Log::info(std::string("Ads: initialise (") +
              (personalised ? "personalised" : "non-personalised") + ")");
  }
  void showBanner() override {
    ++counts.bannersShown;
    Log::info("Ads: show banner");
  }
  void HideBanner() override {
    ++counts.bannersHidden;
    Log::info("Ads: hide banner");
  }
  void ShowInterstitial() override {
    ++counts.interstitials;
    Log::info("Ads: show interstitial");
  }
  void ShowRewardedAd(std::function<void()> success, std::function<void()> fail) override {
    ++counts.rewarded;
    Log::info("Ads: no rewarded advert available");
    // The success action is not called here. An empty fail is skipped, since calling an empty
    // std::function throws.
    if (fail) fail();
  }
};

std::unique_ptr<AdsBackend>& backend() {
  // Built on first use, so a request made during another file's static initialisation still finds
  // a backend.
  static std::unique_ptr<AdsBackend> b = std::make_unique<LoggingAds>();
  return b;
}

}  // namespace

void Ads::InitializeAds(bool personalised) {
  backend()->InitializeAds(personalised);
}
void Ads::showBanner() {
  backend()->showBanner();
}
void Ads::HideBanner() {
  backend()->HideBanner();
}
void Ads::ShowInterstitial() {
  backend()->ShowInterstitial();
}
void Ads::ShowRewardedAd(std::function<void()> success, std::function<void()> fail) {
  backend()->ShowRewardedAd(std::move(success), std::move(fail));
}

void Ads::setBackend(std::unique_ptr<AdsBackend> b) {
  // Null becomes a new LoggingAds, which lets the forwarding methods call through without a check.
  // The assignment destroys the previous backend.
  backend() = b ? std::move(b) : std::make_unique<LoggingAds>();
}

const AdsRequests& Ads::requests() {
  return counts;
}

void Ads::clearRequests() {
  counts = {};
}

static const RunStateReset kRunStateReset("Ads", [] {
  Ads::setBackend(nullptr);
  Ads::clearRequests();
});

}  // namespace tt

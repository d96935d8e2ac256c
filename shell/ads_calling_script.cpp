/*
 * Passes the panel's operations on to the ad layer and counts how rewarded videos end. The layer
 * is asked for anew at each call, and without one the plain operations leave it at that. A
 * rewarded video answers through two callbacks, which end in the same counting methods that are
 * registered as operations.
 */
#include "shell/ads_calling_script.h"

#include <string>

#include "platform/component_type.h"
#include "platform/ui/text.h"
#include "shell/mob_ads_network.h"

namespace {
MobAdsNetwork* layer() {
  return MobAdsNetwork::instance.get();
}
}  // namespace

void AdsCallingScript::Start() {
  // The panel is for grown-ups testing the layer: its buttons skip the layer's rules.
  MobAdsNetwork::diagnostics = true;
}

void AdsCallingScript::InitializeAds() {
  if (MobAdsNetwork* ads = layer()) ads->InitializeAds();
  if (successCount) successCount->text = "0";
  if (failCOunt) failCOunt->text = "0";
}

void AdsCallingScript::ShowIntersitial() {
  if (MobAdsNetwork* ads = layer()) ads->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
  if (MobAdsNetwork* ads = layer()) ads->showBanner();
}

void AdsCallingScript::HideBanner() {
  if (MobAdsNetwork* ads = layer()) ads->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
  // The callbacks may run after the panel is gone, so they hold a Ref and test it before use
  // instead of capturing a bare pointer.
  tt::Ref<AdsCallingScript> self(this);
  auto success = [self] {
    if (self) self->RewardSuccessfull();
  };
  auto fail = [self] {
    if (self) self->RewardFailed();
  };
  // With no layer nothing would call back, so the request counts as a failure at once.
  if (MobAdsNetwork* ads = layer())
    ads->ShowRewardedAd(success, fail);
  else
    fail();
}

void AdsCallingScript::RewardSuccessfull() {
  ++success;
  // The count rises even when no text is attached; the text only mirrors it.
  if (successCount) successCount->text = std::to_string(success);
}

void AdsCallingScript::RewardFailed() {
  ++fails;
  if (failCOunt) failCOunt->text = std::to_string(fails);
}

static const tt::Registration<AdsCallingScript> kType(
    "AdsCallingScript", [](tt::ComponentTable<AdsCallingScript>& t) {
      t.state("success", &AdsCallingScript::success);
      t.state("fails", &AdsCallingScript::fails);
      t.setting("successCount", &AdsCallingScript::successCount,
                "the text counting rewards earned (the ads test screen)");
      t.setting("failCOunt", &AdsCallingScript::failCOunt,
                "the text counting rewards failed (the ads test screen)");
      t.op("InitializeAds", &AdsCallingScript::InitializeAds);
      t.op("ShowIntersitial", &AdsCallingScript::ShowIntersitial);
      t.op("ShowBanner", &AdsCallingScript::ShowBanner);
      t.op("HideBanner", &AdsCallingScript::HideBanner);
      t.op("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd);
      t.op("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull);
      t.op("RewardFailed", &AdsCallingScript::RewardFailed);
    });

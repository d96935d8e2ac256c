/*
 * Runs the offer from a tap on an offer button to the unlock or the way back. VideoAdButtonPressed
 * remembers the index, switches the scene's items off and opens the pop-up; a yes leads to
 * ShowRewardedAd, whose three callbacks end in RewardSuccessfull, RewardFailed or NoPressed. The
 * later steps find their offer through buttonIndex, so it has to stay unchanged while a pop-up is
 * open. Items switched off at the tap come back on in RewardSuccessfull or in backToOffer.
 */
#include "shell/rewarded_video_script.h"

#include "core/analytics_reporter.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "shell/mob_ads_network.h"
#include "stage/enable_disable_items.h"

namespace {

void setActive(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

// The size is cast to int so that both sides are signed. With 3 offers, 0 to 2 pass the range
// test, 3 and -1 fail, and an index whose slot is empty fails as well. The order matters: the slot
// is read after the range is known to be good.
bool RewardedVideoScript::validIndex(int index) const {
  return index >= 0 && index < static_cast<int>(videoAdButton.size()) && videoAdButton[index];
}

// Works from the offer up to its parent, so an offer without a parent unlocks nothing. A parent
// without a Button still gets its lock mark hidden when that is asked for.
void RewardedVideoScript::unlockContent(tt::GameObject& offer, bool hideLockMark) {
  tt::Transform* parent = offer.transform().parent();
  if (!parent) return;
  if (auto* button = parent->gameObject().getComponent<tt::Button>()) button->interactable = true;
  // Child 1 is the second child, hence the need for at least two.
  if (hideLockMark && parent->childCount() > 1) parent->child(1)->gameObject().setActive(false);
}

void RewardedVideoScript::Start() {
  for (const auto& offer : videoAdButton) {
    // The object's name is the storage key, so renaming an offer button loses its stored unlock,
    // and two offers with the same name share one.
    if (!offer || tt::Prefs::getInt(offer->name()) != 1) continue;
    offer->setActive(false);
    unlockContent(*offer, false);
  }
}

// The component on the object tagged MainCamera is preferred; the shared instance is used when
// there is no such object or it carries none. With neither, the call does nothing.
void RewardedVideoScript::enableItems(bool on) {
  EnableDisableItems* items = nullptr;
  if (tt::GameObject* camera = tt::Engine::current().findWithTag("MainCamera"))
    items = camera->getComponent<EnableDisableItems>();
  if (!items) items = EnableDisableItems::instance.get();
  if (!items) return;
  if (on)
    items->EnableInteractiveItems();
  else
    items->DisableInteractiveItems();
}

void RewardedVideoScript::VideoAdButtonPressed(int index) {
  if (!validIndex(index)) {
    tt::Log::error("No offer button " + std::to_string(index) + " (there are " +
                   std::to_string(videoAdButton.size()) + ")");
    return;
  }
  videoAdButton[index]->setActive(false);
  enableItems(false);
  setActive(videoAdPopUp, true);
  // Kept for the answer that comes later: the reward and the way back both look up the offer by
  // this index.
  buttonIndex = index;
}

void RewardedVideoScript::YesPressed() {
  ShowRewardedAd();
}

void RewardedVideoScript::ShowRewardedAd() {
  if (tt::Network::reachability() == tt::Reachability::NotReachable) {
    // The offer pop-up gives way to the other one and the items stay off.
    // OKButtonPressedForNoInternet then brings the offer back through backToOffer.
    setActive(videoAdPopUp, false);
    setActive(NoInternetPopUp, true);
    return;
  }
  tt::Log::info("Rewarded Video Shown");
  AnalyticsReporter::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::RewardedAdShown,
                                    " Rewarded Ad Shown");
  // The answer can come long after this call, so each callback tests the Ref before it touches the
  // component.
  tt::Ref<RewardedVideoScript> self(this);
  auto success = [self] {
    if (self) self->RewardSuccessfull();
  };
  auto fail = [self] {
    if (self) self->RewardFailed();
  };
  auto declined = [self] {
    if (self) self->NoPressed();
  };
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get())
    ads->ShowRewardedAd(success, fail, declined);
  else
    fail();  // no ad layer in this run: nothing can be shown
}

// The offer button was hidden at the tap and is not shown again here, unlike in backToOffer.
void RewardedVideoScript::RewardSuccessfull() {
  tt::Log::info("Rewarded Video Successfull");
  setActive(videoAdPopUp, false);
  AnalyticsReporter::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::RewardGiven,
                                    " Rewarded Given");
  if (validIndex(buttonIndex)) {
    tt::GameObject& offer = *videoAdButton[buttonIndex];
    // Stored so that Start finds 1 under this name at the next visit and unlocks the content
    // again.
    tt::Prefs::setInt(offer.name(), 1);
    unlockContent(offer, true);
  }
  enableItems(true);
}

// The items stay off here, because a second pop-up takes the place of the first; its OK button
// ends in backToOffer, which switches them on.
void RewardedVideoScript::RewardFailed() {
  tt::Log::info("Rewarded Video Failed");
  AnalyticsReporter::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::RewardedAdFailed,
                                    " Rewarded Ad Failed");
  setActive(videoAdPopUp, false);
  setActive(RewardedVideoNotAvailablePopUp, true);
}

// The shared way out for a no and for both notices. It undoes VideoAdButtonPressed: pop-up closed,
// items on, offer button visible again.
void RewardedVideoScript::backToOffer(const tt::Ref<tt::GameObject>& popUp) {
  setActive(popUp, false);
  enableItems(true);
  if (validIndex(buttonIndex)) videoAdButton[buttonIndex]->setActive(true);
}

void RewardedVideoScript::NoPressed() {
  backToOffer(videoAdPopUp);
}
void RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable() {
  backToOffer(RewardedVideoNotAvailablePopUp);
}
void RewardedVideoScript::OKButtonPressedForNoInternet() {
  backToOffer(NoInternetPopUp);
}

static const tt::Registration<RewardedVideoScript> kType(
    "RewardedVideoScript", [](tt::ComponentTable<RewardedVideoScript>& t) {
      t.setting("videoAdButton", &RewardedVideoScript::videoAdButton,
                "the locked buttons a video unlocks");
      t.setting("NoInternetPopUp", &RewardedVideoScript::NoInternetPopUp,
                "shown when there is no connection");
      t.setting("RewardedVideoNotAvailablePopUp",
                &RewardedVideoScript::RewardedVideoNotAvailablePopUp,
                "shown when no video is ready");
      t.setting("videoAdPopUp", &RewardedVideoScript::videoAdPopUp,
                "the offer, asked after the grown-ups' gate");
      t.state("buttonIndex", &RewardedVideoScript::buttonIndex);
      t.op("VideoAdButtonPressed", &RewardedVideoScript::VideoAdButtonPressed);
      t.op("YesPressed", &RewardedVideoScript::YesPressed);
      t.op("NoPressed", &RewardedVideoScript::NoPressed);
      t.op("OkButtonPressedForRewardedVideoNotAvailable",
           &RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable);
      t.op("OKButtonPressedForNoInternet", &RewardedVideoScript::OKButtonPressedForNoInternet);
    });

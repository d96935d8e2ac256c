// Rewarded-video offers on a small scene made in code: a content button locked by an offer
// button and a lock mark, and the three pop-ups.
#include "shell/rewarded_video_script.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/ui/button.h"

namespace {

// The scene is wired by hand so that each test can call the handlers directly, in the order a
// player would reach them: an offer is pressed first, and the later calls act on that chosen
// offer.
class RewardedOffers : public ::testing::Test {
 protected:
  RewardedOffers() {
    tt::RunState::reset();
    tt::Prefs::close();
    tt::Log::setEcho(false);
    tt::Network::force(true);
  }
  ~RewardedOffers() override {
    tt::RunState::reset();
    tt::Log::setEcho(true);
  }
  // The scene: "Wardrobe2" (locked content) with its offer "Wardrobe2Offer" and lock mark.
  RewardedVideoScript& scene() {
    // The content's button starts locked, so `usable()` turns true only if the script unlocks it.
    content = engine.createObject("Wardrobe2");
    content->addComponent<tt::Button>()->interactable = false;
    offer = engine.createObject("Wardrobe2Offer", &content->transform());
    lock = engine.createObject("Lock", &content->transform());
    // The loop runs over the addresses of the three members, so one body creates each pop-up and
    // stores it. They start hidden, so a pop-up found active later was opened by the script.
    for (auto** p : {&offerPopUp, &notAvailable, &noInternet}) {
      *p = engine.createObject("PopUp");
      (*p)->setActive(false);
    }
    auto* s = engine.createObject("Offers")->addComponent<RewardedVideoScript>();
    s->videoAdButton = {offer};
    s->videoAdPopUp = offerPopUp;
    s->RewardedVideoNotAvailablePopUp = notAvailable;
    s->NoInternetPopUp = noInternet;
    // The first step runs only after the fields are wired, so the script meets a complete scene.
    engine.step(1 / 60.0f);
    return *s;
  }
  bool usable() { return content->getComponent<tt::Button>()->interactable; }
  bool logged(const std::string& text) {
    for (const auto& line : tt::Log::captured())
      if (line.text == text) return true;
    return false;
  }

  tt::Engine engine;
  tt::GameObject *content = nullptr, *offer = nullptr, *lock = nullptr;
  tt::GameObject *offerPopUp = nullptr, *notAvailable = nullptr, *noInternet = nullptr;
};

TEST_F(RewardedOffers, AnOfferIndexOutsideTheListIsRefusedBeforeAnythingIsSwitchedOff) {
  // The list holds one offer, so 0 is the only valid index; 3 lies past its end and -1 before its
  // start.
  auto& s = scene();
  s.VideoAdButtonPressed(3);
  s.VideoAdButtonPressed(-1);
  EXPECT_TRUE(logged("No offer button 3 (there are 1)"));
  EXPECT_FALSE(offerPopUp->activeSelf());
  EXPECT_TRUE(offer->activeSelf());
}

TEST_F(RewardedOffers, DecliningBringsTheSameOfferBack) {
  auto& s = scene();
  s.VideoAdButtonPressed(0);
  EXPECT_TRUE(offerPopUp->activeSelf());
  EXPECT_FALSE(offer->activeSelf());
  s.NoPressed();
  EXPECT_FALSE(offerPopUp->activeSelf());
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_FALSE(usable());
}

TEST_F(RewardedOffers, OfflineTheNoInternetPopUpShowsAndNoAdvertIsAskedFor) {
  tt::Network::force(false);
  auto& s = scene();
  s.VideoAdButtonPressed(0);
  s.YesPressed();
  EXPECT_TRUE(noInternet->activeSelf());
  EXPECT_FALSE(offerPopUp->activeSelf());
  EXPECT_FALSE(logged("Rewarded Video Shown"));
  s.OKButtonPressedForNoInternet();
  EXPECT_TRUE(offer->activeSelf());
}

TEST_F(RewardedOffers, WithoutAnAdvertTheNotAvailablePopUpShows) {
  auto& s = scene();
  s.VideoAdButtonPressed(0);
  s.YesPressed();  // no ad layer in this run
  EXPECT_TRUE(notAvailable->activeSelf());
  s.OkButtonPressedForRewardedVideoNotAvailable();
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_FALSE(usable());
}

TEST_F(RewardedOffers, AnUnlockIsStoredUnderTheOfferNameAndSurvivesARestart) {
  auto& s = scene();
  s.VideoAdButtonPressed(0);
  // The reward is granted by a direct call, since this run has no advert to finish. The press
  // before it matters: it tells the script which offer the reward belongs to.
  s.RewardSuccessfull();
  EXPECT_EQ(tt::Prefs::getInt("Wardrobe2Offer"), 1);
  EXPECT_TRUE(usable());
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_FALSE(offer->activeSelf());
  // The next launch: a new scene reads the stored unlock.
  tt::destroy(content);
  engine.step(1 / 60.0f);
  scene();
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_TRUE(usable());
}

}  // namespace

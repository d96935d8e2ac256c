// The ad layer on the local ad network, headless: answers come from the network's worker
// thread after its latency in frames and reach the layer at the frame's one delivery point.
#include "shell/mob_ads_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/ads/local_ad_view.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "shell/parental_gate.h"

namespace {

// Drives the ad layer against a simulated ad network by stepping engine frames, then checks the
// network's counters, the log and the objects on screen. A test edits `settings` first, because
// the layer reads them once, when `layer()` first creates it. `started()` then initialises the
// layer and steps until the first loads have been answered, and `atLoadingScreen()` sets the
// launch clock and the scene that interstitials depend on. Rewarded videos go through the parental
// gate, answered by `passGate()`. The fixture resets the process-wide run state before and after
// each test, so no case inherits another's.
class AdLayer : public ::testing::Test {
 protected:
  AdLayer() {
    tt::RunState::reset();
    tt::Prefs::close();
    tt::Log::setEcho(false);
    tt::Network::force(true);
    settings.bannerId = "test-banner";
    settings.rewardedId = "test-rewarded";
    settings.interstitialIds = {"test-i0", "test-i1", "test-i2"};
    settings.packageName = "org.example.test";
    settings.network.latencyFrames = 5;
  }
  ~AdLayer() override {
    tt::RunState::reset();
    tt::Log::setEcho(true);
  }

  // Starts the layer with `settings` (as project.json's "ads" would give them).
  MobAdsNetwork& layer() {
    // Created on first use and kept, so a change to `settings` after the first call no longer
    // reaches the layer.
    if (!made) {
      tt::Ads::configure(settings);
      made = engine.createObject("MobAdsNetwork")->addComponent<MobAdsNetwork>();
      frames(1);
    }
    return *made;
  }
  MobAdsNetwork& started() {
    gate();
    layer().InitializeAds();
    // With a latency of 5 this steps 12 frames: one latency for the initialisation, one for the
    // loads it sets off, and 2 to spare.
    frames(settings.network.latencyFrames * 2 + 2);  // initialised, then everything loaded
    return layer();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(engine.config().frameTime);
  }
  // Counts 60 frames to the second and rounds to the nearest, so 2.5 s is 150 frames; it matches
  // game time only while the configured frame time is a sixtieth.
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
  const tt::ads::LocalAdNetworkStats& stats() { return tt::Ads::localNetwork()->stats(); }
  // Counts lines whose whole text is equal, not those that merely contain it, so the expected text
  // must match to the letter.
  int logged(const std::string& text) {
    int n = 0;
    for (const auto& line : tt::Log::captured()) n += line.text == text;
    return n;
  }
  std::vector<std::string> interstitialRequests() {
    std::vector<std::string> out;
    // The list mixes banner, rewarded and interstitial requests. `rfind` at position 0 is a prefix
    // test, and only the interstitial identifiers begin with "test-i". Order and repeats are kept,
    // as the rotation tests need both.
    for (const auto& id : stats().requestedIds)
      if (id.rfind("test-i", 0) == 0) out.push_back(id);
    return out;
  }
  // The child closes the full-screen advert on screen (after its close delay).
  void closeAdvert(const char* view) {
    seconds(5);
    tt::GameObject* g = engine.find(view);
    // ASSERT returns from this helper only, so the calling test runs on after a failure here.
    ASSERT_NE(g, nullptr) << view << " is not on screen";
    g->getComponent<tt::LocalAdView>()->Close();
    // Leaves time for the load that follows a close to be answered, so a caller may expect a
    // loaded advert straight afterwards.
    frames(settings.network.latencyFrames + 3);
  }

  // The child is at a loading screen, `seconds` into the launch, past the main menu.
  void atLoadingScreen(float seconds) {
    MobAdsNetwork::leftMainMenu = true;
    // The shift is the wanted time less the real clock: with 0.2 s elapsed and 200 wanted it is
    // 199.8, and the clock goes on running from there.
    MobAdsNetwork::clockShift = seconds - static_cast<float>(tt::Time::realtimeSinceStartup());
    // `made` is used again after this call, so the tests rely on the layer outliving the scene
    // change.
    engine.beginBuild("LoadingScene");
    engine.endBuild();
    frames(1);
  }
  // A scene with the grown-ups' gate.
  ParentalGate& gate() {
    if (!gate_) {
      tt::GameObject* g = engine.createObject("Gate");
      gate_ = g->addComponent<ParentalGate>();
      gate_->panel = engine.createObject("Panel", &g->transform());
      frames(1);
    }
    return *gate_;
  }
  void passGate() {
    // Copied because a digit can replace the question, which would change `asked` under the loop.
    const std::vector<int> digits = gate().asked;
    for (int d : digits) gate().Digit(d);
  }

  tt::Engine engine;
  tt::AdsSettings settings;
  // Both pointers refer to components of the engine's objects; the fixture does not own them.
  MobAdsNetwork* made = nullptr;
  ParentalGate* gate_ = nullptr;
};

TEST_F(AdLayer, InterstitialsRotateThroughTheIdentifiersAcrossCloses) {
  // Three adverts open within seconds of each other here, which a cap between them would refuse.
  settings.interstitialMinSeconds = 0;
  started();
  atLoadingScreen(200);
  for (int shown = 0; shown < 3; ++shown) {
    ASSERT_TRUE(layer().interstitial->isLoaded());
    layer().ShowInterstitial();
    frames(3);
    closeAdvert("HouseInterstitial");
  }
  // Four requests for three adverts: one at the start and one after each close, the last wrapping
  // round to the first identifier.
  EXPECT_EQ(interstitialRequests(),
            (std::vector<std::string>{"test-i0", "test-i1", "test-i2", "test-i0"}));
}

TEST_F(AdLayer, InterstitialsRotateThroughTheIdentifiersAcrossFailedLoads) {
  settings.network.fillRate = 0;
  started();
  // The first load fails inside `started()`. Retries follow about 2, 6 and 14 s later and the next
  // only at 30 s, so 15 s catches exactly four requests.
  seconds(2 + 4 + 8 + 1);  // the three growing delays
  EXPECT_EQ(interstitialRequests(),
            (std::vector<std::string>{"test-i0", "test-i1", "test-i2", "test-i0"}));
}

TEST_F(AdLayer, AFailedLoadIsRetriedLaterWithAGrowingCappedDelayNeverInsideTheCallback) {
  settings.network.fillRate = 0;
  started();
  const int loadsAtFailure = stats().loads;
  EXPECT_EQ(layer().interstitialFailures, 1);
  EXPECT_GT(layer().interstitialRetryIn, 0) << "a retry is waiting, not made at once";
  EXPECT_EQ(stats().loads, loadsAtFailure);
  std::vector<float> delays;
  // The delay doubles from 2 s: the sixth failure gives 64, and the seventh would give 128 but is
  // held at 64.
  for (int failures = 1; failures <= 9; ++failures)
    delays.push_back(MobAdsNetwork::retryDelay(failures));
  EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64, 64, 64}));
  // A minute of failures is a handful of requests, not thousands.
  seconds(60);
  // The interstitial's retries fall about 2, 6, 14 and 30 s in, the next at 62, so four fit in the
  // minute. The count covers the other kinds of advert too, hence the wider bound.
  EXPECT_LE(stats().loads, loadsAtFailure + 10);
  // A success puts the delay back to the first one.
  layer().HandleInterstitialLoaded();
  // The handler was called by hand, since no load succeeds at a fill rate of 0.
  EXPECT_EQ(layer().interstitialFailures, 0);
}

TEST_F(AdLayer, NoInterstitialIdentifiersLoadNothingAndSayItOnce) {
  settings.interstitialIds.clear();
  started();
  EXPECT_TRUE(interstitialRequests().empty());
  EXPECT_EQ(logged("No interstitial ad-unit identifiers (InterstitialIds is empty): no "
                   "interstitial is loaded"),
            1);
  layer().LoadInterstitial();
  EXPECT_EQ(layer().interstitialCounter, 0);
}

// Children first: child-directed and not personalised whatever the consent, unless the
// build is not for children; then "ConsentSet" decides.
struct ConsentCase {
  bool childDirected;
  int consentSet;  // -1: absent
  bool personalised;
};
// AdLayer is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class Consent : public AdLayer, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(Consent, RequestsAndTheAdapterFollowChildrenFirstThenTheStoredConsent) {
  const ConsentCase c = GetParam();
  settings.childDirected = c.childDirected;
  // For -1 nothing is written, which keeps a missing key distinct from a stored 0.
  if (c.consentSet >= 0) tt::Prefs::setInt("ConsentSet", c.consentSet);
  started();
  // Makes sure requests were really sent before `lastRequest` is examined.
  ASSERT_GE(stats().loads, 3);
  EXPECT_EQ(stats().mediationConsent, c.personalised);
  EXPECT_EQ(stats().lastRequest.nonPersonalised(), !c.personalised);
  EXPECT_EQ(stats().lastRequest.childDirected, c.childDirected);
  EXPECT_EQ(stats().lastRequest.keywords, (std::vector<std::string>{"game"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Consent,
                         ::testing::Values(ConsentCase{true, 1, false},
                                           ConsentCase{true, -1, false},
                                           ConsentCase{false, -1, false},
                                           ConsentCase{false, 0, false},
                                           ConsentCase{false, 1, true}));

TEST_F(AdLayer, AConsentGivenAfterTheStartStillReachesTheAdapter) {
  settings.childDirected = false;
  started();
  EXPECT_FALSE(stats().mediationConsent);
  tt::Prefs::setInt("ConsentSet", 1);
  // A second call passes the new consent on at once, with no frame stepped, and does not start the
  // SDK again.
  layer().InitializeAds();
  EXPECT_TRUE(stats().mediationConsent);
  EXPECT_EQ(stats().initialisations, 1) << "the SDK is started once";
}

TEST_F(AdLayer, ASecondLayerDestroysItselfAndTheFirstKeepsItsAdverts) {
  started();
  auto* interstitial = layer().interstitial.get();
  auto* second = engine.createObject("MobAdsNetwork")->addComponent<MobAdsNetwork>();
  // Taken before the frame that destroys the object, so it can tell that the object is gone;
  // `second` must not be used after that frame.
  tt::Ref<tt::GameObject> secondObject(&second->gameObject());
  frames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(MobAdsNetwork::instance.get(), made);
  EXPECT_EQ(layer().interstitial.get(), interstitial);
  EXPECT_TRUE(interstitial->isLoaded());
}

TEST_F(AdLayer, ARewardedShowWhileLoadingFailsOnceAndSaysNotReady) {
  gate();
  layer().InitializeAds();
  // Six frames: the initialisation has been answered after five, while the load it set off still
  // needs most of its own five.
  frames(settings.network.latencyFrames + 1);  // initialised; the rewarded advert still loading
  ASSERT_TRUE(layer().rewardedAd);
  ASSERT_FALSE(layer().rewardedAd->isLoaded());
  int success = 0, fail = 0;
  layer().ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  passGate();
  // Long enough for the pending load to arrive, which must not run either action a second time.
  frames(settings.network.latencyFrames * 2);
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(success, 0);
  EXPECT_EQ(logged("Rewarded ad is not ready yet"), 1);
}

TEST_F(AdLayer, ARewardedAdvertRunsSuccessOnceWhenWatchedAndNothingWhenClosedEarly) {
  started();
  int success = 0, fail = 0;
  layer().ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  passGate();
  frames(3);
  ASSERT_NE(engine.find("HouseRewarded"), nullptr);
  engine.find("HouseRewarded")->getComponent<tt::LocalAdView>()->Close();  // at once
  frames(settings.network.latencyFrames * 3);
  EXPECT_EQ(success + fail, 0) << "closed before the reward: neither action";
  EXPECT_EQ(logged("RewardedAdClosed event received"), 1);
  ASSERT_TRUE(layer().rewardedAd->isLoaded()) << "a new one loaded after the close";

  layer().ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  passGate();
  frames(3);
  // Past the reward point, so the close that follows counts as watched.
  seconds(settings.network.rewardedSeconds + 0.5f);
  closeAdvert("HouseRewarded");
  EXPECT_EQ(success, 1);
  EXPECT_EQ(fail, 0);
}

// No rewarded video without a grown-up: the gate comes first; closing it (a child, or wrong
// answers given up) shows nothing and runs only the declined action.
TEST_F(AdLayer, ARewardedVideoWaitsForTheGrownUpsGate) {
  started();
  int success = 0, fail = 0, declined = 0;
  auto ask = [&] {
    layer().ShowRewardedAd([&] { ++success; }, [&] { ++fail; }, [&] { ++declined; });
  };
  ask();
  EXPECT_TRUE(gate().isOpen);
  frames(3);
  EXPECT_EQ(engine.find("HouseRewarded"), nullptr) << "no video while the gate asks";
  gate().Close();
  frames(3);
  EXPECT_EQ(declined, 1);
  ask();
  // Adding one modulo 10 gives a wrong digit for any question, 9 becoming 0.
  gate().Digit((gate().asked[0] + 1) % 10);  // wrong
  EXPECT_TRUE(gate().isOpen) << "a wrong answer asks again";
  gate().Close();
  frames(3);
  EXPECT_EQ(declined, 2);
  EXPECT_EQ(stats().rewardedShown, 0);
  EXPECT_EQ(success + fail, 0);
  EXPECT_EQ(layer().rewardedGatePassed, 0);
  // Without this wait the right digits tapped next would be ignored.
  seconds(ParentalGate::kWaitAfterWrong + 0.5f);  // the keys wait after a wrong answer
  ask();
  passGate();
  frames(3);
  EXPECT_EQ(stats().rewardedShown, 1);
  EXPECT_EQ(layer().rewardedGatePassed, 1);
  EXPECT_EQ(layer().rewardedAsked, 3);
  EXPECT_EQ(declined, 2);
}

// The interstitial's rules at the loading screen, each with the launch's clock set.
struct InterstitialCase {
  const char* name;
  float at;          // launch seconds of the try
  float lastOpened;  // launch seconds of the last one opened, -1: none
  float minSeconds;  // project.json's interstitialMinSeconds
  bool leftMainMenu;
  bool opens;
};
class InterstitialRules : public AdLayer, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialRules, AnInterstitialOpensOnlyWhenEveryRuleAllows) {
  const InterstitialCase c = GetParam();
  settings.interstitialMinSeconds = c.minSeconds;
  started();
  atLoadingScreen(c.at);
  // Set after `atLoadingScreen()`, which turns this flag on itself.
  MobAdsNetwork::leftMainMenu = c.leftMainMenu;
  MobAdsNetwork::lastInterstitialAt = c.lastOpened;
  ASSERT_TRUE(layer().interstitial->isLoaded());
  layer().ShowInterstitial();
  frames(3);
  EXPECT_EQ(stats().interstitialsShown, c.opens ? 1 : 0);
  if (c.opens) {
    // Opening records the launch time; the tolerance covers the few frames stepped since the clock
    // was set.
    EXPECT_NEAR(MobAdsNetwork::lastInterstitialAt, c.at, 0.2f);
    ASSERT_EQ(stats().shows.size(), 1u);
    EXPECT_EQ(stats().shows[0].kind, "interstitial");
  }
}

// The cases sit close to the limits: 119 and 121 s around the two minutes, and gaps of 150 and 181
// s around a cap of 180. With a cap of 0 a gap of 10 s is enough, while 250 s falls short of a cap
// of 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialRules,
    ::testing::Values(InterstitialCase{"FirstPastTwoMinutes", 121, -1, 180, true, true},
                      InterstitialCase{"NotInTheFirstTwoMinutes", 119, -1, 180, true, false},
                      InterstitialCase{"NotBeforeLeavingTheMainMenu", 500, -1, 180, false, false},
                      InterstitialCase{"NotWithinTheCap", 400, 250, 180, true, false},
                      InterstitialCase{"AfterTheCap", 431, 250, 180, true, true},
                      InterstitialCase{"ACapOfZeroIsThePlainRule", 260, 250, 0, true, true},
                      InterstitialCase{"ALongerCap", 500, 250, 300, true, false}),
    [](const ::testing::TestParamInfo<InterstitialCase>& i) { return std::string(i.param.name); });

// The banner loads hidden and shows only where it is wanted, after the selection screen,
// and never while a holding panel (a grown-ups' panel) is open.
TEST_F(AdLayer, TheBannerWaitsForTheSelectionScreenAndGivesWayToEveryHoldingPanel) {
  started();
  EXPECT_FALSE(tt::Ads::localNetwork()->bannerOnScreen()) << "loaded hidden";
  layer().showBanner();
  frames(1);
  EXPECT_FALSE(tt::Ads::localNetwork()->bannerOnScreen()) << "before the selection screen";
  MobAdsNetwork::reachedSelection = true;
  frames(1);
  EXPECT_TRUE(tt::Ads::localNetwork()->bannerOnScreen());
  tt::GameObject* panel = engine.createObject("CornerPanel");
  panel->setActive(false);
  // Registered while inactive: what holds the banner is the panel being active, looked at again as
  // frames pass.
  MobAdsNetwork::holdBannerWhileOpen(*panel);
  frames(1);
  EXPECT_TRUE(tt::Ads::localNetwork()->bannerOnScreen()) << "a closed panel holds nothing";
  panel->setActive(true);
  frames(1);
  EXPECT_FALSE(tt::Ads::localNetwork()->bannerOnScreen());
  tt::destroy(panel);
  frames(2);
  EXPECT_TRUE(tt::Ads::localNetwork()->bannerOnScreen()) << "a panel that is gone holds nothing";
  layer().HideBanner();
  frames(1);
  EXPECT_FALSE(tt::Ads::localNetwork()->bannerOnScreen());
  // One showing on reaching the selection screen and one after the panel was destroyed; a banner
  // that stays up is not counted again.
  EXPECT_EQ(stats().bannersShown, 2);
}

TEST_F(AdLayer, NoInterstitialWhileAHoldingPanelIsOpen) {
  started();
  atLoadingScreen(500);
  tt::GameObject* rest = engine.createObject("RestScreen");
  MobAdsNetwork::holdBannerWhileOpen(*rest);
  layer().ShowInterstitial();
  frames(3);
  EXPECT_EQ(stats().interstitialsShown, 0);
  // Only the panel changes between the two tries, so it alone explains the first refusal.
  rest->setActive(false);
  layer().ShowInterstitial();
  frames(3);
  EXPECT_EQ(stats().interstitialsShown, 1);
}

TEST_F(AdLayer, AnInterstitialOpensOnlyAtTheLoadingScreen) {
  started();
  atLoadingScreen(500);
  // The clock and the main-menu flag stay as `atLoadingScreen()` left them, so only the scene's
  // name stands in the way.
  engine.beginBuild("1_Bed Chamber");
  engine.endBuild();
  frames(1);
  layer().ShowInterstitial();
  frames(3);
  EXPECT_EQ(stats().interstitialsShown, 0);
}

TEST_F(AdLayer, OfflineNothingIsAskedAndTheRetriesWaitForTheNetwork) {
  tt::Network::force(false);
  started();
  EXPECT_EQ(stats().loads, 0);
  int fail = 0;
  layer().ShowRewardedAd([] {}, [&] { ++fail; });
  // Offline the failure comes within the call itself, with no gate answered and no frame stepped.
  EXPECT_EQ(fail, 1);
  seconds(30);
  EXPECT_EQ(stats().loads, 0);
  tt::Network::force(true);
  // No retry waits longer than the cap, so by then any that was pending has come due.
  seconds(MobAdsNetwork::kMaxRetryDelay + 1);
  EXPECT_GE(stats().loads, 2) << "the interstitial and the rewarded advert, once back online";
}

TEST_F(AdLayer, NoInterstitialBeforeTheChildHasLeftTheMainMenu) {
  started();
  ASSERT_TRUE(layer().interstitial->isLoaded());
  // The table case NotBeforeLeavingTheMainMenu tests the same flag with the clock and the scene
  // already in order.
  layer().ShowInterstitial();
  frames(3);
  EXPECT_EQ(engine.find("HouseInterstitial"), nullptr);
  EXPECT_EQ(stats().interstitialsShown, 0);
}

}  // namespace

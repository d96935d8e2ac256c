// The rate-us prompt over scene starts made in code: each start is a new scene with a prompt
// and a parental gate, named as the game's menus or places are.
#include "shell/rate_us_script.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/services/device.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "shell/mob_ads_network.h"
#include "shell/parental_gate.h"

namespace {

constexpr int kDay = 20000;  // a day in 2024

class RateUs : public ::testing::Test {
 protected:
  RateUs() {
    tt::RunState::reset();
    tt::Prefs::close();
    tt::Log::setEcho(false);
    tt::Network::force(true);
    tt::Device::setConfiguredLinks({{"store", "https://store.example/app"}});
    RateUsScript::dayOverride = kDay;
    MobAdsNetwork::clockShift = 600;  // past the launch's quiet minutes
    tt::Prefs::setInt("ConsentSet", 0);
  }
  ~RateUs() override {
    tt::RunState::reset();
    tt::Log::setEcho(true);
  }
  // A new launch of the game on `day` (the run's state goes, the preferences stay).
  void relaunch(int day) {
    RateUsScript::askedThisLaunch = false;
    RateUsScript::dayOverride = day;
  }
  // One start of `sceneName`; true when the gate opened for the prompt within 3 s.
  bool start(const std::string& sceneName = "Selection") {
    engine.beginBuild(sceneName);
    tt::GameObject* root = engine.createObject("Canvas");
    popUp = engine.createObject("RateUsPopUp", &root->transform());
    popUp->setActive(false);
    gatePanel = engine.createObject("Gate", &root->transform());
    gate = root->addComponent<ParentalGate>();
    gate->panel = gatePanel;
    prompt = root->addComponent<RateUsScript>();
    prompt->isCounterBased = true;
    prompt->hasCharacterButton = false;
    prompt->rateUsPopUp = popUp;
    prompt->blackTexture =
        engine.createObject("Black", &root->transform())->addComponent<tt::Image>();
    engine.endBuild();
    for (int i = 0; i < 180 && !gate->isOpen; ++i) engine.step(1 / 60.0f);
    return gate->isOpen;
  }
  // The grown-up taps the digits asked for.
  void passGate() {
    const std::vector<int> digits = gate->asked;
    for (int d : digits) gate->Digit(d);
    for (int i = 0; i < 60; ++i) engine.step(1 / 60.0f);
  }
  bool logged(const std::string& text) {
    for (const auto& line : tt::Log::captured())
      if (line.text == text) return true;
    return false;
  }

  tt::Engine engine;
  tt::GameObject* popUp = nullptr;
  tt::GameObject* gatePanel = nullptr;
  ParentalGate* gate = nullptr;
  RateUsScript* prompt = nullptr;
};

TEST_F(RateUs, ItAsksOnlyAtTheMenusNeverOverPlay) {
  EXPECT_FALSE(start("1_Bed Chamber"));
  EXPECT_FALSE(start("14. Hangman Scene"));
  EXPECT_FALSE(start("LoadingScene"));
  EXPECT_TRUE(start("Selection"));
  relaunch(kDay + 1);
  EXPECT_TRUE(start("Main Menu"));
}

TEST_F(RateUs, NeverInTheLaunchsFirstFiveMinutesAndOnceALaunch) {
  MobAdsNetwork::clockShift = 0;
  EXPECT_FALSE(start());  // a few seconds into the launch
  MobAdsNetwork::clockShift = 290;
  EXPECT_FALSE(start());
  MobAdsNetwork::clockShift = 300;
  EXPECT_TRUE(start());
  gate->Close();
  EXPECT_FALSE(start()) << "asked once in this launch";
  EXPECT_FALSE(start("Main Menu"));
}

TEST_F(RateUs, AtMostThreeTimesIn365DaysKeptAcrossLaunches) {
  const int days[] = {kDay, kDay + 10, kDay + 200};
  for (int day : days) {
    relaunch(day);
    EXPECT_TRUE(start()) << day - kDay;
    gate->Close();
  }
  relaunch(kDay + 300);
  EXPECT_FALSE(start()) << "three asks in the last 365 days";
  relaunch(kDay + 364);
  EXPECT_FALSE(start());
  relaunch(kDay + 365);  // the first ask is a year old
  EXPECT_TRUE(start());
  gate->Close();
  relaunch(kDay + 366);
  EXPECT_FALSE(start());
  // A broken clock in the past, or a day written in the future: no more asks.
  relaunch(kDay - 1000);
  EXPECT_FALSE(start());
}

TEST_F(RateUs, OfflineItDoesNotAskAndAsksOnTheNextStartOnline) {
  tt::Network::force(false);
  EXPECT_FALSE(start());
  tt::Network::force(true);
  EXPECT_TRUE(start());
}

TEST_F(RateUs, OnlyAGrownUpPastTheGateSeesThePrompt) {
  ASSERT_TRUE(start());
  EXPECT_FALSE(popUp->activeSelf()) << "the gate comes first";
  // A child closes the gate: no prompt, and the ask counts.
  gate->Close();
  for (int i = 0; i < 60; ++i) engine.step(1 / 60.0f);
  EXPECT_FALSE(popUp->activeSelf());
  EXPECT_EQ(RateUsScript::asksThisYear(), 1);
  // Next launch a grown-up answers: the prompt opens, later closes it and asks nothing more.
  relaunch(kDay + 1);
  ASSERT_TRUE(start());
  passGate();
  EXPECT_TRUE(popUp->activeSelf());
  EXPECT_TRUE(GameManager::gamePaused);
  prompt->WillRateUsLaterButton();
  EXPECT_FALSE(popUp->activeSelf());
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(tt::Time::timeScale(), 1);
  EXPECT_EQ(tt::Prefs::getInt("IsWeRated"), 0);
}

TEST_F(RateUs, RatingOpensTheStoreAndNeverAsksAgain) {
  ASSERT_TRUE(start());
  passGate();
  prompt->rateUsButton();
  EXPECT_EQ(tt::Prefs::getInt("IsWeRated"), 1);
  EXPECT_TRUE(logged("Rate-us: opening https://store.example/app"));
  EXPECT_FALSE(popUp->activeSelf());
  for (int launch = 1; launch < 5; ++launch) {
    relaunch(kDay + 400 * launch);
    EXPECT_FALSE(start());
  }
}

TEST_F(RateUs, APromptThatDoesNotCountNeverOpensByItself) {
  engine.beginBuild("Selection");
  tt::GameObject* root = engine.createObject("Canvas");
  root->addComponent<ParentalGate>();
  root->addComponent<RateUsScript>()->isCounterBased = false;
  engine.endBuild();
  for (int i = 0; i < 180; ++i) engine.step(1 / 60.0f);
  EXPECT_FALSE(root->getComponent<ParentalGate>()->isOpen);
  EXPECT_EQ(RateUsScript::asksThisYear(), 0);
}

}  // namespace

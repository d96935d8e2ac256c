// The rate-us prompt over scene starts made in code: each start is a new prompt object.
#include "shell/rate_us_script.h"

#include <gtest/gtest.h>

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
#include "shell/parental_gate.h"

namespace {

class RateUs : public ::testing::Test {
 protected:
  RateUs() {
    tt::RunState::reset();
    tt::Prefs::close();
    tt::Log::setEcho(false);
    tt::Network::force(true);
    tt::Device::setConfiguredLinks({{"store", "https://store.example/app"}});
  }
  ~RateUs() override {
    tt::RunState::reset();
    tt::Log::setEcho(true);
  }
  // One start of a scene with a prompt; true when the prompt opened within 3 s.
  bool start(bool counting = true) {
    if (scene) tt::Destroy(scene);
    scene = engine.createObject("Scene");
    popUp = engine.createObject("RateUsPopUp", &scene->transform());
    popUp->setActive(false);
    prompt = scene->addComponent<RateUsScript>();
    prompt->isCounterBased = counting;
    prompt->hasCharacterButton = false;
    prompt->rateUsPopUp = popUp;
    prompt->blackTexture =
        engine.createObject("Black", &scene->transform())->addComponent<tt::Image>();
    for (int i = 0; i < 180 && !popUp->activeSelf(); ++i) {
      engine.step(1 / 60.0f);
      if (popUp->activeSelf()) openedAfter = i / 60.0f;
    }
    return popUp->activeSelf();
  }

  tt::Engine engine;
  tt::GameObject* scene = nullptr;
  tt::GameObject* popUp = nullptr;
  RateUsScript* prompt = nullptr;
  float openedAfter = -1;
};

TEST_F(RateUs, TheFourthStartAsksAfterTheShortWaitAndPausesTheGame) {
  EXPECT_FALSE(start());
  EXPECT_FALSE(start());
  EXPECT_FALSE(start());
  EXPECT_TRUE(start());
  EXPECT_NEAR(openedAfter, RateUsScript::kWaitSeconds + 0.5f, 0.1f);  // wait, then the fade
  EXPECT_TRUE(GameManager::gamePaused);
  EXPECT_EQ(tt::Time::timeScale(), 0);
  prompt->WillRateUsLaterButton();
  EXPECT_EQ(tt::Time::timeScale(), 1);
  EXPECT_FALSE(GameManager::gamePaused);
  // Later: three starts pass, the next asks.
  EXPECT_FALSE(start());
  EXPECT_FALSE(start());
  EXPECT_FALSE(start());
  EXPECT_TRUE(start());
}

TEST_F(RateUs, OfflineOnTheFourthStartItAsksOnTheFifthOnline) {
  start();
  start();
  start();
  tt::Network::force(false);
  EXPECT_FALSE(start());
  tt::Network::force(true);
  EXPECT_TRUE(start());
}

TEST_F(RateUs, RatingAsksTheGrownUpGateAndNeverAsksAgain) {
  tt::GameObject* gate = engine.createObject("Gate");
  auto* parentalGate = gate->addComponent<ParentalGate>();
  RateUsScript::iterationCounter = 0;
  ASSERT_TRUE(start());
  prompt->rateUsButton();
  EXPECT_EQ(tt::Prefs::GetInt("IsWeRated"), 1);
  EXPECT_EQ(parentalGate->pendingLink, "https://store.example/app") << "opened only past the gate";
  EXPECT_FALSE(popUp->activeSelf());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(start());
}

TEST_F(RateUs, APromptThatDoesNotCountNeverChangesTheCounterOrOpens) {
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(start(false));
  EXPECT_EQ(RateUsScript::iterationCounter, 3);
}

}  // namespace

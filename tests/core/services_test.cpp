// Game state, sound service and analytics reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/report_events.h"
#include "core/sound_manager.h"
#include "tests/common/play_scene_fixture.h"

namespace {

using play_test::PlaySceneTest;

// The fixture's reset starts the counter at 0. Counting runs 1, 2, 0, and the flag changes only on
// the call that returns to 0: call 3 sets it, calls 4 and 5 keep it although the network is off,
// and call 6 clears it.
TEST_F(PlaySceneTest, AdvertDecisionIsTakenOnEveryThirdSceneChange) {
  struct Step {
    bool online;
    int counterAfter;
    bool showAdsAfter;
  };
  // Two calls only count; the third decides from reachability and restarts the count. A
  // decision taken offline clears an advert that was due.
  const std::vector<Step> steps = {{true, 1, false}, {true, 2, false}, {true, 0, true},
                                   {false, 1, true}, {false, 2, true}, {false, 0, false},
                                   {true, 1, false}};
  for (size_t i = 0; i < steps.size(); ++i) {
    // Reachability is set before every call, which shows that the first two calls of a round
    // ignore it.
    tt::Network::force(steps[i].online);
    gameManager->ShowAdsOnScene();
    EXPECT_EQ(GameManager::sceneCounter, steps[i].counterAfter) << "call " << i + 1;
    EXPECT_EQ(GameManager::showAds, steps[i].showAdsAfter) << "call " << i + 1;
  }
}

TEST_F(PlaySceneTest, LoopSourcePlaysOnlyTheLastLoopAndStopsClean) {
  auto a = clip("a"), b = clip("b");
  sound->PlayLoop(a);
  // The second loop replaces the first without a stop in between.
  sound->PlayLoop(b);
  EXPECT_EQ(loops->clip, b);
  EXPECT_TRUE(loops->isPlaying());
  sound->StopLoop();
  EXPECT_FALSE(loops->isPlaying());
  // Stopping also lets go of the clip, so the source does not keep a reference to it.
  EXPECT_EQ(loops->clip, nullptr);
  sound->StopLoop();  // stopping a silent loop is harmless
}

TEST_F(PlaySceneTest, EffectsOverlapAndVolumeZeroSilencesBothSources) {
  sound->PlayLoop(clip("loop"));
  sound->PlayEffect(clip("one"));
  sound->PlayEffect(clip("two"));
  // No frame runs between the two calls, so both effects are still sounding.
  EXPECT_EQ(effects->oneShotsPlaying(), 2);
  sound->ChangeVolume(0);
  sound->PlayEffect(clip("three"));  // started afterwards: silent as well
  EXPECT_EQ(effects->effectiveVolume(), 0);
  EXPECT_EQ(loops->effectiveVolume(), 0);
  sound->ChangeVolume(1);
  EXPECT_GT(effects->effectiveVolume(), 0);
  sound->PlayEffect(nullptr);  // a caller without a clip plays nothing
  // This is the running total of effects started, three with a clip, whereas the earlier check
  // counted those sounding at that moment. The silenced effect still counts.
  EXPECT_EQ(effects->oneShotCount(), 3);
}

// One call to the reporter and what must come of it. The flag says whether the analytics service
// is switched on for the call; event, key and value describe the single event expected.
struct ReportCase {
  const char* label;
  std::function<void()> report;
  bool initialized;
  const char* event;
  const char* key;
  const char* value;
  const char* logLine;  // nullptr: no line
};

// The cases show how the forms differ: the three-argument form sends its text as the value, while
// the two-argument form sends "None" and writes no log line. The log line depends on whether
// analytics is on.
TEST_F(PlaySceneTest, EveryReportIsOneEventWithOneParameterThenAFlush) {
  const std::vector<ReportCase> cases = {
      {"three-argument",
       [] {
         AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameScene,
                                        "Dragon Mini Game");
       },
       true, "MiniGame", "GameScene", "Dragon Mini Game", "Initialize on Startup"},
      {"three-argument, analytics off",
       [] {
         AnalyticsReporter::EventReport(analyticsScenes::GamePlay,
                                        analyticsGameEvents::MinigameButtonPressed, "x");
       },
       false, "GamePlay", "MinigameButtonPressed", "x", "Not Initialize on Startup"},
      {"two-argument",
       [] {
         AnalyticsReporter::EventReport(analyticsScenes::MainMenu,
                                        analyticsGameEvents::PlayButtonClicked);
       },
       true, "MainMenu", "PlayButtonClicked", "None", nullptr},
      {"ads",
       [] {
         // The text passed as the third argument does not reach the event, whose expected value is
         // "None".
         AnalyticsReporter::EventReportAds(analyticsScenes::Loading,
                                           analyticsAdsEvents::Interstitial, "Show Interstitial");
       },
       true, "Loading", "Interstitial", "None", "Initialize on Startup"},
      {"ads, last member",
       [] {
         AnalyticsReporter::EventReportAds(analyticsScenes::GamePlay,
                                           analyticsAdsEvents::RewardedAdFailed, "");
       },
       true, "GamePlay", "RewardedAdFailed", "None", "Initialize on Startup"},
  };
  for (const auto& c : cases) {
    // Events, flushes and log lines add up across calls, so both captures are emptied to let each
    // case count from zero.
    tt::Analytics::clearCapture();
    tt::Log::clearCapture();
    tt::Analytics::setInitializeOnStartup(c.initialized);
    c.report();
    // Checked before the switched-off case is skipped, because the flush is expected there too.
    EXPECT_EQ(tt::Analytics::flushCount(), 1) << c.label;
    auto lines = tt::Log::captured();
    if (c.logLine) {
      // Stops here on a wrong count, since the next line reads the first element.
      ASSERT_EQ(lines.size(), 1u) << c.label;
      EXPECT_EQ(lines[0].text, c.logLine) << c.label;
    } else {
      EXPECT_TRUE(lines.empty()) << c.label;
    }
    if (!c.initialized) continue;  // the service records nothing while off
    auto events = tt::Analytics::captured();
    ASSERT_EQ(events.size(), 1u) << c.label;
    EXPECT_EQ(events[0], (tt::AnalyticsEvent{c.event, {{c.key, c.value}}})) << c.label;
  }
}

// The order of the cases matters. LevelClicked(7) stores the level, and the cases after it send
// "7" without being given a number. PlayClicked comes first and sends "None".
TEST_F(PlaySceneTest, ReportEventsSendTheStoredLevelNumber) {
  auto* reports = engine.createObject("Reports")->addComponent<ReportEvents>();
  struct Case {
    // The operations capture the local component pointer by reference, so they may only run within
    // this test.
    std::function<void()> op;
    tt::AnalyticsEvent expected;
  };
  const std::vector<Case> cases = {
      {[&] { reports->PlayClicked(); }, {"MainMenu", {{"PlayButtonClicked", "None"}}}},
      {[&] { reports->LevelClicked(7); }, {"LevelsSelection", {{"LevelsSelected", "7"}}}},
      {[&] { reports->PauseClicked(); }, {"GamePlay", {{"PauseClicked", "7"}}}},
      {[&] { reports->ResumeClicked(); }, {"GamePlay", {{"ResumedFromPause", "7"}}}},
      {[&] { reports->Levelfailed(); }, {"GamePlay", {{"LevelFailed", "7"}}}},
      {[&] { reports->LevelCleared(); }, {"GamePlay", {{"LevelCompleted", "7"}}}},
      {[&] { reports->GameplayStarted(); }, {"GamePlay", {{"GamePlayStartWithLevel", "7"}}}},
      {[&] { reports->GameQuited(); }, {"GamePlay", {{"QuitedGame", "7"}}}},
  };
  for (const auto& c : cases) {
    // Clearing before each operation means the one captured event can only come from that
    // operation.
    tt::Analytics::clearCapture();
    c.op();
    auto events = tt::Analytics::captured();
    ASSERT_EQ(events.size(), 1u) << c.expected.name;
    EXPECT_EQ(events[0], c.expected);
  }
}

}  // namespace

// The memory matching scene as the game loads it: seeded shuffle, cards tapped on screen,
// pairs, a wrong pair, the timer running out, play again and leaving.
#include <map>

#include "minigames/memory/memory_matching_script.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigame_test {
namespace {

// Plays the memory scene with simulated fingers and checks it through the game script's fields,
// the card objects and the captured analytics. Each test loads the scene from a seed, starts the
// round, taps cards by world position or buttons by path, then steps frames until the expected
// change is due. The waits are tied to the game's own delays and follow one another, so changing
// one shifts the checks after it.
const std::string kScene = "10. Memory Matching Game";

class MemoryMatching : public MinigameScene {
 protected:
  // Looked up afresh on each call, so after a scene reload it gives the new scene's script.
  MemoryMatchingScript& game() { return component<MemoryMatchingScript>("Main Camera"); }

  // Loads, presses start and waits out the memorising time.
  void startGame(uint64_t seed = 1) {
    load(kScene, seed);
    seconds(0.7f);
    tapUi("Canvas/StartPopUp/Panel/StartButton");
    seconds(0.6f);
    ASSERT_TRUE(game().stop) << "taps wait while the cards are shown";
    // The pop-up closes in 0.5 s and the cards show for 5 s; 0.6 + 5.1 = 5.7 s ends just past
    // both.
    seconds(5.1f);
    ASSERT_FALSE(game().stop);
  }
  void tapCard(tt::GameObject* card) { tapWorld(card->transform().position()); }
  bool faceUp(tt::GameObject* card) {
    return card->transform().child(1)->gameObject().activeSelf();
  }
  // The cards still in play, by pair tag.
  std::map<std::string, std::vector<tt::GameObject*>> pairs() {
    // A snapshot of raw pointers, so a test can loop over it while found cards leave `blocks`. The
    // map sorts by tag, which fixes the order of the pairs.
    std::map<std::string, std::vector<tt::GameObject*>> out;
    for (auto& b : game().blocks) out[b->tag()].push_back(b.get());
    return out;
  }
};

TEST_F(MemoryMatching, TheShuffleFollowsTheSeedAndKeepsTheListInPlaceOrder) {
  auto places = [&](uint64_t seed) {
    load(kScene, seed);
    // Start has to run before StartGame is called directly, without the pop-up's button.
    frames(1);
    game().StartGame();
    seconds(0.6f);
    std::vector<std::string> order;
    for (auto& b : game().blocks) order.push_back(b->name());
    return order;
  };
  EXPECT_EQ(places(4), places(4));
  EXPECT_NE(places(4), places(5));
  EXPECT_EQ(game().blocks.size(), 12u);
  for (const auto& [tag, cards] : pairs()) EXPECT_EQ(cards.size(), 2u) << tag;
}

TEST_F(MemoryMatching, FindingEveryPairCheersThenAgainAndHomeGoesBackWhereItCameFrom) {
  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  startGame(2);
  for (const auto& [tag, cards] : pairs()) {
    tapCard(cards[0]);
    tapCard(cards[1]);
    EXPECT_TRUE(game().stop) << "resolving the pair";
    // Taps are refused while `stop` is set, so the next pair must wait until this one is resolved.
    seconds(2.1f);
  }
  EXPECT_TRUE(game().blocks.empty());
  EXPECT_FALSE(object("Canvas/BackButton").activeSelf());
  seconds(1.1f);
  // Comparing with a one-element list also proves that the win is reported just once.
  EXPECT_EQ(reports("LevelCompleted"), std::vector<std::string>{kScene + "Completed"});
  seconds(4.0f);
  EXPECT_EQ(object("Canvas/GameOverPopUp/Panel").transform().localScale().x, 0.75f);
  EXPECT_TRUE(component<tt::Button>("Canvas/GameOverPopUp/Panel/Leave").interactable);
  EXPECT_EQ(component<tt::Text>("Canvas/GameOverPopUp/Panel/Title").text, "All pairs found!");
  seconds(6.0f);
  EXPECT_EQ(sceneName(), kScene) << "the card waits for the child";
  tapUi("Canvas/GameOverPopUp/Panel/Leave");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
  EXPECT_EQ(GameManager::sceneCounter, 0) << "the return path does not count an advert";
}

TEST_F(MemoryMatching, AWrongPairWobblesAndTurnsBackTheSameCardTwiceIsIgnored) {
  startGame(3);
  // The first cards of two different tags cannot be a pair, whatever the seed dealt.
  auto all = pairs();
  tt::GameObject* a = all.begin()->second[0];
  tt::GameObject* b = std::next(all.begin())->second[0];
  tapCard(a);
  EXPECT_TRUE(faceUp(a));
  // Counted after the first tap, so the second tap on the same card must add neither a touch nor a
  // sound.
  const int clicks = object("SoundManager").getComponent<tt::AudioSource>()->oneShotCount();
  tapCard(a);
  EXPECT_EQ(game().touchCount, 1);
  EXPECT_EQ(object("SoundManager").getComponent<tt::AudioSource>()->oneShotCount(), clicks);
  tapCard(b);
  EXPECT_TRUE(faceUp(b));
  EXPECT_TRUE(game().stop);
  seconds(0.6f);
  EXPECT_NE(a->transform().eulerAngles().z, 0.0f) << "wobbling";
  seconds(1.3f);
  EXPECT_FALSE(faceUp(a));
  EXPECT_FALSE(faceUp(b));
  EXPECT_FALSE(game().stop);
  EXPECT_EQ(game().blocks.size(), 12u);
}

TEST_F(MemoryMatching, TapsWhilePausedAreIgnored) {
  startGame();
  GameManager::gamePaused = true;
  // The same card is tapped both times; only the flag differs between the ignored tap and the
  // counted one.
  tapCard(game().blocks[0].get());
  EXPECT_EQ(game().touchCount, 0);
  GameManager::gamePaused = false;
  tapCard(game().blocks[0].get());
  EXPECT_EQ(game().touchCount, 1);
}

TEST_F(MemoryMatching, TheTimerRunningOutLosesThenPlayAgainAndLeave) {
  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  startGame();
  // This reference belongs to the first load; after play again the image is fetched anew.
  auto& fill = component<tt::Image>("Canvas/Timer/Fill");
  const float step = game().timerDifference;
  // The extra 0.05 s is three frames, enough to land just past the tenth step.
  seconds(game().timerSpeed * 10 + 0.05f);
  EXPECT_NEAR(fill.fillAmount, 1.0f - 10 * step, 1e-4);
  game().timerDifference = 0.25f;  // four more steps empty it
  seconds(game().timerSpeed * 4 + 0.05f);
  EXPECT_TRUE(game().gameFailed);
  EXPECT_EQ(fill.fillAmount, 0.0f);
  EXPECT_EQ(reports("LevelFailed"), std::vector<std::string>{kScene + "Failed"});
  tapCard(game().blocks[0].get());
  EXPECT_EQ(game().touchCount, 0) << "no taps once lost";
  seconds(0.6f);
  tapUi("Canvas/GameOverPopUp/Panel/PlayAgain");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), kScene);
  frames(1);
  EXPECT_FALSE(game().gameFailed);
  EXPECT_EQ(component<tt::Image>("Canvas/Timer/Fill").fillAmount, 1.0f);
  EXPECT_EQ(game().blocks.size(), 12u);

  // A step of 1.0 empties the fill at once, so the 6.5 s below cover the 5.5 s before the timer,
  // one step and the pop-up.
  game().timerDifference = 1.0f;
  seconds(0.7f);
  tapUi("Canvas/StartPopUp/Panel/StartButton");
  seconds(6.5f);
  ASSERT_TRUE(game().gameFailed);
  tapUi("Canvas/GameOverPopUp/Panel/Leave");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
}

// The timer is lost at the step that brings the fill to 0 or below, a fill of exactly 0
// included; the timer stands still while time is paused.
TEST_F(MemoryMatching, TheTimerEmptiesAtTheStepTheTableSays) {
  struct Case {
    float step;
    int losingStep;
  };
  // With 0.3 the fill runs 0.7, 0.4, 0.1 and then below zero, so it loses at step 4, as 0.25 does
  // by landing exactly on 0.
  for (const Case& c : {Case{0.25f, 4}, Case{0.5f, 2}, Case{1.0f, 1}, Case{0.3f, 4}}) {
    SCOPED_TRACE(c.step);
    load(kScene);
    frames(1);
    game().timerDifference = c.step;
    game().StartGame();
    seconds(0.5f + 5.0f);  // the pop-up closes, the cards are shown and turned
    const float wait = game().timerSpeed;
    // Frames still run at scale 0, so three whole waits pass in which a step could wrongly be
    // taken.
    tt::Time::setTimeScale(0);
    seconds(wait * 3);
    tt::Time::setTimeScale(1);
    EXPECT_EQ(component<tt::Image>("Canvas/Timer/Fill").fillAmount, 1.0f) << "paused";
    // Ends just past the step before the losing one: for 0.5 that is one wait, and the next wait
    // crosses step 2.
    seconds(wait * (c.losingStep - 1) + 0.05f);
    EXPECT_FALSE(game().gameFailed);
    seconds(wait);
    EXPECT_TRUE(game().gameFailed);
  }
}

TEST_F(MemoryMatching, BackWithoutASceneToReturnToGoesToTheSelectionScreen) {
  startGame();
  tapUi("Canvas/BackButton");
  waitForSceneChange();
  EXPECT_EQ(loadingScreenNumbers, std::vector<int>{scene_flow::kSelectionSceneNumber});
}

}  // namespace
}  // namespace minigame_test

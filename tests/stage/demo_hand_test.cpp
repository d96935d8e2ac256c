// The hand that shows the next move in every minigame, as the scenes have it: it waits for
// a few seconds without progress, then makes the move of the stage that is open; a finger on
// the screen hides it only while it is down.
#include "stage/demo_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/dragon/dragon_food.h"
#include "minigames/dragon/dragon_game_script.h"
#include "minigames/hangman/hangman_script.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/minigames/minigame_fixture.h"

namespace {

using minigame_test::MinigameScene;

class DemoHandInScenes : public MinigameScene {
 protected:
  DemoHand& hand() { return component<DemoHand>("HintCanvas/Hand"); }
  bool handShown() { return component<tt::Image>("HintCanvas/Hand").enabled(); }
  // The object the hand's move starts on, and where it lets go.
  std::string shownFrom() { return hand().takes ? hand().takes->path() : ""; }
  std::string shownTo() { return hand().letsGoAt ? hand().letsGoAt->path() : ""; }
};

TEST_F(DemoHandInScenes, EveryMinigameShowsItsFirstMoveAfterAWaitAndAFingerDownHidesIt) {
  struct Case {
    const char* scene;
    std::string firstMove;  // what the hand takes or taps ("": the game names it)
  };
  const std::vector<Case> cases = {
      {"14. Hangman Scene", "Canvas/StartPopUp/Panel/StartButton"},
      {"10. Memory Matching Game", "Canvas/StartPopUp/Panel/StartButton"},
      {"DartGameMiniGame", "Canvas/HitButton"},
      {"Dragon Mini Game", ""},
      {"Basement Mini Game", "Tools/mop"},
  };
  for (const Case& c : cases) {
    load(c.scene);
    seconds(3.5f);
    EXPECT_FALSE(handShown()) << c.scene << ": not before the wait";
    // 4 s after the move appeared (a pop-up opening, the dragon waking).
    for (int f = 0; f < 300 && hand().shown < 0; ++f) frames(1);
    ASSERT_GE(hand().shown, 0) << c.scene;
    if (!c.firstMove.empty()) {
      EXPECT_EQ(shownFrom(), c.firstMove) << c.scene;
    }
    // Somewhere in its round the hand is drawn, over its move's start or end.
    bool drawn = false;
    for (int f = 0; f < 150 && !drawn; ++f) {
      frames(1);
      drawn = handShown();
    }
    EXPECT_TRUE(drawn) << c.scene;
    const tt::Vec2 at = component<tt::RectTransform>("HintCanvas/Hand").screenRect().center();
    tt::Input::injectTouch(0, tt::TouchPhase::Began, at + tt::Vec2{400, 0});
    frames(1);
    EXPECT_FALSE(handShown()) << c.scene << ": a finger down hides it";
    EXPECT_GT(hand().idle, 4) << c.scene << ": a touch that gets nothing done is no progress";
    tt::Input::injectTouch(0, tt::TouchPhase::Canceled, at + tt::Vec2{400, 0});
    frames(2);
    EXPECT_TRUE(handShown()) << c.scene << ": lifted, the round starts afresh";
    EXPECT_LT(hand().round, 0.1f) << c.scene;
  }
}

// The dragon's hand takes a food the dragon wants now, wherever the basket has it, wish
// after wish; a wrong food offered is no progress, a right one eaten is.
TEST_F(DemoHandInScenes, TheDragonsHandTakesTheFoodItWantsIntoItsMouth) {
  load("Dragon Mini Game");
  auto& game = component<DragonGameScript>("Main Camera");
  std::vector<std::string> taken;
  for (int wish = 0; wish < 4; ++wish) {
    // 4 s after the dragon waits again (it wakes first, and flies a loop after a round).
    for (int f = 0; f < 600 && hand().shown < 0; ++f) frames(1);
    ASSERT_NE(shownFrom(), "") << "wish " << wish;
    const auto& food = component<DragonFood>(shownFrom());
    EXPECT_TRUE(game.Wants(food)) << shownFrom();
    EXPECT_EQ(shownTo(), "Dragon/Flight/Head/MouthArea");
    taken.push_back(shownFrom());
    // Fed as the hand shows: the hand goes away until the dragon waits again.
    const int fed = game.feeds;
    const tt::Vec3 mouth = object(shownTo()).transform().position();
    const tt::Vec2 a = tt::Camera::main()->worldToScreenPoint(food.transform().position()).xy();
    const tt::Vec2 b = tt::Camera::main()->worldToScreenPoint(mouth).xy();
    tt::Input::injectTouch(0, tt::TouchPhase::Began, a);
    for (int k = 1; k <= 12; ++k) {
      frames(1);
      tt::Input::injectTouch(0, tt::TouchPhase::Moved, a + (b - a) * (k / 12.0f));
    }
    frames(1);
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, b);
    seconds(2);
    EXPECT_EQ(game.feeds, fed + 1) << "wish " << wish;
    EXPECT_LT(hand().idle, 2.5f) << "eating is progress";
  }
  std::sort(taken.begin(), taken.end());
  EXPECT_GT(std::unique(taken.begin(), taken.end()) - taken.begin(), 1)
      << "not always the same slot";
}

// Hangman's hand taps a letter of the word not found yet.
TEST_F(DemoHandInScenes, HangmansHandTapsALetterOfTheWord) {
  load("14. Hangman Scene");
  seconds(3.5f);
  tapUi("Canvas/StartPopUp/Panel/StartButton");
  auto& game = component<HangmanScript>("Main Camera");
  for (size_t found = 0; found < 2; ++found) {
    seconds(4.5f);
    const std::string letter = shownFrom().substr(std::string("Canvas/Alphabet/").size());
    ASSERT_EQ(shownFrom(), "Canvas/Alphabet/" + letter);
    EXPECT_NE(game.wordChoosen.find(letter), std::string::npos) << letter;
    tapUi(shownFrom());
    frames(2);
    EXPECT_FALSE(handShown()) << "a letter found is progress";
    EXPECT_NE(shownFrom(), "Canvas/Alphabet/" + letter);
  }
}

// The washroom's stages: once a puddle is mopped dry (its collider off) the hand goes on to
// the next; with the floor, the webs and the dirt done it shows nothing it cannot mean.
TEST_F(DemoHandInScenes, TheWashroomsHandFollowsTheStages) {
  load("Basement Mini Game");
  auto next = [&] {
    const DemoHand::Move m = hand().move();
    return m.from ? m.from->path() + " > " + m.to->path() : "";
  };
  seconds(5);
  EXPECT_EQ(shownFrom() + " > " + shownTo(), "Tools/mop > Puddles/Puddle1");
  object("Puddles/Puddle1").getComponent<tt::Collider2D>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(next(), "Tools/mop > Puddles/Puddle2");
  EXPECT_FALSE(handShown()) << "a puddle dry is progress";
  for (const char* done : {"Puddles/Puddle2", "Puddles/Puddle3"})
    object(done).getComponent<tt::Collider2D>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(next(), "Tools/brush > Webs/Web1");
  for (const char* done : {"Webs/Web1", "Webs/Web2"})
    object(done).getComponent<tt::Collider2D>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(next(), "Tools/sponge > Tools/SoapBottle") << "the dirt wants soap first";
}

// Memory's hand waits while the cards are shown to be remembered, then taps a card in play;
// with one turned up, its pair; never a card of a pair found.
TEST_F(DemoHandInScenes, MemorysHandShowsThePairOfTheCardTurnedAndSkipsPairsFound) {
  load("10. Memory Matching Game");
  seconds(3.6f);
  tapUi("Canvas/StartPopUp/Panel/StartButton");
  seconds(4.5f);
  EXPECT_EQ(shownFrom(), "") << "the cards are being shown";
  seconds(5);  // turned, and the wait
  const std::string first = shownFrom();
  ASSERT_EQ(first.rfind("Cards/Block", 0), 0u) << first;
  auto tapCard = [&](const std::string& card) {
    tapPixel(tt::Camera::main()->worldToScreenPoint(object(card).transform().position()).xy());
  };
  tapCard(first);
  seconds(4.5f);
  const std::string second = shownFrom();
  ASSERT_NE(second, first);
  EXPECT_EQ(object(second).tag(), object(first).tag()) << "its pair";
  tapCard(second);
  seconds(2);
  EXPECT_FALSE(object(first).getComponent<tt::Collider2D>()->enabled());
  seconds(4.5f);
  EXPECT_NE(shownFrom(), first);
  EXPECT_NE(shownFrom(), second);
  EXPECT_EQ(shownFrom().rfind("Cards/Block", 0), 0u) << "another card";
}

}  // namespace

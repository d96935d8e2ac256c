// The hand that shows the first move in every minigame, as the scenes have it: it waits for
// a few seconds without a touch, then makes the move of the stage that is open, and a touch
// hides it at once.
#include "stage/demo_hand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // The object the hand's move starts on.
  std::string shownFrom() {
    DemoHand& h = hand();
    return h.shown < 0 ? "" : h.from[static_cast<size_t>(h.shown)]->path();
  }
};

TEST_F(DemoHandInScenes, EveryMinigameShowsItsFirstMoveAfterAWaitUntilATouch) {
  struct Case {
    const char* scene;
    std::string firstMove;  // what the hand takes or taps
  };
  const std::vector<Case> cases = {
      {"14. Hangman Scene", "Canvas/StartPopUp/Panel/StartButton"},
      {"10. Memory Matching Game", "Canvas/StartPopUp/Panel/StartButton"},
      {"DartGameMiniGame", "Canvas/HitButton"},
      {"Dragon Mini Game", "Basket/Slot3/Food"},
      {"Basement Mini Game", "Tools/mop"},
  };
  for (const Case& c : cases) {
    load(c.scene);
    seconds(3.5f);
    EXPECT_FALSE(handShown()) << c.scene << ": not before the wait";
    seconds(1.5f);
    EXPECT_EQ(shownFrom(), c.firstMove) << c.scene;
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
    EXPECT_FALSE(handShown()) << c.scene << ": a touch hides it";
    EXPECT_EQ(hand().idle, 0) << c.scene;
    tt::Input::injectTouch(0, tt::TouchPhase::Canceled, at + tt::Vec2{400, 0});
    frames(2);
  }
}

// The washroom's stages: once a puddle is mopped dry (its collider off) the hand goes on to
// the next; with the floor, the webs and the dirt done it shows nothing it cannot mean.
TEST_F(DemoHandInScenes, TheWashroomsHandFollowsTheStages) {
  load("Basement Mini Game");
  seconds(5);
  ASSERT_EQ(shownFrom(), "Tools/mop");
  EXPECT_EQ(hand().to[static_cast<size_t>(hand().shown)]->path(), "Puddles/Puddle1");
  object("Puddles/Puddle1").getComponent<tt::Collider2D>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(hand().to[static_cast<size_t>(hand().shown)]->path(), "Puddles/Puddle2");
  for (const char* done : {"Puddles/Puddle2", "Puddles/Puddle3"})
    object(done).getComponent<tt::Collider2D>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(shownFrom(), "Tools/brush");
  for (const char* done : {"Webs/Web1", "Webs/Web2"})
    object(done).getComponent<tt::Collider2D>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(shownFrom(), "Tools/sponge");
  EXPECT_EQ(hand().to[static_cast<size_t>(hand().shown)]->path(), "Tools/SoapBottle")
      << "the dirt wants soap first";
}

// Memory's hand taps a card still in play, never one of a pair found.
TEST_F(DemoHandInScenes, MemorysHandSkipsTheCardsOfAPairFound) {
  load("10. Memory Matching Game");
  seconds(3.6f);
  tapUi("Canvas/StartPopUp/Panel/StartButton");
  seconds(4);  // the cards shown, then turned
  seconds(4.5f);
  ASSERT_EQ(shownFrom(), "Cards/Block1");
  const std::string tag = object("Cards/Block1").tag();
  std::vector<std::string> pair;
  for (int i = 1; i <= 12; ++i)
    if (object("Cards/Block" + std::to_string(i)).tag() == tag)
      pair.push_back("Cards/Block" + std::to_string(i));
  ASSERT_EQ(pair.size(), 2u);
  for (const std::string& card : pair) {
    const tt::Vec3 at = object(card).transform().position();
    tapPixel(tt::Camera::main()->WorldToScreenPoint(at).xy());
  }
  seconds(2);
  EXPECT_FALSE(object("Cards/Block1").getComponent<tt::Collider2D>()->enabled());
  seconds(4.5f);
  EXPECT_NE(shownFrom(), "Cards/Block1");
  EXPECT_NE(shownFrom(), pair[1]);
  EXPECT_NE(shownFrom(), "") << "another card";
}

}  // namespace

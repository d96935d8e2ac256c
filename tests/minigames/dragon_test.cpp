// The dragon game as the game loads it: wishes fulfilled by dragging the wanted food from the
// basket to the dragon's mouth, a round of each kind (colours, shapes, counting), a wrong food
// refused and hopping home, the growth and the loop after a round, leaving and coming back.
#include <algorithm>
#include <string>
#include <vector>

#include "minigames/dragon/dragon_food.h"
#include "minigames/dragon/dragon_game_script.h"
#include "platform/anim/animator.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigame_test {
namespace {

const std::string kScene = "Dragon Mini Game";
const std::string kMouth = "Dragon/Flight/Head/MouthArea";
constexpr int kSlots = 4;

class Dragon : public MinigameScene {
 protected:
  DragonGameScript& game() { return component<DragonGameScript>("Main Camera"); }
  // The basket's foods in slot order, wherever they are (one being eaten is in the mouth).
  DragonFood& food(int slot) { return *game().foods[slot]; }
  tt::Transform& slotOf(int slot) {
    return object("Basket/Slot" + std::to_string(slot + 1)).transform();
  }

  // Loads and waits until the dragon shows its first wish.
  void start(uint64_t seed = 1) {
    load(kScene, seed);
    waitForWish();
  }
  void waitForWish() {
    for (int i = 0; i < 600 && game().state != DragonState::Wishing; ++i) frames(1);
    ASSERT_EQ(game().state, DragonState::Wishing);
  }

  int wantedSlot() {
    for (int s = 0; s < kSlots; ++s)
      if (game().Wants(food(s))) return s;
    return -1;
  }
  int unwantedSlot() {
    for (int s = 0; s < kSlots; ++s)
      if (!game().Wants(food(s))) return s;
    return -1;
  }

  void touch(tt::TouchPhase phase, tt::Vec3 world) {
    tt::Input::injectTouch(0, phase, tt::Camera::main()->worldToScreenPoint(world).xy());
    frames(1);
  }
  // A finger takes the food of `slot` and lets it go at `to`, then `settle` seconds pass.
  void dragFood(int slot, tt::Vec3 to, float settle = 0.1f) {
    const tt::Vec3 from = food(slot).transform().position();
    touch(tt::TouchPhase::Began, from);
    for (int i = 1; i <= 6; ++i) touch(tt::TouchPhase::Moved, tt::lerp(from, to, i / 6.0f));
    touch(tt::TouchPhase::Ended, to);
    seconds(settle);
  }
  tt::Vec3 mouth() { return object(kMouth).transform().position(); }
  // Feeds the wanted food until the wish is fulfilled; returns the foods fed.
  int fulfilWish() {
    const int wanted = game().wantedCount;
    for (int i = 0; i < wanted; ++i) {
      const int slot = wantedSlot();
      EXPECT_GE(slot, 0) << "the wanted food is in the basket";
      if (slot < 0) return i;
      dragFood(slot, mouth(), game().munchSeconds + 0.3f);
    }
    return wanted;
  }
  std::string dragonState() { return component<tt::Animator>("Dragon/Flight").currentStateName(); }
};

TEST_F(Dragon, StartsWithAColourWishAndReportsTheMinigame) {
  start();
  EXPECT_EQ(game().level, DragonLevel::Colours);
  EXPECT_FALSE(game().wantedColour.empty());
  EXPECT_TRUE(object("Bubble").activeSelf());
  EXPECT_EQ(reports("GameScene"), (std::vector<std::string>{kScene, kScene}))
      << "the touch dispatcher's play-scene report and the minigame's own";
  // Exactly one food of the wanted colour, and only it takes the mouth as its area.
  int wanted = 0;
  for (int s = 0; s < kSlots; ++s) {
    const bool wants = game().Wants(food(s));
    wanted += wants;
    EXPECT_EQ(food(s).arrayOfAreasToCollideWith.size(), wants ? 1u : 0u) << s;
    EXPECT_TRUE(food(s).isAllowToDrag);
  }
  EXPECT_EQ(wanted, 1);
}

// One round of each kind, in order: what is asked, how many of it, what the basket holds.
TEST_F(Dragon, ARoundOfEachKindColoursThenShapesThenCountingToFive) {
  start(4);
  struct Round {
    DragonLevel level;
    std::vector<int> counts;
  };
  const Round rounds[] = {{DragonLevel::Colours, {1, 1, 1}},
                          {DragonLevel::Shapes, {1, 1, 1}},
                          {DragonLevel::Counting, {3, 4, 5}}};
  int fed = 0;
  for (const Round& round : rounds) {
    for (size_t w = 0; w < round.counts.size(); ++w) {
      waitForWish();
      ASSERT_EQ(game().level, round.level);
      EXPECT_EQ(game().wantedCount, round.counts[w]);
      EXPECT_EQ(game().wishInRound, static_cast<int>(w));
      // The others in the basket differ in what is asked.
      for (int s = 0; s < kSlots; ++s) {
        const int k = food(s).kind;
        if (round.level == DragonLevel::Shapes) {
          EXPECT_FALSE(game().kindShapes[k].empty()) << "only cookies in a shape round";
        } else {
          EXPECT_FALSE(game().kindColours[k].empty());
        }
      }
      if (round.level == DragonLevel::Counting) {
        EXPECT_TRUE(object("Bubble/Number").activeSelf());
        EXPECT_TRUE(object("Bubble/Dot" + std::to_string(round.counts[w])).activeSelf());
        if (round.counts[w] < 5) {
          EXPECT_FALSE(object("Bubble/Dot" + std::to_string(round.counts[w] + 1)).activeSelf());
        }
      } else {
        EXPECT_FALSE(object("Bubble/Number").activeSelf());
      }
      fed += fulfilWish();
      EXPECT_EQ(game().feeds, fed);
    }
    // The loop after the round, then the next round (or the end).
    for (int i = 0; i < 120 && game().state != DragonState::Celebrating; ++i) frames(1);
    EXPECT_EQ(game().state, DragonState::Celebrating);
    seconds(game().loopSeconds + game().sparksSeconds + 1.0f);
  }
  EXPECT_EQ(game().state, DragonState::Finished);
  EXPECT_EQ(game().roundsDone, 3);
  EXPECT_EQ(game().refusals, 0);
  EXPECT_EQ(reports("LevelCompleted"), std::vector<std::string>{kScene + " Completed"});
  seconds(1.0f);
  EXPECT_TRUE(object("Canvas/EndPopUp").activeSelf());
  EXPECT_TRUE(component<tt::Button>("Canvas/EndPopUp/Panel/PlayAgain").interactable);
  EXPECT_TRUE(component<tt::Button>("Canvas/EndPopUp/Panel/Home").interactable);
}

TEST_F(Dragon, AWrongFoodIsRefusedWithAShakeAndHopsBackIntoItsSlot) {
  start(2);
  const int slot = unwantedSlot();
  ASSERT_GE(slot, 0);
  const tt::Vec3 home = food(slot).transform().position();
  dragFood(slot, mouth(), 0.2f);
  EXPECT_EQ(dragonState(), "Shake");
  EXPECT_EQ(game().refusals, 1);
  seconds(DragonFood::kHopHomeSeconds);
  EXPECT_EQ(food(slot).transform().parent(), &slotOf(slot));
  EXPECT_NEAR(food(slot).transform().position().x, home.x, 1e-3);
  EXPECT_NEAR(food(slot).transform().position().y, home.y, 1e-3);
  EXPECT_EQ(game().fedCount, 0);
  EXPECT_FLOAT_EQ(game().growth, 1.0f) << "nothing eaten, nothing grown";
  EXPECT_EQ(game().state, DragonState::Wishing) << "the dragon still waits for the right one";

  // Let go in the meadow, a food hops home without a shake.
  seconds(1.0f);
  dragFood(slot, {0, 1, 0}, DragonFood::kHopHomeSeconds + 0.1f);
  EXPECT_EQ(game().refusals, 1);
  EXPECT_NEAR(food(slot).transform().position().y, home.y, 1e-3);

  // The right one is still taken.
  EXPECT_EQ(fulfilWish(), 1);
  EXPECT_EQ(game().feeds, 1);
}

TEST_F(Dragon, ATappedFoodJumpsInItsSlotSoTheTapIsSeen) {
  start(2);
  const int slot = unwantedSlot();
  const tt::Vec3 home = food(slot).transform().position();
  touch(tt::TouchPhase::Began, home);
  touch(tt::TouchPhase::Ended, home);
  float highest = home.y;
  for (int f = 0; f < 40; ++f) {
    frames(1);
    highest = std::max(highest, food(slot).transform().position().y);
  }
  EXPECT_GT(highest, home.y + 0.25f);
  EXPECT_NEAR(food(slot).transform().position().y, home.y, 1e-3) << "and back in its slot";
  EXPECT_EQ(food(slot).transform().parent(), &slotOf(slot));
  EXPECT_EQ(game().refusals, 0);
}

TEST_F(Dragon, EachRightFoodIsMunchedAndTheDragonGrowsUpToItsLimit) {
  start(6);
  const tt::Vec3 base = object("Dragon").transform().localScale();
  const int slot = wantedSlot();
  dragFood(slot, mouth(), 0.35f);
  EXPECT_EQ(dragonState(), "Munch");
  EXPECT_EQ(game().state, DragonState::Munching);
  EXPECT_FALSE(food(unwantedSlot()).isAllowToDrag) << "no food is taken while it munches";
  seconds(1.0f);
  EXPECT_NEAR(object("Dragon").transform().localScale().x, base.x * (1 + game().growthPerFeed),
              1e-3);
  // The food eaten is back in the basket, full size.
  EXPECT_EQ(food(slot).transform().parent(), &slotOf(slot));
  EXPECT_NEAR(food(slot).transform().localScale().x, food(slot).originalScale.x, 1e-3);

  // However much it eats, it never grows beyond its limit.
  game().growth = game().maxGrowth - 0.01f;
  waitForWish();
  fulfilWish();
  EXPECT_FLOAT_EQ(game().growth, game().maxGrowth);
  seconds(1.0f);
  EXPECT_NEAR(object("Dragon").transform().localScale().x, base.x * game().maxGrowth, 1e-3);
}

// A bite scatters crumbs of what was eaten: red ones from an apple, golden ones from a
// cookie, whatever was eaten before.
TEST_F(Dragon, TheCrumbsOfABiteAreTheColourOfTheFoodEaten) {
  start(3);
  const auto& colours = game().kindCrumbColours;
  ASSERT_EQ(colours.size(), game().kindNames.size());
  auto& crumbs = component<tt::ParticleSystem>("Dragon/Flight/Head/Crumbs");
  auto bite = [&] {
    waitForWish();
    const int slot = wantedSlot();
    EXPECT_GE(slot, 0);
    if (slot < 0) return -1;
    const int kind = food(slot).kind;
    const int before = crumbs.emittedCount();
    dragFood(slot, mouth(), 0.35f);  // placed in the mouth, and the munch begins
    EXPECT_GT(crumbs.emittedCount(), before) << game().kindNames[kind];
    EXPECT_EQ(crumbs.startColor, colours[kind]) << game().kindNames[kind];
    EXPECT_EQ(crumbs.endColor, colours[kind].withAlpha(0)) << game().kindNames[kind];
    seconds(game().munchSeconds);
    return kind;
  };
  const int fruit = bite();
  for (int w = 1; w < game().wishesPerRound; ++w) {
    waitForWish();
    fulfilWish();
  }
  for (int i = 0; i < 1200 && game().level != DragonLevel::Shapes; ++i) frames(1);
  const int cookie = bite();
  ASSERT_GE(fruit, 0);
  ASSERT_GE(cookie, 0);
  EXPECT_NE(game().kindColours[fruit], "") << game().kindNames[fruit];
  EXPECT_NE(game().kindShapes[cookie], "") << game().kindNames[cookie];
  EXPECT_NE(colours[fruit], colours[cookie]);
}

TEST_F(Dragon, AfterARoundItFliesALoopBreathesSparksAndAsksHarder) {
  start(8);
  for (int w = 0; w < game().wishesPerRound; ++w) {
    waitForWish();
    fulfilWish();
  }
  seconds(game().wishDelay);
  ASSERT_EQ(game().state, DragonState::Celebrating);
  EXPECT_FALSE(object("Bubble").activeSelf());
  EXPECT_EQ(dragonState(), "Loop");
  // Up and round: the dragon leaves its place and turns over on the way.
  float highest = -100;
  bool upsideDown = false;
  for (int f = 0; f < static_cast<int>(game().loopSeconds * 60); ++f) {
    frames(1);
    tt::Transform& flight = object("Dragon/Flight").transform();
    highest = std::max(highest, flight.position().y);
    const float turn = flight.localEulerAngles().z;
    upsideDown |= std::abs(std::remainder(turn, 360.0f)) > 150;
  }
  EXPECT_GT(highest, object("Dragon").transform().position().y + 4.0f);
  EXPECT_TRUE(upsideDown);
  frames(10);
  EXPECT_GT(component<tt::ParticleSystem>("Dragon/Flight/Head/SparksPink").particleCount(), 0);
  waitForWish();
  EXPECT_EQ(game().level, DragonLevel::Shapes);
  EXPECT_EQ(game().roundsDone, 1);
  EXPECT_FALSE(game().wantedShape.empty());
}

// Where the back button takes the child: the place whose minigame menu opened the game, or
// the selection screen when that screen opened it through the loading screen.
TEST_F(Dragon, LeavingGoesBackToWhereItWasOpenedAndComingBackStartsAfresh) {
  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  SceneFlow::SceneNumber = static_cast<int>(SceneNumber::BedChamber);
  start(3);
  fulfilWish();
  EXPECT_EQ(game().feeds, 1);
  tapUi("Canvas/BackButton");
  seconds(0.5f);
  tapUi("Canvas/BackButton");  // a second press while leaving changes nothing
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
  EXPECT_TRUE(loadingScreenNumbers.empty());
  EXPECT_EQ(GameManager::sceneCounter, 0) << "going back early counts no advert";

  start(3);
  EXPECT_EQ(game().level, DragonLevel::Colours);
  EXPECT_EQ(game().feeds, 0);
  EXPECT_FLOAT_EQ(game().growth, 1.0f);

  // Opened from the selection screen (by its number), it goes back there, even though a
  // place's menu was used before.
  SceneFlow::SceneNumber = static_cast<int>(SceneNumber::DragonMiniGame);
  start(3);
  EXPECT_TRUE(game().openedFromSelection);
  tapUi("Canvas/BackButton");
  waitForSceneChange();
  EXPECT_EQ(loadingScreenNumbers, std::vector<int>{scene_flow::kSelectionSceneNumber});
}

TEST_F(Dragon, TheEndPopUpPlaysAgainOrGoesHomeCountingOneAdvert) {
  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  start(5);
  game().wishesPerRound = 1;
  game().countingTargets = {1};
  for (int round = 0; round < 3; ++round) {
    waitForWish();
    fulfilWish();
    seconds(game().wishDelay + game().loopSeconds + game().sparksSeconds + 0.5f);
  }
  ASSERT_EQ(game().state, DragonState::Finished);
  seconds(1.0f);
  tapUi("Canvas/EndPopUp/Panel/PlayAgain");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), kScene);
  EXPECT_EQ(game().level, DragonLevel::Colours) << "a new game";

  game().wishesPerRound = 1;
  game().countingTargets = {1};
  for (int round = 0; round < 3; ++round) {
    waitForWish();
    fulfilWish();
    seconds(game().wishDelay + game().loopSeconds + game().sparksSeconds + 0.5f);
  }
  seconds(1.0f);
  tapUi("Canvas/EndPopUp/Panel/Home");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
  EXPECT_EQ(GameManager::sceneCounter, 1) << "going home after the game counts once";
}

TEST_F(Dragon, BrokenKindListsAreReportedAndTheGameStillPlays) {
  load(kScene, 1);
  game().kindColours.pop_back();  // one colour short: the lists no longer go together
  game().countingTargets = {9};
  frames(1);
  EXPECT_TRUE(logged("the kind lists differ in length"));
  EXPECT_TRUE(logged("a counting wish of 9 cannot be shown"));
  EXPECT_EQ(game().countingTargets, std::vector<int>{5});
  waitForWish();
  EXPECT_EQ(fulfilWish(), 1);
}

}  // namespace
}  // namespace minigame_test

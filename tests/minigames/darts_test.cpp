// The darts scene as the game loads it, and the board on the bedroom wall that opens it:
// hits, misses costing lives, the last dart winning with a life left, play again, leaving,
// and the parallel lists checked at start.
#include "minigames/darts/dart_game_script.h"
#include "minigames/darts/dart_scene_loaded.h"
#include "platform/ui/button.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigame_test {
namespace {

const std::string kScene = "DartGameMiniGame";

class Darts : public MinigameScene {
 protected:
  DartGameScript& game() { return component<DartGameScript>("Main Camera"); }
  void startGame() {
    load(kScene);
    frames(1);
    game().driftRadius = 0;  // the crosshair rests on its target
  }
  // Puts the aim on the board's centre, or far off the board.
  void aim(bool onBoard) {
    const tt::Vec3 at = onBoard ? tt::Vec3{0, 0.8f, 0} : tt::Vec3{5.5f, 3.5f, 0};
    object("Board/Centre").transform().setPosition(at);
    seconds(4.0f);
  }
  void throwDart() {
    tapUi("Canvas/HitButton");
    seconds(1.5f);
  }
};

TEST_F(Darts, EveryHitKeepsTheLivesAndTheLastDartWins) {
  startGame();
  aim(true);
  for (int i = 0; i < 5; ++i) throwDart();
  EXPECT_TRUE(game().resetActive);
  EXPECT_TRUE(object("Canvas/VictoryPopUp").activeSelf());
  EXPECT_FALSE(object("Crosshair").activeSelf());
  EXPECT_EQ(game().lives.size(), 3u);
  EXPECT_TRUE(GameManager::miniGameComplete);
  EXPECT_EQ(reports("LevelCompleted"), std::vector<std::string>{kScene + " Completed"});
}

TEST_F(Darts, MissesCostALifeEachAndTheLastLifeLosesWithDartsLeft) {
  startGame();
  aim(false);
  throwDart();
  EXPECT_EQ(game().lives.size(), 2u);
  EXPECT_FALSE(object("Canvas/Lives/Heart1").activeSelf());
  EXPECT_EQ(object("Darts/Dart2").transform().position(), game().previousPosition)
      << "after a miss the next dart starts where the last was thrown from";
  throwDart();
  throwDart();
  EXPECT_TRUE(object("Canvas/TryAgainPopUp").activeSelf());
  EXPECT_EQ(game().arrow.size(), 2u);
  EXPECT_EQ(reports("LevelFailed"), std::vector<std::string>{kScene + " Failed"});
  EXPECT_TRUE(reports("LevelCompleted").empty());
}

TEST_F(Darts, TheLastDartWithALifeLeftWinsAndPlayAgainRestoresEverything) {
  startGame();
  aim(true);
  for (int i = 0; i < 3; ++i) throwDart();
  aim(false);
  throwDart();
  throwDart();
  EXPECT_TRUE(object("Canvas/VictoryPopUp").activeSelf());
  EXPECT_EQ(game().lives.size(), 1u);

  tapUi("Canvas/VictoryPopUp/Panel/PlayAgain");
  EXPECT_FALSE(object("Canvas/VictoryPopUp").activeSelf());
  EXPECT_EQ(game().arrow.size(), 5u);
  EXPECT_EQ(game().lives.size(), 3u);
  EXPECT_TRUE(object("Darts/Dart1").activeSelf());
  EXPECT_FALSE(object("Darts/Dart2").activeSelf()) << "thrown darts are cleared away";
  EXPECT_FALSE(object("Canvas/DartIcons/Icon1").activeSelf());
  EXPECT_TRUE(object("Canvas/DartIcons/Icon2").activeSelf());
  EXPECT_TRUE(object("Canvas/Lives/Heart1").activeSelf());
  EXPECT_FALSE(game().resetActive);
  aim(true);
  throwDart();
  EXPECT_EQ(game().arrow.size(), 4u);
}

// Five darts, three lives: the game ends at the third miss even on the last dart, else after
// the fifth throw however many hit.
TEST_F(Darts, HitsAndMissesDecideTheEndAsTheTableSays) {
  struct Case {
    std::string throws;  // H hit, M miss
    bool won;
    size_t livesLeft;
    size_t dartsLeft;
  };
  const Case cases[] = {{"HHHHH", true, 3, 0},
                        {"MMM", false, 0, 2},
                        {"HHHMM", true, 1, 0},
                        {"MMHHM", false, 0, 0},
                        {"HMHMH", true, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throws);
    startGame();
    for (char t : c.throws) {
      aim(t == 'H');
      throwDart();
    }
    EXPECT_TRUE(game().resetActive);
    EXPECT_EQ(object("Canvas/VictoryPopUp").activeSelf(), c.won);
    EXPECT_EQ(object("Canvas/TryAgainPopUp").activeSelf(), !c.won);
    EXPECT_EQ(game().lives.size(), c.livesLeft);
    EXPECT_EQ(game().arrow.size(), c.dartsLeft);
  }
}

TEST_F(Darts, ADartInTheBoardsCornerIsAMiss) {
  startGame();
  // Inside the square round the board, outside its circle.
  const float r = 2.1f * 0.8f;
  object("Board/Centre").transform().setPosition({0.8f * r, 0.8f + 0.8f * r, 0});
  seconds(4.0f);
  throwDart();
  EXPECT_EQ(game().lives.size(), 2u);
}

TEST_F(Darts, CloseReturnsAndWithoutASceneToReturnToGoesToTheSelectionScreen) {
  startGame();
  aim(false);
  for (int i = 0; i < 3; ++i) throwDart();
  tapUi("Canvas/TryAgainPopUp/Panel/Close");
  waitForSceneChange();
  EXPECT_EQ(loadingScreenNumbers, std::vector<int>{scene_flow::kSelectionSceneNumber});

  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  startGame();
  tapUi("Canvas/BackButton");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
}

TEST_F(Darts, ListsOfDifferentLengthsAreReportedAndTrimmed) {
  load(kScene);
  game().arrowList.pop_back();
  game().livesR.pop_back();
  frames(1);
  EXPECT_TRUE(logged("the dart lists differ in length"));
  EXPECT_TRUE(logged("lives 3 and livesR 2 differ"));
  EXPECT_EQ(game().arrow.size(), 4u);
  EXPECT_EQ(game().arrowR.size(), 4u);
  EXPECT_EQ(game().lives.size(), 2u);
}

TEST_F(Darts, AFingerOnTheBedroomsBoardOpensTheGame) {
  load("1_Bed Chamber");
  frames(2);
  tt::Transform& view = tt::Camera::main()->transform();
  view.setPosition({8.0f, view.position().y, view.position().z});
  frames(2);
  tapWorld(object("DartBoard").transform().position());
  seconds(2.0f);  // the wait, then the bedroom's fader
  EXPECT_EQ(sceneName(), kScene);
  EXPECT_EQ(GameManager::currentSceneToReturnTo, "1_Bed Chamber");
}

TEST_F(Darts, TheBedroomBoardOpensTheGameOnceAndRemembersTheBedroom) {
  load("1_Bed Chamber");
  frames(2);
  auto& board = component<DartSceneLoaded>("DartBoard");
  board.StartActivity();
  EXPECT_TRUE(CameraController::stop) << "no panning while the finger is on the board";
  board.StopActivity();
  board.StartActivity();  // a second tap while leaving
  seconds(2.0f);          // the wait, then the bedroom's fader
  EXPECT_EQ(GameManager::sceneCounter, 1) << "one advert count";
  EXPECT_EQ(GameManager::currentSceneToReturnTo, "1_Bed Chamber");
  EXPECT_EQ(sceneName(), kScene);
  frames(1);
  tapUi("Canvas/BackButton");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
}

}  // namespace
}  // namespace minigame_test

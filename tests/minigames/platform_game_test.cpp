// The washroom's platform game in its test scene (tests/fixtures/scenes/platform_game.scene.json,
// written by tools/scenes/make_platform_fixture.py): the real pop-up of the room, opened by the
// test as the room would open it, played with keys, the on-screen buttons, or by putting the
// germ where a contact is to happen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "minigames/washroom/platform_control_button.h"
#include "minigames/washroom/platform_game.h"
#include "platform/anim/animator.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_data/text_file.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/app.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/platform/services/temp_directory.h"

namespace {

const char* kScene = "Platform Game Test";
const std::string kLevel = "PlatformPopUp/Level/";
const std::string kUi = "PlatformPopUp/Canvas/";

class PlatformGameTest : public minigame_test::MinigameScene {
 protected:
  PlatformGameTest() {
    tt::SceneFiles files(root());
    files.add(kScene, tt::testing::testDataDir() + "/fixtures/scenes/platform_game.scene.json");
    tt::SceneLoader::install(engine, files, &settings);
    load(kScene);
    frames(1);
    game().OnLeave.add(this, "count", [this] { ++leaves; });
  }

  PlatformGame& game() { return component<PlatformGame>("PlatformPopUp"); }
  tt::GameObject& germ() { return object(kLevel + "Germ"); }
  tt::Rigidbody2D& body() { return component<tt::Rigidbody2D>(kLevel + "Germ"); }

  // Opened as the room opens it; the dialogue shows for 5 s, then the game runs.
  void openAndStart() {
    game().Open();
    seconds(5.1f);
    ASSERT_TRUE(game().minigameStart);
  }
  // Puts the germ (centre) at a world point; its body is placed there before the next step.
  void putGerm(tt::Vec2 at) {
    germ().transform().setPosition({at.x, at.y, 0});
    body().velocity = {0, 0};
  }
  tt::Vec3 centreOf(const std::string& path) {
    return object(kLevel + path).transform().position();
  }
  void holdKey(tt::Key key, float s) {
    tt::Input::injectKey(key, true);
    seconds(s);
    tt::Input::injectKey(key, false);
    frames(1);
  }
  int heartsLeft() { return static_cast<int>(game().health.size()); }
  int hitLines() {
    int n = 0;
    for (const auto& l : tt::Log::captured())
      if (l.text.rfind("hit = ", 0) == 0) ++n;
    return n;
  }
  std::string germPicture(int part) {
    auto* t = germ().transform().child(part);
    auto* r = t ? t->gameObject().getComponent<tt::SpriteRenderer>() : nullptr;
    return r && r->sprite ? r->sprite->name() : "";
  }
  std::string timerText() { return component<tt::Text>(kUi + "Timer/Count").text; }
  // Loses every life on the first thorny bush and waits for the game-over panel.
  void loseAllLives() {
    while (heartsLeft() > 0) {
      putGerm(centreOf("Thorns1").xy());
      frames(2);
      ASSERT_FALSE(game().minigameStart);
      seconds(3.2f);
    }
    seconds(3.2f);  // the panel slides in
  }

  int leaves = 0;
};

TEST_F(PlatformGameTest, OpeningShowsTheControlsAndTheDialogueAndStartsTheRunFiveSecondsLater) {
  game().Open();
  frames(1);
  EXPECT_TRUE(object(kUi + "Dialogue").activeSelf());
  for (const char* b : {"LeftButton", "RightButton", "JumpButton"}) {
    EXPECT_TRUE(object(kUi + b).activeSelf()) << b;
    EXPECT_TRUE(component<tt::Button>(kUi + b).interactable) << b;
  }
  EXPECT_TRUE(game().stop);
  seconds(4.8f);
  EXPECT_FALSE(game().minigameStart);
  tt::Input::injectKey(tt::Key::Right, true);  // keys do nothing during the dialogue
  seconds(0.4f);
  EXPECT_TRUE(game().minigameStart);
  EXPECT_FALSE(object(kUi + "Dialogue").activeSelf());
  EXPECT_FALSE(game().stop);
  EXPECT_TRUE(tt::Input::multiTouchEnabled);
  EXPECT_EQ(timerText(), "10");
}

TEST_F(PlatformGameTest, TheGermWalksWithTheKeysAndFacesTheWayItGoes) {
  openAndStart();
  const float x0 = germ().transform().position().x;
  holdKey(tt::Key::Right, 0.5f);
  EXPECT_NEAR(germ().transform().position().x, x0 + 0.5f * game().moveSpeed, 0.15f);
  EXPECT_TRUE(game().rotateOnce);
  EXPECT_NEAR(germ().transform().eulerAngles().y, 180, 0.5f);
  holdKey(tt::Key::A, 0.25f);
  EXPECT_FALSE(game().rotateOnce);
  EXPECT_NEAR(germ().transform().eulerAngles().y, 0, 0.5f);
  // Standing still with no key: the axis reads 0 and the germ stays put.
  const float x1 = germ().transform().position().x;
  seconds(0.5f);
  EXPECT_NEAR(germ().transform().position().x, x1, 0.01f);
}

TEST_F(PlatformGameTest, AJumpLandsTheGermOnALedgeAndOnlyStartsFromStanding) {
  openAndStart();
  for (const char* bubble : {"Bubble1", "Bubble2"}) object(kLevel + bubble).setActive(false);
  // From the start, left of Ledge1: jump, then drift right onto the ledge.
  seconds(0.3f);
  EXPECT_EQ(body().velocity.y, 0.0f);
  tt::Input::injectKey(tt::Key::Space, true);
  frames(2);
  tt::Input::injectKey(tt::Key::Space, false);
  frames(6);
  const float rising = body().velocity.y;
  EXPECT_GT(rising, 0);
  // Jump again in the air: nothing happens.
  tt::Input::injectKey(tt::Key::Up, true);
  frames(2);
  tt::Input::injectKey(tt::Key::Up, false);
  frames(1);
  EXPECT_LT(body().velocity.y, rising);
  seconds(0.1f);
  holdKey(tt::Key::Right, 0.65f);
  seconds(1.0f);
  // Standing on the ledge's top (its box is 0.4 high, the germ's 0.78 about its offset).
  const tt::Vec3 ledge = object(kLevel + "Ledge1").transform().position();
  EXPECT_NEAR(germ().transform().position().y, ledge.y + 0.2f + 0.41f, 0.05f);
  EXPECT_EQ(body().velocity.y, 0.0f);
  // And from there on up to Ledge2, further right and higher.
  tt::Input::injectKey(tt::Key::Space, true);
  frames(2);
  tt::Input::injectKey(tt::Key::Space, false);
  seconds(0.3f);
  holdKey(tt::Key::Right, 0.75f);
  seconds(1.0f);
  const tt::Vec3 ledge2 = object(kLevel + "Ledge2").transform().position();
  EXPECT_NEAR(germ().transform().position().y, ledge2.y + 0.2f + 0.41f, 0.05f);
}

TEST_F(PlatformGameTest, MushroomsAreCollectedOnePerFrameAndTheDoorOpensOnlyAfterTheLast) {
  openAndStart();
  tt::GameObject& door = object(kLevel + "Door");
  // Two mushrooms side by side under the germ: one this frame, the other the next.
  object(kLevel + "Mushroom2").transform().setPosition(centreOf("Mushroom1"));
  putGerm(centreOf("Mushroom1").xy());
  frames(1);
  EXPECT_EQ(game().mushrooms.size(), 4u);
  frames(1);
  EXPECT_EQ(game().mushrooms.size(), 3u);
  for (size_t left = 3; left > 1; --left) {
    putGerm(game().mushrooms.front()->transform().position().xy());
    frames(2);
    EXPECT_EQ(game().mushrooms.size(), left - 1);
    EXPECT_FALSE(door.activeSelf()) << left;
  }
  putGerm(game().mushrooms.front()->transform().position().xy());
  frames(2);
  EXPECT_TRUE(game().mushrooms.empty());
  EXPECT_TRUE(door.activeSelf());
  EXPECT_FALSE(component<tt::Collider2D>(kLevel + "Door").enabled());  // still fading in
  seconds(1.1f);
  EXPECT_TRUE(component<tt::Collider2D>(kLevel + "Door").enabled());
  EXPECT_FLOAT_EQ(component<tt::SpriteRenderer>(kLevel + "Door").color.a, 1);
  // Through the door: the game stops and the room is told once.
  putGerm(centreOf("Door").xy());
  frames(3);
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(game().minigameStart);
  EXPECT_FALSE(component<tt::Button>(kUi + "JumpButton").interactable);
}

TEST_F(PlatformGameTest, ThePowerMushroomSproutsKnocksEnemiesOutAndRunsOutAfterItsTime) {
  openAndStart();
  putGerm(centreOf("PowerTrigger").xy());
  frames(2);
  EXPECT_TRUE(object(kLevel + "PowerMushroom").activeSelf());
  EXPECT_FALSE(component<tt::Collider2D>(kLevel + "PowerMushroom").enabled());  // rising
  seconds(1.1f);
  ASSERT_TRUE(component<tt::Collider2D>(kLevel + "PowerMushroom").enabled());
  putGerm(centreOf("PowerMushroom").xy());
  frames(2);
  EXPECT_FALSE(game().minigameStart);  // powering up
  EXPECT_FALSE(object(kLevel + "PowerMushroom").activeSelf());
  seconds(1.1f);
  EXPECT_TRUE(game().powerUp);
  EXPECT_TRUE(game().minigameStart);
  EXPECT_TRUE(object(kUi + "Timer").activeSelf());
  EXPECT_EQ(germPicture(1), "germ_power_body");
  // A bubble touched while powered up pops; no life is lost.
  putGerm(object(kLevel + "Bubble1").transform().position().xy());
  frames(2);
  EXPECT_FALSE(object(kLevel + "Bubble1").activeSelf());
  EXPECT_EQ(game().enemies.size(), 1u);
  EXPECT_EQ(heartsLeft(), 3);
  putGerm({-5.4f, -1.77f});
  // The countdown: one count a second, "09" after the first.
  seconds(1.0f);
  EXPECT_EQ(timerText(), "09");
  seconds(7.0f);
  EXPECT_TRUE(game().powerUp);
  seconds(2.1f);  // 10 s after it started: the germ turns back
  EXPECT_EQ(timerText(), "00");
  EXPECT_FALSE(game().minigameStart);
  seconds(1.1f);
  EXPECT_FALSE(game().powerUp);
  EXPECT_TRUE(game().minigameStart);
  EXPECT_FALSE(object(kUi + "Timer").activeSelf());
  EXPECT_EQ(germPicture(1), "germ_body");
  EXPECT_FLOAT_EQ(game().timerCount, game().maxTimer);
}

TEST_F(PlatformGameTest, AHitCostsOneLifeAndKeepsTheLevelAsItWas) {
  openAndStart();
  putGerm(centreOf("Mushroom1").xy());
  frames(2);
  ASSERT_EQ(game().mushrooms.size(), 4u);
  putGerm(centreOf("Thorns1").xy());
  frames(2);
  EXPECT_FALSE(game().minigameStart);
  EXPECT_EQ(hitLines(), 1);
  EXPECT_FALSE(component<tt::Button>(kUi + "LeftButton").interactable);
  seconds(3.2f);  // wait, fall, the heart empties
  EXPECT_EQ(heartsLeft(), 2);
  EXPECT_FLOAT_EQ(object(kUi + "Life1/Full").transform().localScale().x, 0);
  EXPECT_TRUE(game().minigameStart);
  EXPECT_TRUE(component<tt::Button>(kUi + "LeftButton").interactable);
  EXPECT_NEAR(germ().transform().position().x, game().germPosition.x, 0.05f);
  EXPECT_EQ(game().mushrooms.size(), 4u);
  EXPECT_FALSE(object(kLevel + "Mushroom1").activeSelf());
}

// Two hazards under the germ in the same frame: one hit, one life.
TEST_F(PlatformGameTest, TwoHazardsTouchedInOneFrameCostOneLife) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Thorns1", "Bubble1"}, {"Thorns1", "Thorns2"}, {"Bubble1", "Bubble2"}};
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(first + " and " + second);
    load(kScene);
    frames(1);
    openAndStart();
    // The bubbles hold still where they are put.
    for (const char* bubble : {"Bubble1", "Bubble2"})
      component<tt::Animator>(kLevel + bubble).setEnabled(false);
    object(kLevel + first).transform().setPosition({-1.6f, -1.8f, 0});
    object(kLevel + second).transform().setPosition({-1.6f, -1.8f, 0});
    tt::Log::clearCapture();
    putGerm({-1.6f, -1.77f});
    frames(2);
    EXPECT_EQ(hitLines(), 1);
    seconds(3.2f);
    EXPECT_EQ(heartsLeft(), 2);
    EXPECT_TRUE(game().minigameStart);
  }
}

TEST_F(PlatformGameTest, LosingTheLastLifeShowsTheGameOverPanelAndRestartPutsTheLevelBack) {
  openAndStart();
  putGerm(centreOf("Mushroom1").xy());
  frames(2);
  loseAllLives();
  EXPECT_FALSE(game().minigameStart);
  EXPECT_EQ(component<tt::RectTransform>(kUi + "GameOver").anchoredPosition, tt::Vec2(0, 0));
  EXPECT_TRUE(component<tt::Button>(kUi + "GameOver/Restart").interactable);
  EXPECT_TRUE(component<tt::Button>(kUi + "GameOver/Exit").interactable);
  tapUi(kUi + "GameOver/Restart");
  EXPECT_TRUE(game().minigameStart);
  EXPECT_EQ(heartsLeft(), 3);
  EXPECT_EQ(game().mushrooms.size(), 5u);
  EXPECT_TRUE(object(kLevel + "Mushroom1").activeSelf());
  // A restored heart gets the scale (1, 1, 0).
  EXPECT_EQ(object(kUi + "Life1/Full").transform().localScale(), tt::Vec3(1, 1, 0));
  EXPECT_EQ(component<tt::RectTransform>(kUi + "GameOver").anchoredPosition,
            game().gameOverScreenPosition.xy());
  EXPECT_FALSE(component<tt::Button>(kUi + "GameOver/Restart").interactable);
  EXPECT_TRUE(component<tt::Button>(kUi + "JumpButton").interactable);
  EXPECT_NEAR(germ().transform().position().x, game().germPosition.x, 0.05f);
  EXPECT_EQ(leaves, 0);
}

// The first press on the game-over panel locks both of its buttons.
TEST_F(PlatformGameTest, TheFirstGameOverPressLocksBothButtons) {
  struct Case {
    const char* first;
    const char* second;
    int leaves;
    bool running;
  };
  for (const Case c : {Case{"Exit", "Exit", 1, false}, Case{"Exit", "Restart", 1, false},
                       Case{"Restart", "Exit", 0, true}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    load(kScene);
    frames(1);
    leaves = 0;
    game().OnLeave.add(this, "count", [this] { ++leaves; });
    openAndStart();
    loseAllLives();
    auto press = [this](const char* which) {
      if (std::string(which) == "Exit")
        game().OnClickExit();
      else
        game().OnClickRestart();
      frames(1);
    };
    press(c.first);
    press(c.second);
    EXPECT_EQ(leaves, c.leaves);
    EXPECT_EQ(game().minigameStart, c.running);
  }
}

TEST_F(PlatformGameTest, ClosingPutsTheLevelBackEndsThePowerUpAndTellsTheFirstTime) {
  openAndStart();
  putGerm(centreOf("Mushroom1").xy());
  frames(2);
  game().powerMushroom->setActive(true);
  tt::Collider2D& power = component<tt::Collider2D>(kLevel + "PowerMushroom");
  power.setEnabled(true);
  putGerm(centreOf("PowerMushroom").xy());
  frames(2);
  seconds(1.1f);
  ASSERT_TRUE(game().powerUp);
  EXPECT_TRUE(game().Close());
  EXPECT_FALSE(game().powerUp);
  EXPECT_FALSE(object(kUi + "Timer").activeSelf());
  EXPECT_EQ(germPicture(1), "germ_body");
  EXPECT_EQ(game().mushrooms.size(), 5u);
  EXPECT_FALSE(object(kUi + "JumpButton").activeSelf());
  EXPECT_FALSE(tt::Input::multiTouchEnabled);
  seconds(11);  // no countdown left to wake the game up
  EXPECT_FALSE(game().minigameStart);
  // Opened and left again: not the first time any more.
  openAndStart();
  EXPECT_FALSE(game().powerUp);
  EXPECT_FALSE(game().Close());
}

TEST_F(PlatformGameTest, TheOnScreenButtonsDriveTheAxisAndTheJump) {
  openAndStart();
  const tt::Vec2 right = component<tt::RectTransform>(kUi + "RightButton").screenRect().center();
  const float x0 = germ().transform().position().x;
  tt::Input::injectTouch(0, tt::TouchPhase::Began, right);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(game().dirX, 1);
  // The jump button with the move button still held (multi-touch is on while playing).
  const tt::Vec2 jump = component<tt::RectTransform>(kUi + "JumpButton").screenRect().center();
  tt::Input::injectTouch(1, tt::TouchPhase::Began, jump);
  frames(3);
  EXPECT_GT(body().velocity.y, 0);
  tt::Input::injectTouch(1, tt::TouchPhase::Ended, jump);
  tt::Input::injectTouch(0, tt::TouchPhase::Ended, right);
  frames(2);
  EXPECT_FLOAT_EQ(game().dirX, 0);
  EXPECT_GT(germ().transform().position().x, x0 + 1.0f);
  // A button that is not interactable feeds nothing.
  component<tt::Button>(kUi + "LeftButton").interactable = false;
  const tt::Vec2 left = component<tt::RectTransform>(kUi + "LeftButton").screenRect().center();
  tt::Input::injectTouch(0, tt::TouchPhase::Began, left);
  frames(3);
  EXPECT_FLOAT_EQ(game().dirX, 0);
  tt::Input::injectTouch(0, tt::TouchPhase::Ended, left);
  frames(1);
}

}  // namespace

// The runner plays tests/fixtures/input/platform_play.json (tools/scenes/make_platform_play.py):
// keys alone, from the opening to the door, every mushroom collected and no life lost.
TEST(PlatformGameRun, TheKeysAloneTakeTheGermThroughTheLevelToTheDoor) {
  tt::test::TempDirectory data;
  tt::AppOptions o;
  o.headless = true;
  o.sceneFiles = {tt::testing::testDataDir() + "/fixtures/scenes/platform_game.scene.json"};
  o.inputFile = tt::testing::testDataDir() + "/fixtures/input/platform_play.json";
  o.frames = 840;
  o.width = 480;
  o.height = 270;
  o.dataDir = data.str();
  o.dump = data.file("dump.json");
  o.trace = data.file("trace.jsonl");
  ASSERT_EQ(tt::runApp(o), 0);
  std::string text, error;
  ASSERT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  const tt::Json dump = tt::Json::parse(text);
  const tt::Json* game = nullptr;
  const tt::Json* door = nullptr;
  const tt::Json* doorBox = nullptr;
  for (const tt::Json& obj : dump["objects"])
    for (const tt::Json& c : obj["components"]) {
      if (c["type"] == "PlatformGame") game = &c;
      if (obj["path"] == "PlatformPopUp/Level/Door" && c["type"] == "BoxCollider2D") {
        door = &obj;
        doorBox = &c;
      }
    }
  ASSERT_TRUE(game && door && doorBox);
  EXPECT_EQ((*game)["mushrooms"].size(), 0u);
  EXPECT_EQ((*game)["health"].size(), 3u);
  EXPECT_EQ((*game)["minigameStart"], false);
  EXPECT_EQ((*game)["stop"], true);
  EXPECT_EQ((*door)["activeSelf"], true);
  EXPECT_EQ((*doorBox)["enabled"], false);  // shown, opened, and gone through
  // The game told the room it was left, once.
  ASSERT_TRUE(tt::readTextFile(o.trace, tt::FileKind::RunOutput, text, error)) << error;
  size_t leaves = 0;
  for (size_t at = text.find("\"OnLeave\""); at != std::string::npos;
       at = text.find("\"OnLeave\"", at + 1))
    ++leaves;
  EXPECT_EQ(leaves, 1u);
}

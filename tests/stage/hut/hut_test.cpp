// The hut: walking in through its door and out again by its back button, in a small play
// scene (the outside background at x = 0, the inside one at x = 24.9, a fader, the
// interactive-item switch, the screen buttons as plain objects), touched through the real
// touch road.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/screen_fader.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "stage/enable_disable_items.h"
#include "stage/hut/back_to_hut.h"
#include "stage/hut/hut_loader_script.h"
#include "stage/switcher_object.h"
#include "tests/common/expect_near.h"
#include "tests/common/play_scene_fixture.h"

namespace {

using play_test::PlaySceneTest;

constexpr float kFade = 0.8f;  // the fader's FadingSpeed: seconds of real time waited
constexpr tt::Vec3 kHutAt{4, -1, 0};
constexpr tt::Vec3 kLampAt{-4, -1, 0};

class Hut : public PlaySceneTest {
 protected:
  Hut() {
    inside = engine.createObject("InsideBackground");
    inside->transform().setPosition({24.9f, 0, 0});
    inside->addComponent<tt::SpriteRenderer>()->sprite = sprite(2400, 1000, "inside", 100);
    dispatcher->bg1Transform = background;
    dispatcher->bg2Transform = inside;

    fader = engine.createObject("ScreenFader")->addComponent<ScreenFader>();
    fader->FadingSpeed = kFade;
    settingsButton = engine.createObject("SettingsButton");
    mainBack = engine.createObject("BackButton");
    hutBack = engine.createObject("HutBackButton");
    hutBack->setActive(false);

    lamp = tappableAt("Lamp", kLampAt);
    lamp->addComponent<SwitcherObject>();
    lamp->setActive(true);

    tt::GameObject* h = tappableAt("Hut", kHutAt);
    h->addComponent<tt::SpriteRenderer>()->sprite = sprite(1, 1, "open_door");
    door = engine.createObject("ClosedDoor", &h->transform());
    door->addComponent<tt::SpriteRenderer>()->sprite = sprite(1, 1, "closed_door");
    hut = h->addComponent<HutLoaderScript>();
    hut->settingBtn = settingsButton;
    hut->backBtn = hutBack;
    hut->MainbackBtn = mainBack;
    hut->closeHut = door;
    hut->click = clip("hut_click");
    h->setActive(true);

    // The walk out sits on the hut's back button, as the scene binds it.
    exit = hutBack->addComponent<BackToHut>();
    exit->backBtn = hutBack;
    exit->mainBackBtn = mainBack;
    exit->settingBtn = settingsButton;

    tt::GameObject* registry = engine.createObject("Registry");
    registry->setActive(false);
    items = registry->addComponent<EnableDisableItems>();
    items->tapObject = {tt::Ref<tt::GameObject>(lamp), tt::Ref<tt::GameObject>(h)};
    registry->setActive(true);
    frames(2);
  }

  tt::GameObject* tappableAt(const std::string& name, tt::Vec3 at) {
    tt::GameObject* g = makeInactiveAt(name, at, nullptr);
    g->addComponent<tt::BoxCollider2D>()->setSize({1.5f, 1.5f});
    g->addComponent<SortOrderScript>();
    return g;
  }

  void tap(tt::Vec3 world) {
    touchDown(world);
    touchUp(world);
  }
  // Presses the hut's back button as the scene binds it.
  void pressHutBack() { exit->BackToMainHut(); }

  float viewX() const { return cameraObject->transform().position().x; }
  bool doorShut() const { return door->getComponent<tt::SpriteRenderer>()->enabled(); }
  CameraController& pan() { return *cameraObject->getComponent<CameraController>(); }
  // Runs frames until `done` holds (at most `limit` seconds); returns the seconds it took.
  float secondsUntil(const std::function<bool()>& done, float limit = 10) {
    const double start = tt::Time::realtimeSinceStartup();
    for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) frames(1);
    EXPECT_TRUE(done()) << "not within " << limit << " s";
    return static_cast<float>(tt::Time::realtimeSinceStartup() - start);
  }
  void walkIn() {
    tap(kHutAt);
    secondsUntil([&] { return !hut->isMoving; });
  }

  tt::GameObject* inside = nullptr;
  ScreenFader* fader = nullptr;
  tt::GameObject* settingsButton = nullptr;
  tt::GameObject* mainBack = nullptr;
  tt::GameObject* hutBack = nullptr;
  tt::GameObject* lamp = nullptr;
  tt::GameObject* door = nullptr;
  HutLoaderScript* hut = nullptr;
  BackToHut* exit = nullptr;
  EnableDisableItems* items = nullptr;
};

TEST_F(Hut, ATapOpensTheDoorAndSwitchesThePlaceOffAtOnce) {
  touchDown(kHutAt);
  EXPECT_FALSE(doorShut());
  EXPECT_EQ(effects->lastClip()->name(), "hut_click");
  EXPECT_TRUE(CameraController::stop);
  EXPECT_FALSE(settingsButton->activeSelf());
  EXPECT_FALSE(mainBack->activeSelf());
  EXPECT_FALSE(lamp->getComponent<tt::BoxCollider2D>()->enabled());
  EXPECT_FALSE(pan().enabled());
  EXPECT_TRUE(hut->isMoving);
  touchUp(kHutAt);
  EXPECT_FALSE(CameraController::stop);  // the finger let go; the panner is off anyway
}

TEST_F(Hut, WalkingInJumpsTheViewInsideBetweenTheFadesAndSwapsTheButtons) {
  const float outsideMin = pan().minimum_CameraX, outsideMax = pan().maximum_CameraX;
  tap(kHutAt);
  // The screen darkens 0.8 s after the tap, and the touch road takes the inside background.
  EXPECT_NEAR(secondsUntil([&] { return fader->FadingDirection == 1; }), 0.8f, 0.05f);
  EXPECT_EQ(dispatcher->bgTransform.get(), inside);
  EXPECT_EQ(viewX(), 0.0f);
  // The view jumps FadingSpeed seconds of real time later, with the inside's panning range.
  EXPECT_NEAR(secondsUntil([&] { return viewX() != 0.0f; }), kFade, 0.05f);
  EXPECT_FLOAT_EQ(viewX(), 24.9f);
  EXPECT_EQ(pan().bgTransform.get(), inside);
  const float halfView = 5.0f * 1920 / 1080;
  EXPECT_NEAR(pan().minimum_CameraX, 24.9f - 12 + halfView, 1e-3f);
  EXPECT_NEAR(pan().maximum_CameraX, 24.9f + 12 - halfView, 1e-3f);
  EXPECT_NE(pan().minimum_CameraX, outsideMin);
  EXPECT_TRUE(doorShut());
  EXPECT_FALSE(hutBack->activeSelf());
  EXPECT_EQ(fader->FadingDirection, 1);
  // The screen brightens 2 s later, with the hut's back button and the place live again.
  EXPECT_NEAR(secondsUntil([&] { return fader->FadingDirection == -1; }), 2.0f, 0.05f);
  EXPECT_TRUE(hutBack->activeSelf());
  EXPECT_TRUE(settingsButton->activeSelf());
  EXPECT_FALSE(mainBack->activeSelf());
  EXPECT_TRUE(lamp->getComponent<tt::BoxCollider2D>()->enabled());
  EXPECT_TRUE(pan().enabled());
  EXPECT_FALSE(hut->isMoving);
  EXPECT_NE(pan().maximum_CameraX, outsideMax);
}

TEST_F(Hut, WalkingOutRestoresTheOutsideViewItsRangeAndTheUsualBackButton) {
  const float outsideMin = pan().minimum_CameraX, outsideMax = pan().maximum_CameraX;
  walkIn();
  secondsUntil([&] { return fader->a <= 0; });
  pressHutBack();
  EXPECT_TRUE(CameraController::stop);  // the pan lock, until the next touch ends
  EXPECT_FALSE(hutBack->activeSelf());
  EXPECT_FALSE(lamp->getComponent<tt::BoxCollider2D>()->enabled());
  EXPECT_NEAR(secondsUntil([&] { return fader->FadingDirection == 1; }), 0.8f, 0.05f);
  EXPECT_EQ(dispatcher->bgTransform.get(), background);
  EXPECT_NEAR(secondsUntil([&] { return viewX() != 24.9f; }), kFade, 0.05f);
  EXPECT_FLOAT_EQ(viewX(), 0.0f);
  EXPECT_EQ(pan().bgTransform.get(), background);
  EXPECT_FLOAT_EQ(pan().minimum_CameraX, outsideMin);
  EXPECT_FLOAT_EQ(pan().maximum_CameraX, outsideMax);
  EXPECT_FALSE(mainBack->activeSelf());
  EXPECT_NEAR(secondsUntil([&] { return fader->FadingDirection == -1; }), 2.0f, 0.05f);
  EXPECT_TRUE(mainBack->activeSelf());
  EXPECT_FALSE(hutBack->activeSelf());
  EXPECT_TRUE(settingsButton->activeSelf());
  EXPECT_TRUE(lamp->getComponent<tt::BoxCollider2D>()->enabled());
  EXPECT_TRUE(pan().enabled());
  // The next touch that ends frees the pan lock.
  tap(kLampAt + tt::Vec3{0, 3, 0});
  seconds(0.1f);
  EXPECT_FALSE(CameraController::stop);
}

// Second taps and presses while a walk runs: none starts a second walk, so each step happens
// once, at its time.
TEST_F(Hut, TouchesWhileAWalkRunsAreIgnored) {
  struct Case {
    const char* what;
    float after;  // seconds after the first tap
    bool onTheHut;
  };
  const Case cases[] = {
      {"the hut again before the fade", 0.3f, true},
      {"the hut again while the screen darkens", 1.0f, true},
      {"the hut again while the screen is dark inside", 2.5f, true},
      {"the back button while the screen darkens", 1.0f, false},
      {"the back button while the screen is dark inside", 2.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tap(kHutAt);
    seconds(c.after);
    if (c.onTheHut) {
      hut->StartActivity();  // as if the tap reached it, whatever the switch did
      tap(kHutAt);
    } else {
      pressHutBack();
    }
    // The walk in ends once, 0.8 s + FadingSpeed + 2 s after the first tap, inside.
    const float rest = 0.8f + kFade + 2.0f - c.after;
    EXPECT_NEAR(secondsUntil([&] { return !hut->isMoving; }), rest, 0.1f);
    EXPECT_FLOAT_EQ(viewX(), 24.9f);
    EXPECT_TRUE(hutBack->activeSelf());
    EXPECT_TRUE(doorShut());
    seconds(3);
    EXPECT_FLOAT_EQ(viewX(), 24.9f);
    EXPECT_EQ(fader->FadingDirection, -1);
    // Out again, a second press on the way.
    pressHutBack();
    seconds(0.2f);
    pressHutBack();
    hut->StartActivity();
    secondsUntil([&] { return !hut->isMoving; });
    EXPECT_FLOAT_EQ(viewX(), 0.0f);
    EXPECT_TRUE(mainBack->activeSelf());
    EXPECT_FALSE(hutBack->activeSelf());
    seconds(3);
    EXPECT_FLOAT_EQ(viewX(), 0.0f);
    EXPECT_TRUE(pan().enabled());
  }
}

// An open character bar has lowered the view; the jumps keep its height, so the bar stays where
// it is and closing it brings the view back up.
TEST_F(Hut, TheJumpsKeepTheViewsHeight) {
  cameraObject->transform().setPosition({0, -1.8f, -10});
  walkIn();
  EXPECT_EQ(cameraObject->transform().position(), tt::Vec3(24.9f, -1.8f, -10));
  pressHutBack();
  secondsUntil([&] { return !hut->isMoving; });
  EXPECT_EQ(cameraObject->transform().position(), tt::Vec3(0, -1.8f, -10));
}

TEST_F(Hut, TheDoorStaysOpenUntilTheViewIsInside) {
  tap(kHutAt);
  for (int frame = 0; frame < 200 && viewX() == 0.0f; ++frame) {
    EXPECT_FALSE(doorShut()) << "frame " << frame;
    frames(1);
  }
  EXPECT_FLOAT_EQ(viewX(), 24.9f);
  EXPECT_TRUE(doorShut());
}

// Which waits follow game time: with the game at half speed the wait before the fade and the
// dark hold take twice as long, the wait for the fader does not.
TEST_F(Hut, TheFaderIsWaitedForInRealTimeTheRestInGameTime) {
  tt::Time::setTimeScale(0.5f);
  tap(kHutAt);
  EXPECT_NEAR(secondsUntil([&] { return fader->FadingDirection == 1; }), 1.6f, 0.05f);
  EXPECT_NEAR(secondsUntil([&] { return viewX() != 0.0f; }), kFade, 0.05f);
  EXPECT_NEAR(secondsUntil([&] { return fader->FadingDirection == -1; }), 4.0f, 0.1f);
  tt::Time::setTimeScale(1);
}

TEST_F(Hut, ATapDuringADragOrOnAnOffSwitchDoesNothing) {
  struct Case {
    const char* what;
    std::function<void()> before;
  };
  tt::GameObject* dragged = engine.createObject("Dragged");
  const Case cases[] = {
      {"an item is being dragged", [&] { ItemMover::selectedItem = dragged; }},
      {"the hut's component is off", [&] { hut->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    hut->StartActivity();
    EXPECT_FALSE(hut->isMoving);
    EXPECT_TRUE(doorShut());
    EXPECT_TRUE(mainBack->activeSelf());
    ItemMover::selectedItem = nullptr;
    hut->setEnabled(true);
  }
}

// A scene without the optional pieces (no fader, buttons, door or click, no switch) still
// walks in and out, at once where a fade would be waited for.
TEST_F(Hut, MissingPiecesMakeTheirStepsDoNothing) {
  hut->settingBtn = nullptr;
  hut->backBtn = nullptr;
  hut->MainbackBtn = nullptr;
  hut->closeHut = nullptr;
  hut->click = nullptr;
  exit->backBtn = nullptr;
  exit->mainBackBtn = nullptr;
  engine.destroy(&fader->gameObject());
  engine.destroy(&items->gameObject());
  frames(1);
  hut->StartActivity();
  EXPECT_NEAR(secondsUntil([&] { return viewX() != 0.0f; }), 0.8f, 0.05f);
  secondsUntil([&] { return !hut->isMoving; });
  EXPECT_FLOAT_EQ(viewX(), 24.9f);
  exit->BackToMainHut();
  secondsUntil([&] { return !hut->isMoving; });
  EXPECT_FLOAT_EQ(viewX(), 0.0f);
}

// Without a hut in the scene the back button walks out by itself, and stays until the view
// is outside (switching it off would end its own walk).
TEST_F(Hut, WithoutAHutTheBackButtonWalksOutByItself) {
  walkIn();
  engine.destroy(&hut->gameObject());
  frames(1);
  exit->hut = nullptr;
  pressHutBack();
  EXPECT_TRUE(hutBack->activeSelf());
  EXPECT_TRUE(exit->isMoving);
  pressHutBack();  // a second press is ignored
  secondsUntil([&] { return !exit->isMoving; });
  EXPECT_FLOAT_EQ(viewX(), 0.0f);
  EXPECT_FALSE(hutBack->activeSelf());
  EXPECT_TRUE(mainBack->activeSelf());
}

}  // namespace

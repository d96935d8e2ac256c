// The harbour crane on its own: a hook, four arrows and the sound service, driven through the
// crane's operations and through the arrows' tap activities.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/prefs.h"
#include "platform/time.h"
#include "stage/crane/controller_script.h"
#include "stage/crane/crane_trolley.h"
#include "stage/crane/hook_controller_script.h"
#include "stage/press_and_release_calls.h"
#include "tests/common/expect_near.h"
#include "tests/common/stage_scene.h"

namespace {

using stage_test::StageScene;
using Crane = HookControllerScript;

constexpr float kSpeed = 3;  // units per second
constexpr tt::Vec3 kStart{2, 1, 0};

class HookCrane : public StageScene {
 protected:
  HookCrane() {
    tt::Prefs::close();
    tt::Log::setEcho(false);
    loops->loop = true;
    hook = engine.createObject("Hook");
    hook->transform().setPosition(kStart);
    tt::GameObject* g = engine.createObject("Crane");
    crane = g->addComponent<Crane>();
    crane->carHook = hook;
    crane->hookSpeed = kSpeed;
    crane->minX = 0, crane->maxX = 4, crane->minY = -1, crane->maxY = 2;
    crane->hookPosition = kStart;
    crane->hookSound = clip("motor");
    for (auto [name, slot] : {std::pair{"Up", &crane->upButton},
                              {"Down", &crane->downButton},
                              {"Left", &crane->leftButton},
                              {"Right", &crane->rightButton}}) {
      tt::GameObject* arrow = engine.createObject(name);
      arrow->transform().setLocalScale({0.5f, 0.5f, 1});
      arrow->addComponent<tt::SpriteRenderer>()->color = {0.6f, 0.6f, 0.6f, 1};
      arrow->addComponent<tt::Animator>();
      *slot = arrow;
    }
  }
  ~HookCrane() override {
    tt::Prefs::close();
    tt::Log::setEcho(true);
  }

  tt::Vec3 at() const { return hook->transform().position(); }
  bool motorRuns() const { return loops->isPlaying() && loops->clip == crane->hookSound; }
  ControllerScript& arrowScript(tt::GameObject* arrow, int direction) {
    auto* c = arrow->addComponent<ControllerScript>();
    c->parent = &crane->gameObject();
    c->direction = direction;
    return *c;
  }

  tt::GameObject* hook = nullptr;
  Crane* crane = nullptr;
};

// Held, each arrow moves the hook its way at the crane's speed; at a side limit the hook and
// the machine stop, at the top or bottom the hook stops and the machine runs on until the
// release; the release stops both at once.
TEST_F(HookCrane, AHeldArrowMovesTheHookAtItsSpeedUpToItsLimit) {
  struct Case {
    const char* what;
    bool vertical;
    int code;
    tt::Vec3 afterHalfASecond, atTheLimit;
    bool motorAtLimit;
  };
  const Case cases[] = {
      {"left", false, Crane::kLeft, {0.5f, 1, 0}, {0, 1, 0}, false},
      {"right", false, Crane::kRight, {3.5f, 1, 0}, {4, 1, 0}, false},
      {"down", true, Crane::kDown, {2, -0.5f, 0}, {2, -1, 0}, true},
      {"up", true, Crane::kUp, {2, 2, 0}, {2, 2, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hook->transform().setPosition(kStart);
    crane->hookPosition = kStart;
    c.vertical ? crane->VerticalControlPressed(c.code) : crane->HorizontalControlPressed(c.code);
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(motorRuns());
    seconds(0.5f);
    tt::testing::expectNear(at(), c.afterHalfASecond, 0.06f);
    seconds(2);
    tt::testing::expectNear(at(), c.atTheLimit, 1e-4f);
    EXPECT_EQ(motorRuns(), c.motorAtLimit);
    crane->ControlUnPressed();
    EXPECT_FALSE(motorRuns());
    EXPECT_FALSE(CameraController::stop);
    const tt::Vec3 released = at();
    seconds(0.5f);
    EXPECT_EQ(at(), released);
  }
}

TEST_F(HookCrane, ReleasingMidwayStopsTheHookAndTheSoundAtOnce) {
  crane->HorizontalControlPressed(Crane::kLeft);
  seconds(0.25f);
  crane->ControlUnPressed();
  const tt::Vec3 stopped = at();
  EXPECT_GT(stopped.x, 0.5f);
  EXPECT_LT(stopped.x, 2.0f);
  EXPECT_FALSE(motorRuns());
  seconds(1);
  EXPECT_EQ(at(), stopped);
  EXPECT_TRUE(logged("unpressed"));
}

// The arrows' look: pressed and released they take the crane's arrow scale; the held up or
// down arrow stops its hint animation and shows in its own colours.
TEST_F(HookCrane, PressedArrowsTakeTheArrowScaleAndVerticalOnesStopTheirHint) {
  crane->VerticalControlPressed(Crane::kDown);
  tt::GameObject* down = crane->downButton.get();
  EXPECT_EQ(crane->tempButton.get(), down);
  EXPECT_EQ(down->transform().localScale(), Crane::kArrowScale);
  EXPECT_FALSE(down->getComponent<tt::Animator>()->enabled());
  EXPECT_EQ(down->getComponent<tt::SpriteRenderer>()->color, tt::Color::white());
  EXPECT_TRUE(crane->upButton->getComponent<tt::Animator>()->enabled());
  crane->ControlUnPressed();
  EXPECT_EQ(down->transform().localScale(), Crane::kArrowScale);
  EXPECT_EQ(crane->tempButton.get(), nullptr);

  crane->HorizontalControlPressed(Crane::kRight);
  tt::GameObject* right = crane->rightButton.get();
  EXPECT_EQ(crane->tempButton.get(), right);
  EXPECT_EQ(right->transform().localScale(), Crane::kArrowScale);
  EXPECT_TRUE(right->getComponent<tt::Animator>()->enabled());  // horizontal arrows keep theirs
  EXPECT_EQ(crane->leftButton->transform().localScale(), tt::Vec3(0.5f, 0.5f, 1));
}

// The Part's edge cases, and the releases without an arrow held (which used to reach for it).
TEST_F(HookCrane, EdgeCasesOfPressesAndReleases) {
  struct Case {
    const char* what;
    std::function<void(Crane&)> play;
    tt::Vec3 hookAfter;  // after the plays and a second
    bool pressedAfter;
    bool panLockAfter;
    const char* heldAfter;  // name of tempButton, "" for none
  };
  const auto left = [](Crane& c) { c.HorizontalControlPressed(Crane::kLeft); };
  const auto up = [](Crane& c) { c.VerticalControlPressed(Crane::kUp); };
  const auto release = [](Crane& c) { c.ControlUnPressed(); };
  const Case cases[] = {
      {"an unknown horizontal code selects no arrow and moves nothing",
       [](Crane& c) { c.HorizontalControlPressed(7); }, kStart, true, true, ""},
      {"an unknown vertical code selects no arrow and moves nothing",
       [](Crane& c) { c.VerticalControlPressed(-1); }, kStart, true, true, ""},
      {"a release after an unknown code has no arrow to put back",
       [&](Crane& c) {
         c.HorizontalControlPressed(5);
         release(c);
       },
       kStart, false, false, ""},
      {"a second release finds no arrow held",
       [&](Crane& c) {
         left(c);
         release(c);
         release(c);
       },
       kStart, false, false, ""},
      {"a release with nothing pressed at all", release, kStart, false, false, ""},
      {"an unknown vertical code keeps the arrow held before",
       [&](Crane& c) {
         left(c);
         c.VerticalControlPressed(3);
       },
       kStart, true, true, "Left"},
      {"two arrows at once: the second one steers, one release stops both",
       [&](Crane& c) {
         left(c);
         up(c);
       },
       {2, 2, 0},
       true,
       true,
       "Up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hook->transform().setPosition(kStart);
    crane->hookPosition = kStart;
    crane->ControlUnPressed();
    CameraController::stop = false;
    c.play(*crane);
    seconds(1);
    tt::testing::expectNear(at(), c.hookAfter, 1e-4f);
    EXPECT_EQ(crane->pressed, c.pressedAfter);
    EXPECT_EQ(CameraController::stop, c.panLockAfter);
    EXPECT_EQ(crane->tempButton ? crane->tempButton->name() : "", c.heldAfter);
    crane->ControlUnPressed();
    crane->ControlUnPressed();  // and once more, with nothing held
    EXPECT_FALSE(motorRuns());
    EXPECT_EQ(crane->tempButton.get(), nullptr);
  }
}

// Nothing writes "CharacterMode"; when it holds anything but 0 a release leaves the view
// locked (the drag controller's release lets it go a moment later).
TEST_F(HookCrane, ACharacterModeOtherThanZeroKeepsThePanLockAtARelease) {
  for (auto [value, lockedAfter] : {std::pair{0, false}, {1, true}, {-3, true}}) {
    SCOPED_TRACE(value);
    tt::Prefs::setInt(Crane::kCharacterModeKey, value);
    crane->HorizontalControlPressed(Crane::kRight);
    crane->ControlUnPressed();
    EXPECT_EQ(CameraController::stop, lockedAfter);
    CameraController::stop = false;
  }
}

TEST_F(HookCrane, AHookPositionOffTheHooksRealPlaceMakesTheHookJumpThereFirst) {
  crane->hookPosition = {1, 0, 0};
  crane->HorizontalControlPressed(Crane::kRight);
  frames(1);
  // One step from the remembered place, a long way from where the hook stood.
  EXPECT_NEAR(tt::distance(at(), {1, 0, 0}), kSpeed / 60.0f, 1e-4f);
  EXPECT_GT(tt::distance(at(), kStart), 0.9f);
  EXPECT_EQ(crane->hookPosition, at());
}

// Paused (time standing still), the crane stands and its machine is quiet, whether the press
// came before the pause or during it (no finger holds these presses, so they wait for their
// release); when time runs again the machine starts and the hook goes on.
TEST_F(HookCrane, WhilePausedTheHookStandsAndTheMachineIsQuietUntilTimeRunsAgain) {
  for (bool pressedBeforeThePause : {true, false}) {
    SCOPED_TRACE(pressedBeforeThePause ? "pressed before the pause" : "pressed during it");
    hook->transform().setPosition(kStart);
    crane->hookPosition = kStart;
    const int clicks = effects->oneShotCount();
    if (pressedBeforeThePause) crane->HorizontalControlPressed(Crane::kLeft);
    tt::Time::setTimeScale(0);
    frames(1);
    if (!pressedBeforeThePause) crane->HorizontalControlPressed(Crane::kLeft);
    frames(60);
    EXPECT_FALSE(motorRuns());
    EXPECT_EQ(at(), kStart);
    EXPECT_TRUE(crane->pressed);
    EXPECT_EQ(effects->oneShotCount(), clicks + (pressedBeforeThePause ? 1 : 0));
    tt::Time::setTimeScale(1);
    frames(1);
    EXPECT_TRUE(motorRuns());
    seconds(0.5f);
    EXPECT_LT(at().x, kStart.x - 1);
    crane->ControlUnPressed();
    EXPECT_FALSE(motorRuns());
  }
}

// The trolley keeps over the hook wherever the arrows take it, at its own height on the jib,
// and its cable reaches from under it to the hook's top; a hook raised above the cable's top
// (limits set wrongly) leaves no cable rather than one drawn upside down.
TEST_F(HookCrane, TheTrolleyKeepsOverTheHookAndItsCableReachesTheHook) {
  constexpr float kJib = 4, kCableTop = -0.25f, kCableBottom = 0.5f;
  tt::GameObject* trolleyObject = engine.createObject("Trolley");
  trolleyObject->transform().setPosition({kStart.x, kJib, 0});
  tt::GameObject* cable = engine.createObject("Cable", &trolleyObject->transform());
  auto* line = cable->addComponent<tt::SpriteRenderer>();
  line->sprite = sprite(1, 10);
  line->drawMode = tt::SpriteDrawMode::Sliced;
  line->size = {0.1f, 1};
  auto* trolley = trolleyObject->addComponent<CraneTrolley>();
  trolley->carHook = hook;
  trolley->cable = cable;
  trolley->cableTop = kCableTop;
  trolley->cableBottom = kCableBottom;
  auto expectOverTheHook = [&] {
    EXPECT_FLOAT_EQ(trolleyObject->transform().position().x, at().x);
    EXPECT_FLOAT_EQ(trolleyObject->transform().position().y, kJib);
    const tt::Rect drawn = line->bounds();
    EXPECT_NEAR(drawn.max.y, kJib + kCableTop, 1e-4f);
    EXPECT_NEAR(drawn.min.y, at().y + kCableBottom, 1e-4f);
    EXPECT_NEAR(drawn.center().x, at().x, 1e-4f);
  };
  frames(1);
  expectOverTheHook();
  struct Move {
    const char* what;
    bool vertical;
    int code;
  };
  for (const Move& m : {Move{"right", false, Crane::kRight}, Move{"down", true, Crane::kDown},
                        Move{"left", false, Crane::kLeft}, Move{"up", true, Crane::kUp}}) {
    SCOPED_TRACE(m.what);
    m.vertical ? crane->VerticalControlPressed(m.code) : crane->HorizontalControlPressed(m.code);
    seconds(0.3f);
    expectOverTheHook();
    seconds(2);
    expectOverTheHook();
    crane->ControlUnPressed();
  }
  hook->transform().setPosition({1, kJib + 1, 0});
  frames(1);
  EXPECT_FLOAT_EQ(trolleyObject->transform().position().x, 1);
  EXPECT_NEAR(line->bounds().size().y, 0, 1e-4f);
  trolley->carHook = nullptr;
  frames(1);  // no hook: it stays where it was
  EXPECT_FLOAT_EQ(trolleyObject->transform().position().x, 1);
}

// The arrows as a finger reaches them: the left and right ones through their
// ControllerScript, the up and down ones through scene-data calls.
TEST_F(HookCrane, ArrowActivitiesForwardPressAndReleaseToTheCrane) {
  ControllerScript& right = arrowScript(crane->rightButton.get(), Crane::kRight);
  right.StartActivity();
  EXPECT_TRUE(crane->pressed);
  EXPECT_EQ(crane->directionName, Crane::kHorizontal);
  EXPECT_EQ(crane->dir, Crane::kRight);
  right.StopActivity();
  EXPECT_FALSE(crane->pressed);
  EXPECT_TRUE(logged("stop"));
  EXPECT_EQ(right.dispatchRank(), TapActivity::kCrane);

  auto* down = crane->downButton->addComponent<PressAndReleaseCalls>();
  tt::OperationBinding press{tt::Ref<tt::Component>(crane), "VerticalControlPressed", Crane::kDown};
  tt::OperationBinding release{tt::Ref<tt::Component>(crane), "ControlUnPressed", {}};
  down->onPressCalls = {press};
  down->onReleaseCalls = {release};
  down->StartActivity();
  EXPECT_TRUE(crane->pressed);
  EXPECT_EQ(crane->directionName, Crane::kVertical);
  EXPECT_EQ(crane->dir, Crane::kDown);
  down->StopActivity();
  EXPECT_FALSE(crane->pressed);

  // An arrow whose crane is missing does nothing at all.
  ControllerScript& stray = arrowScript(crane->leftButton.get(), Crane::kLeft);
  stray.parent = nullptr;
  stray.StartActivity();
  stray.StopActivity();
  EXPECT_FALSE(crane->pressed);
}

}  // namespace

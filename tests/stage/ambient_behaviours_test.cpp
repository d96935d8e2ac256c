/*
 * Checks the small behaviours that bring a stage to life: clock hands, a blinking eyelid, cleaning
 * sounds, a sliding glass door, collider and facing helpers, and a spinning wheel. Each test
 * builds its objects in code, wires the public fields, and then either lets frames run or calls
 * the handlers itself. The `loops` and `effects` sources of the stage fixture show what was
 * played. The clock and the door also share the static `CameraController::stop`, which locks the
 * camera's pan while they are in use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "stage/animation_script.h"
#include "stage/animation_script1.h"
#include "stage/clock_script.h"
#include "stage/eye_script.h"
#include "stage/play_sound.h"
#include "stage/rotation.h"
#include "stage/rug_remover.h"
#include "stage/uper_right_glass.h"
#include "tests/common/stage_scene.h"

namespace {

using stage_test::StageScene;

class Ambient : public StageScene {};

// Degrees turned from `from` to `to`, clockwise positive, in (-180, 180].
float clockwiseTurn(float from, float to) {
  // `fmod` keeps the sign of its first argument, so the difference lies between -360 and 360 and
  // one correction is enough. From 10 to 350 degrees gives -340, which becomes 20: a short
  // clockwise turn across zero.
  float d = std::fmod(from - to, 360.0f);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

TEST_F(Ambient, ClockHandsRunAndRaceInFastMode) {
  auto* clock = engine.createObject("Clock")->addComponent<ClockScript>();
  tt::GameObject* minute = engine.createObject("Minute");
  tt::GameObject* hour = engine.createObject("Hour");
  minute->transform().setEulerAngles({0, 0, 90});
  clock->minuteHand = minute;
  clock->hourHand = hour;
  // At 60 frames a second, 6 degrees a second is 0.1 degree a frame. Clockwise lowers z, so the
  // minute hand's angle goes from 90 to 89.9 in the first frame.
  clock->minuteHandSpeed = 6;
  clock->increaseSpeed = 120;
  frames(1);
  EXPECT_FLOAT_EQ(clock->z1, 90 - 6.0f / 60);

  const float minuteStart = minute->transform().eulerAngles().z;
  const float hourStart = hour->transform().eulerAngles().z;
  seconds(1);
  EXPECT_NEAR(clockwiseTurn(minuteStart, minute->transform().eulerAngles().z), 6, 0.01);
  // The hour hand turns at a twelfth of the minute hand's speed: 6 / 12 = 0.5 degrees in the
  // second measured.
  EXPECT_NEAR(clockwiseTurn(hourStart, hour->transform().eulerAngles().z), 0.5, 0.01);

  clock->StartActivity();
  EXPECT_TRUE(clock->touchCount);
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(effects->oneShotCount(), 1);
  // Stopping the activity gives the camera back but leaves the clock in fast mode, so the next
  // second is measured at `increaseSpeed`.
  clock->StopActivity();
  EXPECT_FALSE(CameraController::stop);
  const float fastStart = minute->transform().eulerAngles().z;
  seconds(1);
  // The hands show the angle of the frame before, so one of those steps was still slow.
  EXPECT_NEAR(clockwiseTurn(fastStart, minute->transform().eulerAngles().z),
              120.0f * 59 / 60 + 6.0f / 60, 0.05);
}

TEST_F(Ambient, EyesBlinkAtAFixedPeriodWhenTheDelaysAreEqual) {
  tt::GameObject* g = engine.createObject("Eyelid");
  auto* lid = g->addComponent<tt::SpriteRenderer>();
  auto* eyes = g->addComponent<EyeScript>();
  // Equal limits leave the random delay one possible value. The period is then 1 s open plus 0.25
  // s shut, which is 75 frames.
  eyes->minDelay = eyes->maxDelay = 1;
  eyes->IsSpriteRendererBased = true;
  std::vector<int> closedFrames;
  engine.runFrames(60 * 5, [&](int64_t frame) {
    static bool wasShown = false;
    // Taking the lid as already shown in the first frame keeps a renderer that starts enabled from
    // being counted as a blink. After that, only a change from hidden to shown is recorded.
    if (frame == 1) wasShown = true;
    if (lid->enabled() && !wasShown) closedFrames.push_back(static_cast<int>(frame));
    wasShown = lid->enabled();
  });
  // Shut for 0.25 s every 1.25 s.
  ASSERT_GE(closedFrames.size(), 3u);
  EXPECT_NEAR(closedFrames[1] - closedFrames[0], 75, 1);
  EXPECT_NEAR(closedFrames[2] - closedFrames[1], 75, 1);
}

TEST_F(Ambient, CleaningSoundsMatchTheToolToTheDirt) {
  struct Case {
    const char* tool;
    const char* dirt;
    const char* expectedLoop;  // nullptr: silent
  };
  // The first three rows pair each tool with the dirt it cleans. The last two pair a known tool
  // with the wrong dirt, so a match on the tool alone would fail here.
  const Case cases[] = {
      {"mopCollider", "water", "mop"},  {"brushCollider", "web", "brush"},
      {"sponge", "dirt", "sponge"},     {"sponge", "water", nullptr},
      {"mopCollider", "dirt", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " on " + c.dirt);
    tt::GameObject* spot = engine.createObject("Spot");
    spot->setTag(c.dirt);
    auto* sounds = spot->addComponent<playSound>();
    sounds->mopping = clip("mop");
    sounds->brushing = clip("brush");
    sounds->sponging = clip("sponge");
    tt::GameObject* tool = engine.createObject(c.tool);
    tool->setTag("Tool");
    auto* toolCollider = tool->addComponent<tt::BoxCollider2D>();
    frames(1);
    // The loop source is shared by all cases, so its clip is cleared first; otherwise the last
    // case's sound could pass for this one's.
    loops->Stop();
    loops->clip = nullptr;

    sounds->OnTriggerEnter2D(*toolCollider);
    EXPECT_EQ(loops->clip ? loops->clip->name() : "", c.expectedLoop ? c.expectedLoop : "");
    EXPECT_EQ(loops->isPlaying(), c.expectedLoop != nullptr);
    EXPECT_TRUE(logged("Tool"));
    sounds->OnTriggerExit2D(*toolCollider);
    EXPECT_FALSE(loops->isPlaying());
    // The exit must clear `doOnce`, or the next contact with this spot would stay silent.
    EXPECT_FALSE(sounds->doOnce);
    tt::destroy(spot);
    tt::destroy(tool);
    frames(1);
  }
}

TEST_F(Ambient, OneLoopPerContactAndAnyExitStopsIt) {
  tt::GameObject* web = engine.createObject("Web");
  web->setTag("web");
  auto* sounds = web->addComponent<playSound>();
  sounds->brushing = clip("brush");
  tt::GameObject* brush = engine.createObject("brushCollider");
  auto* brushCollider = brush->addComponent<tt::BoxCollider2D>();
  frames(1);
  sounds->OnTriggerEnter2D(*brushCollider);
  // A second enter without an exit in between must not restart the loop, so the play count stays
  // at 1.
  sounds->OnTriggerEnter2D(*brushCollider);
  EXPECT_EQ(loops->playCount(), 1);
  EXPECT_TRUE(logged("web"));
  sounds->OnTriggerExit2D(*brushCollider);  // even while another spot is still touched
  EXPECT_FALSE(loops->isPlaying());
}

TEST_F(Ambient, GlassDoorSlidesAndOpensTheShelfOnlyWhenTheSlideEnds) {
  auto* door = engine.createObject("Cabinet")->addComponent<UperRightGLass>();
  tt::GameObject* glass = engine.createObject("Glass", &door->transform());
  glass->transform().setLocalPosition({0.5f, 2.0f, 0});
  tt::GameObject* shelf = engine.createObject("Shelf");
  auto* shelfCollider = shelf->addComponent<tt::BoxCollider2D>();
  shelfCollider->setEnabled(false);
  tt::GameObject* point = engine.createObject("Point", &shelf->transform());
  tt::GameObject* emptyPoint = engine.createObject("EmptyPoint", &shelf->transform());
  // One point holds an item and the other is empty, so the door has to cope with a point that has
  // nothing to unlock.
  shelf->addComponent<PlacingObjectData>()->arrayOfPoints = {point, emptyPoint};
  auto* vase = engine.createObject("Vase", &point->transform())->addComponent<Interactable>();
  vase->isAllowToDrag = false;
  door->glass = glass;
  door->placingObjectsInsideGlass = shelf;
  door->glassSound = clip("slide");
  frames(1);

  door->StartActivity();
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(effects->oneShotCount(), 1);
  // Half a second is too short for the slide to end, so the door does not yet count as open and
  // the shelf behind it stays out of reach.
  seconds(0.5f);
  EXPECT_FALSE(door->isOpen);
  EXPECT_FALSE(shelfCollider->enabled());
  door->StartActivity();  // mid-slide: another opening slide, not a closing one
  seconds(0.6f);
  EXPECT_TRUE(door->isOpen);
  // This wait lets the second slide run out too. The door must still be open, and the glass must
  // stand at 3.88, not a further 1.88 above that.
  seconds(0.5f);
  EXPECT_TRUE(door->isOpen);
  EXPECT_NEAR(glass->transform().localPosition().y, 3.88f, 1e-4);
  EXPECT_TRUE(shelfCollider->enabled());
  EXPECT_TRUE(vase->isAllowToDrag);

  // Once the door is open, the same call closes it. The shelf's collider and the vase are locked
  // again, so nothing can be taken through the glass.
  door->StartActivity();
  seconds(1.1f);
  EXPECT_FALSE(door->isOpen);
  EXPECT_NEAR(glass->transform().localPosition().y, 2.0f, 1e-4);
  EXPECT_FALSE(shelfCollider->enabled());
  EXPECT_FALSE(vase->isAllowToDrag);
}

TEST_F(Ambient, SceneWiredColliderAndFacingHelpers) {
  tt::GameObject* rug = engine.createObject("Rug");
  auto* rugCollider = rug->addComponent<tt::BoxCollider2D>();
  tt::GameObject* jail = engine.createObject("Jail");
  auto* jailCollider = jail->addComponent<tt::BoxCollider2D>();
  auto* remover = rug->addComponent<RugRemover>();
  remover->jail = jail;
  // One call covers two objects, the rug itself and the jail wired to it. The checks need both
  // colliders off here, and both on after the opposite call.
  remover->DisableCollider();
  EXPECT_FALSE(rugCollider->enabled() || jailCollider->enabled());
  remover->OnEnableCollider();
  EXPECT_TRUE(rugCollider->enabled() && jailCollider->enabled());

  auto* follows = rug->addComponent<AnimationScript>();
  // The script passes its own enabled state on to the collider beside it, so switching the
  // component is all a caller has to do.
  follows->setEnabled(false);
  EXPECT_FALSE(rugCollider->enabled());
  follows->setEnabled(true);
  EXPECT_TRUE(rugCollider->enabled());

  tt::GameObject* bird = engine.createObject("Bird");
  bird->transform().setEulerAngles({0, 0, 30});
  auto* facing = bird->addComponent<AnimationScript1>();
  // A point one unit along the bird's own x axis shows which way it faces. With the 30 degree tilt
  // it starts near (0.87, 0.5); a half turn changes the sign of x and leaves y alone.
  const tt::Vec3 tip = bird->transform().transformPoint({1, 0, 0});
  facing->changeDirectionToRight();
  EXPECT_NEAR(bird->transform().transformPoint({1, 0, 0}).x, -tip.x, 1e-4);
  // The call turns the bird by half a turn each time and does not set a fixed facing, so a second
  // call brings the tip back.
  facing->changeDirectionToRight();
  EXPECT_NEAR(bird->transform().transformPoint({1, 0, 0}).x, tip.x, 1e-4);
  EXPECT_NEAR(bird->transform().transformPoint({1, 0, 0}).y, tip.y, 1e-4);
  // The left call is different: it sets the rotation outright, so the 30 degree tilt is lost as
  // well.
  facing->changeDirectionToLeft();
  EXPECT_EQ(bird->transform().rotation(), tt::Quat::identity());
}

TEST_F(Ambient, SpinnerKeepsItsBodyTurning) {
  tt::GameObject* wheel = engine.createObject("Wheel");
  auto* body = wheel->addComponent<tt::Rigidbody2D>();
  body->gravityScale = 0;
  // Drag would slow a wheel that was pushed only once. Still reading 90 after half a second means
  // that the script keeps renewing the speed.
  body->angularDrag = 5;
  wheel->addComponent<tt::BoxCollider2D>();
  wheel->addComponent<Rotation>()->speed = 90;
  frames(30);
  EXPECT_FLOAT_EQ(body->angularVelocity, 90);
}

}  // namespace

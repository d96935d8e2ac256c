// The sea port as the game loads it: the real scene file and its scripted visit,
// tests/fixtures/input/port_play.json (written by tools/scenes/make_port_play.py), played
// frame by frame and through the game's runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/sound_manager.h"
#include "items/character_manager.h"
#include "items/interactable.h"
#include "items/resting_place.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/json.h"
#include "platform/render/camera.h"
#include "platform/scene_data/text_file.h"
#include "shell/app.h"
#include "shell/setting_script.h"
#include "stage/crane/controller_script.h"
#include "stage/crane/hook_controller_script.h"
#include "stage/object_generator.h"
#include "stage/press_and_release_calls.h"
#include "stage/switcher_object.h"
#include "tests/common/expect_near.h"
#include "tests/common/location_scene.h"
#include "tests/platform/services/temp_directory.h"

namespace {

using location_test::LocationScene;
using Crane = HookControllerScript;

const char* const kScene = "5-Sea port";
const tt::Vec3 kHookStart{6.5f, 2.0f, 0};

class SeaPort : public LocationScene {
 protected:
  SeaPort() : LocationScene(kScene) {}

  Crane& crane() { return component<Crane>("Crane"); }
  tt::Vec3 hook() { return object("Hook").transform().position(); }
  bool motorRuns() {
    tt::AudioSource* loop =
        SoundManager::instance ? SoundManager::instance->loopSource.get() : nullptr;
    return loop && loop->isPlaying() && loop->clip && loop->clip->name() == "crane_motor";
  }
  tt::Vec3 arrow(const char* name) {
    return object(std::string("CraneConsole/") + name).transform().position();
  }
  // A finger held on a world point for `frames` frames, then lifted.
  void hold(tt::Vec3 at, int framesHeld) {
    tt::Camera* camera = tt::Camera::main();
    const tt::Vec2 p = camera->worldToScreenPoint(at).xy();
    tt::Input::injectTouch(0, tt::TouchPhase::Began, p);
    frames(framesHeld);
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, p);
    frames(1);
  }
};

TEST_F(SeaPort, LoadsAsNumberSevenWithTheCraneAndEverythingTouchableWired) {
  ASSERT_GT(settings.scenes.size(), 7u);
  EXPECT_EQ(settings.scenes[7], kScene);
  engine.loadScene(7);
  frames(2);
  EXPECT_EQ(engine.activeScene().name(), kScene);
  const auto [items, activities] = expectTouchablesWired();
  EXPECT_GE(items, 4 + 1 + 14 + 3);  // children, the sailor, the quay's things, the cool box's
  EXPECT_GE(activities, 4 + 3);      // the arrows, the lighthouse, the cool box, the gull
  // The crane's hook starts where the crane remembers it, and each arrow reaches the crane.
  Crane& c = crane();
  EXPECT_EQ(c.carHook.get(), &object("Hook"));
  EXPECT_EQ(c.hookPosition, hook());
  EXPECT_GT(c.hookSpeed, 0);
  EXPECT_LT(c.minX, c.maxX);
  EXPECT_LT(c.minY, c.maxY);
  ASSERT_TRUE(c.hookSound);
  EXPECT_EQ(c.hookSound->name(), "crane_motor");
  for (auto [arrow, direction] :
       {std::pair{"ArrowLeft", Crane::kLeft}, {"ArrowRight", Crane::kRight}}) {
    auto& script = component<ControllerScript>(std::string("CraneConsole/") + arrow);
    EXPECT_EQ(script.parent.get(), &object("Crane")) << arrow;
    EXPECT_EQ(script.direction, direction) << arrow;
  }
  for (const char* arrow : {"ArrowUp", "ArrowDown"}) {
    auto& calls = component<PressAndReleaseCalls>(std::string("CraneConsole/") + arrow);
    ASSERT_EQ(calls.onPressCalls.size(), 1u) << arrow;
    EXPECT_EQ(calls.onPressCalls[0].operation, "VerticalControlPressed");
    ASSERT_EQ(calls.onReleaseCalls.size(), 1u) << arrow;
    EXPECT_EQ(calls.onReleaseCalls[0].operation, "ControlUnPressed");
  }
  EXPECT_EQ(component<ObjectGenerator>("CoolBox").arrayOfObjectsHolding.size(), 3u);
  EXPECT_TRUE(component<tt::AudioSource>("Ambience").isPlaying());
}

// Held arrows move the hook at the crane's speed; it stops at its limits; the release stops
// the machine; at a side limit the machine stops while the arrow is still held.
TEST_F(SeaPort, HeldArrowsSteerTheHookWithinItsLimits) {
  load();
  frames(60);  // the fader has gone
  Crane& c = crane();
  hold(arrow("ArrowLeft"), 31);  // half a second of travel: the press frame does not move
  tt::testing::expectNear(hook(), kHookStart - tt::Vec3(c.hookSpeed * 0.5f, 0, 0), 0.07f);
  EXPECT_FALSE(motorRuns());
  EXPECT_FALSE(c.pressed);
  EXPECT_TRUE(logged("stop"));
  EXPECT_TRUE(logged("unpressed"));
  frames(10);  // the drag controller's release has run

  // Held on: the hook stops at the left limit and so does the machine, finger still down.
  const tt::Vec2 left = tt::Camera::main()->worldToScreenPoint(arrow("ArrowLeft")).xy();
  tt::Input::injectTouch(0, tt::TouchPhase::Began, left);
  frames(3);
  EXPECT_TRUE(motorRuns());
  EXPECT_TRUE(CameraController::stop);
  frames(60);
  EXPECT_FLOAT_EQ(hook().x, c.minX);
  EXPECT_FALSE(motorRuns());
  EXPECT_TRUE(c.pressed);
  tt::Input::injectTouch(0, tt::TouchPhase::Ended, left);
  frames(10);
  EXPECT_FALSE(CameraController::stop);

  // Down to the bottom limit: there the machine runs on until the finger lifts.
  const tt::Vec2 down = tt::Camera::main()->worldToScreenPoint(arrow("ArrowDown")).xy();
  tt::Input::injectTouch(0, tt::TouchPhase::Began, down);
  frames(180);
  EXPECT_FLOAT_EQ(hook().y, c.minY);
  EXPECT_TRUE(motorRuns());
  tt::Input::injectTouch(0, tt::TouchPhase::Ended, down);
  frames(2);
  EXPECT_FALSE(motorRuns());
  const tt::Vec3 rested = hook();
  frames(30);
  EXPECT_EQ(hook(), rested);
  hold(arrow("ArrowUp"), 240);
  EXPECT_FLOAT_EQ(hook().y, c.maxY);
  hold(arrow("ArrowRight"), 240);
  EXPECT_FLOAT_EQ(hook().x, c.maxX);
  EXPECT_FALSE(motorRuns());
  // The trolley has run along the jib with the hook.
  EXPECT_FLOAT_EQ(object("Trolley").transform().position().x, c.maxX);
}

// Two arrows at once (a finger on the right arrow while the up arrow's call comes too): the
// later one steers, one release stops the machine, and the other arrow's release finds no
// arrow held and is harmless.
TEST_F(SeaPort, TwoArrowsAtOnceTheLaterSteersAndBothReleasesAreSafe) {
  load();
  frames(60);
  Crane& c = crane();
  const tt::Vec2 right = tt::Camera::main()->worldToScreenPoint(arrow("ArrowRight")).xy();
  tt::Input::injectTouch(0, tt::TouchPhase::Began, right);
  frames(10);
  component<PressAndReleaseCalls>("CraneConsole/ArrowUp").StartActivity();
  const tt::Vec3 turned = hook();
  frames(30);
  EXPECT_NEAR(hook().x, turned.x, 1e-4f);
  EXPECT_NEAR(hook().y, std::min(c.maxY, turned.y + c.hookSpeed * 0.5f), 0.07f);
  EXPECT_EQ(c.tempButton.get(), &object("CraneConsole/ArrowUp"));
  component<PressAndReleaseCalls>("CraneConsole/ArrowUp").StopActivity();
  EXPECT_FALSE(motorRuns());
  EXPECT_EQ(c.tempButton.get(), nullptr);
  tt::Input::injectTouch(0, tt::TouchPhase::Ended, right);  // the second release
  frames(10);
  EXPECT_FALSE(c.pressed);
  EXPECT_FALSE(CameraController::stop);
  for (const char* name : {"ArrowUp", "ArrowRight"})
    EXPECT_EQ(object(std::string("CraneConsole/") + name).transform().localScale(),
              Crane::kArrowScale)
        << name;
}

// The settings panel opened with a second finger while the first holds an arrow: the game
// pauses, the hook stands and the machine is quiet. The touch dispatcher sleeps through the
// pause, so the crane itself sees a lift then and lets the arrow go (else the hook ran on to
// its limit after the pause, with the view locked); an arrow held through the pause starts the
// machine again when it ends.
TEST_F(SeaPort, WhilePausedTheCraneStandsStillAndQuiet) {
  load();
  frames(60);
  Crane& c = crane();
  auto& settings = component<SettingScript>("ShellCanvas/SettingsPanel");
  const tt::Vec2 left = tt::Camera::main()->worldToScreenPoint(arrow("ArrowLeft")).xy();
  for (bool liftedDuringThePause : {false, true}) {
    SCOPED_TRACE(liftedDuringThePause ? "lifted during the pause" : "held through it");
    tt::Input::injectTouch(0, tt::TouchPhase::Began, left);
    frames(10);
    ASSERT_TRUE(motorRuns());
    settings.SettingButtonPressed();
    frames(2);
    ASSERT_EQ(tt::Time::timeScale(), 0);
    EXPECT_FALSE(motorRuns());
    const tt::Vec3 paused = hook();
    frames(30);
    EXPECT_EQ(hook(), paused);
    EXPECT_FALSE(motorRuns());
    if (liftedDuringThePause) {
      tt::Input::injectTouch(0, tt::TouchPhase::Ended, left);
      frames(2);
      EXPECT_FALSE(c.pressed);
      EXPECT_FALSE(CameraController::stop);
    }
    settings.SettingButtonPressed();
    frames(10);
    EXPECT_EQ(tt::Time::timeScale(), 1);
    if (liftedDuringThePause) {
      EXPECT_EQ(hook(), paused);
      EXPECT_FALSE(motorRuns());
      EXPECT_FALSE(c.pressed);
      EXPECT_FALSE(CameraController::stop);
    } else {
      EXPECT_TRUE(motorRuns());
      EXPECT_LT(hook().x, paused.x - 0.4f);
      tt::Input::injectTouch(0, tt::TouchPhase::Ended, left);
      frames(10);
      EXPECT_FALSE(motorRuns());
      EXPECT_FALSE(c.pressed);
    }
  }
}

// The scripted visit: the hook lowered, a crate hung on it, lifted and carried right to the
// limit, set down on the ship; the lighthouse lit, a fish from the cool box, Lily on the boat.
TEST_F(SeaPort, ScriptedVisitCarriesACrateToTheShipAndLightsTheLighthouse) {
  load();
  visit("port_play.json");
  Crane& c = crane();
  playTo(60);
  tt::testing::expectNear(hook(), {kHookStart.x, kHookStart.y - c.hookSpeed * 0.5f, 0}, 0.07f);
  playTo(125);
  EXPECT_EQ(parentPath("Hook/Grip/P1/Crate"), "Hook/Grip/P1");
  playTo(240);  // lifted and carried right: the crate hangs on
  EXPECT_GT(hook().x, 9.5f);
  tt::testing::expectNear(object("Hook/Grip/P1/Crate").transform().position(),
                          object("Hook/Grip/P1").transform().position(), 1e-3f);
  playTo(360);  // still held at the right limit: the machine has stopped
  EXPECT_FLOAT_EQ(hook().x, c.maxX);
  EXPECT_TRUE(c.pressed);
  EXPECT_FALSE(motorRuns());
  playTo(450);
  EXPECT_EQ(parentPath("CargoShip/ShipDeck/P3/Crate"),
            "CargoShip/ShipDeck/P3");  // the first free place
  EXPECT_FALSE(c.pressed);

  playTo(540);
  EXPECT_LT(tt::Camera::main()->transform().position().x, -9.0f);
  EXPECT_TRUE(object("Lighthouse/Lit").activeSelf());
  EXPECT_TRUE(object("Lighthouse/Beam").activeSelf());
  playTo(640);
  EXPECT_TRUE(object("BoxFishBlue").activeInHierarchy());
  playTo(800);
  EXPECT_EQ(parentPath("FishingBoat/Seat/Spot/Lily"), "FishingBoat/Seat/Spot");
  EXPECT_FALSE(CameraController::stop);
}

// Moored, the boats ride the swell: each rises a little from where it is moored (never
// lower, so no hull sinks over the quay's edge) and comes back, each in its own time; what
// stands on their decks, a crate the crane set down and a child on the fishing boat's seat
// ride with them, each keeping its place on the deck.
TEST_F(SeaPort, TheBoatsRideTheSwellAndWhatIsOnThemRidesAlong) {
  load();
  visit("port_play.json");
  playTo(820);  // the crate on the ship, Lily on the boat, all at rest
  struct Rider {
    const char* boat;
    const char* path;
    tt::Vec3 first{};  // its place from the boat's, when the watch began
    float drift = 0;   // how far that place has moved since
  };
  Rider riders[] = {{"CargoShip", "CargoShip/ShipDeck/P1/ContainerRed"},
                    {"CargoShip", "CargoShip/ShipDeck/P3/Crate"},
                    {"FishingBoat", "FishingBoat/BoatDeck/P1/Crab"},
                    {"FishingBoat", "FishingBoat/Seat/Spot/Lily"}};
  struct Swell {
    const char* boat;
    tt::Vec3 moored;
    float lowest = 1e9f, highest = -1e9f;
    int highestAt = 0;
  };
  Swell swells[] = {{"CargoShip", {12.3f, 0.75f, 0}}, {"FishingBoat", {-5.5f, 0.35f, 0}}};
  auto position = [&](const std::string& path) { return object(path).transform().position(); };
  for (int frame = 0; frame < 6 * 60; ++frame) {
    frames(1);
    for (Swell& s : swells) {
      const tt::Vec3 at = position(s.boat);
      EXPECT_FLOAT_EQ(at.x, s.moored.x) << s.boat;
      if (at.y > s.highest) s.highest = at.y, s.highestAt = frame;
      s.lowest = std::min(s.lowest, at.y);
    }
    for (Rider& r : riders) {
      const tt::Vec3 place = position(r.path) - position(r.boat);
      if (frame == 0) r.first = place;
      r.drift = std::max(r.drift, tt::distance(place, r.first));
    }
  }
  for (const Swell& s : swells) {
    SCOPED_TRACE(s.boat);
    EXPECT_GE(s.lowest, s.moored.y - 1e-4f);
    EXPECT_GT(s.highest - s.lowest, 0.03f);  // seen to move
    EXPECT_LT(s.highest - s.lowest, 0.1f);   // gently
  }
  // Each in its own time: their highest moments lie apart (in frames of a 6 s watch).
  EXPECT_GT(std::abs(swells[0].highestAt - swells[1].highestAt), 20);
  for (const Rider& r : riders) {
    SCOPED_TRACE(r.path);
    EXPECT_LT(r.drift, 1e-4f);
    // And it rests at its point, give or take the boat's rise while it travelled there.
    const std::string point = parentPath(r.path);
    EXPECT_LT(tt::distance(position(r.path), position(point)), 0.03f);
  }
}

class SeaPortAt : public LocationScene {
 public:
  SeaPortAt(int width, int height) : LocationScene(kScene, width, height) {}
  void TestBody() override {}
  using LocationScene::engine;
  using LocationScene::frames;
  using LocationScene::load;
};

// The sailor greets the child in the first view, wholly, at every screen shape; whatever else
// stands on the quay there is wholly in that view or wholly out of it, never cut by its edge.
TEST(SeaPortFirstView, WhatStandsOnTheQuayIsWhollyInViewOrWhollyOut) {
  const std::pair<int, int> sizes[] = {
      {2340, 1080}, {1920, 1080}, {1024, 768}, {2048, 1536}, {1280, 800}};
  for (auto [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    SeaPortAt port(width, height);
    port.load();
    port.frames(5);
    const tt::Camera* camera = tt::Camera::main();
    ASSERT_TRUE(camera);
    const float half = camera->orthographicSize * static_cast<float>(width) / height;
    const float left = camera->transform().position().x - half;
    const float right = camera->transform().position().x + half;
    int standing = 0;
    bool sailorInView = false;
    for (Interactable* item : port.engine.findObjectsOfType<Interactable>()) {
      const tt::GameObject& g = item->gameObject();
      if (!item->isOnGround || g.transform().isChildOf(camera->transform())) continue;
      const auto pictures = resting::pictureBounds(g);
      ASSERT_TRUE(pictures) << g.path();
      ++standing;
      const bool inView = pictures->min.x >= left && pictures->max.x <= right;
      const bool outOfView = pictures->max.x <= left || pictures->min.x >= right;
      EXPECT_TRUE(inView || outOfView)
          << g.path() << " from x " << pictures->min.x << " to " << pictures->max.x
          << ", the view from " << left << " to " << right;
      if (g.path() == "Sailor") sailorInView = inView;
    }
    EXPECT_GE(standing, 10);
    EXPECT_TRUE(sailorInView);
  }
}

// The same visit through the game's runner, headless on a small screen, ends with the crate
// on the ship, the hook at its right limit and the crane at rest.
TEST(SeaPortVisit, TheRunnerPlaysTheVisitToTheSameEnd) {
  tt::test::TempDirectory data;
  tt::AppOptions o;
  o.headless = true;
  o.scene = kScene;
  o.inputFile = tt::testing::testDataDir() + "/fixtures/input/port_play_540.json";
  o.frames = 820;
  o.width = 960;  // the visit's pixel positions are written for this screen
  o.height = 540;
  o.dataDir = data.str();
  o.dump = data.file("dump.json");
  ASSERT_EQ(tt::runApp(o), 0);
  std::string text, error;
  ASSERT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  const tt::Json dump = tt::Json::parse(text);
  bool crateOnShip = false, hookAtLimit = false, craneIdle = false;
  for (const tt::Json& o : dump["objects"]) {
    crateOnShip |= o["path"] == "CargoShip/ShipDeck/P3/Crate";
    if (o["path"] == "Hook") hookAtLimit = std::abs(o["position"][0].get<float>() - 11.5f) < 1e-3f;
    if (o["path"] == "Crane")
      for (const tt::Json& c : o["components"])
        if (c["type"] == "HookControllerScript")
          craneIdle = c["pressed"] == false && c["tempButton"].is_null();
  }
  EXPECT_TRUE(crateOnShip);
  EXPECT_TRUE(hookAtLimit);
  EXPECT_TRUE(craneIdle);
}

}  // namespace

namespace {

// At 1920 x 1080 the hook carried a crate off the screen, and panning after it by hand hid the
// arrows. Held, an arrow keeps the view on the hook and what hangs on it, and on the arrows,
// at every screen shape, to both ends of the crane's reach.
TEST(SeaPortCrane, WhileAnArrowIsHeldTheViewShowsTheHookItsLoadAndTheArrows) {
  const std::pair<int, int> sizes[] = {{2340, 1080}, {1920, 1080}, {1024, 768}};
  for (auto [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    SeaPortAt port(width, height);
    port.load();
    port.frames(5);
    auto& box = *port.engine.find("ContainerYellow")->getComponent<Interactable>();
    box.transform().setPosition(port.engine.find("Hook/Grip")->transform().position());
    box.InteractedWith();
    port.frames(30);
    ASSERT_EQ(box.transform().parent()->gameObject().path(), "Hook/Grip/P1");
    const auto& crane = *port.engine.find("Crane")->getComponent<HookControllerScript>();
    for (const char* arrow : {"ArrowRight", "ArrowLeft", "ArrowRight"}) {
      tt::Camera* camera = tt::Camera::main();
      const tt::GameObject& held = *port.engine.find(std::string("CraneConsole/") + arrow);
      const tt::Vec2 finger = camera->worldToScreenPoint(held.transform().position()).xy();
      tt::Input::injectTouch(0, tt::TouchPhase::Began, finger);
      for (int f = 0; f < 240; ++f) {
        port.frames(1);
        const float half = camera->orthographicSize * static_cast<float>(width) / height;
        const float left = camera->transform().position().x - half;
        const float right = camera->transform().position().x + half;
        for (const char* shown : {"Hook", "CraneConsole"}) {
          const auto pictures = resting::pictureBounds(*port.engine.find(shown));
          ASSERT_TRUE(pictures);
          ASSERT_GE(pictures->min.x, left) << arrow << ", frame " << f << ": " << shown;
          ASSERT_LE(pictures->max.x, right) << arrow << ", frame " << f << ": " << shown;
        }
      }
      tt::Input::injectTouch(0, tt::TouchPhase::Ended, finger);
      port.frames(2);
      EXPECT_FLOAT_EQ(port.engine.find("Hook")->transform().position().x,
                      std::string(arrow) == "ArrowLeft" ? crane.minX : crane.maxX);
    }
  }
}

}  // namespace

// Input timelines: validation messages and the order and place entries are applied in.
#include <gtest/gtest.h>

#include "platform/app/input_timeline.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services/network.h"

namespace tt {

// What "call" and "set" entries reach: operations with and without an argument, a setting,
// a reference, read-only state and a class-level field.
class TimelineLamp : public Component {
 public:
  // Three kinds of write end up here: the "level" setting, the SetLevel operation and, through the
  // derived "bright", one that must be refused.
  int level = 0;
  int toggles = 0;
  Ref<GameObject> plug;
  // One value for all lamps and all tests in the process, so a test that checks it must set it
  // first.
  static inline int switchedOn = 0;
  void Toggle() { ++toggles; }
  void SetLevel(int l) { level = l; }
};
// The refusal cases below quote these names and argument types, so a change here changes the
// expected messages.
static const Registration<TimelineLamp> kTimelineLampType(
    "TimelineLamp", [](ComponentTable<TimelineLamp>& t) {
      t.setting("level", &TimelineLamp::level);
      t.setting("plug", &TimelineLamp::plug);
      t.state("toggles", &TimelineLamp::toggles);
      // Computed from level on each read, with no field behind it: 5 gives false and 6 gives true.
      // A "set" entry has nothing to write to and is refused.
      t.readOnly("bright", [](const TimelineLamp& l) { return l.level > 5; });
      t.staticState("switchedOn", &TimelineLamp::switchedOn);
      // The number and types of arguments come from the method's signature. Toggle takes none and
      // SetLevel one int, which is what the "args" cases are checked against.
      t.op("Toggle", &TimelineLamp::Toggle);
      t.op("SetLevel", &TimelineLamp::SetLevel);
    });

namespace {

TEST(InputTimelineTest, BadEventsAreRefusedNamingTheEvent) {
  // Each pair is a timeline and the start of the message it must give. Event numbers count from 0
  // in file order, so a fault in the second entry is reported as event 1.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"frame": 1})", "expected a list of events"},
      {R"([{"touch": "down", "pos": [1, 2]}])", "event 0: missing \"frame\""},
      {R"([{"frame": 0, "touch": "down", "pos": [1, 2]}])",
       "event 0: \"frame\": expected a frame number 1 or more"},
      {R"([{"frame": 2, "key": "space"}, {"frame": 3, "tap": "down"}])",
       "event 1: needs exactly one of \"touch\", \"mouse\", \"key\", \"call\", \"set\", "
       "\"resize\", \"network\", \"window\" or \"revisit\""},
      {R"([{"frame": 2, "revisit": 1}])", "event 0: \"revisit\": expected true"},
      {R"([{"frame": 2, "window": "minimised"}])",
       "event 0: \"window\": expected \"focus-lost\", got \"minimised\""},
      {R"([{"frame": 2, "key": "space", "resize": [1, 1]}])", "event 0: needs exactly one of"},
      {R"([{"frame": 2, "touch": "press", "pos": [1, 2]}])",
       "event 0: \"touch\": expected \"down\", \"move\", \"stationary\", \"up\" or "
       "\"cancel\", got \"press\""},
      {R"([{"frame": 2, "mouse": "cancel", "pos": [1, 2]}])",
       "event 0: \"mouse\": expected \"down\", \"move\" or \"up\""},
      // Finite as a double, infinite as the float the game gets.
      {R"([{"frame": 2, "touch": "down", "pos": [1e308, 0]}])",
       "event 0: \"pos\": [1e+308,0] is not a point within +-1e6"},
      {R"([{"frame": 2, "touch": "down", "world": [0, -2e6]}])",
       "event 0: \"world\": [0,-2000000.0] is not a point within +-1e6"},
      {R"([{"frame": 2, "call": "Lamp#NoSuchType.Toggle"}])",
       "event 0: \"call\": \"Lamp#NoSuchType.Toggle\": unknown component type \"NoSuchType\""},
      {R"([{"frame": 2, "call": "Lamp#TimelineLamp.Explode"}])",
       "event 0: \"call\": TimelineLamp has no operation \"Explode\""},
      {R"([{"frame": 2, "call": "Lamp#TimelineLamp"}])",
       "event 0: \"call\": \"Lamp#TimelineLamp\": expected Path#Type.member or Type.member"},
      {R"([{"frame": 2, "call": "TimelineLamp.Toggle"}])",
       "event 0: \"call\": operations need an object"},
      {R"([{"frame": 2, "call": "Lamp#TimelineLamp.Toggle", "args": [1]}])",
       "event 0: \"args\": TimelineLamp.Toggle takes 0 arguments, got 1"},
      {R"([{"frame": 2, "call": "Lamp#TimelineLamp.SetLevel"}])",
       "event 0: \"args\": TimelineLamp.SetLevel takes 1 argument, got 0"},
      {R"([{"frame": 2, "call": "Lamp#TimelineLamp.SetLevel", "args": ["high"]}])",
       "event 0: \"args\": TimelineLamp.SetLevel takes an int, got \"high\""},
      {R"([{"frame": 2, "call": "Lamp#TimelineLamp[x].Toggle"}])",
       "event 0: \"call\": \"Lamp#TimelineLamp[x].Toggle\": expected Type[n]"},
      {R"([{"frame": 2, "set": "Lamp#TimelineLamp.colour", "value": 1}])",
       "event 0: \"set\": TimelineLamp has no field \"colour\""},
      {R"([{"frame": 2, "set": "Lamp#TimelineLamp.bright", "value": true}])",
       "event 0: \"set\": TimelineLamp.bright is read-only"},
      {R"([{"frame": 2, "set": "Lamp#TimelineLamp.switchedOn", "value": 1}])",
       "event 0: \"set\": TimelineLamp.switchedOn is class-level: write it as Type.field"},
      {R"([{"frame": 2, "set": "TimelineLamp.level", "value": 1}])",
       "event 0: \"set\": TimelineLamp.level belongs to a component"},
      {R"([{"frame": 2, "set": "Lamp#TimelineLamp.level"}])", "event 0: missing \"value\""},
      {R"([{"frame": 2, "resize": [0, 100]}])", "event 0: \"resize\": expected 1..4096, got 0"},
      {R"([{"frame": 2, "resize": [6000, 6000]}])", "event 0: \"resize\": expected 1..4096"},
      {R"([{"frame": 2, "resize": 640}])", "event 0: \"resize\": expected [width, height]"},
      {R"([{"frame": 2, "network": "wifi"}])",
       "event 0: \"network\": expected \"online\", \"offline\" or \"real\", got \"wifi\""},
      {R"([{"frame": 2, "touch": "down", "pos": [1]}])", "event 0: \"pos\": expected [x, y]"},
      {R"([{"frame": 2, "mouse": "down", "pos": ["a", 2]}])", "event 0: \"pos\": expected [x, y]"},
      {R"([{"frame": 2, "mouse": "down"}])",
       "event 0: needs exactly one of \"pos\" (pixels), \"world\" or \"at\" (an object)"},
      {R"([{"frame": 2, "touch": "down", "at": "Ball", "pos": [1, 2]}])",
       "event 0: needs exactly one of \"pos\" (pixels), \"world\" or \"at\""},
      {R"([{"frame": 2, "touch": "down", "at": 3}])",
       "event 0: \"at\": expected an object's path, got 3"},
      {R"([{"frame": 2, "mouse": "down", "button": 7, "pos": [1, 2]}])",
       "event 0: \"button\": expected 0..2"},
      {R"([{"frame": 2, "key": "hyperspace"}])", "event 0: \"key\": unknown key \"hyperspace\""},
      {R"([{"frame": 2, "key": "a", "finger": 1}])", "event 0: unknown key \"finger\""},
  };
  for (auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    // A new timeline and error for each case, so nothing left by one refusal can satisfy the next.
    InputTimeline t;
    std::string error;
    // No engine exists here, so these faults must be found from the entry and the registered types
    // alone. Whether an object exists is not among them; that is checked when the entry comes due.
    EXPECT_FALSE(InputTimeline::parse(Json::parse(text), t, error));
    // rfind with position 0 can match only at the very start, so this tests for a prefix. That is
    // why some cases can give just the first part of a long message.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

// A JSON reader keeps the last of two equal keys; a timeline refuses them.
TEST(InputTimelineTest, DuplicateKeysInAnEntryAreRefused) {
  // These cases need the raw text. Once it has become a Json value, the second "frame" has
  // replaced the first and nothing is left to detect. Nested objects are covered too, as the third
  // case shows.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"([{"frame": 2, "key": "a"}, {"frame": 3, "frame": 4, "key": "a"}])",
       "in.json: event 1: duplicate key \"frame\""},
      {R"([{"frame": 2, "touch": "down", "pos": [1, 2], "pos": [3, 4]}])",
       "in.json: event 0: duplicate key \"pos\""},
      {R"([{"frame": 2, "set": "L#TimelineLamp.plug", "value": {"object": "a", "object": "b"}}])",
       "in.json: event 0: duplicate key \"object\""},
      {R"([{"frame": 2, "key": "a",}])", "in.json"},  // syntax errors keep their line and column
  };
  for (auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    InputTimeline t;
    std::string error;
    // The given name is put in front of each message, so the reader can tell which file is meant.
    // Nothing is read from disk here.
    EXPECT_FALSE(InputTimeline::parseText(text, "in.json", t, error));
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
  // The counterpart to the cases above: the same key in two different entries is normal and must
  // pass, so the check has to start afresh for each object.
  InputTimeline t;
  std::string error;
  EXPECT_TRUE(InputTimeline::parseText(R"([{"frame": 2, "key": "a"}, {"frame": 3, "key": "a"}])",
                                       "in.json", t, error))
      << error;
}

// Events reach Input in their frame, in file order, and world points go through the camera.
TEST(InputTimelineTest, EventsArriveInTheirFrameAtTheirScreenPoint) {
  // The numbers are chosen for easy sums. An orthographic size of 5 is half the view's height, so
  // 10 units fill 500 pixels, 50 pixels each, and the screen's centre is at (500, 250).
  Engine engine(EngineConfig{.headless = true, .width = 1000, .height = 500});
  InputSystem::addTo(engine);
  GameObject* cam = engine.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({2, 1, -10});
  cam->addComponent<Camera>()->orthographicSize = 5;  // 50 pixels per unit

  InputTimeline t;
  std::string error;
  // The entry for frame 3 stands before those for frame 2 on purpose: the frame number decides
  // when an entry is applied, not its place in the file. A key entry without "down" is a press.
  ASSERT_TRUE(InputTimeline::parse(Json::parse(R"([
      {"frame": 3, "touch": "up", "finger": 2, "world": [3, 1]},
      {"frame": 2, "touch": "down", "finger": 2, "world": [3, 1]},
      {"frame": 2, "key": "escape"},
      {"frame": 5, "key": "escape", "down": false}])"),
                                   t, error))
      << error;
  // Frames count from 1, as in the timelines, where frame 0 is refused. Frames 1 and 4 have no
  // entries and show that nothing arrives early or lingers.
  for (int64_t frame = 1; frame <= 5; ++frame) {
    SCOPED_TRACE(frame);
    // apply must come before the step that runs the same frame. The other way round, the game
    // would see each entry one frame late.
    t.apply(frame);
    engine.step(engine.config().frameTime);
    // Keeps the loop's number and the engine's in step; if they drifted apart, the checks below
    // would be about the wrong frame.
    ASSERT_EQ(Time::frameCount(), frame);
    // The lifted finger is still reported in frame 3, with phase Ended, and is gone in frame 4.
    if (frame == 2 || frame == 3) {
      ASSERT_EQ(Input::touchCount(), 1);
      Touch touch = Input::getTouch(0);
      EXPECT_EQ(touch.phase, frame == 2 ? TouchPhase::Began : TouchPhase::Ended);
      EXPECT_NEAR(touch.position.x, 550, 1e-3);  // 500 + (3 - 2) * 50
      EXPECT_NEAR(touch.position.y, 250, 1e-3);  // 250 + (1 - 1) * 50
    } else {
      EXPECT_EQ(Input::touchCount(), 0);
    }
    // The key stays held through frames 3 and 4, yet getKeyDown is true in frame 2 alone, and
    // getKeyUp only in the frame of the release.
    EXPECT_EQ(Input::getKeyDown(Key::Escape), frame == 2);
    EXPECT_EQ(Input::getKeyUp(Key::Escape), frame == 5);
  }
}

// "at" finds its object when the entry comes due: where the object is then, or an error.
TEST(InputTimelineTest, ATouchAtAnObjectLandsWhereTheObjectIsInItsFrame) {
  Engine engine(EngineConfig{.headless = true, .width = 1000, .height = 500});
  InputSystem::addTo(engine);
  GameObject* cam = engine.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 0, -10});
  cam->addComponent<Camera>()->orthographicSize = 5;  // 50 pixels per unit
  GameObject* ball = engine.createObject("Ball");
  ball->transform().setPosition({1, 1, 0});
  InputTimeline t;
  std::string error;
  // Nothing called Kite exists, yet parsing succeeds, because "at" is looked up only when the
  // entry comes due.
  ASSERT_TRUE(InputTimeline::parse(Json::parse(R"([
      {"frame": 1, "touch": "down", "at": "Ball"},
      {"frame": 2, "touch": "up", "at": "Ball"},
      {"frame": 3, "mouse": "down", "at": "Kite"}])"),
                                   t, error))
      << error;
  t.apply(1);
  engine.step(engine.config().frameTime);
  ASSERT_EQ(Input::touchCount(), 1);
  // The ball stands one unit right of the camera: 500 + 1 * 50 = 550.
  EXPECT_NEAR(Input::getTouch(0).position.x, 550, 1e-3);
  // Moved between the two applies, so a position remembered from frame 1 or from parsing would
  // give 550 again. The new place gives 500 - 2 * 50 = 400, and 250 for the height.
  ball->transform().setPosition({-2, 0, 0});  // the ball rolled away before the finger lifts
  t.apply(2);
  engine.step(engine.config().frameTime);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_NEAR(Input::getTouch(0).position.x, 400, 1e-3);
  EXPECT_NEAR(Input::getTouch(0).position.y, 250, 1e-3);
  // No step follows, because the lookup happens in apply and the error is there as soon as it
  // returns.
  t.apply(3);
  EXPECT_EQ(t.errors(),
            (std::vector<std::string>{"timeline, frame 3: no object \"Kite\" to touch"}));
}

// A held finger reported stationary, a cancelled touch, the back key under both its names.
TEST(InputTimelineTest, StationaryCancelAndTheBackKeyReachInput) {
  // No camera is created: "pos" is already in pixels, so nothing has to be converted.
  Engine engine(EngineConfig{.headless = true, .width = 1000, .height = 500});
  InputSystem::addTo(engine);
  InputTimeline t;
  std::string error;
  ASSERT_TRUE(InputTimeline::parse(Json::parse(R"([
      {"frame": 1, "touch": "down", "finger": 3, "pos": [10, 10]},
      {"frame": 2, "touch": "stationary", "finger": 3, "pos": [10, 10]},
      {"frame": 3, "touch": "cancel", "finger": 3, "pos": [12, 10]},
      {"frame": 4, "key": "back"},
      {"frame": 5, "key": "back", "down": false}])"),
                                   t, error))
      << error;
  // Indexed by frame - 1, since frames start at 1. Only the first three frames have a touch.
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Canceled};
  for (int64_t frame = 1; frame <= 5; ++frame) {
    SCOPED_TRACE(frame);
    t.apply(frame);
    engine.step(engine.config().frameTime);
    // A cancelled touch is reported once more, in its own frame, and is gone in the next, just
    // like a lifted one.
    if (frame <= 3) {
      ASSERT_EQ(Input::touchCount(), 1);
      EXPECT_EQ(Input::getTouch(0).phase, phases[frame - 1]);
    } else {
      EXPECT_EQ(Input::touchCount(), 0);
    }
    // The game reads the back key as Escape; the phone reports it as Back.
    EXPECT_EQ(Input::getKeyDown(Key::Escape), frame == 4);
    EXPECT_EQ(Input::getKeyDown(Key::Back), frame == 4);
    EXPECT_EQ(Input::getKeyUp(Key::Escape), frame == 5);
  }
}

// Calls and settings run just before their frame; the screen size and reachability change
// mid-run; an object missing when its entry comes due is an error of the run.
TEST(InputTimelineTest, CallsSettingsResizesAndNetworkChangesRunInTheirFrame) {
  // No input system is added and the engine is not stepped. These entries act directly inside
  // apply, so each result can be checked right after it.
  Engine engine(EngineConfig{.headless = true, .width = 1000, .height = 500});
  GameObject* room = engine.createObject("Room");
  // Lamp is a child of Room, so entries must name it by its path, "Room/Lamp".
  GameObject* lampObject = engine.createObject("Lamp", &room->transform());
  lampObject->setActive(false);  // inactive objects are reached too
  // Two lamps on one object: the bare type name reaches the first and "[1]" the second.
  auto* first = lampObject->addComponent<TimelineLamp>();
  auto* second = lampObject->addComponent<TimelineLamp>();
  GameObject* socket = engine.createObject("Socket");
  TimelineLamp::switchedOn = 0;
  InputTimeline t;
  std::string error;
  // The entries for "Attic/Lamp" and "Nowhere" pass parsing because their types and members exist.
  // Their objects are looked up in frame 4, where both fail.
  ASSERT_TRUE(InputTimeline::parse(Json::parse(R"([
      {"frame": 1, "call": "Room/Lamp#TimelineLamp.Toggle"},
      {"frame": 1, "call": "Room/Lamp#TimelineLamp[1].SetLevel", "args": [7]},
      {"frame": 2, "set": "Room/Lamp#TimelineLamp.level", "value": 3},
      {"frame": 2, "set": "Room/Lamp#TimelineLamp.plug", "value": "Socket"},
      {"frame": 2, "set": "TimelineLamp.switchedOn", "value": 2},
      {"frame": 3, "resize": [640, 480]},
      {"frame": 3, "network": "offline"},
      {"frame": 4, "network": "online"},
      {"frame": 4, "call": "Attic/Lamp#TimelineLamp.Toggle"},
      {"frame": 4, "set": "Room/Lamp#TimelineLamp.plug", "value": "Nowhere"},
      {"frame": 5, "network": "real"}])"),
                                   t, error))
      << error;
  // Drops what earlier code logged, so that the count at the end covers this timeline only.
  Log::clearCapture();
  t.apply(1);
  EXPECT_EQ(first->toggles, 1);
  EXPECT_EQ(second->level, 7);
  // The untouched first lamp shows that the index picked the second one.
  EXPECT_EQ(first->level, 0);
  t.apply(2);
  EXPECT_EQ(first->level, 3);
  // The timeline gives the reference as an object's path, and the field then holds that very
  // object.
  EXPECT_EQ(first->plug.get(), socket);
  EXPECT_EQ(TimelineLamp::switchedOn, 2);
  t.apply(3);
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 480);
  EXPECT_EQ(Network::reachability(), Reachability::NotReachable);
  // Checked before frame 4, so the errors found afterwards must come from that frame.
  EXPECT_TRUE(t.errors().empty());
  t.apply(4);
  // "online" is reported as a local network connection. It took effect although other entries of
  // the same frame fail, so one bad entry does not hold back the rest.
  EXPECT_EQ(Network::reachability(), Reachability::ReachableViaLocalAreaNetwork);
  // Errors keep the order of the entries. A missing target is named with the scene, here
  // "Untitled" because no scene was loaded, while a bad reference is named with the field it was
  // meant for.
  EXPECT_EQ(t.errors(), (std::vector<std::string>{
                            "timeline, frame 4: no object \"Attic/Lamp\" in scene \"Untitled\"",
                            "timeline, frame 4: TimelineLamp.plug: no object \"Nowhere\""}));
  // Each error is also logged, once, besides being kept in the timeline's own list.
  ASSERT_EQ(Log::captured().size(), 2u);
  EXPECT_EQ(Log::captured()[0].level, LogLevel::Error);
  EXPECT_EQ(first->plug.get(), socket);  // a refused value changes nothing
  t.apply(5);
  // The forced reachability is not held by this engine, so it would outlast the test. Passing
  // nullopt leaves no forced value behind for the tests that follow.
  Network::force(std::nullopt);
}

}  // namespace
}  // namespace tt

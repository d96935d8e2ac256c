/*
 * Runs small animation clips and controllers on objects in a headless engine and checks poses,
 * events, state changes and load errors. Clips come from inline JSON or data files, go into a
 * controller's states, and are played by an animator that advances as the engine runs frames.
 * Expected values are worked out from a step of 1/60 second per frame, so frame counts stand for
 * times. A probe component records the events it receives, and captured log lines show the
 * warnings. The asset root is shared by the whole process, so tests that change it put it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_data/text_file.h"
#include "tests/common/test_paths.h"
#include "tests/platform/services/temp_directory.h"

using namespace tt;

namespace {

// Receives animation events and notes what it got and where its object stood then.
class AnimEventProbe : public Component {
 public:
  // The argument is kept as text whatever its type, so one list serves the three operations. The x
  // is copied when the event arrives, so later frames do not alter it.
  struct Call {
    std::string op;
    std::string arg;
    float x = 0;
  };
  std::vector<Call> calls;
  int count(const std::string& op) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (auto& c : calls) n += c.op == op;
    return n;
  }
  void Hit() { note("Hit", ""); }
  void Say(std::string text) { note("Say", text); }
  void Count(int n) { note("Count", std::to_string(n)); }

 private:
  void note(const char* op, std::string arg) {
    calls.push_back({op, std::move(arg), transform().localPosition().x});
  }
};

// Clips name their operations, and "enabled" curves their component, by text. This registration
// ties those names to the probe; without it the JSON below could not reach it.
const Registration<AnimEventProbe> kProbeType("AnimEventProbe",
                                              [](ComponentTable<AnimEventProbe>& t) {
                                                t.op("Hit", &AnimEventProbe::Hit);
                                                t.op("Say", &AnimEventProbe::Say);
                                                t.op("Count", &AnimEventProbe::Count);
                                              });

// A rejected clip fails the test with the loader's message, but the null pointer is still
// returned, since a fatal assertion cannot be used in a function that returns a value.
std::shared_ptr<AnimationClip> clipFrom(const char* json, std::string name = "test") {
  std::string error;
  auto clip = AnimationClip::fromJson(Json::parse(json), std::move(name), error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// The only state is also the one the animator starts in, and with no transitions it is never left.
std::shared_ptr<AnimatorController> oneState(std::shared_ptr<AnimationClip> clip) {
  return AnimatorController::make({{"Main", std::move(clip), 1}});
}

// An animator made with its controller in place before it wakes, as scene loading does.
Animator* addAnimator(GameObject* g, std::shared_ptr<AnimatorController> controller) {
  auto a = std::make_unique<Animator>();
  a->controller = std::move(controller);
  // The object takes ownership of the animator; the returned pointer is only for looking at it and
  // must not outlive the object.
  return static_cast<Animator*>(g->addComponent(std::move(a)));
}

// This counts the lines held in the capture, so a test clears the capture first to count only its
// own.
int logLinesWith(const std::string& part) {
  int n = 0;
  for (const LogLine& l : Log::captured()) n += l.text.find(part) != std::string::npos;
  return n;
}

// Points asset paths at this folder's test data for one test.
class TestDataAssets {
 public:
  // The old root is saved in the initializer list, before the body replaces it; the destructor
  // depends on that order.
  TestDataAssets() : old_(Assets::root()) {
    Assets::setRoot(tt::testing::testDataDir() + "/platform/anim/data");
  }
  ~TestDataAssets() {
    Assets::setRoot(old_);
    // Without this, assets loaded from the test folder would stay cached under paths that a later
    // test may use with another root.
    Assets::clearCache();
  }

 private:
  std::string old_;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no object or animator time carries over from
  // one test to the next.
  Engine engine{EngineConfig{.headless = true}};
};

}  // namespace

TEST_F(AnimatorTest, EventsFireOncePerPassAfterThePose) {
  // LOOP is not JSON; it is replaced by true or false before parsing, so both kinds of clip share
  // the same keys and events.
  const char* kClip = R"({"length": 1, "loop": LOOP,
    "curves": [{"path": "", "property": "position", "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [1, 0]}]}],
    "events": [{"t": 0, "operation": "Hit"}, {"t": 0.5, "operation": "Say", "argument": "half"}]})";
  // At 60 frames a second, 140 frames are 2.33 s: a looping clip passes 0 s three times (0, 1, 2)
  // and 0.5 s twice (0.5, 1.5), while a clip that does not loop passes each once. 29 frames are
  // 0.483 s, just short of the second event.
  struct Case {
    bool loop;
    int frames;
    int hits, says;
  } cases[] = {{true, 1, 1, 0}, {true, 140, 3, 2}, {false, 140, 1, 1}, {false, 29, 1, 0}};
  for (const Case& c : cases) {
    std::string json = kClip;
    json.replace(json.find("LOOP"), 4, c.loop ? "true" : "false");
    GameObject* g = engine.createObject("Char");
    auto* probe = g->addComponent<AnimEventProbe>();
    addAnimator(g, oneState(clipFrom(json.c_str())));
    engine.runFrames(c.frames);
    SCOPED_TRACE(::testing::Message() << "loop " << c.loop << ", " << c.frames << " frames");
    EXPECT_EQ(probe->count("Hit"), c.hits);
    EXPECT_EQ(probe->count("Say"), c.says);
    for (auto& call : probe->calls) {
      if (call.op != "Say") continue;
      EXPECT_EQ(call.arg, "half");
      // The pose of the frame is already applied when the event runs.
      EXPECT_GE(call.x, 0.5f - 1e-5f);
      // The curve moves x by 1 per second, so x equals the clip time. The event at 0.5 runs in the
      // first frame that reaches it, at most one frame of 1/60 late; the small margins allow for
      // float rounding.
      EXPECT_LT(call.x, 0.5f + 1.0f / 60 + 1e-5f);
    }
    destroy(g);
    engine.runFrames(1);
  }
}

TEST_F(AnimatorTest, EventsReachEveryReceiverOnTheObjectOnlyAndMissingOnesLogOnce) {
  GameObject* g = engine.createObject("Char");
  GameObject* child = engine.createObject("Hand", &g->transform());
  auto* a = g->addComponent<AnimEventProbe>();
  auto* b = g->addComponent<AnimEventProbe>();
  auto* other = child->addComponent<AnimEventProbe>();
  // Clearing comes before the animator exists, so the count at the end covers this clip's events
  // alone.
  Log::clearCapture();
  addAnimator(g, oneState(clipFrom(R"({"length": 0.5, "loop": true, "events": [
      {"t": 0.1, "operation": "Count", "argument": 7},
      {"t": 0.2, "operation": "Nobody"}]})")));
  engine.runFrames(70);  // a bit over two loops
  // 70 frames are 1.167 s, and the event at 0.1 in a loop of 0.5 s falls at 0.1, 0.6 and 1.1. Both
  // probes on the object get all three.
  EXPECT_EQ(a->count("Count"), 3);
  EXPECT_EQ(b->count("Count"), 3);
  EXPECT_EQ(a->calls[0].arg, "7");
  EXPECT_TRUE(other->calls.empty()) << "children do not receive events";
  // The event comes round twice, at 0.2 and 0.7, but the missing receiver is reported only the
  // first time.
  EXPECT_EQ(logLinesWith("AnimationEvent 'Nobody' has no receiver"), 1);
}

TEST_F(AnimatorTest, CurvesDriveChildPositionSpriteAlphaActiveAndEnabled) {
  GameObject* box = engine.createObject("Box");
  GameObject* lid = engine.createObject("Lid", &box->transform());
  GameObject* lamp = engine.createObject("Lamp", &box->transform());
  auto* sr = lid->addComponent<SpriteRenderer>();
  auto* probe = lid->addComponent<AnimEventProbe>();
  // Position and alpha are blended between keys, while sprite, enabled and active switch at their
  // key. The last curve names a child that does not exist, which must not keep the other curves
  // from working.
  Animator* anim = addAnimator(box, oneState(clipFrom(R"({"length": 1, "curves": [
      {"path": "Lid", "property": "position", "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [2, 4]}]},
      {"path": "Lid", "property": "sprite", "keys": [{"t": 0, "v": "bedroom/ball.svg"},
                                                      {"t": 0.5, "v": "bedroom/balloon.svg"}]},
      {"path": "Lid", "property": "alpha", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0}]},
      {"path": "Lid", "property": "enabled", "component": "AnimEventProbe",
       "keys": [{"t": 0, "v": true}, {"t": 0.5, "v": false}]},
      {"path": "Lamp", "property": "active", "keys": [{"t": 0, "v": true}, {"t": 0.5, "v": false}]},
      {"path": "Missing/Child", "property": "scale", "keys": [{"t": 0, "v": [3, 3]}]}]})")));
  // After 15 frames the time is 0.25 s, so x is 2 * 0.25 = 0.5, y is 1 and alpha is 0.75, all
  // before the switches at 0.5 s. After 45 frames it is 0.75 s and they have switched. 120 frames
  // are 2 s, past the clip's length of 1.
  struct Sample {
    int frames;  // frames run so far
    float x, y, alpha;
    const char* sprite;
    bool lampActive, probeEnabled;
  } samples[] = {{15, 0.5f, 1, 0.75f, "ball", true, true},
                 {45, 1.5f, 3, 0.25f, "balloon", false, false},
                 {120, 2, 4, 0, "balloon", false, false}};  // the last frame is held
  int ran = 0;
  for (const Sample& s : samples) {
    // The sample counts are totals, so only the difference is run: 15, then 30, then 75 frames.
    engine.runFrames(s.frames - ran);
    ran = s.frames;
    SCOPED_TRACE(::testing::Message() << "after " << s.frames << " frames");
    EXPECT_NEAR(lid->transform().localPosition().x, s.x, 1e-3f);
    EXPECT_NEAR(lid->transform().localPosition().y, s.y, 1e-3f);
    EXPECT_NEAR(sr->color.a, s.alpha, 1e-3f);
    ASSERT_TRUE(sr->sprite);
    // The sprite's name is the file's name without folder and extension.
    EXPECT_EQ(sr->sprite->name(), s.sprite);
    EXPECT_EQ(lamp->activeSelf(), s.lampActive);
    EXPECT_EQ(probe->enabled(), s.probeEnabled);
  }
  // Two seconds of a one-second clip give about 2, although the pose stopped changing at 1.
  EXPECT_GT(anim->normalizedTime(), 1.9f) << "normalized time keeps counting past the end";
}

TEST_F(AnimatorTest, PlayStartsAStateFromZeroAndUnknownNamesChangeNothing) {
  auto controller = AnimatorController::make(
      {{"Idle", clipFrom(R"({"length": 1, "loop": true})", "idle_clip"), 1},
       {"Jump", clipFrom(R"({"length": 1, "events": [{"t": 0, "operation": "Hit"}]})"), 1}});
  GameObject* g = engine.createObject("Char");
  auto* probe = g->addComponent<AnimEventProbe>();
  Animator* anim = addAnimator(g, controller);
  engine.runFrames(30);
  ASSERT_EQ(anim->currentStateName(), "Idle");
  // No frame runs between this reading and the comparison below, so the two times must be exactly
  // equal.
  float before = anim->stateTime();

  Log::clearCapture();
  anim->Play("Nope");
  EXPECT_EQ(logLinesWith("no state \"Nope\""), 1);
  // The failed Play may log its one line and nothing else.
  EXPECT_EQ(Log::captured().size(), 1u);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_EQ(anim->stateTime(), before);

  // The registered operation, as scene bindings and events call it.
  ASSERT_TRUE(anim->type()->call(*anim, "Play", std::string("Jump")));
  EXPECT_EQ(anim->currentStateName(), "Jump");
  EXPECT_EQ(anim->stateTime(), 0);
  // Play only sets the state and a time of 0; the event at 0 is delivered by the next frame.
  engine.runFrames(1);
  EXPECT_EQ(probe->count("Hit"), 1) << "an event at 0 fires when the state starts";
  anim->Play("Jump");  // playing the current state starts it over
  engine.runFrames(1);
  EXPECT_EQ(probe->count("Hit"), 2);

  // Game code plays "the first clip of the controller" by the clip's name.
  anim->Play(controller->animationClips().front()->name());
  EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolParametersAndExitTimeDriveTransitions) {
  TestDataAssets data;
  std::string error;
  auto controller = Assets::get<AnimatorController>("character.controller.json", error);
  ASSERT_TRUE(controller) << error;
  GameObject* g = engine.createObject("Char");
  auto* probe = g->addComponent<AnimEventProbe>();
  Animator* anim = addAnimator(g, controller);
  engine.runFrames(2);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_TRUE(anim->getBool("Awake")) << "the parameter's default";
  EXPECT_FALSE(anim->getBool("PlayHelp"));

  // Setting a parameter does not change the state by itself; the transition is taken in the next
  // frame.
  anim->setBool("PlayHelp", true);
  engine.runFrames(1);
  EXPECT_EQ(anim->currentStateName(), "Help");
  EXPECT_EQ(anim->normalizedTime(), 0) << "transitions are instant and start at 0";
  // It is cleared while Help still plays; otherwise the condition that led out of Idle would hold
  // again as soon as Idle returns.
  anim->setBool("PlayHelp", false);

  // Help lasts 0.5 s at speed 2: its exit time is reached after 15 frames.
  engine.runFrames(14);
  EXPECT_EQ(anim->currentStateName(), "Help");
  // This makes 16 frames in Help, one more than the 15 it needs, so a rounding error at the
  // boundary does not matter.
  engine.runFrames(2);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_EQ(probe->count("Hit"), 1) << "the end event fires before the state is left";

  // "any" leads into Empty but never out of Empty into itself again.
  anim->setBool("Awake", false);
  engine.runFrames(1);
  EXPECT_EQ(anim->currentStateName(), "Empty");
  engine.runFrames(10);
  EXPECT_EQ(anim->currentStateName(), "Empty");
  // Had the transition been taken again in each frame, the time would still be 0 and not 10/60.
  EXPECT_NEAR(anim->stateTime(), 10.0f / 60, 1e-4f) << "not restarted every frame";
}

TEST_F(AnimatorTest, ControllerListsClipsInStateOrderAndRejectsBadFiles) {
  TestDataAssets data;
  std::string error;
  auto controller = Assets::get<AnimatorController>("character.controller.json", error);
  ASSERT_TRUE(controller) << error;
  std::vector<std::string> names;
  for (auto& clip : controller->animationClips()) names.push_back(clip->name());
  // The clips follow the order of the states, not of use: "wave" is first although the default
  // state is Idle. The Empty state adds no entry.
  EXPECT_EQ(names, (std::vector<std::string>{"wave", "idle", "help"}));
  EXPECT_EQ(controller->states()[static_cast<size_t>(controller->defaultState())].name, "Idle");

  // The message is only a part of the error, the part that names the culprit, so the wording
  // around it can change without breaking the test.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
       "no state named \"B\""},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A",
          "conditions": [{"parameter": "Go"}]}]})",
       "no parameter named \"Go\""},
      {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
       "needs conditions or an exitTime"},
      {R"({"states": [{"name": "A"}], "parameters": [{"name": "N", "type": "float"}]})",
       "only \"bool\""},
      {R"({"states": [{"name": "A", "clip": "anim/missing.anim.json"}]})",
       "\"anim/missing.anim.json\""},
      {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "no state named \"Z\""},
  };
  for (const Case& c : cases) {
    // Cleared so that a loader that fails without a message cannot pass on the text of the case
    // before.
    error.clear();
    EXPECT_FALSE(AnimatorController::fromJson(Json::parse(c.json), "bad", error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // Clips are checked when they are built, not when played: even a sprite file that is missing
  // makes the whole clip fail here.
  struct ClipCase {
    const char* json;
    const char* message;
  } clipCases[] = {
      {R"({"curves": [{"property": "wobble", "keys": [{"t": 0, "v": 1}]}]})",
       "unknown property \"wobble\""},
      {R"({"curves": [{"property": "enabled", "keys": [{"t": 0, "v": true}]}]})",
       "needs \"component\""},
      {R"({"curves": [{"property": "position", "keys": []}]})", "at least one key"},
      {R"({"curves": [{"property": "sprite", "keys": [{"t": 0, "v": "nope.svg"}]}]})",
       "\"nope.svg\""},
      {R"({"events": [{"t": 0}]})", "needs \"operation\""},
  };
  for (const ClipCase& c : clipCases) {
    error.clear();
    EXPECT_FALSE(AnimationClip::fromJson(Json::parse(c.json), "bad", error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(AnimationAssetFiles, ClipsAndControllersShareOneLoaderThatPlacesSyntaxErrors) {
  test::TempDirectory dir;
  const std::string old = Assets::root();
  Assets::setRoot(dir.str());
  std::string error;
  ASSERT_TRUE(writeTextFile(dir.file("broken.anim.json"), "{\n  \"curves\": [,]\n}", error));
  ASSERT_TRUE(writeTextFile(dir.file("broken.controller.json"), "{\"states\": {\n\n  ]", error));
  struct Case {
    // The two loaders return different pointer types, so each is wrapped to answer only whether it
    // loaded something.
    std::function<bool(std::string&)> load;
    std::string message;
  } cases[] = {
      {[](std::string& e) { return AnimationClip::load("broken.anim.json", e) != nullptr; },
       "animation clip \"broken.anim.json\": line 2, column 14: malformed JSON"},
      {[](std::string& e) {
         return AnimatorController::load("broken.controller.json", e) != nullptr;
       },
       "animator controller \"broken.controller.json\": line 3, column 3: malformed JSON"},
      {[](std::string& e) { return AnimationClip::load("missing.anim.json", e) != nullptr; },
       "animation clip \"missing.anim.json\": cannot read \"" + dir.file("missing.anim.json") +
           "\": there is no such file"},
      {[](std::string& e) {
         return AnimatorController::load("../up.controller.json", e) != nullptr;
       },
       "animator controller \"../up.controller.json\": not a valid asset path"},
  };
  for (const Case& c : cases) {
    error.clear();
    EXPECT_FALSE(c.load(error));
    // rfind with position 0 can match only at the start, so the message must begin with this text
    // and may have more after it.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
  Assets::setRoot(old);
}

TEST_F(AnimatorTest, RebindRestoresTheDefaultPoseStateAndParameters) {
  TestDataAssets data;
  std::string error;
  auto controller = Assets::get<AnimatorController>("character.controller.json", error);
  ASSERT_TRUE(controller) << error;
  GameObject* g = engine.createObject("Char");
  GameObject* arm = engine.createObject("Arm", &g->transform());
  // The arm's position and the object's scale are set before the animator is added, because the
  // pose found then is the one Rebind returns to.
  arm->transform().setLocalPosition({5, 5, 0});
  g->transform().setLocalScale({1.5f, 1.5f, 1});
  Animator* anim = addAnimator(g, controller);
  engine.runFrames(20);  // Idle turns the object
  anim->setBool("PlayHelp", true);
  engine.runFrames(5);  // Help scales it
  anim->Play("Wave");   // Wave moves the arm
  engine.runFrames(30);
  // Makes sure the clip really moved the arm; otherwise the checks after Rebind would pass even if
  // it did nothing.
  ASSERT_NE(arm->transform().localPosition().x, 5);

  anim->Rebind();
  // No frame runs after Rebind, so pose, state and parameters must be back as soon as the call
  // returns.
  EXPECT_EQ(arm->transform().localPosition().x, 5);
  EXPECT_EQ(arm->transform().localPosition().y, 5);
  EXPECT_NEAR(g->transform().localScale().x, 1.5f, 1e-5f);
  float z = g->transform().localEulerAngles().z;
  // An angle a hair below zero reads as nearly 360, so the shorter way round is measured: 359.9995
  // counts as 0.0005.
  EXPECT_NEAR(std::min(z, 360 - z), 0, 1e-3f);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_EQ(anim->stateTime(), 0);
  EXPECT_FALSE(anim->getBool("PlayHelp"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStill) {
  GameObject* g = engine.createObject("Char");
  Animator* anim = addAnimator(g, oneState(clipFrom(R"({"length": 1, "loop": true, "curves": [
      {"path": "", "property": "position", "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [1, 0]}]}]})")));
  engine.runFrames(10);
  // The time and position are read before disabling and compared exactly, so even one step taken
  // while disabled would fail.
  float time = anim->stateTime();
  float x = g->transform().localPosition().x;
  anim->setEnabled(false);
  engine.runFrames(30);
  EXPECT_EQ(anim->stateTime(), time);
  EXPECT_EQ(g->transform().localPosition().x, x);
  anim->setEnabled(true);
  engine.runFrames(6);
  // Six frames add 0.1 s to the held time; the 30 frames spent disabled are not caught up.
  EXPECT_NEAR(anim->stateTime(), time + 0.1f, 1e-4f);
}

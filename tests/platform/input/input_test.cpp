/*
 * Checks how injected touches, mouse buttons, keys and virtual controls turn into the per-frame
 * state that game code polls. The tests follow one path: an inject or setVirtual call records
 * input, engine.runFrames takes it in, and the getters are read before the next frame changes
 * them. Input is static state shared by the whole process, so the fixture resets it around each
 * test, and loops over cases reset it again. The last test needs no engine and checks the key name
 * table in both directions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"

using namespace tt;

namespace {

// The engine member is built before the constructor body and destroyed after the destructor body,
// so both resets run while it is alive.
class InputTest : public ::testing::Test {
 protected:
  InputTest() { Input::reset(); }
  ~InputTest() override { Input::reset(); }
  Engine engine;
};

// Records the phase of one finger as seen by a game script's Update.
struct FrameStep {
  // May be left empty for a frame without new input; the finger then keeps what earlier steps gave
  // it.
  std::function<void()> inject;
  std::optional<TouchPhase> phase;  // nullopt: the finger is not reported
  Vec2 delta{0, 0};
};

// Plays one step per frame and compares the finger after it. It returns void because ASSERT_EQ
// needs that, and a failed assert leaves this function but not the test that called it.
void runSteps(Engine& engine, int finger, const std::vector<FrameStep>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    // Calling an empty std::function throws, hence the test.
    if (steps[i].inject) steps[i].inject();
    engine.runFrames(1);
    Touch t;
    bool found = Input::findTouch(finger, t);
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    ASSERT_EQ(found, steps[i].phase.has_value());
    // Past the assert, found means that phase holds a value, so it can be dereferenced below.
    if (!found) continue;
    EXPECT_EQ(t.phase, *steps[i].phase);
    EXPECT_EQ(t.deltaPosition, steps[i].delta);
  }
}

}  // namespace

TEST_F(InputTest, TouchPhasesOverFrames) {
  // The inner lambda copies the phase and the point, because it runs later, in runSteps, when the
  // parameters of the outer one are gone.
  auto touch = [](TouchPhase p, Vec2 at) { return [=] { Input::injectTouch(3, p, at); }; };
  // The delta is measured from the position of the frame before: (15, 12) after (10, 10) gives (5,
  // 2). The second Moved names the same point, so the finger counts as Stationary although an
  // event came in.
  runSteps(engine, 3,
           {
               {touch(TouchPhase::Began, {10, 10}), TouchPhase::Began},
               {{}, TouchPhase::Stationary},
               {touch(TouchPhase::Moved, {15, 12}), TouchPhase::Moved, {5, 2}},
               {touch(TouchPhase::Moved, {15, 12}), TouchPhase::Stationary},
               {touch(TouchPhase::Ended, {15, 12}), TouchPhase::Ended},
               {{}, std::nullopt},
           });
}

TEST_F(InputTest, AnEndInTheFrameOfTheBeginningWaitsForTheNextFrame) {
  // The finger is seen for two frames although all three events come before the first, so a script
  // that polls can't miss the tap. Both steps keep the default delta of zero: the move from x 1 to
  // x 4 is not reported as a delta.
  runSteps(engine, 1,
           {
               {[] {
                  Input::injectTouch(1, TouchPhase::Began, {1, 1});
                  Input::injectTouch(1, TouchPhase::Moved, {4, 1});
                  Input::injectTouch(1, TouchPhase::Ended, {4, 1});
                },
                TouchPhase::Began},
               {{}, TouchPhase::Ended},
               {{}, std::nullopt},
           });
  Touch t;
  // Finger 1 is free again after the steps above, so this is a new touch.
  Input::injectTouch(1, TouchPhase::Began, {1, 1});
  Input::injectTouch(1, TouchPhase::Moved, {4, 1});
  engine.runFrames(1);
  ASSERT_TRUE(Input::findTouch(1, t));
  EXPECT_EQ(t.position, Vec2(4, 1)) << "a move in the first frame keeps the phase Began";
}

TEST_F(InputTest, LeftMouseButtonIsFingerZero) {
  Input::injectMouse(0, true, {100, 200});
  engine.runFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::getTouch(0).position, Vec2(100, 200));
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));

  // A move without a button event still drags finger 0, because the button is held. The delta is
  // (130, 190) - (100, 200) = (30, -10).
  Input::injectMouseMove({130, 190});
  engine.runFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(30, -10));
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButton(0));

  // The release is at the last position, so the frame shows Ended. The finger is still counted in
  // that frame and is gone after the next one.
  Input::injectMouse(0, false, {130, 190});
  engine.runFrames(1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  engine.runFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);

  // Other buttons and plain moves are mouse only.
  Input::injectMouseMove({5, 5});
  Input::injectMouse(1, true, {5, 5});
  engine.runFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::getMouseButtonDown(1));
}

TEST_F(InputTest, MultiTouchSwitch) {
  struct Case {
    bool multiTouch;
    int countWithTwoFingers;
    int countAfterFirstLifts;  // the second finger still down
  };
  // With the switch off, the second finger is ignored for as long as it stays down: it does not
  // take over when finger 0 lifts, even though it moves in that same frame. That is why the count
  // falls to 0 and not to 1.
  for (Case c : {Case{true, 2, 1}, Case{false, 1, 0}}) {
    SCOPED_TRACE(c.multiTouch ? "multi-touch" : "single touch");
    Input::reset();
    // Set before the first touch is injected, so both fingers come down under the same setting.
    Input::multiTouchEnabled = c.multiTouch;
    Input::injectTouch(0, TouchPhase::Began, {10, 10});
    Input::injectTouch(1, TouchPhase::Began, {50, 50});
    engine.runFrames(1);
    EXPECT_EQ(Input::touchCount(), c.countWithTwoFingers);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    Input::injectTouch(1, TouchPhase::Moved, {60, 50});
    Input::injectTouch(0, TouchPhase::Ended, {10, 10});
    // Two frames: the first still reports finger 0 as Ended, the second has dropped it.
    engine.runFrames(2);
    EXPECT_EQ(Input::touchCount(), c.countAfterFirstLifts);
    Input::injectTouch(1, TouchPhase::Ended, {60, 50});
    engine.runFrames(1);
    EXPECT_EQ(Input::touchCount(), c.countAfterFirstLifts);  // its Ended frame, or nothing
  }
}

TEST_F(InputTest, LosingTheFocusCancelsEveryFingerAndReleasesButtonsAndKeys) {
  Input::injectTouch(2, TouchPhase::Began, {10, 10});
  Input::injectTouch(5, TouchPhase::Began, {50, 50});
  Input::injectKey(Key::Left, true);
  engine.runFrames(1);
  Input::injectMouse(0, true, {30, 30});  // finger 0, the mouse
  Input::injectTouch(7, TouchPhase::Began, {70, 70});
  Input::injectFocusLost();  // waits a frame: the mouse and finger 7 came down in this one
  engine.runFrames(1);
  // The loss is held back for all four fingers, also for 2 and 5, which were down before. Had
  // those been cancelled now, they would be missing from the count of the next frame.
  EXPECT_EQ(Input::touchCount(), 4);
  engine.runFrames(1);
  // An assert, since the loop below reads touches 0 to 3 and needs them to exist.
  ASSERT_EQ(Input::touchCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Input::getTouch(i).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_TRUE(Input::getKeyUp(Key::Left));
  engine.runFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  // A finger lifted after the loss is nothing new.
  Input::injectTouch(2, TouchPhase::Ended, {10, 10});
  Input::injectMouse(0, false, {30, 30});
  engine.runFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeyDownAndUpLastOneFrameAndEscapeIsBack) {
  Input::injectKey(Key::Escape, true);
  engine.runFrames(1);
  EXPECT_TRUE(Input::getKeyDown(Key::Escape));
  EXPECT_TRUE(Input::getKeyDown(Key::Back));
  EXPECT_TRUE(Input::anyKeyDown());
  // No event comes in for this frame: the key stays held, and just its Down flag ends.
  engine.runFrames(1);
  EXPECT_FALSE(Input::getKeyDown(Key::Escape));
  EXPECT_TRUE(Input::getKey(Key::Back));
  Input::injectKey(Key::Escape, false);
  engine.runFrames(1);
  EXPECT_TRUE(Input::getKeyUp(Key::Back));
  EXPECT_FALSE(Input::getKey(Key::Escape));
  engine.runFrames(1);
  EXPECT_FALSE(Input::getKeyUp(Key::Back));

  // A tap within one frame is still a Down frame and then an Up frame.
  Input::injectKey(Key::Space, true);
  Input::injectKey(Key::Space, false);
  engine.runFrames(1);
  EXPECT_TRUE(Input::getKeyDown(Key::Space));
  EXPECT_FALSE(Input::getKeyUp(Key::Space));
  engine.runFrames(1);
  EXPECT_TRUE(Input::getKeyUp(Key::Space));
}

TEST_F(InputTest, HorizontalAxisFromKeysAndVirtualInput) {
  // The expected value is the sum of keys and virtual input, limited to [-1, 1]. Left with 0.25
  // gives -0.75, Right with 0.5 gives 1.5 and is cut to 1, and Left with Right cancel out.
  struct Case {
    std::vector<Key> held;
    std::optional<float> virtualValue;
    float expected;
  };
  const Case cases[] = {
      {{}, std::nullopt, 0},
      {{Key::Left}, std::nullopt, -1},
      {{Key::A}, std::nullopt, -1},
      {{Key::D}, std::nullopt, 1},
      {{Key::Left, Key::Right}, std::nullopt, 0},
      {{}, 0.5f, 0.5f},
      {{Key::Right}, 0.5f, 1},
      {{Key::Left}, 0.25f, -0.75f},
      {{}, -3.f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.held.size() << " keys, virtual " << c.virtualValue.value_or(0));
    // Drops the keys and the virtual value of the case before, which would otherwise add to this
    // one.
    Input::reset();
    for (Key k : c.held) Input::injectKey(k, true);
    if (c.virtualValue) Input::setVirtualAxis("Horizontal", *c.virtualValue);
    EXPECT_EQ(Input::getAxis("Horizontal"), 0) << "nothing before the next input step";
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), c.expected);
  }
}

// Each source must go through the same cycle: Down for one frame, held without Down, then Up for
// one frame.
TEST_F(InputTest, JumpButtonFromKeysAndVirtualButton) {
  using Inject = std::function<void(bool)>;
  const std::pair<const char*, Inject> sources[] = {
      {"space", [](bool d) { Input::injectKey(Key::Space, d); }},
      {"up", [](bool d) { Input::injectKey(Key::Up, d); }},
      {"virtual", [](bool d) { Input::setVirtualButton("Jump", d); }},
  };
  for (const auto& [name, press] : sources) {
    SCOPED_TRACE(name);
    Input::reset();
    press(true);
    engine.runFrames(1);
    EXPECT_TRUE(Input::getButtonDown("Jump"));
    EXPECT_TRUE(Input::getButton("Jump"));
    engine.runFrames(1);
    EXPECT_FALSE(Input::getButtonDown("Jump"));
    EXPECT_TRUE(Input::getButton("Jump"));
    press(false);
    engine.runFrames(1);
    EXPECT_TRUE(Input::getButtonUp("Jump"));
    EXPECT_FALSE(Input::getButton("Jump"));
  }
  // W drives the Vertical axis but is not a Jump key, unlike the Up key above.
  Input::injectKey(Key::W, true);
  engine.runFrames(1);
  EXPECT_FALSE(Input::getButton("Jump"));
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 1);
}

TEST_F(InputTest, DefinedAxesAndButtonsReplaceTheDefaults) {
  Input::defineButton("Jump", {Key::J});
  // The first list pulls towards -1 and the second towards +1, so holding E reads as 1.
  Input::defineAxis("Turn", {Key::Q}, {Key::E});
  Input::injectKey(Key::Space, true);
  Input::injectKey(Key::J, true);
  Input::injectKey(Key::E, true);
  engine.runFrames(1);
  EXPECT_TRUE(Input::getButtonDown("Jump"));
  // While both keys are down, either could explain the pressed button. Letting go of J with Space
  // still held shows that Space no longer counts.
  Input::injectKey(Key::J, false);
  engine.runFrames(1);
  EXPECT_FALSE(Input::getButton("Jump")) << "space is no longer a Jump key";
  EXPECT_FLOAT_EQ(Input::getAxis("Turn"), 1);
  // An unknown axis name reads as 0 and is no error.
  EXPECT_FLOAT_EQ(Input::getAxis("NoSuchAxis"), 0);
}

// Names match without regard to case, as "D" and "Return" show, and a key may have more than one
// name. Unknown and empty names give Key::None.
TEST(InputKeys, KeyNames) {
  const std::pair<const char*, Key> cases[] = {
      {"escape", Key::Escape}, {"back", Key::Back}, {"left", Key::Left},   {"right", Key::Right},
      {"up", Key::Up},         {"down", Key::Down}, {"space", Key::Space}, {"enter", Key::Enter},
      {"Return", Key::Enter},  {"a", Key::A},       {"D", Key::D},         {"f11", Key::F11},
      {"7", Key::Alpha7},      {"nope", Key::None}, {"", Key::None},
  };
  for (auto [name, key] : cases) EXPECT_EQ(keyFromName(name), key) << name;
  // Round trip for the values from 1 up to Count - 1: a key added there needs a name of its own
  // that leads back to it.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k)
    EXPECT_EQ(keyFromName(keyName(static_cast<Key>(k))), static_cast<Key>(k)) << k;
}

// Random play: its plan on the command line, the same input for the same seed, the nasty
// gestures it is there for, and nothing held once it has finished.
#include "platform/app/monkey.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"

namespace tt {
namespace {

TEST(MonkeyPlanTest, SeedAndEventsAreReadOrRefused) {
  struct Case {
    const char* text;
    bool ok;
    uint64_t seed;
    int64_t events;
  };
  const Case cases[] = {
      {"7", true, 7, 10000},
      {"7:500", true, 7, 500},
      {"0:1", true, 0, 1},
      {"18446744073709551615", true, 18446744073709551615u, 10000},
      {"", false, 0, 0},
      {"x", false, 0, 0},
      {"-1", false, 0, 0},
      {"7:", false, 0, 0},
      {"7:0", false, 0, 0},
      {"7:abc", false, 0, 0},
      {"7:100000001", false, 0, 0},
      {"7:5:5", false, 0, 0},
      {"18446744073709551616", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MonkeyPlan plan;
    std::string error;
    EXPECT_EQ(MonkeyPlan::parse(c.text, plan, error), c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(plan.seed, c.seed);
      EXPECT_EQ(plan.events, c.events);
    } else {
      EXPECT_NE(error.find("--monkey"), std::string::npos) << error;
    }
  }
}

// What the game saw, frame by frame, and a tally of the nasty moments among it.
struct Seen {
  std::string trace;
  int mostFingers = 0;
  bool offScreen = false, mouseWithFinger = false, key = false, edge = false;
  int64_t frames = 0;
};

Seen play(uint64_t seed, int64_t events) {
  Input::reset();
  EngineConfig config;
  config.headless = true;
  config.width = 800;
  config.height = 450;
  Engine engine(config);
  InputSystem::addTo(engine);
  Monkey monkey({seed, events});
  Seen seen;
  std::ostringstream trace;
  // Every key random play presses.
  const Key keys[] = {Key::Escape, Key::Back, Key::Left, Key::Right, Key::Up, Key::Down, Key::Space,
                      Key::Enter,  Key::A,    Key::D,    Key::W,     Key::S,  Key::F11};
  while (!monkey.finished()) {
    monkey.beforeFrame();
    engine.step(config.frameTime);
    ++seen.frames;
    trace << seen.frames << ":";
    seen.mostFingers = std::max(seen.mostFingers, Input::touchCount());
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch t = Input::getTouch(i);
      trace << t.fingerId << static_cast<int>(t.phase) << "(" << t.position.x << "," << t.position.y
            << ")";
      seen.offScreen |= t.position.x < 0 || t.position.y < 0 || t.position.x > config.width ||
                        t.position.y > config.height;
      seen.edge |= t.position.x == 0 || t.position.y == 0;
    }
    if (Input::getMouseButton(0) && Input::touchCount() > 1) seen.mouseWithFinger = true;
    for (Key k : keys) seen.key |= Input::getKeyDown(k);
    trace << "\n";
  }
  EXPECT_EQ(monkey.eventsPlayed(), events);
  // Nothing is held once it has finished.
  EXPECT_EQ(Input::touchCount(), 0);
  for (int button = 0; button < 3; ++button) EXPECT_FALSE(Input::getMouseButton(button));
  for (Key k : keys) EXPECT_FALSE(Input::getKey(k));
  seen.trace = trace.str();
  return seen;
}

TEST(MonkeyTest, SameSeedSameInputAndTheNastyGesturesAllCome) {
  const Seen a = play(11, 3000);
  const Seen b = play(11, 3000);
  const Seen c = play(12, 3000);
  EXPECT_EQ(a.trace, b.trace);
  EXPECT_NE(a.trace, c.trace);
  EXPECT_GE(a.mostFingers, 3);
  EXPECT_TRUE(a.offScreen);
  EXPECT_TRUE(a.edge);
  EXPECT_TRUE(a.mouseWithFinger);
  EXPECT_TRUE(a.key);
  // Once played, everything is released and the scene gets its settling time.
  EXPECT_GT(a.frames, 3000 / 4 + Monkey::kSettleFrames);
}

// FNV-1a: the same on every standard library, unlike std::hash.
uint64_t fingerprint(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

TEST(MonkeyTest, ASeedPlaysTheSameWithEveryStandardLibrary) {
  // The browser build and the Android build use libc++, the desktop libstdc++: a seed that a
  // campaign reports must replay the same gestures on each.
  EXPECT_EQ(fingerprint(play(11, 300).trace), 14602394646849933614u)
      << "fingerprint of seed 11's first 300 events";
}

}  // namespace
}  // namespace tt

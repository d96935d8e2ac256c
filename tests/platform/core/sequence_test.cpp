/*
 * Checks in which frame coroutine sequences go on and what ends them. Runner's sequences append to
 * its log, in many lines with Time::frameCount(), so a test starts a sequence, runs frames and
 * reads the log as a timeline. Each test builds its own Fixture, and the expected frame numbers
 * count from the start of that engine.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"

using namespace tt;

namespace {

struct Runner : Component {
  std::vector<std::string> log;
  Sequence waitScaled(float s) {
    log.push_back("begin");
    co_await Wait(s);
    log.push_back("after " + std::to_string(Time::frameCount()));
  }
  Sequence waitReal(float s) {
    co_await WaitReal(s);
    log.push_back("real " + std::to_string(Time::frameCount()));
  }
  Sequence frames() {
    co_await NextFrame();
    log.push_back("f" + std::to_string(Time::frameCount()));
    co_await NextFrame();
    log.push_back("f" + std::to_string(Time::frameCount()));
  }
  Sequence inner() {
    log.push_back("inner begin");
    co_await Wait(0.05f);
    log.push_back("inner end");
  }
  Sequence outer() {
    log.push_back("outer begin");
    co_await inner();
    log.push_back("outer end " + std::to_string(Time::frameCount()));
  }
  Sequence stopsItself() {
    log.push_back("a");
    stopAllSequences();
    log.push_back("b");  // runs: a sequence ends at its next wait
    co_await NextFrame();
    log.push_back("never");
  }
};

struct Fixture {
  Engine engine;
  Runner* r;
  // r is a plain pointer to a component held by the engine's object, so it must not be used once
  // that object is destroyed.
  Fixture() { r = engine.createObject("R")->addComponent<Runner>(); }
};

}  // namespace

TEST(Sequences, StartRunsToTheFirstWaitAtOnce) {
  Fixture f;
  f.r->startSequence(f.r->waitScaled(0.05f));
  EXPECT_EQ(f.r->log, std::vector<std::string>{"begin"});
}

// 0.05 s at 60 frames per second: the wait ends in the third frame after the start.
TEST(Sequences, ScaledWaitEndsInTheFirstFrameThatReachesIt) {
  struct Case {
    float wait, frameTime;
    int expectedFrame;
  };
  for (Case c : {Case{0.05f, 1 / 60.0f, 3}, Case{0.0f, 1 / 60.0f, 1}, Case{0.25f, 0.05f, 5},
                 Case{1.0f, 0.1f, 10}}) {
    // A new engine for each case restarts the frame count, so 0.25 s in steps of 0.05 s ends in
    // frame 5. A wait of 0 still takes one frame.
    Fixture f;
    f.r->startSequence(f.r->waitScaled(c.wait));
    for (int i = 0; i < 20; ++i) f.engine.step(c.frameTime);
    ASSERT_EQ(f.r->log.size(), 2u);
    EXPECT_EQ(f.r->log[1], "after " + std::to_string(c.expectedFrame)) << "wait " << c.wait;
  }
}

TEST(Sequences, ScaledWaitsStandStillWhileTimeIsFrozenButRealWaitsGoOn) {
  Fixture f;
  f.r->startSequence(f.r->waitScaled(0.1f));
  f.r->startSequence(f.r->waitReal(0.1f));
  // The real wait of 0.1 s ends after 6 frames of 1/60 s. The scaled one gains nothing in 30
  // frozen frames and then needs its own 6, which gives frame 36.
  Time::setTimeScale(0);
  f.engine.runFrames(30);
  EXPECT_EQ(f.r->log, (std::vector<std::string>{"begin", "real 6"}));
  Time::setTimeScale(1);
  f.engine.runFrames(6);
  EXPECT_EQ(f.r->log.back(), "after 36");
}

TEST(Sequences, NextFrameAndNestedSequences) {
  Fixture f;
  f.r->startSequence(f.r->frames());
  f.engine.runFrames(3);
  EXPECT_EQ(f.r->log, (std::vector<std::string>{"f1", "f2"}));
  f.r->log.clear();
  f.r->startSequence(f.r->outer());
  EXPECT_EQ(f.r->log, (std::vector<std::string>{"outer begin", "inner begin"}));
  f.engine.runFrames(3);
  EXPECT_EQ(f.r->log.back(), "outer end 6") << "the outer goes on in the frame the inner ends";
}

TEST(Sequences, EndWhenStoppedDeactivatedOrDestroyed) {
  Fixture f;
  f.r->startSequence(f.r->waitScaled(0.05f));
  f.r->stopAllSequences();
  f.engine.runFrames(5);
  EXPECT_EQ(f.r->log.size(), 1u);

  f.r->startSequence(f.r->waitScaled(0.05f));
  f.r->gameObject().setActive(false);
  f.r->gameObject().setActive(true);
  f.engine.runFrames(5);
  EXPECT_EQ(f.r->log.size(), 2u) << "deactivation ends the sequence for good";

  f.r->setEnabled(false);
  f.r->startSequence(f.r->waitScaled(0.05f));
  f.engine.runFrames(5);
  // The two sequences cut short left one "begin" each; this one runs to its end and adds two
  // lines.
  EXPECT_EQ(f.r->log.size(), 4u) << "a disabled component's sequences still run";

  f.r->startSequence(f.r->waitScaled(0.05f));
  EXPECT_EQ(f.engine.sequences().countOf(*f.r), 1);
  // The check after this asks the engine and not f.r, since the Runner goes with its object.
  f.engine.destroy(&f.r->gameObject());
  f.engine.runFrames(5);
  EXPECT_EQ(f.engine.sequences().size(), 0u);
}

TEST(Sequences, StoppingItselfEndsAtTheNextWait) {
  Fixture f;
  f.r->startSequence(f.r->stopsItself());
  f.engine.runFrames(3);
  EXPECT_EQ(f.r->log, (std::vector<std::string>{"a", "b"}));
}

// The empty log also shows that calling waitScaled runs none of its body: "begin" is written when
// startSequence accepts the sequence.
TEST(Sequences, RefusedOnAnInactiveObject) {
  Fixture f;
  f.r->gameObject().setActive(false);
  f.r->startSequence(f.r->waitScaled(0.05f));
  EXPECT_TRUE(f.r->log.empty());
  EXPECT_EQ(f.engine.sequences().size(), 0u);
}

/*
 * Runs tweens through whole engine frames and checks their end values, their callbacks and how
 * they can be paused, killed or cut short. Each engine test starts tweens on a transform, lets
 * runFrames drive them at 60 frames per second and then reads the transform back. The frame counts
 * run well past the duration, so exact end values also show that nothing overshoots; the last test
 * checks the ease curves alone.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/tween.h"
#include "tests/common/expect_near.h"

using namespace tt;

using tt::testing::expectNear;

TEST(Tweens, MoveEndsExactlyAndCallsBackAfterTheFinalValue) {
  Engine engine;
  GameObject* g = engine.createObject("G");
  g->transform().setPosition({1, 1, 0});
  Vec3 seenAtCompletion;
  int calls = 0;
  tween::move(g->transform(), {3, -1, 0}, 0.25f).onComplete([&] {
    seenAtCompletion = g->transform().position();
    ++calls;
  });
  engine.runFrames(7);
  Vec3 mid = g->transform().position();
  // 7 frames are 0.117 s of 0.25 s. A linear move would be at x = 1.93, while out-quad is at about
  // 2.43, so the limit of 2 tells them apart.
  EXPECT_GT(mid.x, 2.0f) << "out-quad is past half way at half time";
  engine.runFrames(20);
  EXPECT_EQ(calls, 1);
  expectNear(seenAtCompletion, {3, -1, 0});
}

TEST(Tweens, OneAxisLocalScaleAndShortestRotation) {
  Engine engine;
  GameObject* parent = engine.createObject("P");
  parent->transform().setPosition({10, 0, 0});
  GameObject* g = engine.createObject("G", &parent->transform());
  g->transform().setLocalPosition({1, 2, 0});
  g->transform().setEulerAngles({0, 0, 350});
  tween::moveLocalY(g->transform(), 5, 0.1f);
  tween::scale(g->transform(), 2.0f, 0.1f);
  Tween& r = tween::rotate(g->transform(), {0, 0, 10}, 0.1f).setEase(Ease::Linear);
  (void)r;
  // 3 of the 6 frames that 0.1 s takes, and with a linear ease that is half of the 20 degree turn.
  engine.runFrames(3);
  // Half way round the short way: 350 -> 360/0, not down through 180.
  float z = g->transform().eulerAngles().z;
  EXPECT_TRUE(z > 355 || z < 5) << z;
  engine.runFrames(10);
  // x stays 1 because only y was tweened, and the parent's offset of 10 does not enter a local
  // value.
  expectNear(g->transform().localPosition(), {1, 5, 0});
  expectNear(g->transform().localScale(), {2, 2, 2});
  EXPECT_NEAR(g->transform().eulerAngles().z, 10, 1e-3);
}

TEST(Tweens, ScaledTimeByDefaultRealTimeOnRequest) {
  Engine engine;
  GameObject* g = engine.createObject("G");
  GameObject* h = engine.createObject("H");
  tween::moveX(g->transform(), 1, 0.1f);
  tween::moveX(h->transform(), 1, 0.1f).setRealTime();
  Time::setTimeScale(0);
  engine.runFrames(10);
  // At time scale 0 this tween gets no time at all, so the position is compared exactly.
  EXPECT_EQ(g->transform().position().x, 0);
  EXPECT_EQ(h->transform().position().x, 1);
  // The scale is set through a static call, so it is put back before the test ends.
  Time::setTimeScale(1);
}

TEST(Tweens, PauseAllOfATargetAndKill) {
  Engine engine;
  GameObject* g = engine.createObject("G");
  int done = 0;
  tween::moveX(g->transform(), 1, 0.1f).onComplete([&] { ++done; });
  engine.tweens().pauseAll(*g);
  engine.runFrames(10);
  EXPECT_EQ(g->transform().position().x, 0);
  engine.tweens().playAll(*g);
  engine.runFrames(10);
  EXPECT_EQ(done, 1);

  Tween& t = tween::moveX(g->transform(), 5, 1).onComplete([&] { ++done; });
  t.kill();
  engine.runFrames(3);
  // The count is still the 1 from the first tween.
  EXPECT_EQ(done, 1) << "a killed tween does not call back";
  tween::moveX(g->transform(), 7, 1).onComplete([&] { ++done; });
  // With true the tween is finished rather than dropped: the target jumps to 7 and the callback
  // runs, with no frame in between.
  engine.tweens().killAll(*g, true);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(g->transform().position().x, 7);
}

TEST(Tweens, DestroyedTargetEndsSilently) {
  Engine engine;
  GameObject* g = engine.createObject("G");
  bool called = false;
  tween::move(g->transform(), {5, 5, 0}, 0.5f).onComplete([&] { called = true; });
  engine.runFrames(2);
  engine.destroy(g);
  // 60 frames outlast the 30 that the tween would have needed.
  engine.runFrames(60);
  EXPECT_FALSE(called);
  EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST(Tweens, CallbackMayStartTheNextTween) {
  Engine engine;
  GameObject* g = engine.createObject("G");
  tween::moveX(g->transform(), 1, 0.05f).onComplete([&] {
    // Runs in the middle of runFrames, so the set of tweens grows while a frame is in progress.
    // Two moves of 3 frames each fit into the 10.
    tween::moveX(g->transform(), 2, 0.05f);
  });
  engine.runFrames(10);
  EXPECT_EQ(g->transform().position().x, 2);
}

TEST(Tweens, EaseTable) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                 Ease::OutCubic, Ease::InOutSine, Ease::OutBack, Ease::InBack, Ease::OutBounce}) {
    // The tolerance leaves room for rounding in the curves; only the two ends are fixed for all of
    // them.
    EXPECT_NEAR(applyEase(e, 0), 0, 1e-5);
    EXPECT_NEAR(applyEase(e, 1), 1, 1e-5);
  }
  // Out-quad is 1 - (1 - t)^2, here 1 - 0.25.
  EXPECT_FLOAT_EQ(applyEase(Ease::OutQuad, 0.5f), 0.75f);
}

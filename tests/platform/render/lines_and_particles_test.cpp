#include <gtest/gtest.h>

#include "platform/component_type.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/time.h"
#include "render_fixture.h"

using namespace tt;
using namespace tt::testing;

TEST_F(RenderFixture, LineIsAStripWithWidthAndGradient) {
  GameObject* g = engine.createObject("Line");
  g->transform().setPosition({0, 2, 0});  // ignored in world space
  auto* line = g->addComponent<LineRenderer>();
  line->points = {{-8, 0, 0}, {0, 0, 0}, {0, -4, 0}};  // a corner
  line->startWidth = line->endWidth = 1;
  line->startColor = kRed;
  line->endColor = kBlue;
  engine.runFrames(1);
  EXPECT_TRUE(near(at({-7.8f, 0}), kRed, 0.1f)) << describe(at({-7.8f, 0}));
  EXPECT_TRUE(near(at({0, -3.8f}), kBlue, 0.1f)) << describe(at({0, -3.8f}));
  Color middle = at({-4, 0});  // a third of the way: mostly red
  EXPECT_NEAR(middle.r, 2 / 3.0f, 0.06f);
  EXPECT_NEAR(middle.b, 1 / 3.0f, 0.06f);
  EXPECT_TRUE(near(at({-4, 0.4f}), middle, 0.1f));           // inside the width
  EXPECT_TRUE(near(at({-4, 0.7f}), kBackground));            // outside it
  EXPECT_FALSE(near(at({-0.3f, 0.3f}), kBackground, 0.1f));  // the joint is filled

  // Local space follows the object; a narrowing end.
  line->useWorldSpace = false;
  line->points = {{-2, 0, 0}, {2, 0, 0}};
  line->startWidth = 1;
  line->endWidth = 0;
  engine.runFrames(1);
  EXPECT_TRUE(near(at({-4, 0}), kBackground));
  EXPECT_FALSE(near(at({-1.9f, 2.3f}), kBackground, 0.1f));
  EXPECT_TRUE(near(at({1.9f, 2.3f}), kBackground));
}

// The software rasteriser works in 32-bit integers: a line to points a billion pixels away
// was not drawn at all. Triangles are cut to the screen first, so what is on screen shows.
TEST_F(RenderFixture, LinesToFarPointsAreCutToTheScreenAndStillDrawn) {
  const std::vector<std::vector<Vec3>> cases = {
      {{-1e8f, 0, 0}, {1e8f, 0, 0}},  // across the screen, both ends far away
      {{0, 0, 0}, {100000, 0, 0}},    // from the middle to far right
      {{-100000, 0, 0}, {0, 0, 0}, {0, -100000, 0}},
  };
  GameObject* g = engine.createObject("Line");
  auto* line = g->addComponent<LineRenderer>();
  line->startWidth = line->endWidth = 1;
  line->startColor = line->endColor = kRed;
  for (const auto& points : cases) {
    SCOPED_TRACE(points.size());
    line->points = points;
    engine.runFrames(1);
    EXPECT_TRUE(near(at({0.2f, 0}), kRed, 0.1f)) << describe(at({0.2f, 0}));
    EXPECT_TRUE(near(at({0.2f, 2}), kBackground));
  }
  // Wholly off screen: nothing drawn.
  line->points = {{-100000, 50000, 0}, {100000, 50000, 0}};
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0}), kBackground));
}

namespace {
ParticleSystem* makeSystem(Engine& engine, Vec3 at, int seed) {
  GameObject* g = engine.createObject("Sparkles");
  g->transform().setPosition(at);
  auto* ps = g->addComponent<ParticleSystem>();
  ps->randomSeed = seed;
  ps->emissionRate = 50;
  ps->burstCount = 5;
  ps->startLifetime = 0.5f;
  ps->duration = 0.3f;
  ps->spread = 90;
  return ps;
}
}  // namespace

TEST_F(RenderFixture, ParticlesAreDeterministicAndFollowTheirSettings) {
  ParticleSystem* a = makeSystem(engine, {-2, 0, 0}, 7);
  ParticleSystem* b = makeSystem(engine, {-2, 0, 0}, 7);
  ParticleSystem* c = makeSystem(engine, {-2, 0, 0}, 8);
  engine.runFrames(1);  // the burst plus one frame of emission
  EXPECT_TRUE(a->isPlaying());
  EXPECT_EQ(a->particleCount(), 5);
  engine.runFrames(9);
  ASSERT_EQ(a->particleCount(), b->particleCount());
  bool differs = false;
  for (int i = 0; i < a->particleCount(); ++i) {
    EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    differs |= !(a->particles()[i].position == c->particles()[i].position);
    // Every particle goes up within the +-45 degree cone.
    Vec2 v = a->particles()[i].velocity;
    EXPECT_GE(v.y, std::fabs(v.x) - 1e-4f);
  }
  EXPECT_TRUE(differs);
  // After its duration a one-shot system stops emitting, and its particles die out.
  engine.runFrames(12);
  EXPECT_FALSE(a->isPlaying());
  int left = a->particleCount();
  EXPECT_GT(left, 0);
  engine.runFrames(30);
  EXPECT_EQ(a->particleCount(), 0);
}

TEST_F(RenderFixture, ParticleLoopingGravityStopPlayAndDrawing) {
  ParticleSystem* ps = makeSystem(engine, {0, 0, 0}, 1);
  ps->looping = true;
  ps->gravity = {0, -40};
  ps->startSize = 1;
  ps->startColor = ps->endColor = kGreen;
  engine.runFrames(60);  // one second: three cycles and more
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 15);
  for (const auto& p : ps->particles()) {
    if (p.age > 0.2f) {
      EXPECT_LT(p.velocity.y, 0);
    }  // gravity has turned them round
  }
  EXPECT_TRUE(near(at({0, 0}), kGreen)) << describe(at({0, 0}));
  ps->Stop();
  engine.runFrames(40);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(near(at({0, 0}), kBackground));
  // Play by name, as a UI button or a timed call would.
  ASSERT_TRUE(ps->type()->call(*ps, "Play"));
  engine.runFrames(1);
  EXPECT_EQ(ps->particleCount(), 5);
  // Scaled time: nothing moves while the game is paused.
  Time::setTimeScale(0);
  auto before = ps->particles();
  engine.runFrames(5);
  Time::setTimeScale(1);
  EXPECT_EQ(ps->particles().size(), before.size());
  EXPECT_EQ(ps->particles()[0].position, before[0].position);
}

/*
 * Checks that colliders stay in step with their object's Transform and with their own settings.
 * The tests place or change an object, then read bounds() and ask Physics2D for the collider at a
 * point, mostly without running a frame between, so a change has to reach the query by itself. The
 * last test goes the other way: the physics step moves a body, and the collider on its child has
 * to follow.
 */
#include <functional>

#include "platform/tween.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {

// Compares corners with a tolerance, because turns and tweens leave small rounding errors.
void expectRect(Rect r, Vec2 min, Vec2 max) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.max.x, max.x, 1e-3f);
  EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

using CollidersFollowTheirTransform = PhysicsTest;

// A 2 x 1 box with offset (1, 0): local x in [0, 2], y in [-0.5, 0.5]. Each way of placing the
// object must put the shape where the drawn art would be, seen by the next query without a step.
TEST_F(CollidersFollowTheirTransform, EveryWayOfPlacingAnObject) {
  // One way of placing the box and the world rectangle it must then fill. The turns are multiples
  // of 90 degrees, so the bounds and the shape are the same rectangle.
  struct Case {
    const char* what;
    std::function<void(Engine&, GameObject*)> place;
    Vec2 min, max;
    bool runFrames = false;
  } cases[] = {
      {"set position",
       [](Engine&, GameObject* g) {
         g->transform().setPosition({5, 5, 3});
       },
       {5, 4.5f},
       {7, 5.5f}},
      {"turned 90 about z",
       [](Engine&, GameObject* g) {
         // A quarter turn takes (x, y) to (-y, x): x from [0, 2] becomes y, and y from [-0.5, 0.5]
         // becomes x.
         g->transform().setEulerAngles({0, 0, 90});
       },
       {-0.5f, 0},
       {0.5f, 2}},
      {"scaled 2, 3",
       [](Engine&, GameObject* g) {
         // The scale applies to the offset as well as the size, so the left edge stays at 0 and
         // the right one goes to 4.
         g->transform().setLocalScale({2, 3, 1});
       },
       {0, -1.5f},
       {4, 1.5f}},
      {"mirrored by scale -1",
       [](Engine&, GameObject* g) {
         g->transform().setLocalScale({-1, 1, 1});
       },
       {-2, -0.5f},
       {0, 0.5f}},
      {"mirrored by a turn about y",
       [](Engine&, GameObject* g) {
         g->transform().setEulerAngles({0, 180, 0});
       },
       {-2, -0.5f},
       {0, 0.5f}},
      {"child of a moved, turned parent",
       [](Engine& e, GameObject* g) {
         GameObject* p = e.createObject("Parent");
         p->transform().setPosition({10, 0});
         p->transform().setEulerAngles({0, 0, 180});
         // With false the box takes on its parent's placement: turned by 180 degrees and moved by
         // 10, x in [0, 2] becomes [8, 10].
         g->transform().setParent(&p->transform(), false);
       },
       {8, -0.5f},
       {10, 0.5f}},
      {"parent moved after reparenting",
       [](Engine& e, GameObject* g) {
         GameObject* p = e.createObject("Parent");
         // The parent is still at the origin here, so the box stays put until the parent moves.
         g->transform().setParent(&p->transform());
         p->transform().setPosition({0, -4});
       },
       {0, -4.5f},
       {2, -3.5f}},
      {"tweened",
       [](Engine&, GameObject* g) {
         tween::move(g->transform(), {3, 0, 0}, 0.1f);
       },
       {3, -0.5f},
       {5, 0.5f},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* g = engine.createObject("Box");
    auto* box = g->addComponent<BoxCollider2D>();
    box->size = {2, 1};
    box->offset = {1, 0};
    // Read once before placing, so that each case checks a change from a known place.
    expectRect(box->bounds(), {0, -0.5f}, {2, 0.5f});
    c.place(engine, g);
    if (c.runFrames) engine.runFrames(30);
    expectRect(box->bounds(), c.min, c.max);
    Vec2 mid = (c.min + c.max) * 0.5f;
    EXPECT_EQ(Physics2D::overlapPoint(mid), box);
    // The old place is empty unless the new one covers it.
    if (!Rect{c.min, c.max}.contains({1.9f, 0.4f})) {
      // The point is near the top right corner of the old box. Of the cases, "scaled 2, 3" alone
      // still covers it and skips this check.
      EXPECT_EQ(Physics2D::overlapPoint({1.9f, 0.4f}), nullptr);
    }
    // The boxes share a region, so one left over could answer the next case's query. The frame
    // lets the pending destroys finish.
    engine.forEachRoot([](GameObject& r) { destroy(&r); });
    engine.runFrames(1);
  }
}

TEST_F(CollidersFollowTheirTransform, SettingsChangedAtRunTimeTakeEffect) {
  GameObject* b = box("Box", {0, 0});
  GameObject* c = circle("Ball", {10, 0}, 0.5f);
  auto* boxCol = b->getComponent<BoxCollider2D>();
  auto* ball = c->getComponent<CircleCollider2D>();
  EXPECT_EQ(Physics2D::overlapPoint({1.5f, 0}), nullptr);
  // The setter takes effect at once, while the plain fields written below are followed by
  // refresh(). Width 4 reaches x = 2 and so covers 1.5.
  boxCol->setSize({4, 1});
  EXPECT_EQ(Physics2D::overlapPoint({1.5f, 0}), boxCol);
  ball->radius = 2;
  ball->offset = {0, 1};
  ball->refresh();
  // Radius 2 about (10, 1) spans y from -1 to 3, so 2.9 is inside and -1.1 is outside.
  EXPECT_EQ(Physics2D::overlapPoint({10, 2.9f}), ball);
  EXPECT_EQ(Physics2D::overlapPoint({10, -1.1f}), nullptr);
  // Non-uniform scale grows a circle by the larger axis.
  c->transform().setLocalScale({1, -1.5f, 1});
  // The radius becomes 2 * 1.5 = 3, and the offset (0, 1) is scaled with its sign to (0, -1.5),
  // which puts the centre at (10, -1.5).
  expectRect(ball->bounds(), {7, -4.5f}, {13, 1.5f});
}

TEST_F(CollidersFollowTheirTransform, ColliderOnAChildMovesWithItsDynamicBody) {
  Physics2D::gravity = {0, -10};
  GameObject* body = engine.createObject("Body");
  body->transform().setPosition({0, 5});
  auto* rb = body->addComponent<Rigidbody2D>();
  // Without a turn the foot stays straight below the body, which the checks for y1 - 1 rely on.
  rb->freezeRotation = true;
  GameObject* foot = engine.createObject("Foot", &body->transform());
  foot->transform().setLocalPosition({0, -1});
  auto* footCol = foot->addComponent<CircleCollider2D>();
  footCol->radius = 0.25f;
  engine.runFrames(1);
  EXPECT_EQ(footCol->attachedRigidbody(), rb);
  float y0 = body->transform().position().y;
  engine.runFrames(30);
  float y1 = body->transform().position().y;
  // Half a second at gravity 10 is a fall of about 1.25 from rest, so more than 1 is expected.
  EXPECT_LT(y1, y0 - 1) << "the body falls";
  EXPECT_NEAR(footCol->bounds().center().y, y1 - 1, 1e-3f);
  EXPECT_EQ(Physics2D::overlapPoint({0, y1 - 1}), footCol);
}

}  // namespace

#include <cmath>
#include <functional>

#include "platform/layers.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {

struct RayCase {
  const char* what;
  Vec2 origin, direction;
  float distance;
  std::vector<std::string> hits;  // in order
  std::vector<float> distances;   // of those hits
};

class PhysicsQueries : public PhysicsTest {
 protected:
  // A row of shapes along x: Near [1.5,2.5], Far [4.5,5.5] (made before Near, so it has the
  // smaller creation index), Twin sharing Near's front face, Ball a circle at x = 8.
  void buildRow() {
    box("Far", {5, 0});
    box("Near", {2, 0});
    box("Twin", {2, 0}, {1, 0.5f});
    circle("Ball", {8, 0}, 0.5f);
  }
};

TEST_F(PhysicsQueries, RaycastOrderDistanceAndTheStartInsideRule) {
  buildRow();
  const RayCase cases[] = {
      {"along +x: by distance, tie by creation",
       {0, 0},
       {1, 0},
       Physics2D::kInfinity,
       {"Near", "Twin", "Far", "Ball"},
       {1.5f, 1.5f, 4.5f, 7.5f}},
      {"direction need not be unit",
       {0, 0},
       {7, 0},
       Physics2D::kInfinity,
       {"Near", "Twin", "Far", "Ball"},
       {1.5f, 1.5f, 4.5f, 7.5f}},
      {"limited distance stops short of Far", {0, 0}, {1, 0}, 4.0f, {"Near", "Twin"}, {1.5f, 1.5f}},
      {"starting inside Far: Far at 0 first",
       {5, 0.3f},
       {1, 0},
       Physics2D::kInfinity,
       {"Far", "Ball"},
       {0, 2.6f}},
      {"starting inside two: both at 0, by creation",
       {2, 0},
       {-1, 0},
       10,
       {"Near", "Twin"},
       {0, 0}},
      {"zero direction: only what holds the origin", {8, 0.2f}, {0, 0}, 10, {"Ball"}, {0}},
      {"backwards from the far end",
       {10, 0},
       {-1, 0},
       Physics2D::kInfinity,
       {"Ball", "Far", "Near", "Twin"},
       {1.5f, 4.5f, 7.5f, 7.5f}},
      {"passes above everything", {0, 0.6f}, {1, 0}, Physics2D::kInfinity, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto hits = Physics2D::raycastAll(c.origin, c.direction, c.distance);
    EXPECT_EQ(names(hits), c.hits);
    for (size_t i = 0; i < hits.size() && i < c.distances.size(); ++i)
      EXPECT_NEAR(hits[i].distance, c.distances[i], 1e-3f) << c.hits[i];
    RaycastHit2D first = Physics2D::raycast(c.origin, c.direction, c.distance);
    EXPECT_EQ(static_cast<bool>(first), !c.hits.empty());
    if (first) {
      EXPECT_EQ(first.collider, hits.front().collider);
    }
  }
}

TEST_F(PhysicsQueries, RaycastHitGeometry) {
  buildRow();
  RaycastHit2D inside = Physics2D::raycast({5, 0}, {0, 2});
  EXPECT_EQ(inside.point, (Vec2{5, 0}));
  EXPECT_NEAR(inside.normal.y, -1, 1e-5f) << "normal is -direction when starting inside";

  RaycastHit2D ball = Physics2D::raycast({8, 5}, {0, -1}, 10);
  ASSERT_TRUE(ball);
  EXPECT_NEAR(ball.point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(ball.normal.y, 1, 1e-3f);
  EXPECT_NEAR(ball.fraction, 0.45f, 1e-3f);
}

TEST_F(PhysicsQueries, OverlapCircleIsExactAndInCreationOrder) {
  // Order is the colliders' creation order, not the objects': Later's object is older but
  // its collider is replaced by a newer one.
  GameObject* later = box("Later", {0, 0});
  GameObject* earlier = box("Earlier", {0.2f, 0});
  later->addComponent<BoxCollider2D>();
  destroy(later->getComponents<BoxCollider2D>().front());
  engine.runFrames(1);
  auto found = Physics2D::overlapCircleAll({0.1f, 0}, 0.1f);
  EXPECT_EQ(names(found), (std::vector<std::string>{"Earlier", "Later"}));
  EXPECT_EQ(Physics2D::overlapCircle({0.1f, 0}, 0.1f), earlier->getComponent<Collider2D>());

  // The unit box's corner is at (0.7, 0.5); a circle whose bounding box reaches it but whose
  // disc does not must find nothing. A concave L-shape's notch likewise.
  GameObject* l = engine.createObject("L");
  l->transform().setPosition({10, 0});
  l->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  struct Probe {
    Vec2 at;
    float radius;
    std::vector<std::string> expected;
  } probes[] = {
      {{0.85f, 0.65f}, 0.2f, {}},  // off the corner, diagonally
      {{0.8f, 0.5f}, 0.11f, {"Earlier"}},
      {{0.8f, 0.0f}, 0.095f, {}},    // 0.005 short of the edge: inside Box2D's skin, still out  //
                                     // just reaching Earlier's corner
      {{11.6f, 1.6f}, 0.5f, {}},     // in the L's notch
      {{11.6f, 1.6f}, 0.7f, {"L"}},  // reaching its inner corner
      {{10.5f, 1.5f}, 0.0f, {"L"}},  // a point inside the upright
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(::testing::Message() << p.at.x << "," << p.at.y << " r " << p.radius);
    EXPECT_EQ(names(Physics2D::overlapCircleAll(p.at, p.radius)), p.expected);
  }
}

TEST_F(PhysicsQueries, LayerMaskSelectsByObjectLayer) {
  GameObject* a = box("OnDefault", {0, 0});
  GameObject* b = box("OnWater", {0, 0});
  GameObject* c = circle("OnLayer9", {0, 0});
  b->setLayer(Layers::nameToLayer("Water"));
  c->setLayer(9);
  (void)a;
  struct {
    int mask;
    std::vector<std::string> expected;
  } cases[] = {
      {Layers::kAllLayers, {"OnDefault", "OnWater", "OnLayer9"}},
      {Layers::getMask({"Water"}), {"OnWater"}},
      {Layers::getMask({"Default", "Water"}), {"OnDefault", "OnWater"}},
      {1 << 9, {"OnLayer9"}},
      {0, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.mask);
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 0.1f, k.mask)), k.expected);
    EXPECT_EQ(names(Physics2D::raycastAll({-3, 0}, {1, 0}, 10, k.mask)), k.expected);
    EXPECT_EQ(names(Physics2D::boxCastAll({-3, 0}, {0.2f, 0.2f}, 0, {1, 0}, 10, k.mask)),
              k.expected);
  }
  // A layer change is seen by the next query.
  c->setLayer(0);
  EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 0.1f, 1)),
            (std::vector<std::string>{"OnDefault", "OnLayer9"}));
}

TEST_F(PhysicsQueries, DisabledInactiveAndDyingCollidersAreNeverFoundTriggersAre) {
  struct Way {
    const char* what;
    std::function<void(GameObject*)> hide;
  } ways[] = {
      {"collider disabled",
       [](GameObject* g) { g->getComponent<Collider2D>()->setEnabled(false); }},
      {"object inactive", [](GameObject* g) { g->setActive(false); }},
      {"parent inactive",
       [this](GameObject* g) {
         GameObject* p = engine.createObject("Parent");
         g->transform().setParent(&p->transform());
         p->setActive(false);
       }},
      {"destroy pending", [](GameObject* g) { destroy(g); }},
      {"collider destroy pending", [](GameObject* g) { destroy(g->getComponent<Collider2D>()); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    GameObject* hidden = box("Hidden", {0, 0});
    box("Trigger", {0, 0}, {1, 1}, true);
    w.hide(hidden);
    std::vector<std::string> onlyTrigger{"Trigger"};
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 0.2f)), onlyTrigger);
    EXPECT_EQ(names(Physics2D::raycastAll({-5, 0}, {1, 0})), onlyTrigger);
    EXPECT_EQ(names(Physics2D::raycastAll({0, 0}, {1, 0})), onlyTrigger) << "start inside";
    EXPECT_EQ(names(Physics2D::boxCastAll({-5, 0}, {1, 1}, 0, {1, 0})), onlyTrigger);
    // Clear the stage for the next way.
    engine.forEachRoot([](GameObject& r) { destroy(&r); });
    engine.runFrames(1);
    EXPECT_TRUE(Physics2D::overlapCircleAll({0, 0}, 0.2f).empty());
  }
}

TEST_F(PhysicsQueries, ReenabledColliderIsFoundAgain) {
  GameObject* g = box("Box", {0, 0});
  g->setActive(false);
  EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
  g->setActive(true);
  EXPECT_EQ(Physics2D::overlapPoint({0, 0}), g->getComponent<Collider2D>());
}

TEST_F(PhysicsQueries, BoxCastDistancesAndStartOverlap) {
  box("Floor", {0, -3}, {10, 1});        // top at y = -2.5
  box("Crate", {3, 0}, {1, 1});          // inside the start box (x in [2.5, 3.5])
  circle("Ball", {-2.5f, -1.5f}, 0.5f);  // top at y = -1
  // A 6 x 1 box at the origin moving down.
  auto hits = Physics2D::boxCastAll({0, 0}, {6, 1}, 0, {0, -1});
  ASSERT_EQ(names(hits), (std::vector<std::string>{"Crate", "Ball", "Floor"}));
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_NEAR(hits[1].distance, 0.5f, 1e-3f);
  EXPECT_NEAR(hits[1].point.x, -2.5f, 1e-3f);
  EXPECT_NEAR(hits[1].point.y, -1.0f, 1e-3f);
  EXPECT_NEAR(hits[2].distance, 2.0f, 1e-3f);
  EXPECT_NEAR(hits[2].normal.y, 1, 1e-3f);
  EXPECT_NEAR(hits[2].point.y, -2.5f, 1e-3f);
  EXPECT_NEAR(hits[2].fraction, 2.0f / Physics2D::kUnlimitedDistance, 1e-7f);

  // Turned 90 degrees the box is 1 wide and 6 tall (y in [-3, 3]): already in the Floor;
  // moving right it meets the Crate's left face after 3 units.
  auto turned = Physics2D::boxCastAll({-1, 0}, {6, 1}, 90, {1, 0}, 4);
  ASSERT_EQ(names(turned), (std::vector<std::string>{"Floor", "Crate"}));
  EXPECT_EQ(turned[0].distance, 0);
  EXPECT_NEAR(turned[1].distance, 3.0f, 1e-3f);
  EXPECT_NEAR(turned[1].normal.x, -1, 1e-3f);
  // Too short to get there.
  EXPECT_EQ(names(Physics2D::boxCastAll({-1, 0}, {6, 1}, 90, {1, 0}, 2.9f)),
            (std::vector<std::string>{"Floor"}));
}

TEST_F(PhysicsQueries, NoWorldNoResults) {
  EXPECT_TRUE(Physics2D::overlapCircleAll({0, 0}, 1).empty());
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
  EXPECT_TRUE(Physics2D::boxCastAll({0, 0}, {1, 1}, 0, {1, 0}).empty());
}

}  // namespace

namespace {

// Hundreds of colliders come to life in one frame (a scene start) in scattered order: the
// world builds them in an order of its own, and every query and trigger answers as a brute
// force look over all of them would, in creation order.
TEST_F(PhysicsQueries, ManyCollidersBuiltAtOnceAnswerAsABruteForceLookDoes) {
  uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / float(1 << 24);
  };
  std::vector<Vec2> centres;
  for (int i = 0; i < 300; ++i) {
    centres.push_back({40 * next() - 20, 6 * next() - 3});
    box("B" + std::to_string(i), centres.back(), {0.8f, 0.8f});
  }
  GameObject* sensor = box("Sensor", {3, 0}, {2, 2}, true);
  listen(sensor);
  engine.runFrames(2);
  auto inside = [](Vec2 c, Vec2 p, float half) {
    return std::abs(p.x - c.x) <= half && std::abs(p.y - c.y) <= half;
  };
  for (int k = 0; k < 40; ++k) {
    const Vec2 p{40 * next() - 20, 6 * next() - 3};
    std::vector<std::string> expected;
    for (size_t i = 0; i < centres.size(); ++i)
      if (inside(centres[i], p, 0.4f)) expected.push_back("B" + std::to_string(i));
    if (inside({3, 0}, p, 1)) expected.push_back("Sensor");
    EXPECT_EQ(names(Physics2D::overlapPointAll(p)), expected) << "at " << p.x << ", " << p.y;
  }
  std::vector<std::string> entered;
  for (size_t i = 0; i < centres.size(); ++i)
    if (std::abs(centres[i].x - 3) < 1.4f && std::abs(centres[i].y) < 1.4f)
      entered.push_back("Sensor.TriggerEnter:B" + std::to_string(i));
  EXPECT_EQ(log, entered);
}

}  // namespace

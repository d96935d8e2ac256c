/*
 * Checks which contact callbacks arrive, in what order and how often, as colliders meet, part, are
 * disabled or are destroyed. The tests attach listeners that write lines such as
 * "Zone.TriggerEnter:Item" to the fixture's shared log, run frames, and then count or compare
 * lines. A contact gives one enter when it begins and one exit when it ends, so the log is cleared
 * wherever a count has to start afresh. Eater goes further and changes the world from inside a
 * callback.
 */
#include <algorithm>

#include "platform/tween.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {

using ContactCallbacks = PhysicsTest;

// Counts lines that match in full, so the name of the listener, the event and the other object
// must all agree.
int countOf(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

TEST_F(ContactCallbacks, TriggerEnterAndExitComeAfterTheStepToBothSides) {
  GameObject* zone = box("Zone", {0, 0}, {2, 2}, true);
  GameObject* item = circle("Item", {5, 0}, 0.25f);  // bodyless, moved by code
  listen(zone);
  ContactLog* itemLog = listen(item);
  // Turned on for Item alone, which is why the exact list further down has no update lines of
  // Zone.
  itemLog->logUpdates = true;
  engine.runFrames(2);
  EXPECT_TRUE(std::none_of(log.begin(), log.end(),
                           [](auto& l) { return l.find("Trigger") != std::string::npos; }));

  log.clear();
  // The jump from x = 5 lands inside the zone, which spans [-1, 1], without passing its edge in
  // between.
  item->transform().setPosition({0.5f, 0});
  engine.runFrames(1);
  // The frame's physics step: FixedUpdate, then the step, then the enters; Update after.
  std::vector<std::string> expected{"Item.FixedUpdate", "Zone.TriggerEnter:Item",
                                    "Item.TriggerEnter:Zone", "Item.Update"};
  EXPECT_EQ(log, expected);

  log.clear();
  engine.runFrames(10);
  EXPECT_EQ(countOf(log, "Zone.TriggerEnter:Item"), 0) << "staying inside is no new enter";

  log.clear();
  // The tween takes the item out over several frames. Ten are enough for it to end, and still each
  // side may hear of just one exit.
  tween::move(item->transform(), {5, 0, 0}, 0.05f);
  engine.runFrames(10);
  EXPECT_EQ(countOf(log, "Zone.TriggerExit:Item"), 1);
  EXPECT_EQ(countOf(log, "Item.TriggerExit:Zone"), 1);
}

// Zone is the one listener in all cases, so a contact gives one line at most, whatever the other
// collider is.
TEST_F(ContactCallbacks, WhatCountsAsTouchingForTriggers) {
  struct Case {
    const char* what;
    bool otherIsTrigger;
    bool otherHasBody;
    bool sameObject;
    Vec2 otherAt;
    bool expectEnter;
  } cases[] = {
      {"two bodyless colliders", false, false, false, {0.5f, 0}, true},
      {"trigger and trigger", true, false, false, {0.5f, 0}, true},
      {"trigger and a kinematic body", false, true, false, {0.5f, 0}, true},
      {"near but apart (corner gap)", false, false, false, {1.6f, 1.6f}, false},
      {"two colliders of one object", false, false, true, {0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    GameObject* zone = box("Zone", {0, 0}, {2, 2}, true);
    listen(zone);
    // For the case with one object, a second collider is added to the zone itself below.
    GameObject* other = zone;
    if (!c.sameObject) {
      other = circle("Other", c.otherAt, 0.5f, c.otherIsTrigger);
      if (c.otherHasBody) other->addComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    } else {
      zone->addComponent<CircleCollider2D>();
    }
    engine.runFrames(2);
    // A contact of the zone with itself would be logged under its own name, so both names are
    // added up.
    EXPECT_EQ(countOf(log, "Zone.TriggerEnter:Other") + countOf(log, "Zone.TriggerEnter:Zone"),
              c.expectEnter ? 1 : 0);
    engine.forEachRoot([](GameObject& r) { destroy(&r); });
    engine.runFrames(1);
  }
}

TEST_F(ContactCallbacks, LeavingTheWorldGivesExitsAndNothingAfterDestroy) {
  struct Way {
    const char* what;
    // A plain function pointer is enough, as none of the lambdas captures anything.
    void (*leave)(GameObject*);
    // True if the item's collider is gone for good; the part about coming back is skipped then,
    // because it needs that collider.
    bool destroyed;
  } ways[] = {
      {"collider disabled", [](GameObject* g) { g->getComponent<Collider2D>()->setEnabled(false); },
       false},
      {"object deactivated", [](GameObject* g) { g->setActive(false); }, false},
      {"object destroyed", [](GameObject* g) { destroy(g); }, true},
      {"collider destroyed", [](GameObject* g) { destroy(g->getComponent<Collider2D>()); }, true},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.what);
    log.clear();
    GameObject* zone = box("Zone", {0, 0}, {2, 2}, true);
    GameObject* item = circle("Item", {0, 0}, 0.25f);
    listen(zone);
    engine.runFrames(2);
    // An assert, since an exit means nothing unless the enter came first.
    ASSERT_EQ(countOf(log, "Zone.TriggerEnter:Item"), 1);
    w.leave(item);
    engine.runFrames(3);  // ASan checks that no callback names a freed collider
    EXPECT_EQ(countOf(log, "Zone.TriggerExit:Item"), 1);
    if (!w.destroyed) {
      // Coming back is a new enter.
      item->setActive(true);
      // Undoes both reversible ways without asking which was used; the call that does not apply
      // changes nothing, and one more enter is expected.
      item->getComponent<Collider2D>()->setEnabled(true);
      engine.runFrames(2);
      // The log is not cleared within a case, so 2 is the first enter plus the one on coming back.
      EXPECT_EQ(countOf(log, "Zone.TriggerEnter:Item"), 2);
    }
    engine.forEachRoot([](GameObject& r) { destroy(&r); });
    engine.runFrames(1);
  }
}

// A callback that destroys or disables what it touched must not break the rest of the round.
class Eater : public Component {
 public:
  int eaten = 0;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++eaten;
    // Takes the other collider out of the world while callbacks for further contacts may still be
    // waiting.
    other.setEnabled(false);
  }
};

TEST_F(ContactCallbacks, CallbacksMayDisableWhatTheyTouch) {
  GameObject* mouth = box("Mouth", {0, 0}, {4, 4}, true);
  auto* eater = mouth->addComponent<Eater>();
  // The crumbs stand at x = 0, 0.2, 0.4 and 0.6, all inside the mouth, so their enters fall due
  // together.
  for (int i = 0; i < 4; ++i) circle("Crumb" + std::to_string(i), {0.2f * i, 0}, 0.1f);
  engine.runFrames(3);
  EXPECT_EQ(eater->eaten, 4);
  // The crumbs are disabled and no longer found; the mouth is, because queries report triggers
  // too.
  EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 2)), (std::vector<std::string>{"Mouth"}));
}

TEST_F(ContactCallbacks, CollisionEnterAndExitWithNormal) {
  Physics2D::gravity = {0, -10};
  box("Floor", {0, 0}, {10, 1});
  GameObject* ball = circle("Ball", {0, 2}, 0.5f);
  ball->addComponent<Rigidbody2D>();
  GameObject* floor = engine.find("Floor");
  ContactLog* ballLog = listen(ball);
  listen(floor);
  // The ball's underside starts at 1.5 and the floor's top is at 0.5. A fall of 1 at gravity 10
  // takes about 0.45 s, well within 60 frames.
  engine.runFrames(60);
  EXPECT_EQ(countOf(log, "Ball.CollisionEnter:Floor"), 1);
  EXPECT_EQ(countOf(log, "Floor.CollisionEnter:Ball"), 1);
  // A reference into the listener, so a later collision would show through it; it is read before
  // the ball is kicked up.
  const Collision2D& c = ballLog->lastCollision;
  // Seen from the ball's listener, otherCollider is the ball's own collider, while gameObject() is
  // the object it hit.
  EXPECT_EQ(c.otherCollider, ball->getComponent<Collider2D>());
  EXPECT_EQ(c.gameObject(), floor);
  EXPECT_NEAR(c.normal.y, 1, 1e-3f) << "from the floor towards the ball";
  // The impact speed is about 4.5, the root of 2 * 10 * 1, so 2 leaves a wide margin.
  EXPECT_GT(c.relativeVelocity.y, 2) << "the floor comes up at the falling ball";

  // At 8 upwards the ball is still rising after 10 frames, so it can't land again and add a second
  // contact.
  ball->getComponent<Rigidbody2D>()->velocity = {0, 8};
  engine.runFrames(10);
  EXPECT_EQ(countOf(log, "Ball.CollisionExit:Floor"), 1);
  EXPECT_EQ(countOf(log, "Floor.CollisionExit:Ball"), 1);
}

TEST_F(ContactCallbacks, SceneLoadAndEngineTeardownAreSafe) {
  // Each scene is a single trigger named after it, left where new objects start, on top of Keeper.
  engine.setSceneBuilder([](Engine& e, const std::string& name, std::string&) {
    GameObject* g = e.createObject(name);
    g->addComponent<BoxCollider2D>()->isTrigger = true;
    return true;
  });
  GameObject* keeper = circle("Keeper", {0, 0}, 0.5f);
  keeper->addComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  listen(keeper);
  // Keeps Keeper and its listener alive across both loads, so it can report the exit from First,
  // whose object is gone by then.
  engine.dontDestroyOnLoad(keeper);
  ASSERT_TRUE(engine.loadSceneNow("First"));
  engine.runFrames(2);
  EXPECT_EQ(countOf(log, "Keeper.TriggerEnter:First"), 1);
  ASSERT_TRUE(engine.loadSceneNow("Second"));
  engine.runFrames(2);
  EXPECT_EQ(countOf(log, "Keeper.TriggerExit:First"), 1);
  EXPECT_EQ(countOf(log, "Keeper.TriggerEnter:Second"), 1);
  EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 0.1f)),
            (std::vector<std::string>{"Keeper", "Second"}));
  // The engine goes at the end of the test with colliders alive and touching.
}

}  // namespace

// Small helpers for the physics tests: an engine, shapes made in one line, and a component
// that writes down every physics callback it gets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt::testing {

// Journals "<object>.<callback>:<other object>" lines, and the last collision seen.
class ContactLog : public Component {
 public:
  // Not owned. While it is null, add() drops each line, so a ContactLog added without listen()
  // still keeps lastCollision but writes nothing.
  std::vector<std::string>* lines = nullptr;
  // Copied on collision enter alone. An exit or a trigger leaves it as it was, so it can describe
  // a contact that has since ended.
  Collision2D lastCollision;

  // The null other object is how add() tells the two update callbacks from the contact callbacks.
  void FixedUpdate() override { add("FixedUpdate", nullptr); }
  void Update() override { add("Update", nullptr); }
  void OnTriggerEnter2D(Collider2D& other) override { add("TriggerEnter", &other); }
  void OnTriggerExit2D(Collider2D& other) override { add("TriggerExit", &other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    lastCollision = c;
    add("CollisionEnter", c.collider);
  }
  void OnCollisionExit2D(const Collision2D& c) override { add("CollisionExit", c.collider); }

  // Off by default, so tests that compare contact lines are not flooded with one line per step and
  // frame.
  bool logUpdates = false;

 private:
  void add(const char* what, Collider2D* other) {
    if (!lines) return;
    if (!other && !logUpdates) return;
    // For an object "A" touching "B" this gives "A.CollisionEnter:B"; an update gives just
    // "A.Update", with no colon part.
    std::string s = gameObject().name() + "." + what;
    if (other) s += ":" + other->gameObject().name();
    lines->push_back(s);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // before the engine: teardown may still write exits
  Engine engine{EngineConfig{}};

  // Gravity is static and outlives the engine, so a test that changes it would otherwise pass its
  // value on to the next test.
  void TearDown() override { Physics2D::gravity = {0, -9.81f}; }

  // The fields are set first and refresh() is called after them; keep that order when adding a
  // setting. A box of size {1, 1} at x = 2 spans 1.5 to 2.5.
  GameObject* box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, bool trigger = false) {
    GameObject* g = engine.createObject(name);
    g->transform().setPosition(at);
    auto* c = g->addComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    c->refresh();
    return g;
  }
  GameObject* circle(const std::string& name, Vec2 at, float radius = 0.5f, bool trigger = false) {
    GameObject* g = engine.createObject(name);
    g->transform().setPosition(at);
    auto* c = g->addComponent<CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = trigger;
    c->refresh();
    return g;
  }
  // Listeners share the one log, so lines from several objects stand in the order their callbacks
  // ran.
  ContactLog* listen(GameObject* g) {
    auto* l = g->addComponent<ContactLog>();
    l->lines = &log;
    return l;
  }
  // Keeps order and duplicates, so comparing the result also checks the order in which a query
  // returned its colliders.
  static std::vector<std::string> names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    return out;
  }
  static std::vector<std::string> names(const std::vector<RaycastHit2D>& hs) {
    std::vector<std::string> out;
    for (auto& h : hs) out.push_back(h.collider->gameObject().name());
    return out;
  }
};

}  // namespace tt::testing

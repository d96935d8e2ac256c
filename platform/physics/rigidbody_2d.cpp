/*
 * Holds a body's settings and motion as fields and ties its place in the physics world to being
 * enabled. OnEnable has the world create the proxy; OnDisable, OnDestroy and the destructor give
 * it back. Field changes reach Box2D at the next sync, while forces and impulses go straight to
 * the Box2D body after a sync.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/world_state.h"

namespace tt {

namespace {
const Registration<Rigidbody2D> kRigidbody2DType("Rigidbody2D", [](ComponentTable<Rigidbody2D>& t) {
  t.setting("bodyType", &Rigidbody2D::bodyType,
            "Dynamic falls and is pushed; Kinematic moves only as set; Static never moves",
            "Dynamic, Kinematic, Static");
  t.setting("gravityScale", &Rigidbody2D::gravityScale,
            "multiplies the world's gravity for this body", "x");
  t.setting("freezeRotation", &Rigidbody2D::freezeRotation, "the body never turns");
  t.setting("useAutoMass", &Rigidbody2D::useAutoMass,
            "mass from the colliders' area at density 1, instead of mass");
  t.setting("mass", &Rigidbody2D::mass, "the body's mass when useAutoMass is off", "kg, > 0");
  t.setting("drag", &Rigidbody2D::drag, "linear damping", "1/s, >= 0");
  t.setting("angularDrag", &Rigidbody2D::angularDrag, "angular damping", "1/s, >= 0");
  t.state("velocity", &Rigidbody2D::velocity);
  t.state("angularVelocity", &Rigidbody2D::angularVelocity);
});
}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
  // Already null if OnDisable ran before, or if the world went first and cleared it.
  if (!proxy_) return;
  if (PhysicsWorld* w = PhysicsWorld::find()) w->state().removeBody(*this);
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld::of(Engine::current()).state().addBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (!proxy_) return;
  if (PhysicsWorld* w = PhysicsWorld::find()) w->state().removeBody(*this);
}

void Rigidbody2D::OnDestroy() {
  OnDisable();
}

Vec2 Rigidbody2D::position() const {
  return transform().position().xy();
}

void Rigidbody2D::addForce(Vec2 force) {
  if (!proxy_) return;
  // Box2D ignores forces on non-dynamic bodies, so a bodyType just changed must be applied first.
  if (PhysicsWorld* w = PhysicsWorld::find()) w->state().syncBody(*proxy_);
  proxy_->body->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
  if (!proxy_) return;
  PhysicsWorldState& s = PhysicsWorld::find()->state();
  s.syncAll();  // the mass must be the one of the current colliders
  proxy_->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
  // Mass 2 at rest with impulse (0, 6) reads (0, 3) at once. Setting lastVelocity as well keeps
  // the next sync from taking this for an assignment.
  velocity = fromB2(proxy_->body->GetLinearVelocity());
  proxy_->lastVelocity = velocity;
}

bool Rigidbody2D::isSleeping() const {
  return proxy_ && !proxy_->body->IsAwake();
}

}  // namespace tt

/*
 * Ties a collider component to its proxy in the physics world. Enabling adds it, disabling or
 * destroying removes it, and a null proxy_ means it is not in the world. Changed settings only set
 * dirty flags; the geometric questions sync this one collider first and then work on the fixtures
 * its proxy holds.
 */
#include "platform/physics/collider_2d.h"

#include <atomic>

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/world_state.h"

namespace tt {

namespace {
// Atomic, so colliders made on different threads still get distinct numbers.
std::atomic<uint64_t> gNextColliderIndex{1};

const Registration<Collider2D> kCollider2DType("Collider2D", [](ComponentTable<Collider2D>& t) {
  t.setting("isTrigger", &Collider2D::isTrigger,
            "reports overlaps and is found by drops, never pushes or is pushed");
  t.setting("offset", &Collider2D::offset, "the shape's centre from the object's position",
            "local units");
  t.setting("friction", &Collider2D::friction,
            "how much two touching shapes rub (the square root of both, multiplied)",
            "0 slides .. 1 and up");
  t.op("Refresh", &Collider2D::refresh);
});
}  // namespace

Collider2D::Collider2D() : creationIndex_(gNextColliderIndex++) {}

Collider2D::~Collider2D() {
  if (!proxy_) return;
  if (PhysicsWorld* w = PhysicsWorld::find()) w->state().removeCollider(*this, false);
}

void Collider2D::OnEnable() {
  PhysicsWorld::of(Engine::current()).state().addCollider(*this);
}

void Collider2D::OnDisable() {
  if (!proxy_) return;
  if (PhysicsWorld* w = PhysicsWorld::find()) w->state().removeCollider(*this);
}

void Collider2D::OnDestroy() {
  // OnDisable returns early without a proxy, so a collider already taken out is not removed twice.
  OnDisable();
}

void Collider2D::refresh() {
  // The proxy's flag marks this shape for rebuilding; the world's flag makes the next query sync
  // even though no transform has changed.
  if (proxy_) proxy_->dirty = true;
  if (PhysicsWorld* w = PhysicsWorld::find()) w->state().structureDirty = true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  PhysicsWorld* w = PhysicsWorld::find();
  if (!proxy_ || !w) return nullptr;
  w->state().syncOne(const_cast<Collider2D&>(*this));
  // Tested again because the sync may have changed the proxy.
  return proxy_ ? proxy_->rb : nullptr;
}

Rect Collider2D::bounds() const {
  Vec2 at = transform().position().xy();
  PhysicsWorld* w = PhysicsWorld::find();
  if (!proxy_ || !w) return {at, at};
  w->state().syncOne(const_cast<Collider2D&>(*this));
  if (!proxy_ || proxy_->fixtures.empty()) return {at, at};
  // The fixtures' own boxes span the last step's motion; compute the box of the pose now.
  b2AABB box;  // set by the first fixture; zeroed first, or GCC's -O1 believes it unset
  box.lowerBound.SetZero();
  box.upperBound.SetZero();
  for (size_t i = 0; i < proxy_->fixtures.size(); ++i) {
    b2Fixture* f = proxy_->fixtures[i];
    b2AABB one;
    f->GetShape()->ComputeAABB(&one, f->GetBody()->GetTransform(), 0);
    // The first box replaces the zeroed one. Combining it instead would stretch the bounds to
    // include the world origin.
    if (i == 0)
      box = one;
    else
      box.Combine(one);
  }
  // Box2D pads polygons by their skin; report the outline itself.
  b2Vec2 lo = box.lowerBound, hi = box.upperBound;
  // A circle's radius is its real size, so only polygons are shrunk.
  if (proxy_->fixtures.front()->GetShape()->GetType() == b2Shape::e_polygon) {
    lo += b2Vec2(b2_polygonRadius, b2_polygonRadius);
    hi -= b2Vec2(b2_polygonRadius, b2_polygonRadius);
  }
  return {fromB2(lo), fromB2(hi)};
}

bool Collider2D::overlapsPoint(Vec2 point) const {
  PhysicsWorld* w = PhysicsWorld::find();
  if (!proxy_ || !w) return false;
  w->state().syncOne(const_cast<Collider2D&>(*this));
  if (!proxy_) return false;
  // The point becomes a circle of radius 0 so that the exact shape test can be used. It is already
  // in world space, hence the identity transform.
  b2CircleShape dot;
  dot.m_radius = 0;
  dot.m_p = toB2(point);
  b2Transform identity;
  identity.SetIdentity();
  for (b2Fixture* f : proxy_->fixtures)
    if (shapesOverlap(*f->GetShape(), f->GetBody()->GetTransform(), dot, identity)) return true;
  return false;
}

}  // namespace tt

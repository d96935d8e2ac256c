// Engine-internal: the Box2D side of the physics world. Only platform/physics/*.cpp include
// this file; game code never sees a Box2D type.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ref.h"

namespace tt {

// The 2D part of a world matrix: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2 of(const Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool operator==(const Affine2&) const = default;
  bool nearlyEquals(const Affine2& o, float eps) const;
};

// Position and turn of a body taken from a world matrix: the angle of the object's x axis.
b2Transform poseOf(const Affine2& m);
// The matrix relative to a body pose: pose^-1 x m.
Affine2 relativeTo(const b2Transform& pose, const Affine2& m);
inline b2Vec2 toB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 fromB2(b2Vec2 v) {
  return {v.x, v.y};
}

struct BodyProxy {
  Rigidbody2D* rb = nullptr;
  b2Body* body = nullptr;
  Affine2 lastWorld;  // the transform as last applied to / written from the body
  Vec2 lastVelocity;  // velocity as last pushed or read back
  float lastAngularVelocity = 0;
  RigidbodyType2D appliedType = RigidbodyType2D::Dynamic;
  bool appliedFreeze = false;
  bool massDirty = true;
  float appliedMass = -1;
  bool appliedAutoMass = false;
};

struct ColliderProxy {
  Collider2D* collider = nullptr;
  Rigidbody2D* rb = nullptr;  // the body it is attached to, or nullptr
  b2Body* ownBody = nullptr;  // its own static body when rb is nullptr
  std::vector<b2Fixture*> fixtures;
  Affine2 lastWorld;
  Affine2 lastGeometry;  // shape matrix relative to the body the fixtures were built for
  const Transform* lastParent = nullptr;
  bool dirty = true;
  bool trigger = false;  // isTrigger when the fixtures were built

  b2Body* body() const;
};

// A pair of colliders in touch: lo has the smaller creation index.
struct PairKey {
  uint64_t lo = 0, hi = 0;
  bool trigger = false;
  auto operator<=>(const PairKey&) const = default;
};

struct ContactInfo {
  Vec2 normal;  // from lo towards hi
  Vec2 point;
  Vec2 velocityLo, velocityHi;
};

enum class ContactEventKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

struct ContactEvent {
  ContactEventKind kind;
  Ref<Collider2D> a, b;
  Ref<Rigidbody2D> rbA, rbB;
  ContactInfo info;  // a = lo side
};

struct ActivePair {
  Collider2D* lo;
  Collider2D* hi;
};

class ContactRecorder : public b2ContactListener {
 public:
  std::map<PairKey, ContactInfo>* fresh = nullptr;
  void BeginContact(b2Contact* contact) override;
};

struct PhysicsWorldState {
  b2World world{b2Vec2(0, -9.81f)};
  ContactRecorder recorder;
  std::vector<ColliderProxy*> colliders;  // by creation index
  std::vector<BodyProxy*> bodies;         // in the order they came
  std::map<PairKey, ActivePair> touching;
  std::map<PairKey, ContactInfo> fresh;  // first contact data of this step
  std::vector<ContactEvent> pending;
  bool delivering = false;
  // Queries re-sync only when a transform or the set of colliders changed since the last one.
  bool structureDirty = true;
  uint64_t syncedAtTransformChange = ~0ull;

  PhysicsWorldState();
  ~PhysicsWorldState();

  // Lifecycle of entries.
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c, bool notify = true);
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);

  // Syncing.
  void syncAll();
  void buildNewCollidersInSpaceOrder();
  void syncBody(BodyProxy& bp);
  void syncCollider(ColliderProxy& p);
  void syncOne(Collider2D& c);
  void destroyFixtures(ColliderProxy& p);
  void buildFixtures(ColliderProxy& p, const Affine2& geometry);
  void applyMass(BodyProxy& bp);
  void writeBack(BodyProxy& bp);

  // Contacts and callbacks.
  void step(float dt);
  void findTouching(std::map<PairKey, ActivePair>& now);
  void deliverPending();
  void deliver(const ContactEvent& e);

  // Queries helpers: true when the collider may be returned.
  static bool selectable(const Collider2D& c, int layerMask);
  static Rigidbody2D* rbOf(const Collider2D* c);
};

ColliderProxy* proxyOf(const b2Fixture* f);
// Distance between the shape cores (polygons as they are, circles as their centres), and
// the core radius of a shape (the circle's radius, 0 for polygons).
float coreDistance(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb,
                   b2Vec2* pointA = nullptr, b2Vec2* pointB = nullptr);
float coreRadius(const b2Shape& s);
// Exact overlap of two shapes (touching counts).
bool shapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                   const b2Transform& xb);

// Convex pieces (each 3..8 corners, counter-clockwise) of a simple polygon; empty when it has
// no usable area.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline);

}  // namespace tt

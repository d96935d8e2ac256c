/*
 * Keeps a Box2D world in line with the transforms and turns its contacts into component callbacks.
 * Proxies tie each collider and rigidbody to its Box2D objects and remember the values last
 * pushed, so a sync can tell what code has changed since. A step syncs bodies, then colliders,
 * then masses, runs Box2D, writes poses back and compares the touching pairs with those of the
 * step before. Box2D's own contact callback merely records data, because bodies and fixtures must
 * not be made or destroyed while the world is stepping; component callbacks run afterwards from
 * the pending queue.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/world_state.h"

namespace tt {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Geometry differences below this (world units / scale factors) are float noise from
// writing a body pose back through the transform hierarchy.
constexpr float kGeometryEpsilon = 1e-4f;

// The matrix is column-major, so elements 12 and 13 are the x and y of its translation column.
Vec2 translationOf(const Transform& t) {
  const Mat4& m = t.localToWorld();
  return {m.m[12], m.m[13]};
}
}  // namespace

// Reads back the pointer buildFixtures stored in the fixture. removeCollider destroys the fixtures
// before it deletes the proxy, so a live fixture does not lead to a dead proxy.
ColliderProxy* proxyOf(const b2Fixture* f) {
  return reinterpret_cast<ColliderProxy*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Null for a collider without a rigidbody and also for one that has left the world, so events have
// to read it while the proxy still exists.
Rigidbody2D* PhysicsWorldState::rbOf(const Collider2D* c) {
  return c->proxy_ ? c->proxy_->rb : nullptr;
}

// A rigidbody's body wins over the collider's own static one. The result is null until
// syncCollider has resolved or made one of the two.
b2Body* ColliderProxy::body() const {
  if (rb && rb->proxy_) return rb->proxy_->body;
  return ownBody;
}

// ---------------------------------------------------------------------------------------
// The subsystem

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<PhysicsWorldState>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
  if (auto* w = engine.subsystem<PhysicsWorld>()) return *w;
  return *engine.addSubsystem(std::make_unique<PhysicsWorld>());
}

PhysicsWorld* PhysicsWorld::find() {
  Engine* e = Engine::currentOrNull();
  return e ? e->subsystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::physicsStep(float dt) {
  state_->step(dt);
}
void PhysicsWorld::syncTransforms() {
  state_->syncAll();
}
int PhysicsWorld::colliderCount() const {
  return static_cast<int>(state_->colliders.size());
}

// ---------------------------------------------------------------------------------------
// State

PhysicsWorldState::PhysicsWorldState() {
  // The recorder writes into the same map that step reads, so it must be connected before the
  // first contact can begin.
  recorder.fresh = &fresh;
  world.SetContactListener(&recorder);
}

PhysicsWorldState::~PhysicsWorldState() {
  // Components may outlive the world (engine teardown order): cut them loose, no callbacks.
  world.SetContactListener(nullptr);
  // Clearing proxy_ makes a rigidbody's later OnDisable or destructor return early instead of
  // using a deleted proxy. The Box2D bodies themselves are freed with the world member.
  for (ColliderProxy* p : colliders) {
    p->collider->proxy_ = nullptr;
    delete p;
  }
  for (BodyProxy* bp : bodies) {
    bp->rb->proxy_ = nullptr;
    delete bp;
  }
}

void PhysicsWorldState::addCollider(Collider2D& c) {
  structureDirty = true;
  if (c.proxy_) return;
  auto* p = new ColliderProxy;
  p->collider = &c;
  c.proxy_ = p;
  // Keeps the list sorted by creation index even when an old collider is enabled again: with 3, 7,
  // 9 present, 5 goes in before 7.
  auto at = std::upper_bound(colliders.begin(), colliders.end(), p,
                             [](const ColliderProxy* x, const ColliderProxy* y) {
                               return x->collider->creationIndex() < y->collider->creationIndex();
                             });
  colliders.insert(at, p);
}

// Takes the collider out in a fixed order: exits are queued while its proxy can still name the
// rigidbody, then fixtures and own body go, then the proxy, and callbacks run last, when the lists
// are consistent again. With notify false the touching pairs are dropped silently.
void PhysicsWorldState::removeCollider(Collider2D& c, bool notify) {
  structureDirty = true;
  ColliderProxy* p = c.proxy_;
  if (!p) return;
  // Everything it touches is told now, while it still exists.
  uint64_t idx = c.creationIndex();
  for (auto it = touching.begin(); it != touching.end();) {
    if (it->first.lo == idx || it->first.hi == idx) {
      ContactEvent e;
      e.kind = it->first.trigger ? ContactEventKind::TriggerExit : ContactEventKind::CollisionExit;
      e.a = it->second.lo;
      e.b = it->second.hi;
      e.rbA = rbOf(it->second.lo);
      e.rbB = rbOf(it->second.hi);
      e.info.point = translationOf(c.transform());
      if (notify) pending.push_back(std::move(e));
      it = touching.erase(it);
    } else {
      ++it;
    }
  }
  // Must come before the own body is destroyed and before proxy_ is cleared, because it finds the
  // body through the proxy.
  destroyFixtures(*p);
  if (p->ownBody) world.DestroyBody(p->ownBody);
  std::erase(colliders, p);
  c.proxy_ = nullptr;
  delete p;
  // If this removal happens inside a callback, the call returns at once and the delivery loop
  // already running sends the exits.
  if (notify) deliverPending();
}

// The Box2D body starts as static at the object's current pose, and appliedType says so too. The
// first syncBody then sees a difference for a Dynamic or Kinematic body and switches it.
void PhysicsWorldState::addBody(Rigidbody2D& rb) {
  structureDirty = true;
  if (rb.proxy_) return;
  auto* bp = new BodyProxy;
  bp->rb = &rb;
  b2BodyDef def;
  def.type = b2_staticBody;
  Affine2 m = Affine2::of(rb.transform().localToWorld());
  b2Transform pose = poseOf(m);
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  bp->body = world.CreateBody(&def);
  bp->lastWorld = m;
  bp->appliedType = RigidbodyType2D::Static;
  rb.proxy_ = bp;
  bodies.push_back(bp);
  // The body's type, velocity and settings are applied by the first sync.
  bp->lastVelocity = Vec2{1e30f, 0};
  // Colliders in its subtree now belong to it.
  for (ColliderProxy* p : colliders)
    if (p->collider->transform().isChildOf(rb.transform())) p->dirty = true;
}

// Fixtures are released one collider at a time before the body is destroyed, since Box2D frees a
// body's fixtures with it and the proxies would keep dangling pointers. The colliders stay in the
// world: being dirty without a body, they get a farther ancestor's body or a static one of their
// own at the next sync.
void PhysicsWorldState::removeBody(Rigidbody2D& rb) {
  structureDirty = true;
  BodyProxy* bp = rb.proxy_;
  if (!bp) return;
  for (ColliderProxy* p : colliders)
    if (p->rb == &rb) {
      destroyFixtures(*p);
      p->rb = nullptr;
      p->dirty = true;
    }
  world.DestroyBody(bp->body);
  std::erase(bodies, bp);
  rb.proxy_ = nullptr;
  delete bp;
}

// ---------------------------------------------------------------------------------------
// Syncing with the transforms

namespace {
// Bits of a 16-bit number spread to the even bits of 32.
uint32_t spreadBits(uint32_t v) {
  v &= 0xffff;
  v = (v | (v << 8)) & 0x00ff00ff;
  v = (v | (v << 4)) & 0x0f0f0f0f;
  v = (v | (v << 2)) & 0x33333333;
  v = (v | (v << 1)) & 0x55555555;
  return v;
}
}  // namespace

// Gives each unbuilt collider a Morton code from its position within the bounds of the whole
// group, then syncs them in code order. The loop in syncAll afterwards finds them up to date and
// skips them.
void PhysicsWorldState::buildNewCollidersInSpaceOrder() {
  // Colliders never built yet, at their world positions.
  std::vector<std::pair<Vec2, ColliderProxy*>> fresh;
  for (ColliderProxy* p : colliders)
    if (!p->rb && !p->ownBody && p->dirty)
      fresh.emplace_back(translationOf(p->collider->transform()), p);
  if (fresh.size() < 64) return;  // few: any order makes a good tree
  Vec2 lo = fresh.front().first, hi = lo;
  for (auto& [at, p] : fresh) {
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
  }
  // Maps the bounds onto 0 to 65535: with x from -10 to 10 the scale is 3276.75 and x = 0 gives
  // 32767. When all share one coordinate the scale is 0, which avoids a division by zero.
  const float sx = hi.x > lo.x ? 65535 / (hi.x - lo.x) : 0;
  const float sy = hi.y > lo.y ? 65535 / (hi.y - lo.y) : 0;
  std::vector<std::pair<uint32_t, ColliderProxy*>> order;
  order.reserve(fresh.size());
  for (auto& [at, p] : fresh) {
    const uint32_t x = static_cast<uint32_t>((at.x - lo.x) * sx);
    const uint32_t y = static_cast<uint32_t>((at.y - lo.y) * sy);
    // x takes the even bits and y the odd ones: x = 3, y = 1 gives 5 | 2 = 7.
    order.emplace_back(spreadBits(x) | (spreadBits(y) << 1), p);
  }
  // Ties keep the creation order, so the same scene always builds the same tree.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [code, p] : order) syncCollider(*p);
}

void PhysicsWorldState::syncAll() {
  // Bodies go first because a collider's geometry is measured relative to its body. Against a body
  // still at the old pose, every moved object would look reshaped and have its fixtures rebuilt.
  for (BodyProxy* bp : bodies) syncBody(*bp);
  // Box2D's tree takes its shape from the order leaves come in: thousands of colliders
  // added in a scattered order make boxes that overlap everywhere, and each new collider's
  // contact search then visits most of the tree. Near to near (a Morton curve) keeps the tree
  // tight. Only without bodies: then nothing collides, every query sorts its answers by
  // creation, and the order decides nothing but speed.
  if (bodies.empty()) buildNewCollidersInSpaceOrder();
  for (ColliderProxy* p : colliders) syncCollider(*p);
  // Comes last because mass is derived from the fixtures that the collider loop may just have
  // replaced.
  for (BodyProxy* bp : bodies) applyMass(*bp);
}

// The same order as syncAll for one collider. The rigidbody is read again after syncCollider,
// which may have changed it.
void PhysicsWorldState::syncOne(Collider2D& c) {
  ColliderProxy* p = c.proxy_;
  if (!p) return;
  if (p->rb && p->rb->proxy_) syncBody(*p->rb->proxy_);
  syncCollider(*p);
  if (p->rb && p->rb->proxy_) applyMass(*p->rb->proxy_);
}

// Pushes settings and code-made changes to Box2D by comparing the fields with the values last
// applied. Mass is only flagged here; applyMass does the work once the fixtures are current.
void PhysicsWorldState::syncBody(BodyProxy& bp) {
  Rigidbody2D& rb = *bp.rb;
  b2Body* body = bp.body;
  if (rb.bodyType != bp.appliedType) {
    body->SetType(rb.bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                  : rb.bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                              : b2_staticBody);
    bp.appliedType = rb.bodyType;
    // SetType and SetFixedRotation both make Box2D recompute the mass from the fixtures, which
    // loses a mass set by hand, so it has to be applied again.
    bp.massDirty = true;
  }
  if (rb.freezeRotation != bp.appliedFreeze) {
    body->SetFixedRotation(rb.freezeRotation);
    bp.appliedFreeze = rb.freezeRotation;
    bp.massDirty = true;
  }
  if (rb.mass != bp.appliedMass || rb.useAutoMass != bp.appliedAutoMass) bp.massDirty = true;
  body->SetGravityScale(rb.gravityScale);
  body->SetLinearDamping(std::max(0.0f, rb.drag));
  body->SetAngularDamping(std::max(0.0f, rb.angularDrag));
  // Code moved the object: the body goes there.
  Affine2 m = Affine2::of(rb.transform().localToWorld());
  // lastWorld is also updated by writeBack, so a difference here means something other than the
  // simulation moved the object. Velocity is left as it is.
  if (!(m == bp.lastWorld)) {
    b2Transform pose = poseOf(m);
    body->SetTransform(pose.p, pose.q.GetAngle());
    body->SetAwake(true);
    bp.lastWorld = m;
  }
  if (rb.velocity != bp.lastVelocity) {
    body->SetLinearVelocity(toB2(rb.velocity));
    bp.lastVelocity = rb.velocity;
    // A sleeping body would ignore a new velocity, but assigning zero is no reason to wake it.
    if (rb.velocity != Vec2{}) body->SetAwake(true);
  }
  if (rb.angularVelocity != bp.lastAngularVelocity) {
    body->SetAngularVelocity(rb.angularVelocity * kDeg2Rad);
    bp.lastAngularVelocity = rb.angularVelocity;
    if (rb.angularVelocity != 0) body->SetAwake(true);
  }
}

// Lets Box2D compute mass, centre and inertia from the fixtures, then scales them to the wanted
// mass. A non-dynamic body, useAutoMass or a mass of zero or less keeps Box2D's own result.
void PhysicsWorldState::applyMass(BodyProxy& bp) {
  if (!bp.massDirty) return;
  bp.massDirty = false;
  Rigidbody2D& rb = *bp.rb;
  bp.appliedMass = rb.mass;
  bp.appliedAutoMass = rb.useAutoMass;
  b2Body* body = bp.body;
  body->ResetMassData();  // from the fixtures at density 1
  if (body->GetType() != b2_dynamicBody || rb.useAutoMass || rb.mass <= 0) return;
  b2MassData md;
  body->GetMassData(&md);
  // Inertia grows in proportion to mass: fixtures weighing 2 with a wanted mass of 10 give a ratio
  // of 5, so the inertia is multiplied by 5 as well.
  float ratio = md.mass > 0 ? rb.mass / md.mass : 0;
  md.I = ratio > 0 ? md.I * ratio : 0;
  md.mass = rb.mass;
  if (md.I <= 0) md.center = b2Vec2_zero;
  // Box2D's rotational inertia here is about the body origin; keep it positive.
  if (!rb.freezeRotation && md.I <= b2Dot(md.center, md.center) * md.mass)
    md.I = b2Dot(md.center, md.center) * md.mass + md.mass * 0.1f;
  body->SetMassData(&md);
}

// Walks from the collider's own object up to the root and takes the first rigidbody that is in the
// world. A disabled one is passed over, so its colliders fall to the next body above.
static Rigidbody2D* resolveBody(const Collider2D& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()))
        if (rb->isInWorld()) return rb;
  return nullptr;
}

// Settles who owns the collider, places its own static body if it has one, and rebuilds the
// fixtures only if their shape relative to the body changed. Rebuilding drops the contacts, so
// plain movement must not cause it.
void PhysicsWorldState::syncCollider(ColliderProxy& p) {
  const Transform& t = p.collider->transform();
  Affine2 m = Affine2::of(t.localToWorld());
  if (!p.dirty && t.parent() == p.lastParent && m == p.lastWorld) return;

  bool parentChanged = t.parent() != p.lastParent;
  p.lastWorld = m;
  p.lastParent = t.parent();
  if (parentChanged || p.dirty) {
    Rigidbody2D* want = resolveBody(*p.collider);
    // The second condition covers a collider that has neither a rigidbody nor a body of its own
    // yet. Fixtures are destroyed before p.rb changes, because destroyFixtures finds the old body
    // through it.
    if (want != p.rb || (!want && !p.ownBody)) {
      destroyFixtures(p);
      if (want && p.ownBody) {
        world.DestroyBody(p.ownBody);
        p.ownBody = nullptr;
      }
      p.rb = want;
      p.dirty = true;
    }
  }
  if (!p.rb && !p.ownBody) {
    b2BodyDef def;
    def.type = b2_staticBody;
    p.ownBody = world.CreateBody(&def);
    p.dirty = true;
  }
  if (!p.rb) {
    b2Transform pose = poseOf(m);
    const b2Transform& now = p.ownBody->GetTransform();
    // Moving is skipped when the pose is the same, so a change of scale alone does not wake the
    // neighbours.
    if (now.p != pose.p || now.q.s != pose.q.s || now.q.c != pose.q.c) {
      p.ownBody->SetTransform(pose.p, pose.q.GetAngle());
      // A resting body on something that moved must notice it.
      for (b2ContactEdge* e = p.ownBody->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    }
  }
  b2Body* body = p.body();
  // What the body's pose cannot hold, such as scale and the offset of a child object, remains in
  // g. Moving a body together with its colliders leaves g the same within the tolerance, and the
  // fixtures stay.
  Affine2 g = relativeTo(body->GetTransform(), m);
  if (p.dirty || !g.nearlyEquals(p.lastGeometry, kGeometryEpsilon)) buildFixtures(p, g);
  p.dirty = false;
}

// Leaves the proxy without fixtures but keeps its body. The rigidbody is flagged because its mass
// depended on them.
void PhysicsWorldState::destroyFixtures(ColliderProxy& p) {
  b2Body* body = p.body();
  if (body)
    for (b2Fixture* f : p.fixtures) body->DestroyFixture(f);
  if (p.rb && p.rb->proxy_) p.rb->proxy_->massDirty = true;
  p.fixtures.clear();
}

// Replaces all fixtures with the described shape transformed by g into body space. The shape
// objects can live on the stack because CreateFixture copies them.
void PhysicsWorldState::buildFixtures(ColliderProxy& p, const Affine2& g) {
  destroyFixtures(p);
  p.lastGeometry = g;
  p.trigger = p.collider->isTrigger;
  LocalShape2D local;
  p.collider->describeShape(local);
  b2Body* body = p.body();
  b2FixtureDef def;
  def.isSensor = p.collider->isTrigger;
  // Density 1 makes mass equal area, which useAutoMass uses directly and applyMass scales from.
  def.density = 1;
  def.friction = std::max(0.0f, p.collider->friction);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&p);
  if (local.isCircle) {
    float sx = std::sqrt(g.a * g.a + g.b * g.b), sy = std::sqrt(g.c * g.c + g.d * g.d);
    b2CircleShape circle;
    circle.m_p = toB2(g.apply(local.center));
    // A Box2D circle cannot be an ellipse, so the larger scale wins: radius 0.5 scaled by 2 and 3
    // gives 1.5.
    circle.m_radius = local.radius * std::max(sx, sy);
    // Written as a negation so that a NaN radius is refused too; the collider then has no
    // fixtures.
    if (!(circle.m_radius > 0)) return;
    def.shape = &circle;
    p.fixtures.push_back(body->CreateFixture(&def));
  } else {
    std::vector<Vec2> outline;
    outline.reserve(local.outline.size());
    for (Vec2 v : local.outline) outline.push_back(g.apply(v));
    for (const auto& piece : convexPieces(outline)) {
      // Each piece has to fit into b2_maxPolygonVertices corners, the size of this array.
      b2Vec2 pts[b2_maxPolygonVertices];
      for (size_t i = 0; i < piece.size(); ++i) pts[i] = toB2(piece[i]);
      b2PolygonShape poly;
      poly.Set(pts, static_cast<int>(piece.size()));
      def.shape = &poly;
      p.fixtures.push_back(body->CreateFixture(&def));
    }
  }
  if (p.rb && p.rb->proxy_) p.rb->proxy_->massDirty = true;
}

// Copies the simulated pose and velocity to the object and records both as last seen, so the next
// sync does not take them for changes made by code.
void PhysicsWorldState::writeBack(BodyProxy& bp) {
  Rigidbody2D& rb = *bp.rb;
  b2Body* body = bp.body;
  if (body->GetType() != b2_staticBody && body->IsAwake()) {
    Transform& t = rb.transform();
    Affine2 m = Affine2::of(t.localToWorld());
    b2Transform now = poseOf(m);
    b2Vec2 p = body->GetPosition();
    if (p != now.p) t.setPosition(Vec3{p.x, p.y, t.position().z});
    float turn = body->GetAngle() - now.q.GetAngle();
    // Box2D's angle keeps counting past a full turn while the pose angle wraps. With the body at
    // 370 degrees and the transform at 8, the difference of 362 becomes a turn of 2.
    turn = std::remainder(turn, 2 * b2_pi);
    if (std::abs(turn) > 1e-7f)
      t.setRotation(Quat::angleAxis(turn * kRad2Deg, {0, 0, 1}) * t.rotation());
    // Read back from the transform rather than copied from the body, so rounding in the hierarchy
    // does not look like a move at the next sync.
    bp.lastWorld = Affine2::of(t.localToWorld());
  }
  rb.velocity = fromB2(body->GetLinearVelocity());
  rb.angularVelocity = body->GetAngularVelocity() * kRad2Deg;
  bp.lastVelocity = rb.velocity;
  bp.lastAngularVelocity = rb.angularVelocity;
}

// ---------------------------------------------------------------------------------------
// The step and its callbacks

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (fa->IsSensor() || fb->IsSensor()) return;
  ColliderProxy* pa = proxyOf(fa);
  ColliderProxy* pb = proxyOf(fb);
  if (!pa || !pb || pa == pb) return;
  uint64_t ia = pa->collider->creationIndex(), ib = pb->collider->creationIndex();
  PairKey key{std::min(ia, ib), std::max(ia, ib), false};
  // Colliders cut into several pieces can begin several contacts; the first one recorded speaks
  // for the pair.
  if (fresh->count(key)) return;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  ContactInfo info;
  Vec2 n = fromB2(wm.normal);  // from fixture A towards B
  Vec2 point = contact->GetManifold()->pointCount > 0 ? fromB2(wm.points[0]) : Vec2{};
  Vec2 va = fromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(toB2(point)));
  Vec2 vb = fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(toB2(point)));
  bool aIsLo = ia < ib;
  // Stored from the lower creation index towards the higher. If fixture A has index 7 and B has 3,
  // B is the low side and the normal is flipped.
  info.normal = aIsLo ? n : -n;
  info.point = point;
  info.velocityLo = aIsLo ? va : vb;
  info.velocityHi = aIsLo ? vb : va;
  (*fresh)[key] = info;
}

static bool sameOwner(const ColliderProxy& a, const ColliderProxy& b) {
  if (&a.collider->gameObject() == &b.collider->gameObject()) return true;
  return a.rb && a.rb == b.rb;
}

// Collects every pair touching after the step, low creation index first. Solid pairs come from
// Box2D's contact list; trigger pairs are searched separately, since Box2D makes no contacts
// between two non-dynamic bodies.
void PhysicsWorldState::findTouching(std::map<PairKey, ActivePair>& now) {
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) continue;
    ColliderProxy* pa = proxyOf(fa);
    ColliderProxy* pb = proxyOf(fb);
    if (pa == pb) continue;
    if (pa->collider->creationIndex() > pb->collider->creationIndex()) std::swap(pa, pb);
    now[{pa->collider->creationIndex(), pb->collider->creationIndex(), false}] = {pa->collider,
                                                                                  pb->collider};
  }
  // Triggers: exact overlap of every trigger with anything, bodies or not.
  struct Query : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  } query;
  for (ColliderProxy* p : colliders) {
    if (!p->trigger) continue;
    for (b2Fixture* f : p->fixtures) {
      query.found.clear();
      // The query compares enlarged boxes, so it also returns near misses; shapesOverlap below
      // decides.
      world.QueryAABB(&query, f->GetAABB(0));
      for (b2Fixture* g : query.found) {
        ColliderProxy* q = proxyOf(g);
        if (q == p || sameOwner(*p, *q)) continue;
        uint64_t ip = p->collider->creationIndex(), iq = q->collider->creationIndex();
        PairKey key{std::min(ip, iq), std::max(ip, iq), true};
        // Skips pairs already found through another piece, or from the other side when both
        // colliders are triggers.
        if (now.count(key)) continue;
        if (!shapesOverlap(*f->GetShape(), f->GetBody()->GetTransform(), *g->GetShape(),
                           g->GetBody()->GetTransform()))
          continue;
        now[key] =
            ip < iq ? ActivePair{p->collider, q->collider} : ActivePair{q->collider, p->collider};
      }
    }
  }
}

// Events come from comparing the pairs after this step with those in touching. A pair that meets
// and parts within one step is in neither set and gives no event.
void PhysicsWorldState::step(float dt) {
  world.SetGravity(toB2(Physics2D::gravity));
  syncAll();
  fresh.clear();
  world.Step(dt, kVelocityIterations, kPositionIterations);
  for (BodyProxy* bp : bodies) writeBack(*bp);

  std::map<PairKey, ActivePair> now;
  findTouching(now);
  std::vector<ContactEvent> enters;
  for (auto it = touching.begin(); it != touching.end();) {
    if (!now.count(it->first)) {
      ContactEvent e;
      e.kind = it->first.trigger ? ContactEventKind::TriggerExit : ContactEventKind::CollisionExit;
      e.a = it->second.lo;
      e.b = it->second.hi;
      e.rbA = rbOf(it->second.lo);
      e.rbB = rbOf(it->second.hi);
      e.info.point = translationOf(it->second.lo->transform());
      pending.push_back(std::move(e));
      it = touching.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [key, pair] : now) {
    if (touching.count(key)) continue;
    // The set is updated before any callback runs, so a callback that removes a collider finds
    // this pair and queues its exit.
    touching[key] = pair;
    ContactEvent e;
    e.kind = key.trigger ? ContactEventKind::TriggerEnter : ContactEventKind::CollisionEnter;
    e.a = pair.lo;
    e.b = pair.hi;
    e.rbA = rbOf(pair.lo);
    e.rbB = rbOf(pair.hi);
    if (!key.trigger) {
      auto f = fresh.find(key);
      // Without a recorded contact the event keeps its default info.
      if (f != fresh.end()) e.info = f->second;
    }
    enters.push_back(std::move(e));
  }
  fresh.clear();
  for (auto& e : enters) pending.push_back(std::move(e));
  deliverPending();
}

void PhysicsWorldState::deliverPending() {
  if (delivering) return;  // the outer loop picks up what callbacks add
  delivering = true;
  for (size_t i = 0; i < pending.size(); ++i) {
    // A copy, because a callback can add to pending and the vector may then move its elements.
    ContactEvent e = pending[i];
    deliver(e);
  }
  pending.clear();
  delivering = false;
}

namespace {

template <class F>
void forReceivers(Collider2D& c, Rigidbody2D* rb, F&& f) {
  GameObject* objects[2] = {&c.gameObject(), nullptr};
  // The second slot stays empty when collider and body share an object, so its components are not
  // called twice.
  if (rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
  for (GameObject* g : objects) {
    if (!g) continue;
    // Index loop: a callback may add components.
    for (size_t i = 0; i < g->components().size(); ++i) {
      Component* comp = g->components()[i].get();
      if (comp->isAlive() && comp->isActiveAndEnabled()) f(*comp);
    }
  }
}

}  // namespace

// Calls both sides of one event. The handles are read again between the two sides, because
// callbacks on the first may have destroyed either collider.
void PhysicsWorldState::deliver(const ContactEvent& e) {
  Collider2D* a = e.a.get();
  Collider2D* b = e.b.get();
  if (!a || !b) return;
  bool enter =
      e.kind == ContactEventKind::TriggerEnter || e.kind == ContactEventKind::CollisionEnter;
  // An enter whose pair was broken by an earlier callback of this round is stale.
  if (enter && (!a->isInWorld() || !b->isInWorld())) return;
  Rigidbody2D* rbA = e.rbA.get();
  Rigidbody2D* rbB = e.rbB.get();
  if (e.kind == ContactEventKind::TriggerEnter || e.kind == ContactEventKind::TriggerExit) {
    forReceivers(*a, rbA, [&](Component& c) {
      if (enter)
        c.OnTriggerEnter2D(*b);
      else
        c.OnTriggerExit2D(*b);
    });
    if (!e.b.get() || !e.a.get()) return;
    forReceivers(*b, rbB, [&](Component& c) {
      if (enter)
        c.OnTriggerEnter2D(*a);
      else
        c.OnTriggerExit2D(*a);
    });
    return;
  }
  Collision2D forA;
  forA.collider = b;
  forA.otherCollider = a;
  forA.rigidbody = rbB;
  forA.otherRigidbody = rbA;
  // Each side gets the normal pointing towards itself and the other's velocity relative to its
  // own. For a ball (low) falling at (0, -5) onto still ground, the stored normal is (0, -1), the
  // ball receives (0, 1) and a relative velocity of (0, 5), and the ground the opposites.
  forA.normal = -e.info.normal;
  forA.point = e.info.point;
  forA.relativeVelocity = e.info.velocityHi - e.info.velocityLo;
  Collision2D forB = forA;
  forB.collider = a;
  forB.otherCollider = b;
  forB.rigidbody = rbA;
  forB.otherRigidbody = rbB;
  forB.normal = e.info.normal;
  forB.relativeVelocity = -forA.relativeVelocity;
  forReceivers(*a, rbA, [&](Component& c) {
    if (enter)
      c.OnCollisionEnter2D(forA);
    else
      c.OnCollisionExit2D(forA);
  });
  if (!e.b.get() || !e.a.get()) return;
  forReceivers(*b, rbB, [&](Component& c) {
    if (enter)
      c.OnCollisionEnter2D(forB);
    else
      c.OnCollisionExit2D(forB);
  });
}

// A collider already marked for destruction is left out although it may still be in the world.
bool PhysicsWorldState::selectable(const Collider2D& c, int layerMask) {
  return c.isInWorld() && !c.isDestroyPending() &&
         Layers::inMask(c.gameObject().layer(), layerMask);
}

}  // namespace tt

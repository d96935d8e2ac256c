/*
 * Answers overlap, ray and box-cast queries against the Box2D world. A query first syncs the world
 * if anything changed, then takes candidate fixtures from Box2D and filters them by collider and
 * layer. A collider may own several fixtures, so results are reduced to one entry per collider and
 * sorted into a repeatable order. The single-result forms run the full query and return its first
 * entry.
 */
#include "platform/physics/physics_2d.h"
#include "platform/transform.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/game_object.h"
#include "platform/physics/world_state.h"

namespace tt::Physics2D {

namespace {

struct Gather : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    // True keeps the search going; false would end it at the first fixture.
    return true;
  }
};

// The world, synced with every transform; nullptr when there is none.
PhysicsWorldState* syncedWorld() {
  PhysicsWorld* w = PhysicsWorld::find();
  if (!w) return nullptr;
  PhysicsWorldState& s = w->state();
  // Comparing change counts lets a run of queries with no movement in between share one sync.
  if (s.structureDirty || s.syncedAtTransformChange != Transform::changeCount()) {
    s.syncAll();
    s.structureDirty = false;
    // Read after the sync, so changes counted during it do not cause another one.
    s.syncedAtTransformChange = Transform::changeCount();
  }
  return &s;
}

float clampDistance(float d) {
  // Every comparison with NaN is false, so the negated test catches it where d < 0 would not.
  if (!(d >= 0)) return 0;  // negative or NaN
  return std::min(d, kUnlimitedDistance);
}

bool byCreation(const Collider2D* a, const Collider2D* b) {
  return a->creationIndex() < b->creationIndex();
}

// The casts collect hits in a map keyed by pointer, whose order depends on memory addresses. The
// tie on creation index is what makes equal distances come out in a repeatable order.
void sortHits(std::vector<RaycastHit2D>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->creationIndex() < b.collider->creationIndex();
  });
}

// Selectable colliders whose shapes overlap `shape` placed at `xf`.
std::vector<Collider2D*> overlapping(PhysicsWorldState& s, const b2Shape& shape,
                                     const b2Transform& xf, int layerMask) {
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  Gather g;
  // This compares bounding boxes only, so it can return fixtures that do not touch the shape; the
  // exact test below drops them.
  s.world.QueryAABB(&g, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : g.found) {
    Collider2D* c = proxyOf(f)->collider;
    if (!PhysicsWorldState::selectable(*c, layerMask)) continue;
    // Lists a collider once even when several of its fixtures overlap.
    if (std::find(out.begin(), out.end(), c) != out.end()) continue;
    if (shapesOverlap(*f->GetShape(), f->GetBody()->GetTransform(), shape, xf)) out.push_back(c);
  }
  std::sort(out.begin(), out.end(), byCreation);
  return out;
}

b2Transform identityTransform() {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}

}  // namespace

std::vector<Collider2D*> overlapCircleAll(Vec2 point, float radius, int layerMask) {
  PhysicsWorldState* s = syncedWorld();
  if (!s) return {};
  b2CircleShape circle;
  circle.m_p = toB2(point);
  // A negative radius acts as 0, a point test.
  circle.m_radius = std::max(0.0f, radius);
  return overlapping(*s, circle, identityTransform(), layerMask);
}

Collider2D* overlapCircle(Vec2 point, float radius, int layerMask) {
  auto all = overlapCircleAll(point, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask) {
  return overlapCircleAll(point, 0, layerMask);
}

Collider2D* overlapPoint(Vec2 point, int layerMask) {
  return overlapCircle(point, 0, layerMask);
}

std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  PhysicsWorldState* s = syncedWorld();
  if (!s) return {};
  float length = clampDistance(distance);
  float dirLength = direction.length();
  // A zero direction stays zero, which avoids dividing by 0 and gives start hits a zero normal.
  Vec2 dir = dirLength > 0 ? direction / dirLength : Vec2{};

  // Colliders holding the origin: Box2D's ray cast does not report them.
  std::map<Collider2D*, RaycastHit2D> best;
  b2CircleShape dot;
  dot.m_p = toB2(origin);
  dot.m_radius = 0;
  // These entries have distance 0, and the cast below replaces an entry only with a strictly
  // smaller distance, so they stay.
  for (Collider2D* c : overlapping(*s, dot, identityTransform(), layerMask))
    best[c] = RaycastHit2D{c, origin, -dir, 0, 0};

  // Box2D's ray cast needs two distinct end points, so a ray without length is left with the start
  // hits.
  if (dirLength > 0 && length > 0) {
    struct Cast : b2RayCastCallback {
      int mask;
      float length;
      std::map<Collider2D*, RaycastHit2D>* best;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                          float fraction) override {
        Collider2D* c = proxyOf(f)->collider;
        // Returning 1 skips this fixture without shortening the ray.
        if (!PhysicsWorldState::selectable(*c, mask)) return 1;
        auto it = best->find(c);
        // Box2D reports fixtures in no fixed order, so the nearest one per collider is kept. A
        // fraction of 0.25 on a ray of length 8 is a distance of 2.
        if (it == best->end() || fraction * length < it->second.distance)
          (*best)[c] = RaycastHit2D{c, fromB2(point), fromB2(normal), fraction * length, fraction};
        return 1;  // keep going: every collider along the ray
      }
    } cast;
    cast.mask = layerMask;
    cast.length = length;
    cast.best = &best;
    s->world.RayCast(&cast, toB2(origin), toB2(origin + dir * length));
  }
  std::vector<RaycastHit2D> hits;
  for (auto& [c, h] : best) hits.push_back(h);
  sortHits(hits);
  return hits;
}

RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  auto all = raycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> boxCastAll(Vec2 origin, Vec2 size, float angleDegrees, Vec2 direction,
                                     float distance, int layerMask) {
  PhysicsWorldState* s = syncedWorld();
  if (!s) return {};
  float length = clampDistance(distance);
  float dirLength = direction.length();
  Vec2 dir = dirLength > 0 ? direction / dirLength : Vec2{};
  if (dirLength == 0) length = 0;

  // Negative sizes count as positive, and a flat box gets a tiny thickness because a Box2D polygon
  // needs area: {2, 0} gives half extents {1, 0.0001}.
  Vec2 half{std::max(std::abs(size.x) * 0.5f, 1e-4f), std::max(std::abs(size.y) * 0.5f, 1e-4f)};
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y);
  b2Transform start(toB2(origin), b2Rot(angleDegrees * kDeg2Rad));

  std::map<Collider2D*, RaycastHit2D> best;
  for (Collider2D* c : overlapping(*s, box, start, layerMask))
    best[c] = RaycastHit2D{c, origin, -dir, 0, 0};

  if (length > 0) {
    b2AABB a0, a1;
    box.ComputeAABB(&a0, start, 0);
    b2Transform end(start.p + toB2(dir * length), start.q);
    box.ComputeAABB(&a1, end, 0);
    // The box moves without turning, so the union of its start and end bounds covers the whole
    // sweep. An upright unit box going from x = 0 to x = 5 searches from -0.5 to 5.5.
    a0.Combine(a1);
    Gather g;
    s->world.QueryAABB(&g, a0);
    for (b2Fixture* f : g.found) {
      Collider2D* c = proxyOf(f)->collider;
      if (!PhysicsWorldState::selectable(*c, layerMask)) continue;
      // Nothing can be nearer than a start overlap, so the collider's other fixtures are skipped.
      if (best.count(c) && best[c].distance == 0) continue;
      const b2Shape& shape = *f->GetShape();
      const b2Transform& xf = f->GetBody()->GetTransform();
      b2ShapeCastInput in;
      in.proxyA.Set(&shape, 0);
      in.proxyB.Set(&box, 0);
      in.transformA = xf;
      in.transformB = start;
      // The whole sweep is the translation, so lambda is a fraction of length: 0.5 of a length of
      // 10 puts t at 5.
      in.translationB = toB2(dir * length);
      b2ShapeCastOutput out;
      if (!b2ShapeCast(&out, &in)) continue;
      // Box2D stops a skin short of the surface; close the gap by conservative advancement
      // on the exact cores (the box never passes through what it approaches).
      float t = out.lambda * length;
      float radius = coreRadius(shape);
      b2Vec2 onShape, onBox;
      // Each round moves the box by the gap that is left, which is the shortest distance in any
      // direction and so cannot overshoot. The loop ends on contact within 1e-5, beyond the cast's
      // length, or after 32 rounds.
      for (int i = 0; i < 32; ++i) {
        b2Transform at(start.p + toB2(dir * t), start.q);
        float gap = coreDistance(shape, xf, box, at, &onShape, &onBox) - radius;
        if (gap <= 1e-5f) break;
        t += gap;
        if (t > length) break;
      }
      // Closing the gap can carry t beyond the requested distance, and then the surface is out of
      // reach and counts as a miss.
      if (t > length) continue;
      Vec2 normal = fromB2(out.normal);
      if (normal.x * dir.x + normal.y * dir.y > 0) normal = -normal;  // faces the moving box
      Vec2 point = fromB2(onShape);
      // onShape lies on the core, radius inside the rounded surface, so it is pushed out towards
      // the box. A circle of radius 1 at (5, 0) approached from the left gives the point (4, 0).
      if (radius > 0) {
        b2Vec2 n = onBox - onShape;
        if (n.Normalize() > 0) point = fromB2(onShape + radius * n);
      }
      RaycastHit2D hit{c, point, normal, t, length > 0 ? t / length : 0};
      auto it = best.find(c);
      // Of several fixtures of one collider, the one reached first gives the hit.
      if (it == best.end() || t < it->second.distance) best[c] = hit;
    }
  }
  std::vector<RaycastHit2D> hits;
  for (auto& [c, h] : best) hits.push_back(h);
  sortHits(hits);
  return hits;
}

RaycastHit2D boxCast(Vec2 origin, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                     int layerMask) {
  auto all = boxCastAll(origin, size, angleDegrees, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace tt::Physics2D

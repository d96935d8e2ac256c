// Physics queries and settings of the 2D world.
//
// Rules for every query:
// - Only colliders in the world are found: disabled colliders, colliders of inactive objects
//   and of objects pending destroy are never returned. Triggers are returned.
// - layerMask selects by the collider's object layer (Layers::getMask; kAllLayers = all).
// - Colliders moved since the last step are synced first (collider_2d.h).
// - Overlap tests are exact against the shapes (a circle near a box corner but outside it is
//   not found), not against bounding boxes.
// - Order is deterministic: overlapCircleAll by collider creation order; raycastAll and
//   boxCastAll by distance, ties by creation order. overlapCircle and raycast return the
//   first of that order.
// - A ray (or box) that starts inside (or overlapping) a collider hits it at distance 0,
//   point = origin, normal = -direction.
// - direction need not be normalized; a zero direction finds only what the start touches.
//   distances are along the normalized direction in world units. kInfinity (the default)
//   and anything longer than kUnlimitedDistance means kUnlimitedDistance.
#pragma once

#include <limits>
#include <vector>

#include "platform/layers.h"
#include "platform/math.h"

namespace tt {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // nullptr when nothing was hit
  Vec2 point;                      // world point of the hit (for box casts: on the collider)
  Vec2 normal;                     // unit surface normal at the hit, world space
  float distance = 0;              // from the origin along the direction, world units
  float fraction = 0;              // distance / the query's distance (0..1)
  explicit operator bool() const { return collider != nullptr; }
};

namespace Physics2D {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The length of an "unlimited" ray or cast, world units.
inline constexpr float kUnlimitedDistance = 1e5f;

// Gravity of the world, units / s^2; read at every physics step.
inline Vec2 gravity{0, -9.81f};

// Colliders overlapping a circle (centre and radius in world units).
std::vector<Collider2D*> overlapCircleAll(Vec2 point, float radius,
                                          int layerMask = Layers::kAllLayers);
Collider2D* overlapCircle(Vec2 point, float radius, int layerMask = Layers::kAllLayers);
// Colliders containing a world point.
std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = Layers::kAllLayers);
Collider2D* overlapPoint(Vec2 point, int layerMask = Layers::kAllLayers);

std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                     int layerMask = Layers::kAllLayers);
RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                     int layerMask = Layers::kAllLayers);

// A box (centre origin, full size, turned angleDegrees counter-clockwise) swept along
// direction. One hit per collider.
std::vector<RaycastHit2D> boxCastAll(Vec2 origin, Vec2 size, float angleDegrees, Vec2 direction,
                                     float distance = kInfinity,
                                     int layerMask = Layers::kAllLayers);
RaycastHit2D boxCast(Vec2 origin, Vec2 size, float angleDegrees, Vec2 direction,
                     float distance = kInfinity, int layerMask = Layers::kAllLayers);

}  // namespace Physics2D

}  // namespace tt

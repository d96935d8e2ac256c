// Where a released item may land, looked up the same way by every kind of item: first what
// lies under the release point, then what a ray straight down from it meets. Each item
// decides from these lists (areas it accepts, floor strips tagged "Ground") what to do.
#pragma once

#include <vector>

#include "platform/math.h"

namespace tt {
class Collider2D;
class GameObject;
}  // namespace tt

namespace drop {

// The direction of the downward look.
inline constexpr tt::Vec2 kDown{0, -1};
// Radius of the look for a floor strip right at an item's position.
inline constexpr float kGroundCheckRadius = 0.1f;

// The radius an item looks around its release point with: a quarter of its width.
inline float releaseRadius(float itemWidth) {
  return itemWidth * 0.25f;
}

// The colliders within `radius` of the release point, in creation order.
std::vector<tt::Collider2D*> underReleasePoint(tt::Vec2 at, float radius);
// The colliders a ray straight down from `at` meets, nearest first (one holding the point at
// distance 0).
std::vector<tt::Collider2D*> straightBelow(tt::Vec2 at);
// Whether a collider is a floor strip items rest on.
bool isGround(const tt::Collider2D& c);
// The floor strip below `at` whose position is nearest to it (within 100 units), nullptr when
// the ray meets none.
tt::GameObject* nearestGroundBelow(tt::Vec3 at);

}  // namespace drop

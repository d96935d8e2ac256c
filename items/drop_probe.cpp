/*
 * Turns physics queries into plain collider lists and, from the ray's list, the one floor strip an
 * item should fall to. Nothing is stored or moved here; each call looks at the scene afresh.
 */
#include "items/drop_probe.h"

#include "core/names.h"
#include "platform/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/transform.h"

namespace drop {

std::vector<tt::Collider2D*> underReleasePoint(tt::Vec2 at, float radius) {
  return tt::Physics2D::overlapCircleAll(at, radius);
}

std::vector<tt::Collider2D*> straightBelow(tt::Vec2 at) {
  std::vector<tt::Collider2D*> out;
  for (const tt::RaycastHit2D& hit : tt::Physics2D::raycastAll(at, kDown))
    if (hit.collider) out.push_back(hit.collider);
  return out;
}

bool isGround(const tt::Collider2D& c) {
  return c.gameObject().compareTag(tag::kGround);
}

tt::GameObject* nearestGroundBelow(tt::Vec3 at) {
  constexpr float kFarthest = 100;
  tt::GameObject* nearest = nullptr;
  float best = kFarthest;
  for (tt::Collider2D* c : straightBelow(at.xy())) {
    if (!isGround(*c)) continue;
    tt::GameObject& g = c->gameObject();
    // Measured to the strip's own position, not to where the ray meets it, so a strip whose
    // position lies far to the side can lose to a lower one.
    const float d = tt::distance(at, g.transform().position());
    if (d < best) {
      best = d;
      nearest = &g;
    }
  }
  return nearest;
}

}  // namespace drop

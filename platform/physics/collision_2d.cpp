/*
 * Finds the other object through its collider; null without one.
 */
#include "platform/physics/collision_2d.h"

#include "platform/physics/collider_2d.h"

namespace tt {

GameObject* Collision2D::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}

}  // namespace tt

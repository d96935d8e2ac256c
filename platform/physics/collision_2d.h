// What a collision callback (Component::OnCollisionEnter2D / OnCollisionExit2D) is told.
#pragma once

#include "platform/math.h"

namespace tt {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct Collision2D {
  // The incoming collider: the one of the other object.
  Collider2D* collider = nullptr;
  // The collider of the object receiving the callback.
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // collider's body, nullptr when it has none
  Rigidbody2D* otherRigidbody = nullptr;  // otherCollider's body, nullptr when it has none
  // Unit contact normal in world space, pointing from `collider` towards `otherCollider`
  // (for a ball landing on the floor the ball is told (0, 1)). Zero on exit.
  Vec2 normal;
  // A world point of the contact. The receiving object's position on exit.
  Vec2 point;
  // Velocity of `collider` relative to `otherCollider`, units per second.
  Vec2 relativeVelocity;

  // The other object (collider's).
  GameObject* gameObject() const;
};

}  // namespace tt

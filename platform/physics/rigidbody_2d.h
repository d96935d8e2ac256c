// A simulated body. Its colliders are the colliders on its object and on its children that
// have no Rigidbody2D of their own.
//
// Rules:
// - Dynamic bodies fall with Physics2D::gravity x gravityScale, are pushed by other
//   colliders and write their simulated position (x, y; z is kept) and rotation about z back
//   to the transform after every physics step. They do not tunnel through static colliders.
// - Kinematic bodies move only by their velocity (and by code moving the transform), push
//   dynamic bodies and are not pushed; they also write their position back.
// - Static bodies do not move by themselves.
// - Moving the transform from code always wins: the body is placed there before the next
//   step (and before queries).
// - velocity and angularVelocity are plain fields: read them for the current motion, assign
//   them to change it (a jump is `body->velocity.y = 6;`). They are pushed to the simulation
//   before each step and read back after it.
// - Contacts between two non-dynamic bodies (static/kinematic, or colliders without a body)
//   give no collision callbacks; triggers work between any two colliders.
#pragma once

#include <array>

#include "platform/component.h"
#include "platform/field_codec.h"
#include "platform/math.h"

namespace tt {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr std::array<const char*, 3> names{"Dynamic", "Kinematic", "Static"};
};

struct PhysicsWorldState;
struct BodyProxy;
struct ColliderProxy;

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  // Settings (scene-data names as written). Changes to them at run time take effect at the
  // next physics step.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;  // "bodyType"
  float gravityScale = 1;                               // "gravityScale": x Physics2D::gravity
  bool freezeRotation = false;                          // "freezeRotation": never turns
  bool useAutoMass = false;   // "useAutoMass": mass from the colliders' area at density 1
  float mass = 1;             // "mass": kilograms, when useAutoMass is off (> 0)
  float drag = 0;             // "drag": linear damping, 1/s
  float angularDrag = 0.05f;  // "angularDrag": angular damping, 1/s

  // State (written to dumps). See the rules above.
  Vec2 velocity;              // "velocity": units per second
  float angularVelocity = 0;  // "angularVelocity": degrees per second, counter-clockwise

  // World position of the body (its object's x, y).
  Vec2 position() const;
  // Force in newtons (kg x units / s^2) at the centre of mass, for the next step only.
  void addForce(Vec2 force);
  // Instant change of momentum (kg x units / s) at the centre of mass.
  void addImpulse(Vec2 impulse);
  // True while the simulation has put the body to sleep (resting, not moving).
  bool isSleeping() const;
  // True while the body is in the physics world (active and enabled).
  bool isInWorld() const { return proxy_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct PhysicsWorldState;
  friend struct ColliderProxy;
  BodyProxy* proxy_ = nullptr;  // owned by the PhysicsWorld
};

}  // namespace tt

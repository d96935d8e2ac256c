// The 2D physics world, an engine Subsystem.
//
// Rules:
// - Made by the first collider or body that comes to life (PhysicsWorld::of), or added by
//   hand with Engine::addSubsystem. Queries without a world find nothing.
// - Each physics step (Subsystem::physicsStep, after FixedUpdate, Time::kFixedDeltaTime):
//   bodies and colliders moved by code are synced, the world steps, dynamic and kinematic
//   bodies write their pose back to their transforms, trigger overlaps are found, and then
//   the callbacks of that step are delivered: first the exits, then the enters, each in the
//   creation order of the colliders involved.
// - Callbacks go to every active-and-enabled component on the collider's object (and on its
//   body's object, when that is another one), on both sides.
// - Collisions (OnCollisionEnter2D/Exit2D) come from the simulation: two non-trigger
//   colliders touching, at least one of them on a dynamic body.
// - Triggers (OnTriggerEnter2D/Exit2D): any two colliders in the world whose shapes overlap
//   and at least one of which is a trigger, bodies or not (a dragged trigger and a still
//   object do report), except two colliders of the same object or the same body. Checked
//   after each step.
// - A collider leaving the world (disabled, deactivated, destroyed) while touching gives the
//   exits at once, while it still exists; no callback ever names a destroyed collider.
// - The world may go before or after the components (engine teardown): either order is safe.
#pragma once

#include <memory>

#include "platform/engine.h"

namespace tt {

struct PhysicsWorldState;

class PhysicsWorld : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The engine's world, made and added on first use.
  static PhysicsWorld& of(Engine& engine);
  // The current engine's world, or nullptr when there is no engine or no world yet.
  static PhysicsWorld* find();

  void physicsStep(float dt) override;
  // Brings every body and collider in line with its transform (queries do this themselves).
  void syncTransforms();
  // Number of colliders in the world.
  int colliderCount() const;

  PhysicsWorldState& state() { return *state_; }

 private:
  std::unique_ptr<PhysicsWorldState> state_;
};

}  // namespace tt

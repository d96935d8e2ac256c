// Base of the 2D colliders: a shape on a scene object that queries (physics_2d.h), triggers
// and bodies (rigidbody_2d.h) see.
//
// Rules:
// - A collider is in the physics world while it is active-and-enabled (Component::enabled()
//   and its object active in the hierarchy). Disabled colliders and colliders of inactive
//   objects are not there at all: queries never return them and they touch nothing.
// - Its physics layer is its object's layer (GameObject::layer()), read at query time.
// - The shape follows the object's world matrix: position, rotation about z and scale,
//   negative scale and a 180-degree turn about y (mirroring) included. Objects moved by code,
//   tweens, drags or reparenting need nothing: the collider compares the world matrix before
//   every query and every physics step and moves or rebuilds itself when it changed.
// - Settings (size, radius, points, offset, isTrigger, friction) are plain fields. After changing
// one
//   at run time call refresh() (or use the setters of the subclasses, which do): the shape is
//   rebuilt before the next query or step.
// - A collider belongs to the nearest active Rigidbody2D on its object or its parents. A
//   collider without one gets a static body of its own in the world, so dynamic bodies stand
//   on it and triggers find it. Reparenting an object under or out of a body is picked up for
//   the object's own colliders; after reparenting an ancestor across bodies, call refresh().
// - Triggers (isTrigger) are returned by queries, give no collision response and report
//   OnTriggerEnter2D / OnTriggerExit2D (see physics_world.h for what counts as touching).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace tt {

class Rigidbody2D;
struct PhysicsWorldState;
struct ColliderProxy;

// A collider's shape in the collider object's local units, before the object's transform.
struct LocalShape2D {
  bool isCircle = false;
  Vec2 center;                // circle centre, local units
  float radius = 0;           // circle radius, local units (scaled by the larger axis scale)
  std::vector<Vec2> outline;  // polygon corners in order (either winding), local units
};

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  // Settings (scene-data names as written).
  bool isTrigger = false;  // "isTrigger": reports overlaps, never pushes or is pushed
  Vec2 offset;             // "offset": shape centre relative to the object, local units
  // "friction": 0 (slides) and up; two touching shapes rub with the square root of the
  // product of theirs, so one shape with 0 slides along everything.
  float friction = 0.4f;

  // World-space bounding box of the shape as the world has it now (synced first). An empty
  // box at the object's position while the collider is not in the world.
  Rect bounds() const;
  // True when the world point lies inside the shape (edges included). False while the
  // collider is not in the world.
  bool overlapsPoint(Vec2 point) const;
  // The shape will be rebuilt from the settings before the next query or physics step.
  void refresh();
  // The body this collider belongs to (nullptr when it has none of its own).
  Rigidbody2D* attachedRigidbody() const;
  // Increasing number given when a collider is made (copies included): the order in which
  // query results with equal rank come back.
  uint64_t creationIndex() const { return creationIndex_; }
  // True while the collider is in the physics world.
  bool isInWorld() const { return proxy_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The shape in local units, offset already applied.
  virtual void describeShape(LocalShape2D& out) const = 0;

 private:
  friend struct PhysicsWorldState;
  friend struct ColliderProxy;
  uint64_t creationIndex_;
  ColliderProxy* proxy_ = nullptr;  // owned by the PhysicsWorld
};

}  // namespace tt

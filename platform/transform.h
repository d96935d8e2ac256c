// Position, rotation and scale of a scene object, and its place in the hierarchy.
//
// Positions are in world units, angles in degrees. The world matrix of an object is
// parent world matrix x translation x rotation x scale; it is cached and recomputed when the
// object or one of its parents changes. A rotation of 180 degrees about y mirrors an object
// left to right in the 2D view.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace tt {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // World space.
  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().euler(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
  // Product of the local scales up the hierarchy (exact for unrotated parents).
  Vec3 lossyScale() const;

  // Parent space.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.euler(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::fromEuler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  const Mat4& localToWorld() const;
  // Grows by one whenever any transform anywhere changes; lets caches (physics shapes) skip
  // their checks when nothing moved.
  static uint64_t changeCount() { return changes_; }
  Mat4 worldToLocal() const { return localToWorld().inverseAffine(); }
  Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }
  Vec3 transformDirection(Vec3 local) const { return rotation().rotate(local); }
  Vec3 inverseTransformDirection(Vec3 w) const { return rotation().inverse().rotate(w); }

  // Hierarchy. setParent(nullptr) moves the object to the root of its scene. With
  // worldPositionStays the world position, rotation and scale are kept, otherwise the local
  // values are kept. Cycles are refused (the call does nothing and logs an error).
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;  // nullptr when out of range
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);  // clamped to the valid range
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  // A descendant by a path of names separated by '/', relative to this transform.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& other) const;  // true for itself as well

 private:
  friend class GameObject;
  friend class Engine;
  void markDirty();

 public:
  // Engine-internal access to the child list (sibling moves).
  std::vector<Transform*>& childrenList() { return children_; }

 private:
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  static inline uint64_t changes_ = 0;
  mutable Mat4 world_;
  mutable bool dirty_ = true;
};

}  // namespace tt

/*
 * Keeps each object's local position, rotation and scale, and derives its world values from the
 * chain of parents. Setters store a local value and call markDirty, which flags the subtree;
 * localToWorld rebuilds a flagged matrix on the next request, parents first. World setters convert
 * into the parent's space and then use the local setters. Sibling order lives in the parent's
 * child list or, for root objects, in the scene's root list, so reparenting must keep those lists
 * and parent_ in step.
 */
#include "platform/transform.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace tt {

void Transform::markDirty() {
  // Counted before the early return, so a second change to an already dirty transform still shows
  // in changeCount().
  ++changes_;
  // A child's matrix is only ever recomputed through its parent's, so the children of a
  // dirty transform are dirty already.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* c : children_) c->markDirty();
}

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    // Asking the parent first also clears its flag. That keeps the rule markDirty relies on: a
    // clean transform has no dirty parent.
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const {
  return localToWorld().translation();
}

void Transform::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->worldToLocal().transformPoint(p) : p);
}

Quat Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat q) {
  // World rotation is parent * local, so the local one is the parent's inverse * q, in that order.
  setLocalRotation(parent_ ? (parent_->rotation().inverse() * q).normalized() : q);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = scaleBy(s, p->localScale_);
  return s;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markDirty();
}
void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  markDirty();
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markDirty();
}

// Root objects keep their order in the scene's root list, children in the parent's list.
template <class F>
static auto withSiblings(Transform& t, F&& f) {
  // The two lists hold different pointer types, Transform* and GameObject*, so `f` must be
  // generic, and both calls must return the same type.
  if (t.parent()) return f(t.parent()->childrenList(), &t);
  return f(t.gameObject().scene()->rootList(), &t.gameObject());
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // isChildOf is true for the object itself, so making it its own parent is refused here too.
  if (parent && parent->isChildOf(*this)) {
    Log::error("setParent refused: \"" + parent->gameObject().name() + "\" lies inside \"" +
               gameObject().name() + "\"");
    return;
  }
  // Read while parent_ is still the old parent; after the switch these calls would give values
  // under the new one.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();

  // Leave the old sibling list.
  GameObject& self = gameObject();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (self.scene()) {
    std::erase(self.scene()->roots_, &self);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // A child belongs to its parent's scene.
    if (parent_->gameObject().scene() != self.scene())
      Engine::current().moveToScene(self, parent_->gameObject().scene());
  } else if (self.scene()) {
    self.scene()->roots_.push_back(&self);
  }

  if (worldPositionStays) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    // World scale 2 under a parent of scale 4 gives local 0.5. Under a parent scale of 0 no local
    // value can restore the world scale, so 0 is used instead of dividing.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    markDirty();
    // Both setters convert through parent_, so they must run after it has been switched.
    setRotation(wr);
    setPosition(wp);
  } else {
    markDirty();
  }

  // Moving between active and inactive parents changes the hierarchy state.
  Engine::current().activationChanged(self, self.activeInHierarchy());
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::siblingIndex() const {
  return withSiblings(const_cast<Transform&>(*this), [](auto& list, auto* self) {
    auto it = std::find(list.begin(), list.end(), self);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
  });
}

void Transform::setSiblingIndex(int index) {
  withSiblings(*this, [index](auto& list, auto* self) {
    auto it = std::find(list.begin(), list.end(), self);
    if (it == list.end()) return;
    list.erase(it);
    // The list is one shorter after the erase, so `index` is the final place: in A B C, moving A
    // to 2 leaves B C, and inserting at 2 gives B C A.
    int i = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + i, self);
  });
}

// Goes down one level per name and takes the first child that matches, without trying a later
// sibling of the same name. An empty path gives nullptr, not this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace tt

// Small helpers of the washroom's two files: contact tests on the world boxes of the objects'
// 2D colliders, and the little things done to lists of scene objects.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/ref.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/transform.h"

namespace washroom {

using Objects = std::vector<tt::Ref<tt::GameObject>>;

// The collider of an object while it is in the physics world (active and enabled).
inline tt::Collider2D* liveCollider(const tt::GameObject* g) {
  if (!g || !g->activeInHierarchy()) return nullptr;
  tt::Collider2D* c = g->getComponent<tt::Collider2D>();
  return c && c->isInWorld() ? c : nullptr;
}

// The object's box holds the world point.
inline bool containsPoint(const tt::GameObject* g, tt::Vec3 p) {
  tt::Collider2D* c = liveCollider(g);
  return c && c->bounds().contains(p.xy());
}

// The two objects' boxes meet.
inline bool touching(const tt::GameObject* x, const tt::GameObject* y) {
  tt::Collider2D* cx = liveCollider(x);
  tt::Collider2D* cy = liveCollider(y);
  if (!cx || !cy) return false;
  const tt::Rect a = cx->bounds(), b = cy->bounds();
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

inline bool colliderEnabled(const tt::GameObject* g) {
  tt::Collider2D* c = g ? g->getComponent<tt::Collider2D>() : nullptr;
  return c && c->enabled();
}

inline void setColliderEnabled(tt::GameObject* g, bool on) {
  if (!g) return;
  if (tt::Collider2D* c = g->getComponent<tt::Collider2D>()) c->setEnabled(on);
}

inline void setActive(tt::GameObject* g, bool on) {
  if (g) g->setActive(on);
}

inline void setAllActive(const Objects& list, bool on) {
  for (const auto& g : list) setActive(g.get(), on);
}

inline void setAnimatorEnabled(tt::GameObject* g, bool on) {
  if (!g) return;
  if (auto* animator = g->getComponent<tt::Animator>()) animator->setEnabled(on);
}

// Every sprite of the object and its children, inactive ones included.
inline void setSortingLayer(tt::GameObject* g, const char* layer) {
  if (!g) return;
  for (tt::SpriteRenderer* s : g->getComponentsInChildren<tt::SpriteRenderer>(true))
    s->sortingLayerName = layer;
}

inline void playAt(tt::ParticleSystem* ps, tt::Vec3 where) {
  if (!ps) return;
  ps->transform().setPosition(where);
  ps->Play();
}

// The entry at i, or none past the end (a mark list shorter than its items).
inline tt::GameObject* at(const Objects& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

template <class T>
void eraseAt(std::vector<T>& list, size_t i) {
  if (i < list.size()) list.erase(list.begin() + static_cast<long>(i));
}

inline int indexOf(const Objects& list, const tt::GameObject* g) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == g) return static_cast<int>(i);
  return -1;
}

inline constexpr const char* kDefaultLayer = "Default_Layer";
inline constexpr const char* kDragLayer = "Drag_Layer";
inline constexpr const char* kPopUpLayer = "PopUp_Layer";
inline constexpr const char* kPopUpDragLayer = "PopUpDrag_Layer";

}  // namespace washroom

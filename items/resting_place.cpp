#include "items/resting_place.h"

#include <algorithm>

#include "items/drop_probe.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace resting {

namespace {

constexpr float kClearance = 0.05f;  // world units left between a toy and a button

// The span of the floor strips under x: the lowest bottom and the highest top.
std::optional<tt::Rect> floorUnder(float x, float fromY) {
  std::optional<tt::Rect> floor;
  for (const tt::RaycastHit2D& hit : tt::Physics2D::raycastAll({x, fromY + 100}, drop::kDown)) {
    if (!hit.collider || !drop::isGround(*hit.collider)) continue;
    tt::Rect b = hit.collider->bounds();
    if (!floor) {
      floor = b;
    } else {
      floor->min.y = std::min(floor->min.y, b.min.y);
      floor->max.y = std::max(floor->max.y, b.max.y);
    }
  }
  return floor;
}

// Every active screen button, as a rectangle of the world seen through the main camera.
std::vector<tt::Rect> buttonsInView() {
  std::vector<tt::Rect> out;
  tt::Camera* camera = tt::Camera::main();
  tt::Engine* engine = tt::Engine::currentOrNull();
  if (!camera || !engine) return out;
  for (tt::Button* button : engine->findObjectsOfType<tt::Button>()) {
    auto* rect = button->gameObject().getComponent<tt::RectTransform>();
    if (!rect || !button->enabled()) continue;
    tt::Rect screen = rect->screenRect();
    tt::Vec3 a = camera->screenToWorldPoint({screen.min.x, screen.min.y, 0});
    tt::Vec3 b = camera->screenToWorldPoint({screen.max.x, screen.max.y, 0});
    out.push_back(
        {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
  }
  return out;
}

bool overlaps(const tt::Rect& a, const tt::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

std::optional<tt::Rect> pictureBounds(const tt::GameObject& g) {
  std::optional<tt::Rect> out;
  for (auto* s : g.getComponentsInChildren<tt::SpriteRenderer>()) {
    if (!s->enabled() || !s->sprite) continue;
    tt::Rect b = s->bounds();
    if (!out) {
      out = b;
    } else {
      out->min = {std::min(out->min.x, b.min.x), std::min(out->min.y, b.min.y)};
      out->max = {std::max(out->max.x, b.max.x), std::max(out->max.y, b.max.y)};
    }
  }
  return out;
}

tt::Vec3 restingPosition(const tt::GameObject& g, tt::Vec3 pivot) {
  std::optional<tt::Rect> pictures = pictureBounds(g);
  if (!pictures) return pivot;
  const tt::Vec3 now = g.transform().position();
  // The pictures where they will be with the pivot at `pivot`.
  tt::Rect at = *pictures;
  auto shift = [&at](float dx, float dy) {
    at.min = at.min + tt::Vec2{dx, dy};
    at.max = at.max + tt::Vec2{dx, dy};
  };
  shift(pivot.x - now.x, pivot.y - now.y);

  if (std::optional<tt::Rect> floor = floorUnder(pivot.x, at.max.y);
      floor && at.min.y < floor->min.y) {
    const float lift = floor->min.y - at.min.y;
    pivot.y += lift;
    shift(0, lift);
  }
  tt::Camera* camera = tt::Camera::main();
  const float middle = camera ? camera->transform().position().x : 0.0f;
  if (camera) {
    // Let go at the screen's edge (a finger stops there), it steps wholly into view.
    const float left = camera->screenToWorldPoint({0, 0, 0}).x;
    const float right =
        camera->screenToWorldPoint({static_cast<float>(tt::Screen::width()), 0, 0}).x;
    float dx = 0;
    if (at.size().x <= right - left) {
      if (at.min.x < left) dx = left + kClearance - at.min.x;
      if (at.max.x > right) dx = right - kClearance - at.max.x;
    }
    pivot.x += dx;
    shift(dx, 0);
  }
  for (const tt::Rect& button : buttonsInView()) {
    if (!overlaps(at, button)) continue;
    // Away from the button, towards the middle of the screen.
    const bool buttonOnRight = button.center().x > middle;
    const float dx =
        buttonOnRight ? button.min.x - kClearance - at.max.x : button.max.x + kClearance - at.min.x;
    pivot.x += dx;
    shift(dx, 0);
  }
  return pivot;
}

void settle(tt::GameObject& g) {
  tt::Transform& t = g.transform();
  t.setPosition(restingPosition(g, t.position()));
}

}  // namespace resting

/*
 * Fits one reusable sprite object behind a lifted item. show() places and sizes it once from the
 * item's pictures, and breathe() afterwards changes only its alpha, so the glow does not follow an
 * item that moves.
 */
#include "items/lift_glow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/names.h"
#include "items/resting_place.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace lift_glow {

void show(tt::Ref<tt::GameObject>& glow, tt::GameObject& item) {
  if (!glow) {
    glow = tt::Engine::current().createObject("LiftGlow");
    auto* r = glow->addComponent<tt::SpriteRenderer>();
    std::string error;
    r->sprite = tt::Assets::get<tt::Sprite>(kSprite, error);
    r->sortingLayerName = sortingLayer::kDragLayer;
  }
  auto* r = glow->getComponent<tt::SpriteRenderer>();
  int lowest = 0;
  bool any = false;
  for (auto* s : item.getComponentsInChildren<tt::SpriteRenderer>()) {
    lowest = any ? std::min(lowest, s->sortingOrder) : s->sortingOrder;
    any = true;
  }
  // One under the lowest sprite: orders 4, 5 and 7 give 3, and an item without sprites gives -1.
  r->sortingOrder = lowest - 1;
  const auto bounds = resting::pictureBounds(item);
  const tt::Vec2 centre = bounds ? bounds->center() : item.transform().position().xy();
  const float side = bounds ? std::max(bounds->size().x, bounds->size().y) : 1.0f;
  const float spriteSide = r->sprite ? std::max(r->sprite->size().x, r->sprite->size().y) : 2.0f;
  // Pictures 1.5 wide and 1 high with a sprite 2 wide give 2.2 * 1.5 / 2 = 1.65. The 0.01 floor
  // prevents a division by zero.
  const float s = kGrowth * side / std::max(spriteSide, 0.01f);
  glow->transform().setPosition({centre.x, centre.y, 0});
  glow->transform().setLocalScale({s, s, 1});
  glow->setActive(true);
  breathe(*glow, 0);
}

void breathe(tt::GameObject& glow, float seconds) {
  // Alpha swings between 0.6 and 1.0, one breath in 1.25 s, and starts at 0.8.
  if (auto* r = glow.getComponent<tt::SpriteRenderer>())
    r->color.a = 0.8f + 0.2f * std::sin(seconds * kBreathsPerSecond * 6.2832f);
}

void hide(tt::Ref<tt::GameObject>& glow) {
  if (glow) glow->setActive(false);
}

}  // namespace lift_glow

/*
 * Starts tweens from the renderer's alpha or colour as it stands at the call, and writes new
 * values back through a captured reference.
 */
#include "platform/render/sprite_tweens.h"

namespace tt::tween {

Tween& fade(SpriteRenderer& renderer, float alpha, float duration) {
  return value(renderer, renderer.color.a, alpha, duration,
               [&renderer](float a) { renderer.color.a = a; });
}

Tween& color(SpriteRenderer& renderer, Color to, float duration) {
  return color(static_cast<Object&>(renderer), renderer.color, to, duration,
               [&renderer](Color c) { renderer.color = c; });
}

}  // namespace tt::tween

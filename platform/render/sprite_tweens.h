// Tweens of a SpriteRenderer's colour (their target is the renderer component, so they end
// silently when it is destroyed; see tween.h).
#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/tween.h"

namespace tt::tween {

// Alpha of color to `alpha` (0..1).
Tween& fade(SpriteRenderer& renderer, float alpha, float duration);
// The whole colour to `to`.
Tween& color(SpriteRenderer& renderer, Color to, float duration);

}  // namespace tt::tween

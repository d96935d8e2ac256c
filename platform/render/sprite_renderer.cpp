/*
 * Gives a sprite renderer its scene settings, its sorting layer, its bounds and its drawing. The
 * settings are public fields that can change between calls, so the methods read them afresh; only
 * the layer index is cached. folded() decides whether a fold applies, and foldLift(), bounds() and
 * draw() all ask it, so they agree on when the picture is folded.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"

namespace tt {

namespace {
const Registration<SpriteRenderer> kSpriteRendererType("SpriteRenderer", [](ComponentTable<
                                                                             SpriteRenderer>& t) {
  t.setting("sprite", &SpriteRenderer::sprite, "the picture drawn; nothing is drawn without one");
  t.setting("color", &SpriteRenderer::color, "tint multiplied into the picture, alpha included",
            "r, g, b, a each 0..1");
  t.setting("flipX", &SpriteRenderer::flipX, "draws the picture mirrored left to right");
  t.setting("flipY", &SpriteRenderer::flipY, "draws the picture upside down");
  t.setting("sortingLayerName", &SpriteRenderer::sortingLayerName,
            "the sorting layer it is drawn in (project.json lists them, back to front)",
            "a layer name");
  t.setting("sortingOrder", &SpriteRenderer::sortingOrder,
            "order inside its sorting layer: higher is drawn in front", "any int");
  t.setting(
      "drawMode", &SpriteRenderer::drawMode,
      "Simple: the picture at its own size; Sliced: drawn at `size` with its borders unstretched",
      "Simple, Sliced");
  t.setting("size", &SpriteRenderer::size, "the drawn size while Sliced", "world units");
  t.setting("foldTop", &SpriteRenderer::foldTop,
            "top of the band folded away (a seated child's thighs)",
            "the sprite's units from its pivot");
  t.setting("foldBottom", &SpriteRenderer::foldBottom,
            "bottom of the folded band; no fold unless below foldTop",
            "the sprite's units from its pivot");
  t.setting("foldKept", &SpriteRenderer::foldKept,
            "share of the band's height still drawn; 1 draws no fold", "0..1");
  t.setting("foldCut", &SpriteRenderer::foldCut, "while folded, nothing under this height is drawn",
            "the sprite's units from its pivot");
});
}  // namespace

// Looks the layer up again only when the layer list's generation or the name has changed.
// sortingLayerName can be written directly, with no setter to reset the cache, so the name is
// compared on each call.
int SpriteRenderer::drawLayer() const {
  if (cachedGeneration_ != SortingLayers::generation() || cachedLayerName_ != sortingLayerName) {
    cachedLayer_ = SortingLayers::index(sortingLayerName);
    cachedLayerName_ = sortingLayerName;
    cachedGeneration_ = SortingLayers::generation();
  }
  return cachedLayer_;
}

void SpriteRenderer::fold(float top, float bottom, float kept, float cut) {
  foldTop = top;
  foldBottom = bottom;
  // Only values passed through here are clamped. foldKept can also be set directly, so foldLift(),
  // bounds() and draw() raise a negative share to 0 themselves.
  foldKept = std::clamp(kept, 0.0f, 1.0f);
  foldCut = cut;
}

bool SpriteRenderer::folded() const {
  return drawMode == SpriteDrawMode::Simple && foldKept < 1 && foldBottom < foldTop;
}

// Works from the band as set: one from -0.5 to 0 with foldKept 0.2 lifts by 0.8 x 0.5 = 0.4 units.
// bounds() first cuts the band to the picture, so its lift can be smaller.
float SpriteRenderer::foldLift() const {
  return folded() ? (1 - std::max(foldKept, 0.0f)) * (foldTop - foldBottom) : 0;
}

Rect SpriteRenderer::bounds() const {
  const Mat4& m = transform().localToWorld();
  if (!sprite) {
    Vec2 p = m.translation().xy();
    return {p, p};
  }
  Vec2 s = drawMode == SpriteDrawMode::Sliced ? size : sprite->size();
  Vec2 pivot = sprite->pivot();
  float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
  if (folded()) {
    // The bottom edge rises with whatever lay under the band (cut to the picture, as drawn).
    const float top = y0 + s.y;
    const float bandTop = std::clamp(foldTop, y0, top);
    const float bandBottom = std::clamp(foldBottom, y0, bandTop);
    const float lift = (1 - std::max(foldKept, 0.0f)) * (bandTop - bandBottom);
    // With kNothingCut this stays y0. A picture from -1 to 1 with a band from -0.5 to 0 and
    // foldKept 0.2 then gets height 2 - 0.4 = 1.6 and bottom edge -0.6, its top still at 1. A
    // foldCut of -0.9 takes off another 0.1, leaving -0.5 to 1.
    const float bottom = std::max(y0, std::min(foldCut, bandBottom));
    s.y -= lift + (bottom - y0);
    y0 = bottom + lift;
  }
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  // The transform may rotate the rectangle, so all four corners are needed to find the upright box
  // around it.
  for (Vec2 c : {Vec2{x0, y0}, Vec2{x0 + s.x, y0}, Vec2{x0, y0 + s.y}, Vec2{x0 + s.x, y0 + s.y}}) {
    Vec2 w = m.transformPoint(c).xy();
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {lo, hi};
}

void SpriteRenderer::draw(Renderer& renderer) {
  if (!sprite) return;
  const Mat4& m = transform().localToWorld();
  if (drawMode == SpriteDrawMode::Sliced)
    renderer.drawSpriteSliced(*sprite, m, size, color, flipX, flipY);
  else if (folded())
    renderer.drawSpriteFolded(*sprite, m, color, flipX, flipY, foldTop, foldBottom,
                              std::max(foldKept, 0.0f), foldCut);
  else
    renderer.drawSprite(*sprite, m, color, flipX, flipY);
}

}  // namespace tt

/*
 * Draws a sprite or plain colour into a UI rectangle by one of several routes: a stretched sprite,
 * a nine-slice, a cut quad or a triangle fan. drawGraphic computes in screen pixels with y up and
 * flips to y down when it hands positions to the renderer. Its early returns matter to the code
 * after them: beyond them the rectangle has a positive size, which later divisions need, and only
 * a Filled image may lack a sprite.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/operation_binding.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"

namespace tt {

static const Registration<Image> kImageType("Image", [](ComponentTable<Image>& t) {
  t.setting("sprite", &Image::sprite, "the picture shown");
  // color is a member of Graphic, so &Image::color has the type of a Graphic member pointer; the
  // cast makes it one of Image, as the table is for Image.
  t.setting("color", static_cast<Color Image::*>(&Image::color),
            "tint and alpha multiplied into the picture", "r, g, b, a each 0..1");
  t.setting("raycastTarget", static_cast<bool Image::*>(&Image::raycastTarget),
            "takes pointer hits: buttons need it on their picture");
  t.setting("raycastRound", static_cast<bool Image::*>(&Image::raycastRound),
            "takes hits only inside the ellipse of its rectangle (round buttons)");
  // "type" names the component in scene files, so the image type is "imageType".
  t.setting("imageType", &Image::type,
            "Simple stretches the picture; Sliced keeps its borders; Filled shows fillAmount of it",
            "Simple, Sliced, Filled");
  t.setting("preserveAspect", &Image::preserveAspect,
            "Simple: keeps the picture's aspect, centred in the rectangle");
  t.setting("fillMethod", &Image::fillMethod, "Filled: how the shown share grows",
            "Horizontal, Vertical, Radial360");
  t.setting("fillAmount", &Image::fillAmount, "Filled: the share of the picture shown", "0..1");
  t.setting("fillOrigin", &Image::fillOrigin,
            "Filled: where the share starts (Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; "
            "Radial360 0 bottom, 1 right, 2 top, 3 left)",
            "0..3");
  t.setting("fillClockwise", &Image::fillClockwise, "Radial360: the share turns clockwise");
  t.setting("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier,
            "Sliced: the borders are drawn this many times smaller", "x, > 0");
  t.op("SetNativeSize", &Image::SetNativeSize);
});

namespace {

// Reference pixels per source pixel of a sprite (a 100-pixels-per-unit sprite: 1).
float referencePerSource(const Sprite& s) {
  // 200 pixels per unit gives 0.5. The lower bound keeps a zero from dividing.
  return 100.f / std::max(s.pixelsPerUnit(), 1e-3f);
}

Rect fitAspect(Rect r, Vec2 spriteSize) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0) return r;
  Vec2 size = r.size();
  float aspect = spriteSize.x / spriteSize.y;
  // The axis with room to spare shrinks: a square sprite in 200 x 100 compares 2 > 1 and becomes
  // 100 x 100. The rectangle must not be empty, which drawGraphic has checked.
  Vec2 fitted =
      size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
  Vec2 c = r.center();
  return {c - fitted * 0.5f, c + fitted * 0.5f};
}

// The point where a ray from the centre at `degrees` leaves the rectangle (y up).
Vec2 boundaryAt(Rect r, float degrees) {
  Vec2 c = r.center(), half = r.size() * 0.5f;
  float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
  // Distance along the ray to the vertical sides, then to the horizontal ones; the nearer is where
  // it leaves. With half sizes 100 and 50 at 45 degrees these are about 141 and 71, so the point
  // is (50, 50) from the centre. A ray parallel to a pair of sides gets a huge distance, so the
  // other pair decides.
  float tx = std::fabs(dx) > 1e-6f ? half.x / std::fabs(dx) : 1e30f;
  float ty = std::fabs(dy) > 1e-6f ? half.y / std::fabs(dy) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::SetNativeSize() {
  auto* rt = gameObject().getComponent<RectTransform>();
  if (!sprite || !rt) return;
  // sizeDelta is the full size only while both anchors are equal; with spread anchors the span
  // between them is added.
  rt->sizeDelta = sprite->sourceSize() * referencePerSource(*sprite);
}

void Image::drawGraphic(Renderer& renderer, const UiLayout& layout) {
  const Color c = drawnColor();
  if (c.a <= 0) return;
  Rect r = layout.screen();
  if (r.size().x <= 0 || r.size().y <= 0) return;
  const float h = static_cast<float>(Screen::height());
  auto yDown = [h](Rect y) { return Rect{{y.min.x, h - y.max.y}, {y.max.x, h - y.min.y}}; };
  // Without a sprite: a plain rectangle (a filled one is a plain bar or pie).
  if (!sprite && type != ImageType::Filled) {
    renderer.drawTextureScreen(nullptr, yDown(r), c);
    return;
  }
  // Filled images keep their aspect too, and the fill below then runs over the fitted rectangle.
  if (preserveAspect && sprite && type != ImageType::Sliced) r = fitAspect(r, sprite->size());

  if (type == ImageType::Simple) {
    renderer.drawSpriteScreen(*sprite, yDown(r), c);
    return;
  }
  if (type == ImageType::Sliced) {
    // Screen pixels per source pixel for the borders: canvas scale 2, own scale 1, 100 pixels per
    // unit and multiplier 2 give 1. The absolute value keeps it positive on a mirrored object.
    float perSource = layout.canvasScale * std::fabs(layout.toScreen.scale.x) *
                      referencePerSource(*sprite) / std::max(pixelsPerUnitMultiplier, 1e-3f);
    renderer.drawSpriteScreen(*sprite, yDown(r), c, true, perSource);
    return;
  }

  // Filled.
  const float amount = clamp01(fillAmount);
  if (amount <= 0) return;
  const Texture* tex = nullptr;
  if (sprite) {
    Vec2 s = sprite->size();
    // The more stretched axis decides: a 100 x 100 sprite in a 200 x 50 rectangle asks for 2.
    float needed = std::max(r.size().x / std::max(s.x, 1e-6f), r.size().y / std::max(s.y, 1e-6f));
    tex = sprite->textureFor(renderer, needed);
    if (!tex) return;
  }
  if (fillMethod == ImageFillMethod::Horizontal || fillMethod == ImageFillMethod::Vertical) {
    // Rectangle and uv are cut by the same share, so the picture is uncovered and not squeezed. A
    // quarter of a 100 pixel height from the top keeps the upper 25 pixels with v 0..0.25. Any
    // origin other than 1 acts as 0.
    Rect part = r;
    Rect uv{{0, 0}, {1, 1}};  // texture v runs downwards
    if (fillMethod == ImageFillMethod::Horizontal) {
      float w = r.size().x * amount;
      if (fillOrigin == 1) {
        part.min.x = r.max.x - w;
        uv.min.x = 1 - amount;
      } else {
        part.max.x = r.min.x + w;
        uv.max.x = amount;
      }
    } else {
      float ht = r.size().y * amount;
      if (fillOrigin == 1) {
        part.min.y = r.max.y - ht;
        uv.max.y = amount;
      } else {
        part.max.y = r.min.y + ht;
        uv.min.y = 1 - amount;
      }
    }
    renderer.drawTextureScreen(tex, yDown(part), c, uv);
    return;
  }

  // Radial360: a fan from the centre, through every corner the sweep passes.
  static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
  // Degrees counterclockwise from the right with y up, so -90 is the bottom. The clamp keeps the
  // index inside the table.
  const float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
  const float dir = fillClockwise ? -1.f : 1.f;
  const float sweep = 360 * amount;
  Vec2 half = r.size() * 0.5f;
  float cornerA = std::atan2(half.y, half.x) * kRad2Deg;
  const float corners[4] = {cornerA, 180 - cornerA, 180 + cornerA, 360 - cornerA};
  // Angles from here on are measured from the start in the direction of the fill, 0 to sweep.
  std::vector<float> angles{0};
  std::vector<float> crossed;
  for (float ca : corners)
    for (float k = -720; k <= 720; k += 360) {
      // Whole turns are tried because a corner's angle may lie on another turn than the start:
      // clockwise from the bottom of a square, the corner at 225 degrees is met with k = -360, at
      // (225 - 360 + 90) * -1 = 45. The strict bounds leave out corners that coincide with either
      // end of the sweep.
      float rel = (ca + k - start) * dir;
      if (rel > 0 && rel < sweep) crossed.push_back(rel);
    }
  // The fan needs its points in sweep order, while the corners are listed counterclockwise from
  // the right.
  std::sort(crossed.begin(), crossed.end());
  angles.insert(angles.end(), crossed.begin(), crossed.end());
  angles.push_back(sweep);

  auto vertex = [&](Vec2 p) {
    DrawVertex v;
    v.position = {p.x, h - p.y};
    v.color = c;
    v.uv = {(p.x - r.min.x) / r.size().x, (r.max.y - p.y) / r.size().y};
    return v;
  };
  std::vector<DrawVertex> verts{vertex(r.center())};
  for (float a : angles) verts.push_back(vertex(boundaryAt(r, start + dir * a)));
  std::vector<int> indices;
  // Vertex 0 is the centre, shared by every triangle. A full square from the bottom has edge
  // points at 0, 45, 135, 225, 315 and 360 degrees, hence 5 triangles; the last point falls on the
  // first and closes the shape.
  for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) {
    indices.push_back(0);
    indices.push_back(i);
    indices.push_back(i + 1);
  }
  // Without a sprite, a white texture lets the vertex colour show as it is.
  if (!tex) tex = renderer.whiteTexture();
  renderer.drawTriangles(tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                         static_cast<int>(indices.size()));
}

}  // namespace tt

/*
 * Turns the points into one ribbon of triangles. They are brought into world space, the length run
 * so far sets each point's width and colour, and each point yields two vertices, one on either
 * side. Neighbouring segments share those vertices, so corners have no gaps, and the whole line
 * goes out in a single drawTriangles call.
 */
#include "platform/render/line_renderer.h"

#include <cmath>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"

namespace tt {

namespace {
const Registration<LineRenderer> kLineRendererType(
    "LineRenderer", [](ComponentTable<LineRenderer>& t) {
      t.setting("points", &LineRenderer::points, "the corners of the line, in order",
                "world units (local when useWorldSpace is off)");
      t.setting("useWorldSpace", &LineRenderer::useWorldSpace,
                "points are in the world; off: relative to the object");
      t.setting("startWidth", &LineRenderer::startWidth, "thickness at the first point",
                "world units");
      t.setting("endWidth", &LineRenderer::endWidth, "thickness at the last point", "world units");
      t.setting("startColor", &LineRenderer::startColor, "colour at the first point",
                "r, g, b, a each 0..1");
      t.setting("endColor", &LineRenderer::endColor, "colour at the last point",
                "r, g, b, a each 0..1");
      t.setting("sortingLayerName", &LineRenderer::sortingLayerName,
                "the sorting layer it is drawn in", "a layer name");
      t.setting("sortingOrder", &LineRenderer::sortingOrder,
                "order inside its sorting layer: higher in front", "any int");
    });

Vec2 normalized(Vec2 v) {
  float l = v.length();
  // Points that coincide give a zero vector instead of a division by almost nothing; draw() tests
  // for that zero.
  return l > 1e-9f ? v / l : Vec2{0, 0};
}
}  // namespace

int LineRenderer::drawLayer() const {
  return SortingLayers::index(sortingLayerName);
}

void LineRenderer::draw(Renderer& renderer) {
  size_t n = points.size();
  if (n < 2) return;
  std::vector<Vec2> world(n);
  const Mat4& m = transform().localToWorld();
  for (size_t i = 0; i < n; ++i)
    world[i] = (useWorldSpace ? points[i] : m.transformPoint(points[i])).xy();
  // Length from the first point to each point: segments of length 1 and 3 give 0, 1, 4, hence t =
  // 0, 0.25, 1 below.
  std::vector<float> along(n, 0);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + distance(world[i], world[i - 1]);
  // When all points coincide, dividing by 1 keeps t at 0.
  float total = along.back() > 0 ? along.back() : 1;

  std::vector<DrawVertex> verts;
  verts.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // The side direction at a joint is the mean of the adjacent segments' normals, widened
    // so both segments keep their width (limited at sharp turns).
    Vec2 dirIn = i > 0 ? normalized(world[i] - world[i - 1]) : Vec2{0, 0};
    Vec2 dirOut = i + 1 < n ? normalized(world[i + 1] - world[i]) : Vec2{0, 0};
    Vec2 tangent = normalized(dirIn + dirOut);
    // The two directions cancel where the line turns straight back, so the outgoing one is used,
    // or the incoming one if there is no outgoing.
    if (tangent.sqrLength() == 0) tangent = dirOut.sqrLength() > 0 ? dirOut : dirIn;
    Vec2 side{-tangent.y, tangent.x};
    Vec2 segNormal = dirOut.sqrLength() > 0 ? Vec2{-dirOut.y, dirOut.x} : Vec2{-dirIn.y, dirIn.x};
    float cosine = std::fabs(side.x * segNormal.x + side.y * segNormal.y);
    float t = along[i] / total;
    // At a right-angle turn the cosine is about 0.707, so the half width grows about 1.41 times;
    // the 0.25 floor limits the growth to 4 times.
    float half = lerp(startWidth, endWidth, t) * 0.5f / std::max(cosine, 0.25f);
    Color c = lerp(startColor, endColor, t);
    verts.push_back({renderer.worldToPixel(world[i] + side * half), c, {0, 0}});
    verts.push_back({renderer.worldToPixel(world[i] - side * half), c, {0, 0}});
  }
  std::vector<int> idx;
  idx.reserve((n - 1) * 6);
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    int a = 2 * i;
    // Point i owns vertices 2i and 2i + 1, so segment 1 uses 2, 3, 4 and 3, 5, 4.
    int quad[6] = {a, a + 1, a + 2, a + 1, a + 3, a + 2};
    idx.insert(idx.end(), quad, quad + 6);
  }
  renderer.drawTriangles(nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                         static_cast<int>(idx.size()));
}

}  // namespace tt

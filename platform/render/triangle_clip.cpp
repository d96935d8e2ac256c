/*
 * Cuts indexed triangle lists to a rectangle, and breaks up textured triangles too large for SDL's
 * software fill. Both jobs walk the indices in threes, but first test whether the next six form an
 * upright rectangle; if so, the pair is handled as one unit and written out as a rectangle again.
 * Results are appended to the caller's vectors, so new indices count from the number of vertices
 * already there. Nothing is kept between calls.
 */
#include "platform/render/triangle_clip.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

// What SDL's software renderer keeps in a 32-bit integer when it fills a textured triangle:
// a texel coordinate times twice the area in quarter pixels. Half of INT_MAX, for margin.
constexpr double kFillLimit = double(1 << 30);
// Halvings of one triangle before it is given up (4,096 pieces).
constexpr int kMaxSplitDepth = 12;

// Position, colour and texture coordinates move by the same t, so a cut or halved edge shows the
// same picture as the whole one.
DrawVertex mix(const DrawVertex& a, const DrawVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, lerp(a.color, b.color, t),
          a.uv + (b.uv - a.uv) * t};
}

bool sameColor(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The comparison is exact and by value, so two different indices with equal vertices count as one
// corner.
bool same(const DrawVertex& a, const DrawVertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
         a.uv.y == b.uv.y && sameColor(a.color, b.color);
}

bool finite(const DrawVertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.uv.x) &&
         std::isfinite(v.uv.y);
}

// One Sutherland-Hodgman pass: keeps the part of `in` where side(p) >= 0.
template <class Side>
void clipAgainst(const std::vector<DrawVertex>& in, std::vector<DrawVertex>& out, Side side) {
  // `out` is emptied before `in` is read, so the two must be different vectors. An empty `in`
  // gives an empty `out`.
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const DrawVertex& a = in[i];
    const DrawVertex& b = in[(i + 1) % in.size()];
    float da = side(a.position), db = side(b.position);
    if (da >= 0) out.push_back(a);
    // The edge crosses the border, so a point is added there: distances 3 and -1 give t = 3 / 4.
    // One distance is negative and the other is not, so the divisor cannot be zero.
    if ((da >= 0) != (db >= 0)) out.push_back(mix(a, b, da / (da - db)));
  }
}

// The upright rectangle with opposite corners a and c cut to `bounds`, still a rectangle in
// the corner order SDL recognises (top-left, top-right, bottom-right; top-left,
// bottom-right, bottom-left).
void clipRectangle(const DrawVertex& a, const DrawVertex& c, Rect bounds,
                   std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices) {
  // a and c may be any two opposite corners. They are sorted into left/right and top/bottom (y
  // down) with their texture coordinates following, so a mirrored picture stays mirrored.
  const bool aLeft = a.position.x <= c.position.x, aTop = a.position.y <= c.position.y;
  const float left = aLeft ? a.position.x : c.position.x;
  const float right = aLeft ? c.position.x : a.position.x;
  const float top = aTop ? a.position.y : c.position.y;
  const float bottom = aTop ? c.position.y : a.position.y;
  const float uLeft = aLeft ? a.uv.x : c.uv.x, uRight = aLeft ? c.uv.x : a.uv.x;
  const float vTop = aTop ? a.uv.y : c.uv.y, vBottom = aTop ? c.uv.y : a.uv.y;
  const float x0 = std::max(left, bounds.min.x), x1 = std::min(right, bounds.max.x);
  const float y0 = std::max(top, bounds.min.y), y1 = std::min(bottom, bounds.max.y);
  // Past this test left < right and top < bottom, which the divisions in u() and v() rely on. A
  // rectangle from x 0 to 10 with u 0 to 1, cut at x = 2, starts at u = 0.2.
  if (x0 >= x1 || y0 >= y1) return;  // wholly outside (or no area)
  auto u = [&](float x) { return uLeft + (uRight - uLeft) * ((x - left) / (right - left)); };
  auto v = [&](float y) { return vTop + (vBottom - vTop) * ((y - top) / (bottom - top)); };
  const int base = static_cast<int>(outVertices.size());
  outVertices.push_back({{x0, y0}, a.color, {u(x0), v(y0)}});
  outVertices.push_back({{x1, y0}, a.color, {u(x1), v(y0)}});
  outVertices.push_back({{x1, y1}, a.color, {u(x1), v(y1)}});
  outVertices.push_back({{x0, y1}, a.color, {u(x0), v(y1)}});
  outIndices.insert(outIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// `cross` is twice the area in square pixels, and 4 x turns it into quarter-pixel units. Half of a
// 1920 x 1080 rectangle has cross 2,073,600, so with coordinates reaching texel 128 the product is
// 8,294,400 x 129, just under the limit; texel 129 goes over. Doubles hold products that would
// overflow an int.
bool fits(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int width, int height) {
  const double cross =
      std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                double(b.position.y - a.position.y) * (c.position.x - a.position.x));
  double texel = 0;
  for (const DrawVertex* p : {&a, &b, &c})
    texel =
        std::max({texel, std::fabs(double(p->uv.x)) * width, std::fabs(double(p->uv.y)) * height});
  return 4 * cross * (texel + 1) < kFillLimit;
}

// Each halving halves the area while the largest texel coordinate does not grow, so a triangle at
// five times the limit needs at most three levels. Pieces that fit are appended as separate
// triangles with their own three vertices.
void split(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int width, int height,
           int depth, std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices) {
  if (fits(a, b, c, width, height)) {
    const int base = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), {a, b, c});
    outIndices.insert(outIndices.end(), {base, base + 1, base + 2});
    return;
  }
  // Only the piece that is still too large is left out; its siblings that fit are still written.
  if (depth >= kMaxSplitDepth) return;
  auto length = [](const DrawVertex& p, const DrawVertex& q) {
    const Vec2 d = q.position - p.position;
    return d.x * d.x + d.y * d.y;
  };
  // Halve the longest edge; both halves keep the winding.
  const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
  // Cutting the longest edge keeps the pieces from becoming ever thinner slivers. Squared lengths
  // are enough to compare.
  if (ab >= bc && ab >= ca) {
    const DrawVertex m = mix(a, b, 0.5f);
    split(a, m, c, width, height, depth + 1, outVertices, outIndices);
    split(m, b, c, width, height, depth + 1, outVertices, outIndices);
  } else if (bc >= ca) {
    const DrawVertex m = mix(b, c, 0.5f);
    split(a, b, m, width, height, depth + 1, outVertices, outIndices);
    split(a, m, c, width, height, depth + 1, outVertices, outIndices);
  } else {
    const DrawVertex m = mix(c, a, 0.5f);
    split(a, b, m, width, height, depth + 1, outVertices, outIndices);
    split(m, b, c, width, height, depth + 1, outVertices, outIndices);
  }
}

}  // namespace

bool allInside(const DrawVertex* vertices, int vertexCount, Rect bounds) {
  for (int i = 0; i < vertexCount; ++i)
    if (!bounds.contains(vertices[i].position)) return false;
  return true;
}

// Reads six indices, so the caller must check that many remain. The expected pattern is a, b, c,
// a, c, d, with a and c opposite corners.
bool isUprightRectangle(const DrawVertex* vertices, const int* indices) {
  const DrawVertex &a = vertices[indices[0]], &b = vertices[indices[1]], &c = vertices[indices[2]],
                   &d = vertices[indices[5]];
  if (!same(vertices[indices[3]], a) || !same(vertices[indices[4]], c)) return false;
  const Vec2 pa = a.position, pb = b.position, pc = c.position, pd = d.position;
  // From a = (0,0) to c = (10,5), acrossFirst has b = (10,0) and d = (0,5); downFirst has them the
  // other way round.
  const bool acrossFirst = pb.x == pc.x && pb.y == pa.y && pd.x == pa.x && pd.y == pc.y;
  const bool downFirst = pb.x == pa.x && pb.y == pc.y && pd.x == pc.x && pd.y == pa.y;
  if (!acrossFirst && !downFirst) return false;
  // One colour is required because clipRectangle() gives a's colour to all four corners.
  if (!sameColor(a.color, b.color) || !sameColor(a.color, c.color) || !sameColor(a.color, d.color))
    return false;
  // Corners on one vertical edge share u, corners on one horizontal edge share v.
  for (const DrawVertex* p : {&b, &d})
    for (const DrawVertex* q : {&a, &c}) {
      // clipRectangle() works out u from x alone and v from y alone, using just a and c. A picture
      // turned by 90 degrees on the rectangle would break that, so it goes through as two
      // triangles.
      if (p->position.x == q->position.x && p->uv.x != q->uv.x) return false;
      if (p->position.y == q->position.y && p->uv.y != q->uv.y) return false;
    }
  return true;
}

void clipTriangles(const DrawVertex* vertices, const int* indices, int indexCount, Rect bounds,
                   std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices) {
  std::vector<DrawVertex> polygon, scratch;
  for (int t = 0; t + 2 < indexCount; t += 3) {
    if (t + 5 < indexCount && isUprightRectangle(vertices, indices + t)) {
      const DrawVertex &a = vertices[indices[t]], &c = vertices[indices[t + 2]];
      // b and d share their coordinates with a and c, so checking these two covers all four
      // corners. An infinite one drops the whole rectangle.
      if (finite(a) && finite(c)) clipRectangle(a, c, bounds, outVertices, outIndices);
      // With the loop's own step this skips all six indices.
      t += 3;
      continue;
    }
    polygon = {vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
    if (!std::all_of(polygon.begin(), polygon.end(), finite)) continue;
    // A triangle wholly inside is copied unchanged, which spares it the passes and their rounding.
    if (allInside(polygon.data(), 3, bounds)) {
      int base = static_cast<int>(outVertices.size());
      outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
      outIndices.insert(outIndices.end(), {base, base + 1, base + 2});
      continue;
    }
    // The passes swap the two vectors, so after an even number of them the result is back in
    // `polygon`, which the code below reads.
    clipAgainst(polygon, scratch, [&](Vec2 p) { return p.x - bounds.min.x; });
    clipAgainst(scratch, polygon, [&](Vec2 p) { return bounds.max.x - p.x; });
    clipAgainst(polygon, scratch, [&](Vec2 p) { return p.y - bounds.min.y; });
    clipAgainst(scratch, polygon, [&](Vec2 p) { return bounds.max.y - p.y; });
    if (polygon.size() < 3) continue;
    // Cut points may miss the edge by a rounding error: put them on it.
    for (DrawVertex& v : polygon)
      v.position = {std::clamp(v.position.x, bounds.min.x, bounds.max.x),
                    std::clamp(v.position.y, bounds.min.y, bounds.max.y)};
    // A convex polygon: a fan from its first corner.
    int base = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, counted from base.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
      outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
  }
}

// Returns false with the output vectors untouched when each lone triangle already fits, so the
// caller's own arrays can be drawn. On true the output holds the entire list, including rectangles
// and triangles that needed no split.
bool splitForSoftwareFill(const DrawVertex* vertices, const int* indices, int indexCount,
                          int textureWidth, int textureHeight, std::vector<DrawVertex>& outVertices,
                          std::vector<int>& outIndices) {
  // The same walk as SDL's: a rectangle is two triangles, anything else one.
  auto walk = [&](auto&& rectangle, auto&& triangle) {
    for (int t = 0; t + 2 < indexCount; t += 3) {
      if (t + 5 < indexCount && isUprightRectangle(vertices, indices + t)) {
        rectangle(t);
        t += 3;
      } else {
        triangle(t);
      }
    }
  };
  bool tooLarge = false;
  // The first walk only measures. Rectangles are passed over, since the limit concerns the filling
  // of triangles.
  walk([](int) {},
       [&](int t) {
         tooLarge = tooLarge || !fits(vertices[indices[t]], vertices[indices[t + 1]],
                                      vertices[indices[t + 2]], textureWidth, textureHeight);
       });
  if (!tooLarge) return false;
  walk(
      [&](int t) {
        const int base = static_cast<int>(outVertices.size());
        // Positions 3 and 4 repeat a and c, so the four distinct corners are at 0, 1, 2 and 5.
        // Their order is kept, and the new indices repeat the same pattern.
        for (int i : {0, 1, 2, 5}) outVertices.push_back(vertices[indices[t + i]]);
        outIndices.insert(outIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      },
      [&](int t) {
        split(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]],
              textureWidth, textureHeight, 0, outVertices, outIndices);
      });
  return true;
}

}  // namespace tt

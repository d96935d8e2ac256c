/*
 * Cuts triangles to a rectangle by running each one through four half-plane passes, one per edge,
 * and splitting what is left into triangles again. Results are appended to the output lists, so
 * several calls can gather into the same pair.
 */
#include "platform/render/triangle_clip.h"

#include <algorithm>

namespace tt {

namespace {

DrawVertex mix(const DrawVertex& a, const DrawVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, lerp(a.color, b.color, t),
          a.uv + (b.uv - a.uv) * t};
}

// One Sutherland-Hodgman pass: keeps the part of `in` where side(p) >= 0.
template <class Side>
void clipAgainst(const std::vector<DrawVertex>& in, std::vector<DrawVertex>& out, Side side) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const DrawVertex& a = in[i];
    // The index wraps, so the edge from the last corner back to the first is cut too.
    const DrawVertex& b = in[(i + 1) % in.size()];
    float da = side(a.position), db = side(b.position);
    if (da >= 0) out.push_back(a);
    // The edge crosses the line: with distances 3 and -1 the cut lies at t = 3 / 4. The signs
    // differ here, so the divisor is not zero.
    if ((da >= 0) != (db >= 0)) out.push_back(mix(a, b, da / (da - db)));
  }
}

}  // namespace

bool allInside(const DrawVertex* vertices, int vertexCount, Rect bounds) {
  for (int i = 0; i < vertexCount; ++i)
    if (!bounds.contains(vertices[i].position)) return false;
  return true;
}

void clipTriangles(const DrawVertex* vertices, const int* indices, int indexCount, Rect bounds,
                   std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices) {
  std::vector<DrawVertex> polygon, scratch;
  for (int t = 0; t + 2 < indexCount; t += 3) {
    polygon = {vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
    if (allInside(polygon.data(), 3, bounds)) {
      int base = static_cast<int>(outVertices.size());
      outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
      outIndices.insert(outIndices.end(), {base, base + 1, base + 2});
      continue;
    }
    // The two buffers swap roles at each pass; after the fourth, the result is back in `polygon`.
    clipAgainst(polygon, scratch, [&](Vec2 p) { return p.x - bounds.min.x; });
    clipAgainst(scratch, polygon, [&](Vec2 p) { return bounds.max.x - p.x; });
    clipAgainst(polygon, scratch, [&](Vec2 p) { return p.y - bounds.min.y; });
    clipAgainst(scratch, polygon, [&](Vec2 p) { return bounds.max.y - p.y; });
    // Nothing with an area is left, as for a triangle wholly outside.
    if (polygon.size() < 3) continue;
    // Cut points may miss the edge by a rounding error: put them on it.
    for (DrawVertex& v : polygon)
      v.position = {std::clamp(v.position.x, bounds.min.x, bounds.max.x),
                    std::clamp(v.position.y, bounds.min.y, bounds.max.y)};
    // A convex polygon: a fan from its first corner.
    int base = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
    // Four corners give (0, 1, 2) and (0, 2, 3), each shifted by `base`.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
      outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
  }
}

}  // namespace tt

// Shape helpers of the physics world: exact overlap tests on shape cores and the split of
// outlines into the small convex polygons Box2D takes.
#include <cmath>

#include "platform/physics/world_state.h"

namespace tt {

bool Affine2::nearlyEquals(const Affine2& o, float eps) const {
  return std::abs(a - o.a) <= eps && std::abs(b - o.b) <= eps && std::abs(c - o.c) <= eps &&
         std::abs(d - o.d) <= eps && std::abs(tx - o.tx) <= eps && std::abs(ty - o.ty) <= eps;
}

b2Transform poseOf(const Affine2& m) {
  // A zero x scale leaves no x axis; the y axis then tells the turn.
  float angle = (m.a == 0 && m.b == 0) ? std::atan2(-m.c, m.d) : std::atan2(m.b, m.a);
  return b2Transform(b2Vec2(m.tx, m.ty), b2Rot(angle));
}

Affine2 relativeTo(const b2Transform& pose, const Affine2& m) {
  float cs = pose.q.c, sn = pose.q.s;
  float dx = m.tx - pose.p.x, dy = m.ty - pose.p.y;
  return {cs * m.a + sn * m.b,  -sn * m.a + cs * m.b, cs * m.c + sn * m.d,
          -sn * m.c + cs * m.d, cs * dx + sn * dy,    -sn * dx + cs * dy};
}

float coreRadius(const b2Shape& s) {
  return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f;
}

float coreDistance(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb,
                   b2Vec2* pointA, b2Vec2* pointB) {
  b2DistanceInput in;
  in.proxyA.Set(&a, 0);
  in.proxyB.Set(&b, 0);
  in.transformA = xa;
  in.transformB = xb;
  in.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  if (pointA) *pointA = out.pointA;
  if (pointB) *pointB = out.pointB;
  return out.distance;
}

bool shapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                   const b2Transform& xb) {
  // Box2D's own b2TestOverlap counts the polygon skin (b2_polygonRadius) as inside; the game
  // wants the drawn outline, so compare the cores.
  return coreDistance(a, xa, b, xb) <= coreRadius(a) + coreRadius(b) + 1e-6f;
}

namespace {

float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float signedArea(const std::vector<Vec2>& p) {
  float s = 0;
  for (size_t i = 0; i < p.size(); ++i) s += cross(p[i], p[(i + 1) % p.size()]);
  return s * 0.5f;
}

// Drops repeated and collinear corners (Box2D welds corners closer than this anyway).
std::vector<Vec2> cleaned(const std::vector<Vec2>& in) {
  constexpr float kWeld = 0.5f * b2_linearSlop;
  std::vector<Vec2> p;
  for (Vec2 v : in)
    if (p.empty() || (v - p.back()).sqrLength() > kWeld * kWeld) p.push_back(v);
  while (p.size() > 1 && (p.front() - p.back()).sqrLength() <= kWeld * kWeld) p.pop_back();
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      Vec2 prev = p[(i + p.size() - 1) % p.size()], next = p[(i + 1) % p.size()];
      if (std::abs(cross(p[i] - prev, next - p[i])) <= 1e-7f) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return p;
}

bool isConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if (cross(b - a, c - b) < 0) return false;
  }
  return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

bool usable(const std::vector<Vec2>& piece) {
  return piece.size() >= 3 && std::abs(signedArea(piece)) > 1e-6f;
}

}  // namespace

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline) {
  std::vector<Vec2> p = cleaned(outline);
  std::vector<std::vector<Vec2>> pieces;
  if (p.size() < 3 || std::abs(signedArea(p)) <= 1e-6f) return pieces;
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (isConvex(p)) {
    if (p.size() <= static_cast<size_t>(b2_maxPolygonVertices)) {
      pieces.push_back(p);
    } else {
      // A fan of pieces sharing the first corner.
      for (size_t i = 1; i + 1 < p.size(); i += b2_maxPolygonVertices - 2) {
        std::vector<Vec2> piece{p[0]};
        for (size_t j = i; j < p.size() && piece.size() < b2_maxPolygonVertices; ++j)
          piece.push_back(p[j]);
        if (usable(piece)) pieces.push_back(piece);
      }
    }
    return pieces;
  }
  // Ear clipping for concave outlines (outlines are small: a few dozen corners at most).
  std::vector<Vec2> rest = p;
  int guard = static_cast<int>(rest.size() * rest.size()) + 8;
  while (rest.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < rest.size(); ++i) {
      size_t ip = (i + rest.size() - 1) % rest.size(), in = (i + 1) % rest.size();
      Vec2 a = rest[ip], b = rest[i], c = rest[in];
      if (cross(b - a, c - b) <= 0) continue;  // reflex corner
      bool empty = true;
      for (size_t j = 0; j < rest.size() && empty; ++j)
        if (j != ip && j != i && j != in && insideTriangle(rest[j], a, b, c)) empty = false;
      if (!empty) continue;
      std::vector<Vec2> tri{a, b, c};
      if (usable(tri)) pieces.push_back(tri);
      rest.erase(rest.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting outline: keep what was found
  }
  if (rest.size() == 3 && usable(rest)) pieces.push_back(rest);
  return pieces;
}

}  // namespace tt

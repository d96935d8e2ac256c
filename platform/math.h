// Small value types of the engine: vectors, quaternions, matrices and colours.
// World units: the camera shows 10 units of height; 1 unit = 100 pixels of art.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tt {

constexpr float kPi = 3.14159265358979323846f;
// Angles are degrees in the interfaces here, while the standard trigonometric functions take
// radians.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  // Exact comparison of the floats, without a tolerance; computed values that differ only by
  // rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; compare it with the squared limit, such as
  // 25 for a length of 5.
  constexpr float sqrLength() const { return x * x + y * y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Deliberately not explicit: a Vec2 can be passed wherever a Vec3 is expected and lands on the
  // plane z = 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // The divisor must not be zero for a finite result; angleAxis tests the length before dividing
  // by it.
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrLength() const { return x * x + y * y + z * z; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

constexpr Vec3 scaleBy(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}
// Without this overload two Vec2 would convert to Vec3 and give the same distance with an unneeded
// z term.
inline float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}
// t is not clamped, so values outside 0..1 extrapolate: lerp(10, 20, 1.5) is 25. Pass t through
// clamp01 to stay between a and b.
constexpr float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
// NaN fails both comparisons and is returned unchanged.
constexpr float clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Unit quaternion. Euler angles are in degrees and applied z, then x, then y (the usual
// order of 3D engines), so a turn of 180 about y mirrors an object in the 2D plane.
struct Quat {
  // The defaults are the identity rotation, which identity() relies on.
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quat identity() { return {}; }
  static Quat fromEuler(Vec3 degrees);
  static Quat fromEuler(float x, float y, float z) { return fromEuler(Vec3{x, y, z}); }
  static Quat angleAxis(float degrees, Vec3 axis);
  Vec3 euler() const;  // each angle in [0, 360)
  Quat operator*(const Quat& o) const;
  Vec3 rotate(Vec3 v) const;
  // Negating the vector part inverts only a unit quaternion; normalize first if the length may
  // have drifted.
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;
  // Compares components, not rotations: q and -q turn a vector the same way but are unequal here.
  bool operator==(const Quat&) const = default;
};

// Column-major 4x4 affine matrix.
struct Mat4 {
  // Starts as the identity. inverseAffine depends on this for its collapsed case and for the
  // bottom row it does not write.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 transformVector(Vec3 v) const;
  Mat4 inverseAffine() const;
  Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // This is transparent black, so blending white towards it also darkens: halfway is (0.5, 0.5,
  // 0.5, 0.5). To fade without a colour shift, use withAlpha(0) of the same colour as the end
  // point.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};
constexpr Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Axis-aligned box in world units.
struct Rect {
  // min must not exceed max on either axis, or contains rejects every point. The default box is
  // the single point at the origin.
  Vec2 min, max;
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  constexpr Vec2 size() const { return max - min; }
  constexpr bool contains(Vec2 p) const {
    // All four edges count as inside, so two boxes that touch both contain a point on their shared
    // edge.
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

}  // namespace tt

/*
 * Implements the quaternion and matrix operations. Euler angles, quaternion products and Mat4
 * products share one convention: the right-hand factor acts first. Mat4::trs expands a unit
 * quaternion into a matrix, and inverseAffine undoes such a matrix.
 */
#include "platform/math.h"

namespace tt {

// The axis may have any length but zero, which gives no rotation. Example: 90 degrees about z uses
// the half angle 45 and gives about (0, 0, 0.707, 0.707).
Quat Quat::angleAxis(float degrees, Vec3 axis) {
  float len = axis.length();
  if (len == 0) return identity();
  axis = axis / len;
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::fromEuler(Vec3 d) {
  // Rotation applied z first, then x, then y: q = qy * qx * qz.
  return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

static float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;  // keep 360 - epsilon from showing up as 360
  return r;
}

Vec3 Quat::euler() const {
  // Inverse of fromEuler (y * x * z order).
  float sinx = 2 * (w * x - y * z);
  // Rounding can push the sine slightly past 1, for which asin would return NaN.
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex, ey, ez;
  // Near x = 90 or -90 the y and z turns share one axis and cannot be told apart, so z is set to 0
  // and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0), the same orientation.
  if (std::fabs(sinx) > 0.9999f) {
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(2 * (x * z - w * y), 1 - 2 * (y * y + z * z)) * kRad2Deg * -1.0f;
    ez = 0;
  } else {
    // asin gives only -90..90, so other x angles come back as an equivalent triple: (120, 0, 0)
    // reads as (60, 180, 180).
    ex = std::asin(sinx) * kRad2Deg;
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * kRad2Deg;
  }
  return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products; this holds only for a unit quaternion.
Vec3 Quat::rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

Quat Quat::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n == 0) return identity();
  return {x / n, y / n, z / n, w / n};
}

// Scale acts first, then rotation, then translation: each rotation column is multiplied by its own
// axis scale, and t fills the last column.
Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
  Mat4 out;
  float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
  float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
  float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
  out.m[0] = (1 - 2 * (yy + zz)) * s.x;
  out.m[1] = (2 * (xy + wz)) * s.x;
  out.m[2] = (2 * (xz - wy)) * s.x;
  out.m[3] = 0;
  out.m[4] = (2 * (xy - wz)) * s.y;
  out.m[5] = (1 - 2 * (xx + zz)) * s.y;
  out.m[6] = (2 * (yz + wx)) * s.y;
  out.m[7] = 0;
  out.m[8] = (2 * (xz + wy)) * s.z;
  out.m[9] = (2 * (yz - wx)) * s.z;
  out.m[10] = (1 - 2 * (xx + yy)) * s.z;
  out.m[11] = 0;
  out.m[12] = t.x;
  out.m[13] = t.y;
  out.m[14] = t.z;
  out.m[15] = 1;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      // Element (row, column) is stored at column * 4 + row.
      for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = v;
    }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, so it suits directions and offsets, not positions.
Vec3 Mat4::transformVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverseAffine() const {
  // General 3x3 inverse (scale may be non-uniform or zero-safe), then the translation.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6],
              i = m[10];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  // For a matrix from trs the determinant is the product of the three scales, so one zero scale is
  // enough to end here.
  if (std::fabs(det) < 1e-12f) {
    // A collapsed scale has no inverse; return the identity so callers get finite numbers.
    return r;
  }
  float inv = 1.0f / det;
  r.m[0] = A * inv;
  r.m[1] = B * inv;
  r.m[2] = C * inv;
  r.m[4] = -(b * i - c * h) * inv;
  r.m[5] = (a * i - c * g) * inv;
  r.m[6] = -(a * h - b * g) * inv;
  r.m[8] = (b * f - c * e) * inv;
  r.m[9] = -(a * f - c * d) * inv;
  r.m[10] = (a * e - b * d) * inv;
  // Undoing p = A * q + t gives q = A^-1 * p - A^-1 * t, hence the moved and negated translation.
  Vec3 t = r.transformVector({m[12], m[13], m[14]});
  r.m[12] = -t.x;
  r.m[13] = -t.y;
  r.m[14] = -t.z;
  return r;
}

}  // namespace tt

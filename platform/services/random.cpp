#include "platform/services/random.h"

#include "platform/run_state.h"

#include <cmath>

namespace tt {

namespace {

// PCG32 as published by M. O'Neill, on one fixed stream.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 54;
constexpr uint64_t kIncrement = (kStream << 1u) | 1u;

uint64_t state = 0;
bool seeded = false;

uint32_t step() {
  const uint64_t old = state;
  state = old * kMultiplier + kIncrement;
  const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

void seedGenerator(uint64_t seed) {
  state = 0;
  step();
  state += seed;
  step();
  seeded = true;
}

uint32_t next() {
  if (!seeded) seedGenerator(Random::kDefaultSeed);
  return step();
}

// A value in [0, range) without modulo bias (Lemire's multiply-and-reject).
uint32_t bounded(uint32_t range) {
  uint64_t product = uint64_t(next()) * range;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < range) {
    const uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = uint64_t(next()) * range;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32u);
}

}  // namespace

void Random::seed(uint64_t seed) {
  seedGenerator(seed);
}

uint32_t Random::nextBits() {
  return next();
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto range = static_cast<uint32_t>(int64_t(maxExclusive) - int64_t(minInclusive));
  return static_cast<int>(int64_t(minInclusive) + bounded(range));
}

float Random::range(float min, float max) {
  // 24 bits give every float step of [0, 1] with both ends reachable.
  const float t = static_cast<float>(next() >> 8u) * (1.0f / 16777215.0f);
  // fma rounds once on every machine, where a*b+c may or may not be fused by the compiler.
  const float value = std::fma(max - min, t, min);
  const float low = min < max ? min : max;
  const float high = min < max ? max : min;
  return value < low ? low : (value > high ? high : value);
}

Vec2 Random::insideUnitCircle() {
  // Rejection on a grid of 2^24 x 2^24 points, in integers so that the accept test is exact
  // everywhere.
  constexpr int64_t kHalf = int64_t(1) << 23;
  for (;;) {
    const int64_t x = int64_t(next() >> 8u) - kHalf;
    const int64_t y = int64_t(next() >> 8u) - kHalf;
    if (x * x + y * y <= kHalf * kHalf) {
      return {static_cast<float>(x) / float(kHalf), static_cast<float>(y) / float(kHalf)};
    }
  }
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("Random", [] { Random::seed(Random::kDefaultSeed); });

}  // namespace tt

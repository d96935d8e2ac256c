// The game's random numbers: one seeded generator for the run, giving the same sequence for
// the same seed on every machine and standard library.
//
// Rules:
// - The generator is PCG32 (XSH RR, 64-bit state) with our own bounded and float
//   conversions, so nothing depends on the standard library's distributions.
// - Until seed() is called the sequence is that of seed 1.
// - Main thread only.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace tt {

class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 1;

  // Restarts the sequence from `seed`.
  static void seed(uint64_t seed);

  // An integer in [minInclusive, maxExclusive), every value equally likely; minInclusive
  // when maxExclusive <= minInclusive.
  static int range(int minInclusive, int maxExclusive);
  // A float in [min, max], both ends included (24 bits of randomness); the ends may be given
  // in either order.
  static float range(float min, float max);
  // A point uniformly distributed inside the disc of radius 1 around the origin.
  static Vec2 insideUnitCircle();

  // The next raw 32 random bits of the generator.
  static uint32_t nextBits();
};

}  // namespace tt

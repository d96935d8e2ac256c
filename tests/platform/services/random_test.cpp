/*
 * Checks the game's seeded random numbers: raw bits against published outputs, conversions against
 * pinned values, then bounds and rough uniformity. The draws share one static generator state, so
 * a test that expects exact values seeds first, and the order of its draws is part of the
 * expectation. Putting the default seed back after each test keeps one test's draws from affecting
 * the next.
 */
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace tt {
namespace {

class RandomSequence : public ::testing::Test {
 protected:
  void TearDown() override { Random::seed(Random::kDefaultSeed); }
};

TEST_F(RandomSequence, MatchesTheReferenceGenerator) {
  // The first outputs of the published PCG32 demo (seed 42, stream 54): any machine that
  // gives these gives the game's whole sequence.
  Random::seed(42);
  const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                          0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (const uint32_t value : expected) EXPECT_EQ(Random::nextBits(), value);
}

TEST_F(RandomSequence, SameSeedSameSequenceAndTheDefaultIsSeedOne) {
  // Mixes the int, float and point conversions, so a seed must also repeat how many raw draws each
  // of them uses. The ints are small enough to be exact as floats.
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(float(Random::range(-5, 100)));
      values.push_back(Random::range(-1.0f, 3.0f));
      const Vec2 p = Random::insideUnitCircle();
      values.push_back(p.x);
      values.push_back(p.y);
    }
    return values;
  };
  Random::seed(7);
  const auto first = draw();
  Random::seed(7);
  EXPECT_EQ(draw(), first);
  Random::seed(8);
  EXPECT_NE(draw(), first);
  Random::seed(Random::kDefaultSeed);
  const auto seedOne = draw();
  Random::seed(1);
  EXPECT_EQ(draw(), seedOne);
}

TEST_F(RandomSequence, PinnedValuesOfTheConversions) {
  // Pinned from this implementation: a change here changes every seeded level layout.
  Random::seed(2024);
  // The order is part of what is pinned: an extra raw draw in the int conversion would shift the
  // float and the point as well.
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(Random::range(0, 10));
  const float f = Random::range(0.0f, 1.0f);
  const Vec2 p = Random::insideUnitCircle();
  EXPECT_EQ(ints, (std::vector<int>{6, 3, 8, 1, 6, 4}));
  EXPECT_EQ(f, 0.507281721f);
  EXPECT_EQ(p, Vec2(0.203986526f, 0.96520853f));
}

// max is exclusive, so the largest value expected is max - 1.
struct IntRangeCase {
  int min, max;
};

TEST_F(RandomSequence, IntRangeStaysInBoundsAndReachesBothEnds) {
  // {10, 11} holds a single value that is both first and last. The widest case has ten values, so
  // 2000 draws all but surely reach both ends, and the fixed seed makes the result repeatable.
  const IntRangeCase cases[] = {{0, 2}, {-3, 4}, {10, 11}, {-100, -90}, {0, 7}};
  Random::seed(3);
  for (const auto& c : cases) {
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      sawMin |= v == c.min;
      sawLast |= v == c.max - 1;
    }
    EXPECT_TRUE(sawMin && sawLast) << c.min << ".." << c.max;
  }
}

TEST_F(RandomSequence, IntRangeEdgeCases) {
  EXPECT_EQ(Random::range(5, 5), 5);
  // An empty or reversed int range gives min; the ends are not swapped.
  EXPECT_EQ(Random::range(5, 2), 5);
  EXPECT_EQ(Random::range(INT_MAX, INT_MIN), INT_MAX);
  // The widest range must not overflow.
  for (int i = 0; i < 1000; ++i) {
    // The span is 4294967295, which overflows int but fits 32 unsigned bits.
    const int v = Random::range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
  EXPECT_EQ(Random::range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST_F(RandomSequence, FloatRangeIncludesBothEndsInEitherOrder) {
  EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
  // Reversed float ends are allowed, unlike for ints. Near 1e6 floats are 0.0625 apart, so
  // rounding can land on an end; hence both ends count as inside.
  const std::pair<float, float> cases[] = {
      {0.0f, 1.0f}, {-2.0f, 3.0f}, {3.0f, -2.0f}, {1e6f, 1e6f + 1}};
  for (const auto& [a, b] : cases) {
    for (int i = 0; i < 5000; ++i) {
      const float v = Random::range(a, b);
      ASSERT_GE(v, std::min(a, b));
      ASSERT_LE(v, std::max(a, b));
    }
  }
}

TEST_F(RandomSequence, RoughlyUniform) {
  // Ten buckets of 10000 draws each: a broken bound or conversion shifts a bucket far more
  // than the 5% allowed here (the expected spread is about 1%).
  Random::seed(11);
  constexpr int kBuckets = 10, kPerBucket = 10000;
  int ints[kBuckets] = {}, floats[kBuckets] = {}, rings[kBuckets] = {}, halves[2] = {};
  for (int i = 0; i < kBuckets * kPerBucket; ++i) {
    ++ints[Random::range(0, kBuckets)];
    // The float range includes 1.0, which would give index 10, so it is clamped to bucket 9.
    ++floats[std::min(kBuckets - 1, int(Random::range(0.0f, 1.0f) * kBuckets))];
    const Vec2 p = Random::insideUnitCircle();
    ASSERT_LE(p.sqrLength(), 1.0f);
    // Equal-area rings: r^2 is uniform for a uniform disc.
    ++rings[std::min(kBuckets - 1, int(p.sqrLength() * kBuckets))];
    ++halves[p.x < 0 ? 0 : 1];
  }
  for (int b = 0; b < kBuckets; ++b) {
    EXPECT_NEAR(ints[b], kPerBucket, kPerBucket * 0.05) << "int bucket " << b;
    EXPECT_NEAR(floats[b], kPerBucket, kPerBucket * 0.05) << "float bucket " << b;
    EXPECT_NEAR(rings[b], kPerBucket, kPerBucket * 0.05) << "ring " << b;
  }
  // 50000 within 2000; the other half is the remainder, so one check covers both.
  EXPECT_NEAR(halves[0], kBuckets * kPerBucket / 2, kBuckets * kPerBucket * 0.02);
}

}  // namespace
}  // namespace tt

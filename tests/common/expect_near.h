// Component-wise closeness of vectors, for tests of positions and scales.
#pragma once

#include <gtest/gtest.h>

#include "platform/math.h"

namespace tt::testing {

inline void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace tt::testing

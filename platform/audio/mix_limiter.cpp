/*
 * Bends loud samples along a tanh curve, keeping no state between calls.
 */
#include "platform/audio/mix_limiter.h"

#include <cmath>

namespace tt {

float limitSample(float x) {
  const float size = std::abs(x);
  if (size <= kLimiterThreshold) return x;
  const float room = kLimiterCeiling - kLimiterThreshold;
  // room is 0.32, so a size of 1.0 gives 0.6 + 0.32 * tanh(1.25), about 0.87.
  const float bent = kLimiterThreshold + room * std::tanh((size - kLimiterThreshold) / room);
  return x < 0 ? -bent : bent;
}

void limitMix(int16_t* samples, size_t count) {
  for (size_t i = 0; i < count; ++i)
    samples[i] = static_cast<int16_t>(std::lround(limitSample(samples[i] / 32768.0f) * 32767.0f));
}

}  // namespace tt

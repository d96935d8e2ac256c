// What keeps the game's sound from ever clipping, whatever plays at once:
// - headroom: every voice is mixed at kMixHeadroom of its volume, so a few effects together
//   and every loop of a room fit below full scale;
// - a soft limiter on the finished mix: quiet sound passes untouched, louder sound bends
//   smoothly towards kLimiterCeiling and never reaches full scale.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tt {

constexpr float kMixHeadroom = 0.6f;
constexpr float kLimiterThreshold = 0.6f;  // of full scale: below it nothing changes
constexpr float kLimiterCeiling = 0.92f;   // what even a full-scale sum comes out at, at most

// One sample, full scale = 1.
float limitSample(float x);
// A finished mix of 16-bit samples, in place.
void limitMix(int16_t* samples, size_t count);

}  // namespace tt

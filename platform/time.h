// Frame time. Scaled time (deltaTime, time) stands still while timeScale is 0; real time
// (unscaledDeltaTime, realtimeSinceStartup) always runs. All values are in seconds.
#pragma once

#include <cstdint>

namespace tt {

class Time {
 public:
  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static double time() { return time_; }
  static double realtimeSinceStartup() { return realtime_; }
  static float timeScale() { return timeScale_; }
  static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static int64_t frameCount() { return frame_; }
  // The physics step, 0.02 s of scaled time; deltaTime while FixedUpdate runs.
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long real frame (a hitch, a breakpoint) is capped to this much scaled time.
  static constexpr float kMaximumDeltaTime = 0.1f;
  static float fixedDeltaTime() { return kFixedDeltaTime; }

 private:
  friend class Engine;
  static inline float delta_ = 0;
  static inline float unscaledDelta_ = 0;
  static inline double time_ = 0;
  static inline double realtime_ = 0;
  static inline float timeScale_ = 1;
  static inline int64_t frame_ = 0;
};

}  // namespace tt

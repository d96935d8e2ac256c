// Keeps a window's frame loop at the display's rate: never more frames than the display
// shows, whether or not the driver honours vsync (a virtual display or a software GL often
// does not, and the loop would then spin a core or more).
//
// Rules:
// - waitForNextFrame() sleeps (SDL_Delay, no spinning) until one period has passed since the
//   previous frame became due; a frame that ran late starts the count afresh (no burst of
//   catch-up frames).
// - The period is 1 / the display's refresh rate (60 Hz when the display does not say).
//   With a working vsync, presenting already waits and the pacer hardly ever sleeps.
// - idle(seconds) is for a frame that showed nothing new: it sleeps until input arrives (the
//   event stays queued for the next frame) or `seconds` pass, whichever is first, so a still
//   window costs a few short frames a second instead of the display's rate. The next
//   waitForNextFrame() then counts from the wake-up.
#pragma once

#include <cstdint>

namespace tt {

class Window;

class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond = 60);
  // The refresh rate of the display the window is on; 60 when unknown.
  static double displayRate(const Window* window);

  void waitForNextFrame();
  void idle(double seconds);
  // The longest idle() a run loop asks for: a frame's game time is capped at 0.1 s
  // (Time::kMaximumDeltaTime), so a shorter wait keeps game time level with real time.
  static constexpr double kLongestIdle = 0.08;
  double period() const { return period_; }  // seconds

 private:
  double period_;
  uint64_t due_ = 0;  // performance-counter tick at which the next frame may start
};

}  // namespace tt

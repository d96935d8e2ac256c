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
  double period() const { return period_; }  // seconds

 private:
  double period_;
  uint64_t due_ = 0;  // performance-counter tick at which the next frame may start
};

}  // namespace tt

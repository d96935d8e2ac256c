#include "platform/render/frame_pacer.h"

#include <SDL.h>

#include "platform/render/window.h"

namespace tt {

FramePacer::FramePacer(double framesPerSecond)
    : period_(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60)) {}

double FramePacer::displayRate(const Window* window) {
  SDL_DisplayMode mode{};
  if (window && window->handle()) {
    int display = SDL_GetWindowDisplayIndex(window->handle());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
      return mode.refresh_rate;
  }
  return 60;
}

void FramePacer::waitForNextFrame() {
  const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
  const uint64_t periodTicks = static_cast<uint64_t>(period_ * double(ticksPerSecond));
  uint64_t now = SDL_GetPerformanceCounter();
  if (due_ == 0 || now >= due_ + periodTicks) {
    due_ = now + periodTicks;  // first frame, or late: count from now
    return;
  }
  if (now < due_) {
    // Whole milliseconds of sleep; the fraction left over is not worth a spin.
    uint64_t ms = (due_ - now) * 1000 / ticksPerSecond;
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
  }
  due_ += periodTicks;
}

void FramePacer::idle(double seconds) {
  const int ms = static_cast<int>(seconds * 1000);
  if (ms <= 0) return;
  // A null event only waits: the event stays queued for the frame's input.
  SDL_WaitEventTimeout(nullptr, ms);
}

}  // namespace tt

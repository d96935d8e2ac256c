// The drawing surface's size in pixels: the window's drawable size (high-DPI pixels, not
// window points), or EngineConfig width x height when headless. It is stored in the engine's
// config, so it is always what the renderer draws into.
#pragma once

namespace tt {

class Screen {
 public:
  // Pixels; 1920 x 1080 when no engine exists.
  static int width();
  static int height();
  // Changes the size (tests; the window calls it on resize). The headless renderer follows
  // at the start of its next drawn frame.
  static void setSize(int width, int height);
};

}  // namespace tt

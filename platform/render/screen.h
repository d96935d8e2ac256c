// The drawing surface's size in pixels: the window's drawable size (high-DPI pixels, not
// window points), or EngineConfig width x height when headless. It is stored in the engine's
// config, so it is always what the renderer draws into.
#pragma once

namespace tt {

// The largest screen side the software renderer draws safely (window or headless): SDL's
// software rasteriser reads outside its buffers on larger screens (5500 x 5500 and up).
constexpr int kMaxScreenSide = 4096;

class Screen {
 public:
  // Pixels; 1920 x 1080 when no engine exists.
  static int width();
  static int height();
  // Changes the size (tests; the window calls it on resize). The headless renderer follows
  // at the start of its next drawn frame.
  static void setSize(int width, int height);

  // The display's density in drawn pixels per millimetre, as the window learnt it from the
  // system; when the system does not say (headless runs, some drivers) the screen is taken
  // to be as tall as a 6.4-inch 2340 x 1080 phone held sideways, the screen the game's touch
  // targets are sized for.
  static float pixelsPerMillimetre();
  // Pixels per inch of the drawn surface; 0 (or less) means unknown.
  static void setDotsPerInch(float dpi);
  static constexpr float kPhoneDotsPerInch = 402.7f;  // 2340 x 1080 pixels on 6.4 inches
  static constexpr float kPhoneHeightMillimetres = 1080 * 25.4f / kPhoneDotsPerInch;
};

}  // namespace tt

/*
 * Converts millimetres on the glass to world units through the units one pixel spans.
 */
#include "core/touch_targets.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace touch {

float worldUnitsPerMillimetre(const tt::Camera& camera) {
  // The orthographic size is half the view's height: 5 on 1080 pixels gives 10 / 1080 units a
  // pixel.
  const float worldPerPixel =
      2.0f * camera.orthographicSize / static_cast<float>(std::max(1, tt::Screen::height()));
  return worldPerPixel * tt::Screen::pixelsPerMillimetre();
}

float phoneWorldUnitsPerMillimetre() {
  return 10.0f / 1080.0f * tt::Screen::kPhoneDotsPerInch / 25.4f;
}

float pickRadius(const tt::Camera& camera) {
  return std::max(kMinPickRadiusWorld, kPickRadiusMillimetres * worldUnitsPerMillimetre(camera));
}

}  // namespace touch

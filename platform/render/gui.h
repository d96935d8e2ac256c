// Immediate-mode drawing for Component::OnGUI (screen faders, debug overlays).
//
// Rules:
// - Rectangles are in screen pixels with y DOWN from the top-left corner: min = top-left,
//   max = bottom-right.
// - Calls are queued during a GUI pass and drawn at the end of that pass, over everything
//   drawn before, sorted by Gui::depth at the time of the call: LOWER depth draws ON TOP;
//   equal depths keep call order.
// - Outside a GUI pass, or without a renderer, calls are ignored.
#pragma once

#include "platform/math.h"

namespace tt {

class Texture;

class Gui {
 public:
  static inline int depth = 0;
  // Draws `texture` (nullptr: plain white) stretched over `screenRect`, tinted by `color`.
  static void drawTexture(Rect screenRect, const Texture* texture, Color color = Color::white());
  // A 1x1 white texture, nullptr without a renderer.
  static const Texture* whiteTexture();
};

}  // namespace tt

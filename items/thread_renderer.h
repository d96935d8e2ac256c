// Draws a thread as a line through a list of points, refreshed every frame.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class LineRenderer;
}  // namespace tt

class ThreadRenderer : public tt::Component {
 public:
  // The first point is moved to the anchor, the last follows the item.
  std::vector<tt::Ref<tt::GameObject>> arrayOfThreadPoints;
  tt::Ref<tt::LineRenderer> myThreadRenderer;
  int length = 0;

  void Start() override;
  // After the frame's tweens, so the thread never trails a frame behind what it is tied to.
  void LateUpdate() override { Redraw(); }
  // Puts the line through the thread's points as they are now.
  void Redraw();
};

/*
 * Copies the positions of a list of scene objects into a line renderer, whose point count is set
 * once at start.
 */
#include "items/thread_renderer.h"

#include "platform/component_type.h"
#include "platform/render/line_renderer.h"

static const tt::Registration<ThreadRenderer> kType(
    "ThreadRenderer", [](tt::ComponentTable<ThreadRenderer>& t) {
      t.setting("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints,
                "the objects the string is drawn through, in order");
      t.state("myThreadRenderer", &ThreadRenderer::myThreadRenderer);
      t.state("length", &ThreadRenderer::length);
    });

void ThreadRenderer::Start() {
  myThreadRenderer = gameObject().getComponent<tt::LineRenderer>();
  length = static_cast<int>(arrayOfThreadPoints.size());
  if (myThreadRenderer) myThreadRenderer->setPositionCount(length);
}

void ThreadRenderer::Redraw() {
  if (!myThreadRenderer) return;
  // Both bounds are needed: length matches the line's point count, while the list may have shrunk
  // since Start. An empty entry leaves its point where it was.
  for (int i = 0; i < length && i < static_cast<int>(arrayOfThreadPoints.size()); ++i)
    if (arrayOfThreadPoints[i])
      myThreadRenderer->setPosition(i, arrayOfThreadPoints[i]->transform().position());
}

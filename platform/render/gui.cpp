/*
 * Queues tinted rectangles on the engine's Renderer during a GUI pass; the queue's length at each
 * call becomes the sequence number that tells equal depths apart.
 */
#include "platform/render/gui.h"

#include "platform/render/renderer.h"

namespace tt {

void Gui::drawTexture(Rect screenRect, const Texture* texture, Color color) {
  Engine* e = Engine::currentOrNull();
  if (!e || e->guiPass() < 0) return;
  Renderer* r = e->subsystem<Renderer>();
  if (!r) return;
  int sequence = static_cast<int>(r->guiQueue_.size());
  r->queueGui({depth, sequence, screenRect, texture, color});
}

const Texture* Gui::whiteTexture() {
  Renderer* r = Renderer::current();
  return r ? r->whiteTexture() : nullptr;
}

}  // namespace tt

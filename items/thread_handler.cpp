/*
 * Hooks a press handler onto the main script's event while the component is enabled; the handler
 * tests this object's own collider, then changes lines found by tag.
 */
#include "items/thread_handler.h"

#include "core/main_script.h"
#include "core/names.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"

static const tt::Registration<ThreadHandler> kType("ThreadHandler",
                                                   [](tt::ComponentTable<ThreadHandler>&) {});

void ThreadHandler::OnEnable() {
  MainScript::OnMouseDown.add(this, &ThreadHandler::OnTouchBegin);
}

void ThreadHandler::OnDisable() {
  MainScript::OnMouseDown.remove(this, &ThreadHandler::OnTouchBegin);
}

void ThreadHandler::OnTouchBegin(int /*finger*/, tt::Vec3 mosPos) {
  tt::Camera* camera = tt::Camera::main();
  auto* collider = gameObject().getComponent<tt::Collider2D>();
  if (!camera || !collider) return;
  // The touch comes in screen coordinates and the collider is tested in world ones, hence the
  // conversion first.
  const tt::Vec3 world = camera->screenToWorldPoint(mosPos);
  if (!collider->overlapsPoint({world.x, world.y})) return;
  // Looked up afresh at each press, so threads created since the last one are included.
  for (tt::GameObject* g : tt::Engine::current().findGameObjectsWithTag(tag::kThread))
    if (auto* line = g->getComponent<tt::LineRenderer>())
      line->sortingLayerName = sortingLayer::kDragLayer;
}

/*
 * Keeps the shared list of drawables that are drawing; each one stores its own index there, so
 * joining and leaving take constant time and repeated calls do nothing.
 */
#include "platform/render/drawable.h"

#include "platform/render/draw_list.h"

namespace tt {

namespace {
uint64_t gNextCreation = 1;
}

DrawList& DrawList::get() {
  static DrawList list;
  return list;
}

Drawable::Drawable() : creation_(gNextCreation++) {}
Drawable::~Drawable() {
  endDrawing();
}

void Drawable::beginDrawing() {
  if (listIndex_ >= 0) return;
  auto& list = DrawList::get();
  listIndex_ = static_cast<int>(list.items.size());
  list.items.push_back(this);
  list.changed = true;
}

void Drawable::endDrawing() {
  if (listIndex_ < 0) return;
  auto& list = DrawList::get();
  // Swap-remove: order in the list does not matter, the renderer sorts.
  Drawable* last = list.items.back();
  list.items[listIndex_] = last;
  // Must precede the reset below: when this is the last item, both write the same field.
  last->listIndex_ = listIndex_;
  list.items.pop_back();
  listIndex_ = -1;
  list.changed = true;
}

}  // namespace tt

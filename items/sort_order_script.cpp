/*
 * Scans an object's sprites, hidden ones too, for the front-most order.
 */
#include "items/sort_order_script.h"

#include <algorithm>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"

int SortOrderScript::GetHighestSortingOrder() {
  auto sprites = gameObject().getComponentsInChildren<tt::SpriteRenderer>(true);
  if (sprites.empty()) return 0;
  // Starting from a real sprite keeps negative orders right: -5 and -3 give -3, not 0.
  int highest = sprites.front()->sortingOrder;
  for (auto* s : sprites) highest = std::max(highest, s->sortingOrder);
  return highest;
}

static const tt::Registration<SortOrderScript> kType("SortOrderScript", nullptr);

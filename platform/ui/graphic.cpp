/*
 * Supplies what drawing elements share: the tint multiplies the colour channel by channel without
 * clamping, and rectangle and canvas are looked up afresh on each call.
 */
#include "platform/ui/graphic.h"

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace tt {

Color Graphic::drawnColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

Rect Graphic::screenRect() const {
  return RectTransform::layoutOf(gameObject()).screen();
}

Canvas* Graphic::canvas() const {
  return gameObject().getComponentInParent<Canvas>();
}

}  // namespace tt

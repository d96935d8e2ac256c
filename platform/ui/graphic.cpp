/*
 * Gives drawing elements their tinted colour and pointer test, and looks up their rectangle and
 * canvas afresh on each call.
 */
#include "platform/ui/graphic.h"

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace tt {

Color Graphic::drawnColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

bool Graphic::hits(const Rect& screen, Vec2 p) const {
  if (!screen.contains(p)) return false;
  if (!raycastRound) return true;
  const Vec2 half = screen.size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return false;
  const Vec2 d = p - screen.center();
  // Scales the ellipse to a unit circle: in a 200 x 100 rectangle, (80, 40) from the centre gives
  // 0.64 + 0.64 = 1.28, a miss.
  const float x = d.x / half.x, y = d.y / half.y;
  return x * x + y * y <= 1;
}

Rect Graphic::screenRect() const {
  return RectTransform::layoutOf(gameObject()).screen();
}

Canvas* Graphic::canvas() const {
  return gameObject().getComponentInParent<Canvas>();
}

}  // namespace tt

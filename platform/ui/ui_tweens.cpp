/*
 * Builds tweens that start from the element's value at the moment of the call, so a new one
 * continues from wherever the element stands. The setters write through raw pointers, which is why
 * the element itself must be passed as the tween's target.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tt::tween {

namespace {
Tween& colorOf(Graphic& g, Color to, float duration) {
  Graphic* p = &g;  // the tween ends with its target, so the pointer never dangles
  return tween::color(g, g.color, to, duration, [p](Color c) { p->color = c; });
}
}  // namespace

Tween& fade(Image& image, float alpha, float duration) {
  // The end colour takes its red, green and blue from now, and the setter writes the whole colour,
  // so a colour change made during the fade is overwritten.
  return colorOf(image, image.color.withAlpha(alpha), duration);
}
Tween& fade(Text& text, float alpha, float duration) {
  return colorOf(text, text.color.withAlpha(alpha), duration);
}
Tween& color(Image& image, Color to, float duration) {
  return colorOf(image, to, duration);
}
Tween& color(Text& text, Color to, float duration) {
  return colorOf(text, to, duration);
}
Tween& fill(Image& image, float amount, float duration) {
  Image* p = &image;
  return tween::value(image, image.fillAmount, amount, duration,
                      [p](float v) { p->fillAmount = v; });
}
Tween& anchorPos(RectTransform& rect, Vec2 to, float duration) {
  RectTransform* p = &rect;
  Vec2 from = rect.anchoredPosition;
  // One float from 0 to 1 drives both axes: from (0, 0) to (100, 40), t = 0.5 gives (50, 20).
  return tween::value(rect, 0, 1, duration, [p, from, to](float t) {
    p->anchoredPosition = {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
  });
}

}  // namespace tt::tween

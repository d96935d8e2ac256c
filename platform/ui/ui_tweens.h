// Tweens of UI elements, on top of tween::color / tween::value (tween.h). Each tween's
// target is the element, so a destroyed element ends its tweens silently.
#pragma once

#include "platform/math.h"
#include "platform/tween.h"

namespace tt {

class Image;
class Text;
class RectTransform;

namespace tween {
// Alpha of the colour to `alpha` (0..1).
Tween& fade(Image& image, float alpha, float duration);
Tween& fade(Text& text, float alpha, float duration);
Tween& color(Image& image, Color to, float duration);
Tween& color(Text& text, Color to, float duration);
// fillAmount to `amount` (0..1).
Tween& fill(Image& image, float amount, float duration);
// anchoredPosition to `to` (reference pixels).
Tween& anchorPos(RectTransform& rect, Vec2 to, float duration);
}  // namespace tween

}  // namespace tt

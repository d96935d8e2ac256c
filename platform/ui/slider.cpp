/*
 * Maps a value between two bounds to the anchors of a fill and a handle, and maps a finger's place
 * on the track back to a value. Presses and drags go through setFromPointer and setNormalizedValue
 * into setValue, which clamps, stores, redraws and then notifies if the stored value differs.
 * LateUpdate rebuilds the anchors from the current fields.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace tt {

static const Registration<Slider> kSliderType(
    "Slider",
    [](ComponentTable<Slider>& t) {
      t.event("onValueChanged", &Slider::onValueChanged);
      t.setting("minValue", &Slider::minValue, "the value at the start of the track", "any number");
      t.setting("maxValue", &Slider::maxValue, "the value at the end of the track",
                "any number > minValue");
      t.setting("value", &Slider::value, "the value now", "minValue..maxValue");
      t.setting("wholeNumbers", &Slider::wholeNumbers, "the value is rounded to whole numbers");
      t.setting("direction", &Slider::direction, "which way the value grows",
                "LeftToRight, RightToLeft, BottomToTop, TopToBottom");
      t.setting("fillRect", &Slider::fillRect,
                "what is stretched from the start of the track to the value");
      t.setting("handleRect", &Slider::handleRect, "what sits at the value");
      t.setting("onValueChangedCalls", &Slider::onValueChangedCalls,
                "operations run with the new value when it changes", "Path#Type.Operation");
      t.op("SetValue", &Slider::setValue);
    },
    "Selectable");

float Slider::clampValue(float v) const {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  // Equal bounds would divide zero by zero. Bounds in falling order work: from 20 to 10, the value
  // 15 gives -5 / -10 = 0.5.
  if (maxValue == minValue) return 0;
  return clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::setValueWithoutNotify(float v) {
  value = clampValue(v);
  updateVisuals();
}

void Slider::setValue(float v) {
  float old = value;
  setValueWithoutNotify(v);
  // Compares the value as stored, so with wholeNumbers a drag from 2.6 to 3.2 stays at 3 and
  // notifies once at most.
  if (value == old) return;
  onValueChanged.raise(value);
  // Runs over a copy, so an operation may change the list without disturbing the loop.
  for (const auto& b : std::vector<OperationBinding>(onValueChangedCalls)) b.invokeWith(value);
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  updateVisuals();
}

void Slider::updateVisuals() {
  const float n = normalizedValue();
  const bool vertical = isVertical(direction), reversed = isReversed(direction);
  // Returns a reference into the anchor, so the same lines below write either axis; the anchors of
  // the other axis keep their values.
  auto axis = [vertical](Vec2& v) -> float& { return vertical ? v.y : v.x; };
  if (RectTransform* fill = fillRect.get()) {
    // At a quarter, the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    axis(fill->anchorMin) = reversed ? 1 - n : 0;
    axis(fill->anchorMax) = reversed ? 1 : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    // Both anchors are equal along the axis, so the handle's length there comes from its sizeDelta
    // alone.
    axis(handle->anchorMin) = reversed ? 1 - n : n;
    axis(handle->anchorMax) = reversed ? 1 - n : n;
  }
}

void Slider::setFromPointer(Vec2 p) {
  // The track: where the handle (else the fill) slides.
  const GameObject* track = &gameObject();
  if (RectTransform* h = handleRect.get(); h && h->transform().parent())
    track = &h->transform().parent()->gameObject();
  else if (RectTransform* f = fillRect.get(); f && f->transform().parent())
    track = &f->transform().parent()->gameObject();
  Rect r = RectTransform::layoutOf(*track).screen();
  // Takes the same path as a call from code, so rounding and notification apply: a quarter of the
  // way from 10 to 20 is 12.5, which wholeNumbers makes 13.
  setNormalizedValue(fractionAlong(r, p, isVertical(direction), isReversed(direction)));
}

void Slider::OnPointerDown(const PointerEventData& e) {
  // The base handler counts the press and tints before listeners of the new value run.
  Selectable::OnPointerDown(e);
  if (isInteractable()) setFromPointer(e.position);
}

bool Slider::OnBeginDrag(const PointerEventData& e) {
  return isInteractable();
}

void Slider::OnDrag(const PointerEventData& e) {
  if (isInteractable()) setFromPointer(e.position);
}

}  // namespace tt

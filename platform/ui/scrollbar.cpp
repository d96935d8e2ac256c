/*
 * Converts between a value, the handle's anchors and the finger's place on the track. A press
 * fixes grabOffset_, and later drags pass through valueAt with that offset into setValue, which
 * notifies only on a change. LateUpdate rebuilds the anchors, so fields written directly show too.
 */
#include "platform/ui/scrollbar.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace tt {

static const Registration<Scrollbar> kScrollbarType(
    "Scrollbar",
    [](ComponentTable<Scrollbar>& t) {
      t.event("onValueChanged", &Scrollbar::onValueChanged);
      t.setting("value", &Scrollbar::value, "where the handle stands along the track", "0..1");
      t.setting("size", &Scrollbar::size, "the handle's length", "share of the track, 0..1");
      t.setting("direction", &Scrollbar::direction, "which way the value grows",
                "LeftToRight, RightToLeft, BottomToTop, TopToBottom");
      t.setting("handleRect", &Scrollbar::handleRect, "the handle");
      t.setting("onValueChangedCalls", &Scrollbar::onValueChangedCalls,
                "operations run with the new value when it changes", "Path#Type.Operation");
      t.op("SetValue", &Scrollbar::setValue);
    },
    "Selectable");

void Scrollbar::setValueWithoutNotify(float v) {
  value = clamp01(v);
  updateVisuals();
}

void Scrollbar::setValue(float v) {
  float old = value;
  setValueWithoutNotify(v);
  // Compared after clamping, so asking for 1.5 when the value is 1 notifies nobody.
  if (value == old) return;
  onValueChanged.raise(value);
  // Runs over a copy, so an operation may change the list without disturbing the loop.
  for (const auto& b : std::vector<OperationBinding>(onValueChangedCalls)) b.invokeWith(value);
}

void Scrollbar::LateUpdate() {
  Selectable::LateUpdate();
  updateVisuals();
}

void Scrollbar::updateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  const float s = clamp01(size);
  // The handle travels only over the track it leaves free: value 0.5 with size 0.2 spans 0.4 to
  // 0.6. Reversed, value 0 spans 0.8 to 1.
  float start = clamp01(value) * (1 - s);
  if (isReversed(direction)) start = 1 - s - start;
  float& lo = isVertical(direction) ? handle->anchorMin.y : handle->anchorMin.x;
  float& hi = isVertical(direction) ? handle->anchorMax.y : handle->anchorMax.x;
  lo = start;
  hi = start + s;
}

float Scrollbar::trackFraction(Vec2 p) const {
  const GameObject* track = &gameObject();
  if (RectTransform* h = handleRect.get(); h && h->transform().parent())
    track = &h->transform().parent()->gameObject();
  Rect r = RectTransform::layoutOf(*track).screen();
  return fractionAlong(r, p, isVertical(direction), isReversed(direction));
}

// The value that puts the handle's start `grabOffset_` (track fraction) before the finger.
float Scrollbar::valueAt(Vec2 p) const {
  float s = clamp01(size);
  // A handle as long as the track has no travel, and 1 - s would divide by zero. Otherwise, with
  // size 0.2, a finger at 0.7 and an offset of 0.1 give 0.6 / 0.8 = 0.75.
  if (s >= 1) return 0;
  return clamp01((trackFraction(p) - grabOffset_) / (1 - s));
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!isInteractable()) return;
  const float s = clamp01(size);
  RectTransform* h = handleRect.get();
  if (h && h->containsScreenPoint(e.position)) {
    // Keep the grip: the handle moves with the finger from where it was taken.
    grabOffset_ = trackFraction(e.position) - clamp01(value) * (1 - s);
  } else {
    // Half the handle's length centres it under the finger; near the ends valueAt clamps, so a
    // press at 0.05 with size 0.2 gives 0.
    grabOffset_ = s / 2;
    setValue(valueAt(e.position));
  }
}

void Scrollbar::OnDrag(const PointerEventData& e) {
  if (isInteractable()) setValue(valueAt(e.position));
}

}  // namespace tt

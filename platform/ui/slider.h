// A slider: a value between minValue and maxValue set by pressing and dragging along it.
//
// Rules:
// - Pressing puts the value where the finger is along the slider's track (the parent of
//   handleRect, else the parent of fillRect, else the slider's own rectangle); dragging
//   follows the finger. wholeNumbers rounds the value.
// - The visuals follow the value: fillRect's anchors span from the start to the value,
//   handleRect's anchors sit at the value (along the direction).
// - setValue raises onValueChanged(value) and calls onValueChangedCalls with the value as
//   argument when the value changes. Writing `value` directly changes it silently; the
//   visuals follow in LateUpdate.
#pragma once

#include <array>
#include <vector>

#include "platform/event.h"
#include "platform/field_codec.h"
#include "platform/operation_binding.h"
#include "platform/ui/selectable.h"

namespace tt {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr bool isVertical(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
constexpr bool isReversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
template <>
struct EnumNames<SliderDirection> {
  static constexpr std::array<const char*, 4> names{"LeftToRight", "RightToLeft", "BottomToTop",
                                                    "TopToBottom"};
};

class Slider : public Selectable {
 public:
  // Settings (scene-data names as written).
  float minValue = 0;                                        // "minValue"
  float maxValue = 1;                                        // "maxValue"
  float value = 0;                                           // "value"
  bool wholeNumbers = false;                                 // "wholeNumbers"
  SliderDirection direction = SliderDirection::LeftToRight;  // "direction"
  Ref<RectTransform> fillRect;                               // "fillRect"
  Ref<RectTransform> handleRect;                             // "handleRect"
  std::vector<OperationBinding> onValueChangedCalls;         // "onValueChangedCalls"
  Event<float> onValueChanged;

  // Clamps (and rounds), stores, updates the visuals and notifies on a change.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float n) { setValue(lerp(minValue, maxValue, clamp01(n))); }

  void Start() override { updateVisuals(); }
  void LateUpdate() override;
  void OnPointerDown(const PointerEventData& e) override;
  bool OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float clampValue(float v) const;
  void setFromPointer(Vec2 p);
  void updateVisuals();
};

}  // namespace tt

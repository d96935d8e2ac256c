// A scrollbar: value 0..1 for a scroll view, its handle covering `size` (0..1) of the track.
//
// Rules:
// - The handle (handleRect) spans anchors value x (1 - size) .. that + size of its parent
//   (the track) along the direction.
// - Pressing the handle and dragging moves it with the finger; pressing the track elsewhere
//   puts the handle's centre under the finger.
// - setValue raises onValueChanged(value) and calls onValueChangedCalls when it changes.
#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/operation_binding.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace tt {

class RectTransform;

class Scrollbar : public Selectable {
 public:
  // Settings (scene-data names as written).
  float value = 0;                                           // "value": 0..1
  float size = 0.2f;                                         // "size": 0..1 of the track
  SliderDirection direction = SliderDirection::LeftToRight;  // "direction"
  Ref<RectTransform> handleRect;                             // "handleRect"
  std::vector<OperationBinding> onValueChangedCalls;         // "onValueChangedCalls"
  Event<float> onValueChanged;

  void setValue(float v);
  void setValueWithoutNotify(float v);

  void Start() override { updateVisuals(); }
  void LateUpdate() override;
  void OnPointerDown(const PointerEventData& e) override;
  bool OnBeginDrag(const PointerEventData& e) override { return isInteractable(); }
  void OnDrag(const PointerEventData& e) override;

 private:
  void updateVisuals();
  float trackFraction(Vec2 p) const;
  float valueAt(Vec2 p) const;
  float grabOffset_ = 0;  // track fraction between the finger and the handle's start
};

}  // namespace tt

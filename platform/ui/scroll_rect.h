// A scroll view: dragging moves `content` inside `viewport`.
//
// Rules:
// - horizontalNormalizedPosition 0 puts the content's left edge at the viewport's left edge,
//   1 its right edge at the viewport's right edge (vertical: 0 = bottom edge at the
//   bottom). It is the scroll state: the content's anchoredPosition is set from it every
//   LateUpdate and after each drag, so code may simply write it (0..1; clamped). When the
//   content is not larger than the viewport the position stays 0.
// - Dragging (anywhere over the view, also over buttons in it, see pointer_handler.h)
//   scrolls along the enabled axes, clamped at the ends. With inertia the view keeps
//   gliding after release, its speed falling to decelerationRate of itself per second.
// - A linked scrollbar shows the position and size, and dragging it scrolls.
// - viewport empty: the ScrollRect's own object. Put a RectMask2D on the viewport to clip.
#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/pointer_handler.h"

namespace tt {

class GameObject;
class Scrollbar;

class ScrollRect : public Component, public PointerHandler {
 public:
  // Settings (scene-data names as written).
  Ref<GameObject> content;                 // "content": needs a RectTransform
  Ref<GameObject> viewport;                // "viewport"
  bool horizontal = true;                  // "horizontal"
  bool vertical = false;                   // "vertical"
  float horizontalNormalizedPosition = 0;  // "horizontalNormalizedPosition": 0..1
  float verticalNormalizedPosition = 0;    // "verticalNormalizedPosition": 0..1
  Ref<Scrollbar> horizontalScrollbar;      // "horizontalScrollbar"
  Ref<Scrollbar> verticalScrollbar;        // "verticalScrollbar"
  bool inertia = true;                     // "inertia"
  float decelerationRate = 0.135f;         // "decelerationRate": speed kept per second

  // Raised with (horizontal, vertical) normalized positions when they change.
  Event<Vec2> onValueChanged;

  void setHorizontalNormalizedPosition(float n);
  void setVerticalNormalizedPosition(float n);
  // Normalized units per second (inertia).
  Vec2 velocity() const { return velocity_; }
  void stopMovement() { velocity_ = {0, 0}; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { applyPosition(); }
  void Update() override;
  void LateUpdate() override;
  bool OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 private:
  // Screen pixels the content can move along each axis (0 when it fits).
  Vec2 scrollRange() const;
  void applyPosition();
  void linkScrollbars();
  void unlinkScrollbars();
  bool dragging_ = false;
  Vec2 velocity_{0, 0};
  Vec2 lastReported_{-1, -1};
  Ref<Scrollbar> linkedH_;
  Ref<Scrollbar> linkedV_;
  bool applying_ = false;
};

}  // namespace tt

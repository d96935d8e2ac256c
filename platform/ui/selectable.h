// Base of the UI controls (Button, Slider, Scrollbar): interactable state and looks.
//
// Rules:
// - A control is usable when interactable, active-and-enabled.
// - Its target graphic (targetGraphic, or else the Image on the same object) is tinted:
//   disabledColor when not interactable, pressedColor while a finger holds it, normalColor
//   otherwise. The tint is applied at once on a change of press, and every LateUpdate.
// - A usable control becomes the selected object when pressed (event_system.h).
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/pointer_handler.h"

namespace tt {

class Graphic;
class RectTransform;

class Selectable : public Component, public PointerHandler {
 public:
  // Settings (scene-data names as written).
  bool interactable = true;                        // "interactable"
  Color normalColor = Color::white();              // "normalColor"
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};      // "pressedColor"
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};  // "disabledColor"
  Ref<Graphic> targetGraphic;                      // "targetGraphic"; empty = own Image

  bool isInteractable() const;
  bool isPressed() const { return pressCount_ > 0; }
  // The graphic that is tinted (nullptr when there is none).
  Graphic* graphic() const;
  // Sets the tint for the current state now.
  void applyLook();

  // Selection (EventSystem).
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  void OnEnable() override { applyLook(); }
  void OnDisable() override;
  void LateUpdate() override { applyLook(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  // The value fraction (0..1) of a screen point along a rectangle, for sliders.
  static float fractionAlong(Rect r, Vec2 p, bool vertical, bool reversed);

 private:
  int pressCount_ = 0;
};

}  // namespace tt

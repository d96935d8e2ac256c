/*
 * Keeps a count of presses from pointer down and up, and turns that count and the interactable
 * flag into a tint on one graphic. The pointer and disable handlers change the count first and
 * call applyLook last, so the tint already shows the new state when they return.
 */
#include "platform/ui/selectable.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"

namespace tt {

static const Registration<Selectable> kSelectableType(
    "Selectable", [](ComponentTable<Selectable>& t) {
      t.setting("interactable", &Selectable::interactable);
      t.setting("normalColor", &Selectable::normalColor);
      t.setting("pressedColor", &Selectable::pressedColor);
      t.setting("disabledColor", &Selectable::disabledColor);
      t.setting("targetGraphic", &Selectable::targetGraphic);
    });

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled();
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().getComponent<Image>();
}

void Selectable::applyLook() {
  Graphic* g = graphic();
  if (!g) return;
  if (!interactable)
    g->setTint(disabledColor);
  else if (isPressed())
    g->setTint(pressedColor);
  else
    g->setTint(normalColor);
}

void Selectable::OnDisable() {
  // Held presses are forgotten here, so a control that is enabled again does not start out
  // pressed. A release that arrives later finds 0, and OnPointerUp leaves it there.
  pressCount_ = 0;
  applyLook();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  ++pressCount_;
  applyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  // Releases are counted down even when the control has stopped being interactable since the
  // press; otherwise it would stay pressed.
  if (pressCount_ > 0) --pressCount_;
  applyLook();
}

float Selectable::fractionAlong(Rect r, Vec2 p, bool vertical, bool reversed) {
  float lo = vertical ? r.min.y : r.min.x, hi = vertical ? r.max.y : r.max.x;
  // An empty span gives 0 instead of a division by zero, and 1 when reversed. With lo 100, hi 300
  // and a point at 150 the result is 0.25, or 0.75 reversed.
  float f = hi > lo ? clamp01(((vertical ? p.y : p.x) - lo) / (hi - lo)) : 0;
  return reversed ? 1 - f : f;
}

}  // namespace tt

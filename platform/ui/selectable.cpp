/*
 * Counts the presses on a control and tints its graphic to match. Pointer events and disabling
 * change pressCount_, and applyLook reads it together with the interactable flag to choose the
 * colour. Slider and Scrollbar call the base handlers from their overrides to keep this working.
 */
#include "platform/ui/selectable.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"

namespace tt {

static const Registration<Selectable> kSelectableType(
    "Selectable", [](ComponentTable<Selectable>& t) {
      t.setting("interactable", &Selectable::interactable,
                "takes presses; off: drawn in disabledColor and takes none");
      t.setting("normalColor", &Selectable::normalColor, "tint at rest", "r, g, b, a each 0..1");
      t.setting("pressedColor", &Selectable::pressedColor, "tint while pressed",
                "r, g, b, a each 0..1");
      t.setting("disabledColor", &Selectable::disabledColor, "tint while not interactable",
                "r, g, b, a each 0..1");
      t.setting("targetGraphic", &Selectable::targetGraphic,
                "the graphic tinted; empty: its own Image");
    });

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled();
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().getComponent<Image>();
}

// The interactable flag outranks a press, so a control switched off while held shows disabledColor
// at once.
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
  // Forgets held presses, so the control does not come back looking pressed.
  pressCount_ = 0;
  applyLook();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!isInteractable()) return;
  ++pressCount_;
  applyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  // A release can arrive without a counted press, for instance after OnDisable cleared the count,
  // which must not go below 0.
  if (pressCount_ > 0) --pressCount_;
  applyLook();
}

float Selectable::fractionAlong(Rect r, Vec2 p, bool vertical, bool reversed) {
  float lo = vertical ? r.min.y : r.min.x, hi = vertical ? r.max.y : r.max.x;
  // On a track from 100 to 300, a point at 150 gives 0.25, or 0.75 reversed. Points outside clamp
  // to the ends, and a track without length counts as 0 before reversing.
  float f = hi > lo ? clamp01(((vertical ? p.y : p.x) - lo) / (hi - lo)) : 0;
  return reversed ? 1 - f : f;
}

}  // namespace tt

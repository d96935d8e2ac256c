/*
 * Registers Button for scene data and routes both a pointer click and the "Press" operation
 * through Press(), where the usable check stands and code subscribers run before the scene's
 * bindings.
 */
#include "platform/ui/button.h"

#include "platform/component_type.h"

namespace tt {

static const Registration<Button> kButtonType(
    "Button",
    [](ComponentTable<Button>& t) {
      t.event("onClick", &Button::onClick);
      t.setting("onClickCalls", &Button::onClickCalls,
                "operations run when it is pressed and let go on it, in order",
                "Path#Type.Operation with an argument");
      t.op("Press", &Button::Press);
    },
    "Selectable");

void Button::Press() {
  if (!isInteractable()) return;
  onClick.raise();
  invokeAll(onClickCalls);
}

void Button::OnPointerClick(const PointerEventData&) {
  Press();
}

}  // namespace tt

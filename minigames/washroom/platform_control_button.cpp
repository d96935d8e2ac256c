/*
 * Turns a press on a UI button into a virtual axis value or a held virtual button, and takes it
 * back on release or disable; held links the two halves, so release() undoes only what this
 * button's own press has set.
 */
#include "minigames/washroom/platform_control_button.h"

#include "platform/component_type.h"
#include "platform/input/input.h"

static const tt::Registration<PlatformControlButton> kType(
    "PlatformControlButton",
    [](tt::ComponentTable<PlatformControlButton>& t) {
      t.setting("axis", &PlatformControlButton::axis,
                "the virtual axis it feeds while held; empty feeds none",
                "an axis name (\"Horizontal\")");
      t.setting("axisValue", &PlatformControlButton::axisValue, "the axis's value while held",
                "-1 left .. 1 right");
      t.setting("virtualButton", &PlatformControlButton::virtualButton,
                "the virtual button it holds down; empty holds none", "a button name (\"Jump\")");
      t.state("held", &PlatformControlButton::held);
    },
    "Button");

void PlatformControlButton::OnPointerDown(const tt::PointerEventData& e) {
  tt::Button::OnPointerDown(e);
  if (!isInteractable()) return;
  held = true;
  if (!axis.empty()) tt::Input::setVirtualAxis(axis, axisValue);
  if (!virtualButton.empty()) tt::Input::setVirtualButton(virtualButton, true);
}

void PlatformControlButton::OnPointerUp(const tt::PointerEventData& e) {
  tt::Button::OnPointerUp(e);
  release();
}

void PlatformControlButton::OnDisable() {
  tt::Button::OnDisable();
  release();
}

void PlatformControlButton::release() {
  // A press refused in OnPointerDown, or a disable after the finger has lifted, also ends up here.
  // Without this check it would zero an axis that another button, say the one for the opposite
  // direction, is feeding.
  if (!held) return;
  held = false;
  if (!axis.empty()) tt::Input::setVirtualAxis(axis, 0);
  if (!virtualButton.empty()) tt::Input::setVirtualButton(virtualButton, false);
}

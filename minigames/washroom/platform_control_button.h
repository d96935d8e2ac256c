// An on-screen control of the platform game: while a finger holds it, it feeds the virtual
// input layer (the axis "Horizontal" for the move buttons, the button "Jump" for the jump
// button), so the game reads the buttons and the keys the same way.
//
// Rules:
// - A press counts only while the button is usable (interactable, active-and-enabled); the
//   value is set at the press and taken back at the release, whatever the button's state
//   by then, and when the button is disabled or hidden, so nothing stays held.
// - It is a Button: the game makes it interactable or not like any other button.
#pragma once

#include <string>

#include "platform/ui/button.h"

class PlatformControlButton : public tt::Button {
 public:
  // Settings.
  std::string axis;           // "axis": virtual axis fed while held ("" = none)
  float axisValue = 0;        // "axisValue": its value while held (-1 left, 1 right)
  std::string virtualButton;  // "virtualButton": virtual button held down ("" = none)

  // Working state.
  bool held = false;  // "held": this button set the virtual values and has not taken them back

  void OnPointerDown(const tt::PointerEventData& e) override;
  void OnPointerUp(const tt::PointerEventData& e) override;
  void OnDisable() override;

 private:
  void release();
};

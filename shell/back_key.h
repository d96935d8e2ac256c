// The device's back key (Escape, the Android back key, the browser's back button) goes one
// screen up, as on every Android app.
//
// Rules:
// - Each scene lists its ways back, topmost first: the pop-ups and panels that may be open,
//   then the screen's own back button (at the main menu: the exit button, which asks whether
//   to leave). Entry i is taken when whenShown[i] is on screen (active, and not scaled to
//   nothing, as the folded menus and closed pop-ups are); the key then presses press[i] as a
//   tap would, with its sound, and goes no further.
// - A taken entry whose button cannot be used at that moment (a fade under way, a fold not
//   finished, or no button at all, as for a question that must be answered) swallows the key:
//   it never falls through to a screen behind the one showing.
// - Only a new press counts; a key held down presses once.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
}

class BackKey : public tt::Component {
 public:
  std::vector<tt::Ref<tt::GameObject>> whenShown;  // what must be on screen for entry i
  std::vector<tt::Ref<tt::GameObject>> press;      // the button entry i presses

  // The entry the key would take now, or -1 when none is on screen.
  int route() const;
  // What the key does: press the button of route() (the runner's key entries end here too).
  void Back();

  void Update() override;
};

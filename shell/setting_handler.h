// A plain pause panel: opens and closes, stops time and mutes every sound while open.
// isDrag tells other components (the main menu's buttons) that it is open.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
}

class SettingHandler : public tt::Component {
 public:
  static inline bool isDrag = false;
  tt::Ref<tt::GameObject> Setpanel;

  void SettingPanel();
  void CrossBtn();
  // Resumes; it loads no scene itself (the button's other binding does).
  void HomeButton();
};

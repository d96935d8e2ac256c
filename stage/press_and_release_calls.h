// A tappable whose press and release call operations named in scene data: the crane's up and
// down arrows use it to reach HookControllerScript's VerticalControlPressed and
// ControlUnPressed. A finger coming down on it runs onPressCalls; lifting that finger runs
// onReleaseCalls. What the calls do (pan lock included) is up to their targets.
#pragma once

#include <vector>

#include "core/tap_activity.h"
#include "platform/operation_binding.h"

class PressAndReleaseCalls : public TapActivity {
 public:
  std::vector<tt::OperationBinding> onPressCalls;
  std::vector<tt::OperationBinding> onReleaseCalls;

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kPressAndRelease; }
};

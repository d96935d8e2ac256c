// A left or right arrow of the harbour crane: a tap activity whose press starts the hook
// moving the arrow's way and whose release stops it.
#pragma once

#include "core/tap_activity.h"
#include "platform/ref.h"

class ControllerScript : public TapActivity {
 public:
  tt::Ref<tt::GameObject> parent;  // the object carrying the crane's HookControllerScript
  int direction = 0;               // HookControllerScript's direction code

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kCrane; }
};

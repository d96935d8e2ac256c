/*
 * Runs one list of operations on press and another on release, both filled from scene data. No
 * state is kept between the two, so a release runs its list whether or not a press came before.
 * The two methods are registered as operations as well, which lets scene data name them.
 */
#include "stage/press_and_release_calls.h"

#include "platform/component_type.h"

static const tt::Registration<PressAndReleaseCalls> kType(
    "PressAndReleaseCalls", [](tt::ComponentTable<PressAndReleaseCalls>& t) {
      t.setting("onPressCalls", &PressAndReleaseCalls::onPressCalls,
                "operations run when a finger comes down on it",
                "Path#Type.Operation with an argument");
      t.setting("onReleaseCalls", &PressAndReleaseCalls::onReleaseCalls,
                "operations run when that finger lifts or leaves",
                "Path#Type.Operation with an argument");
      t.op("StartActivity", &PressAndReleaseCalls::StartActivity);
      t.op("StopActivity", &PressAndReleaseCalls::StopActivity);
    });

void PressAndReleaseCalls::StartActivity() {
  tt::invokeAll(onPressCalls);
}

void PressAndReleaseCalls::StopActivity() {
  tt::invokeAll(onReleaseCalls);
}

/*
 * Keeps ItemMover::tapToLift in step with the stored preference and a one-run override, reading it
 * through a hook at scene start and changing it at once when switched.
 */
#include "shell/tap_to_lift_switch.h"

#include "items/item_mover.h"
#include "platform/engine.h"
#include "platform/run_state.h"
#include "platform/services/prefs.h"

namespace {

constexpr const char* kKey = "TapToLift";
bool forced = false;

const tt::RunStateReset kReset("TapToLiftSwitch", [] { forced = false; });

const bool kLoadedAtSceneStart = [] {
  tt::Engine::addSceneStartHook(&TapToLiftSwitch::load);
  return true;
}();

}  // namespace

void TapToLiftSwitch::load() {
  (void)kLoadedAtSceneStart;
  if (forced)
    ItemMover::tapToLift = true;
  else if (tt::Prefs::hasKey(kKey))
    ItemMover::tapToLift = tt::Prefs::getInt(kKey) != 0;
}

void TapToLiftSwitch::set(bool on) {
  tt::Prefs::setInt(kKey, on ? 1 : 0);
  // The stored value follows the choice, but a forced run stays on: set(false) stores 0 and leaves
  // the flag true.
  ItemMover::tapToLift = on || forced;
}

bool TapToLiftSwitch::on() {
  return ItemMover::tapToLift;
}

void TapToLiftSwitch::forceForThisRun() {
  forced = true;
  ItemMover::tapToLift = true;
}

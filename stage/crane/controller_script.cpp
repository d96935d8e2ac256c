/*
 * Passes the press and release of an arrow on to the crane's HookControllerScript, which does the
 * moving and holds the state of the press. The direction goes through unchanged.
 */
#include "stage/crane/controller_script.h"

#include "platform/component_type.h"
#include "platform/log.h"
#include "stage/crane/hook_controller_script.h"

static const tt::Registration<ControllerScript> kType(
    "ControllerScript", [](tt::ComponentTable<ControllerScript>& t) {
      t.setting("parent", &ControllerScript::parent,
                "the crane's object carrying its HookControllerScript");
      t.setting("direction", &ControllerScript::direction, "which way its arrow moves the hook",
                "1 left, 0 right (HookControllerScript's codes)");
      t.op("StartActivity", &ControllerScript::StartActivity);
      t.op("StopActivity", &ControllerScript::StopActivity);
    });

namespace {
HookControllerScript* craneOf(const tt::Ref<tt::GameObject>& parent) {
  // Looked up at each call; a missing object or a missing component gives null, and the press or
  // release then does nothing to a crane.
  return parent ? parent->getComponent<HookControllerScript>() : nullptr;
}
}  // namespace

void ControllerScript::StartActivity() {
  if (HookControllerScript* crane = craneOf(parent)) crane->HorizontalControlPressed(direction);
}

void ControllerScript::StopActivity() {
  tt::Log::info("stop");
  if (HookControllerScript* crane = craneOf(parent)) crane->ControlUnPressed();
}

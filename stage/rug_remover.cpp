/*
 * Switches the colliders of the rug and of the object under it on or off together, so both are
 * always set to the same value by one call. The two operations are registered by name for
 * animation events and differ only in the value they pass on.
 */
#include "stage/rug_remover.h"

#include "platform/component_type.h"
#include "platform/physics/collider_2d.h"

static const tt::Registration<RugRemover> kType(
    "RugRemover", [](tt::ComponentTable<RugRemover>& t) {
      t.setting("jail", &RugRemover::jail,
                "the thing under the rug: its collider takes taps only while the rug is away");
      t.op("OnEnableCollider", &RugRemover::OnEnableCollider);
      t.op("DisableCollider", &RugRemover::DisableCollider);
    });

void RugRemover::OnEnableCollider() {
  setColliders(true);
}

void RugRemover::DisableCollider() {
  setColliders(false);
}

// The jail may be unset or have no collider; the rug's own collider is switched all the same.
void RugRemover::setColliders(bool on) {
  if (jail)
    if (auto* collider = jail->getComponent<tt::Collider2D>()) collider->setEnabled(on);
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(on);
}

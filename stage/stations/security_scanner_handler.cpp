/*
 * Switches a scanner's light and hum on when a character is placed and off when it leaves. The
 * placing event sets check, and Update then polls the placing point, the station's first child,
 * until it is empty. While check is false Update does nothing, so the stop work happens once per
 * visit.
 */
#include "stage/stations/security_scanner_handler.h"

#include "items/placing_object_data.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"

static const tt::Registration<SecurityScannerHandler> kType(
    "SecurityScannerHandler", [](tt::ComponentTable<SecurityScannerHandler>& t) {
      t.setting("scannerLight", &SecurityScannerHandler::scannerLight,
                "the scanner's light (with an animator), running while a child stands in it");
      t.setting("scannerSound", &SecurityScannerHandler::scannerSound,
                "hums while a child stands in it");
      t.state("check", &SecurityScannerHandler::check);
    });

namespace {
tt::Animator* lightAnimator(const tt::Ref<tt::GameObject>& light) {
  return light ? light->getComponent<tt::Animator>() : nullptr;
}
}  // namespace

void SecurityScannerHandler::OnEnable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.add(this, &SecurityScannerHandler::OnObjectPlaced);
}

void SecurityScannerHandler::OnDisable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.remove(this, &SecurityScannerHandler::OnObjectPlaced);
}

void SecurityScannerHandler::OnObjectPlaced(tt::Transform* parentX) {
  if (!parentX || parentX->childCount() == 0) return;
  // Other things placed here leave check as it was, so neither light nor sound starts for them.
  if (!parentX->child(0)->gameObject().compareTag("Character")) return;
  if (tt::Animator* animator = lightAnimator(scannerLight)) animator->setEnabled(true);
  check = true;
  if (scannerSound) scannerSound->Play();
}

void SecurityScannerHandler::Update() {
  if (!check) return;
  tt::Transform* spot = transform().child(0);
  if (spot && spot->childCount() > 0) return;
  // The character has stepped out.
  if (scannerSound) scannerSound->Stop();
  if (tt::Animator* animator = lightAnimator(scannerLight)) {
    animator->setEnabled(false);
    // Disabling alone would leave the light at the frame it had reached; Rebind puts it back to
    // its starting pose.
    animator->Rebind();
  }
  check = false;
}

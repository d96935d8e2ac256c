/*
 * Turns a scale's needle out and back with tweens; the caller owns the onMachine flag that arms
 * the return.
 */
#include "stage/stations/scale_needle.h"

#include "core/game_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween.h"

namespace stage {

namespace {
constexpr float kSwingSeconds = 5.0f;
}

void swingNeedleOut(tt::GameObject& needle, float degrees, std::function<void()> done) {
  tt::tween::rotate(needle.transform(), {0, 0, degrees}, kSwingSeconds)
      .setEase(tt::Ease::OutBack)
      .onComplete(std::move(done));
}

void returnNeedleWhenEmpty(tt::Component& scale, tt::GameObject* needle, bool& onMachine) {
  if (!onMachine) return;
  tt::Transform* spot = scale.transform().child(0);
  // A scale without a child point counts as empty.
  if (spot && spot->childCount() > 0) return;
  // Cleared before the swing, so the return starts once per removal and not on each frame.
  onMachine = false;
  tt::Collider2D* collider = scale.gameObject().getComponent<tt::Collider2D>();
  if (collider) collider->setEnabled(false);
  // No swing will reopen the collider, so it is done here.
  if (!needle) {
    if (collider) collider->setEnabled(true);
    return;
  }
  tt::Ref<tt::Collider2D> colliderRef(collider);
  tt::tween::rotate(needle->transform(), {0, 0, 0}, GameManager::gameSpeed)
      .onComplete([colliderRef] {
        if (colliderRef) colliderRef->setEnabled(true);
      });
}

}  // namespace stage

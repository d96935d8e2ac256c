/*
 * Forwards the help animation's closing event to the HangmanScript found on the main camera's
 * object, so that ShowPopUp runs there; with no main camera or no such component the event is
 * dropped.
 */
#include "minigames/hangman/animation_script_hang_man.h"

#include "minigames/hangman/hangman_script.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"

static const tt::Registration<AnimationScriptHangMan> kType(
    "AnimationScriptHangMan", [](tt::ComponentTable<AnimationScriptHangMan>& t) {
      t.op("HelpAnimationComplete", &AnimationScriptHangMan::HelpAnimationComplete);
    });

void AnimationScriptHangMan::HelpAnimationComplete() {
  tt::Camera* camera = tt::Camera::main();
  if (!camera) return;
  if (auto* game = camera->gameObject().getComponent<HangmanScript>()) game->ShowPopUp();
}

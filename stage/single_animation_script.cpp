/*
 * Plays an animation with its sound and effect on a tap, and takes no further tap until the clip
 * ends it. StartActivity switches the object's collider off, and EndAnimation, called from the
 * clip, switches it on again. In between, the clip can call the other operations to replay sounds
 * and effects or to lock and free a seated character. The camera flag follows the finger instead:
 * StartActivity sets it and StopActivity clears it.
 */
#include "stage/single_animation_script.h"

#include "core/sound_manager.h"
#include "items/interactable.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "stage/camera_controller.h"
#include "stage/tap_guard.h"

static const tt::Registration<SingleAnimationScript> kType(
    "SingleAnimationScript", [](tt::ComponentTable<SingleAnimationScript>& t) {
      t.setting("animationClipToPlay", &SingleAnimationScript::animationClipToPlay,
                "played on a tap");
      t.setting("hammerSound", &SingleAnimationScript::hammerSound, "played on a tap");
      t.setting("numberSound", &SingleAnimationScript::numberSound,
                "played with the hidden game's number");
      t.setting("particlePS", &SingleAnimationScript::particlePS, "the effect played on a tap");
      t.setting("hammerParticle", &SingleAnimationScript::hammerParticle,
                "the effect where the hammer strikes");
      t.op("StartActivity", &SingleAnimationScript::StartActivity);
      t.op("StopActivity", &SingleAnimationScript::StopActivity);
      t.op("EndAnimation", &SingleAnimationScript::EndAnimation);
      t.op("AllowDrag", &SingleAnimationScript::AllowDrag);
      t.op("StopDrag", &SingleAnimationScript::StopDrag);
      t.op("PlaySound", &SingleAnimationScript::PlaySound);
      t.op("PlayParticleSystem", &SingleAnimationScript::PlayParticleSystem);
      t.op("HammerParticle", &SingleAnimationScript::HammerParticle);
      t.op("SoundNumber", &SingleAnimationScript::SoundNumber);
    });

void SingleAnimationScript::StartActivity() {
  // No check of the component's own flag here: only the tap area going off (below) keeps the
  // animation from being started again before it ends.
  if (stage::isTapBlockedByDragOrUi()) return;
  // The flag is static and shared with other tappables. A blocked tap has returned above and
  // leaves it as it was.
  CameraController::stop = true;
  if (auto* animator = gameObject().getComponent<tt::Animator>(); animator && animationClipToPlay)
    animator->Play(animationClipToPlay->name());
  if (SoundManager::instance)
    SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
  // A clip played here has to call EndAnimation, or the object stays deaf to taps.
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(false);
  if (auto* source = gameObject().getComponent<tt::AudioSource>()) source->Play();
  if (particlePS) particlePS->Play();
}

void SingleAnimationScript::StopActivity() {
  CameraController::stop = false;
}

// Takes back what the tap started: collider, animator, sound and effect. The camera flag is left
// alone, since the finger may lift before or after the clip ends.
void SingleAnimationScript::EndAnimation() {
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(true);
  if (auto* animator = gameObject().getComponent<tt::Animator>()) animator->Rebind();
  if (auto* source = gameObject().getComponent<tt::AudioSource>()) source->Stop();
  if (particlePS) particlePS->Stop();
}

void SingleAnimationScript::setCharacterDraggable(bool allow) {
  // The seat of the character sits at child 1 / child 0; a single child there is the
  // character itself.
  tt::Transform* holder = transform().child(1);
  // With no child or several at the seat nothing is changed, because the code could not tell which
  // one is the character. A sole child without an Interactable is passed over too.
  tt::Transform* seat = holder ? holder->child(0) : nullptr;
  if (!seat || seat->childCount() != 1) return;
  if (auto* character = seat->child(0)->gameObject().getComponent<Interactable>())
    character->isAllowToDrag = allow;
}

void SingleAnimationScript::AllowDrag() {
  setCharacterDraggable(true);
}

void SingleAnimationScript::StopDrag() {
  setCharacterDraggable(false);
}

void SingleAnimationScript::PlaySound() {
  if (auto* source = gameObject().getComponent<tt::AudioSource>()) source->Play();
}

void SingleAnimationScript::PlayParticleSystem() {
  if (particlePS) particlePS->Play();
}

// The strike's effect and sound come at once and the number's sound follows after a delay of 1.4.
// It is asked for by name, so the string must stay equal to the operation name registered above.
void SingleAnimationScript::HammerParticle() {
  if (hammerParticle) hammerParticle->Play();
  if (SoundManager::instance) SoundManager::instance->PlayEffect(hammerSound);
  invoke("SoundNumber", 1.4f);
}

void SingleAnimationScript::SoundNumber() {
  if (SoundManager::instance) SoundManager::instance->PlayEffect(numberSound);
}

/*
 * Turns an item, plays its particles and loops a sound from the moment it is picked up until it is
 * released. While enabled, the component listens to the two touch events of the Interactable on
 * the same object, one starting the effect and the other ending it. The resting angle is read
 * once, in Start, and each release turns back to it.
 */
#include "items/interactable_event_handler.h"

#include "core/sound_manager.h"
#include "items/interactable.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/tween.h"

void InteractableEventHandler::Start() {
  initialAngle = transform().eulerAngles().z;
}

void InteractableEventHandler::OnEnable() {
  // Without an Interactable on the same object nothing is subscribed.
  if (auto* item = gameObject().getComponent<Interactable>()) {
    item->OnTouchDown.add(this, &InteractableEventHandler::StartEffect);
    item->OnTouchEnded.add(this, &InteractableEventHandler::EndEffect);
  }
}

void InteractableEventHandler::OnDisable() {
  // Takes off the same two handlers that OnEnable adds, so switching the component off and on does
  // not leave it subscribed twice.
  if (auto* item = gameObject().getComponent<Interactable>()) {
    item->OnTouchDown.remove(this, &InteractableEventHandler::StartEffect);
    item->OnTouchEnded.remove(this, &InteractableEventHandler::EndEffect);
  }
}

void InteractableEventHandler::StartEffect() {
  // Particles and sound are each optional; the turn runs either way.
  tt::tween::rotate(transform(), {0, 0, rotationAngle}, 0.5f);
  if (grainPS) grainPS->Play();
  if (soundToPlay && SoundManager::instance) SoundManager::instance->PlayLoop(soundToPlay);
}

void InteractableEventHandler::EndEffect() {
  tt::tween::rotate(transform(), {0, 0, initialAngle}, 0.2f);
  if (grainPS) grainPS->Stop();
  if (soundToPlay && SoundManager::instance) SoundManager::instance->StopLoop();
}

static const tt::Registration<InteractableEventHandler> kType(
    "InteractableEventHandler", [](tt::ComponentTable<InteractableEventHandler>& t) {
      t.setting("rotationAngle", &InteractableEventHandler::rotationAngle,
                "the item turns to this angle while held (a jug pouring, a salt cellar shaking)",
                "degrees, counter-clockwise");
      t.state("initialAngle", &InteractableEventHandler::initialAngle);
      t.setting("grainPS", &InteractableEventHandler::grainPS,
                "particles played while it is held (grains, drops)");
      t.setting("soundToPlay", &InteractableEventHandler::soundToPlay,
                "a sound looped while it is held");
      t.op("StartEffect", &InteractableEventHandler::StartEffect);
      t.op("EndEffect", &InteractableEventHandler::EndEffect);
    });

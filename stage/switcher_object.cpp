/*
 * Turns a tap into an on/off switch for objects or particle effects, together with sound.
 * touchCount is the state behind it: true means the next tap switches on, and it flips on each
 * accepted tap except for one-shot effects, which stay ready and stop their sound by a timer.
 * switchOnSound and switchOffSound form a pair that also mutes and restores the background music
 * through tmp.
 */
#include "stage/switcher_object.h"

#include "core/game_manager.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/layers.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "stage/camera_controller.h"
#include "stage/tap_guard.h"

static const tt::Registration<SwitcherObject> kType(
    "SwitcherObject", [](tt::ComponentTable<SwitcherObject>& t) {
      t.setting("isParticleSystemBased", &SwitcherObject::isParticleSystemBased,
                "a tap switches effects; off: objects");
      t.setting("arrayOfToTurnOn", &SwitcherObject::arrayOfToTurnOn,
                "the objects a tap switches on and off");
      t.setting("arrayOfParticleSystems", &SwitcherObject::arrayOfParticleSystems,
                "the effects a tap switches on and off");
      t.setting("isParticleLoopBased", &SwitcherObject::isParticleLoopBased,
                "the effects run until switched off; off: every tap plays them once");
      t.setting("tappingSound", &SwitcherObject::tappingSound, "played on a tap");
      t.setting("loopingSound", &SwitcherObject::loopingSound, "looped while it is on");
      t.setting("turnOffBGMusic", &SwitcherObject::turnOffBGMusic,
                "the music is silenced while it is on");
      // A setting, so an object can begin in the switched-on state with false.
      t.setting("touchCount", &SwitcherObject::touchCount, "the next tap switches it on");
      t.state("audioSourceObject", &SwitcherObject::audioSourceObject);
      t.state("tmp", &SwitcherObject::tmp);
      t.op("StartActivity", &SwitcherObject::StartActivity);
      t.op("StopActivity", &SwitcherObject::StopActivity);
    });

namespace {
tt::AudioSource* backgroundMusic() {
  tt::GameObject* music = tt::Engine::current().find("BGMusic");
  return music ? music->getComponent<tt::AudioSource>() : nullptr;
}
}  // namespace

void SwitcherObject::Start() {
  audioSourceObject = gameObject().getComponent<tt::AudioSource>();
  if (auto* box = gameObject().getComponent<tt::BoxCollider2D>()) {
    box->isTrigger = true;
    box->refresh();
  }
  // An object with its own source keeps that source's settings; only one made here is set to loop
  // and takes its volume from the sound option.
  if (!audioSourceObject) {
    auto* source = gameObject().addComponent<tt::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    source->volume = GameManager::soundState ? 1.0f : 0.0f;
    audioSourceObject = source;
  }
  // An unknown layer name gives a negative number, and the object then keeps its layer.
  if (int layer = tt::Layers::nameToLayer(physicsLayer::kTappableObject); layer >= 0)
    gameObject().setLayer(layer);
}

void SwitcherObject::switchOnSound() {
  if (audioSourceObject) {
    // The switch's sounds come from where it stands on the screen.
    audioSourceObject->panStereo = SoundManager::panOf(transform().position());
    // Played over the loop, which needs the clip slot for itself.
    if (tappingSound) audioSourceObject->PlayOneShot(tappingSound);
    audioSourceObject->clip = loopingSound;
    audioSourceObject->Play();
  }
  silenceBackgroundMusic();
}

void SwitcherObject::silenceBackgroundMusic() {
  if (!turnOffBGMusic) return;
  if (tt::AudioSource* music = backgroundMusic()) {
    // With the music at 0.6, tmp becomes 0.6 and the volume 0; switchOffSound writes the 0.6 back.
    tmp = music->volume;
    music->volume = 0;
  }
}

void SwitcherObject::switchOffSound() {
  if (audioSourceObject) {
    audioSourceObject->Stop();
    audioSourceObject->clip = nullptr;
  }
  if (turnOffBGMusic)
    if (tt::AudioSource* music = backgroundMusic()) music->volume = tmp;
}

tt::Sequence SwitcherObject::stopAfter(float seconds) {
  co_await tt::Wait(seconds);
  switchOffSound();
}

void SwitcherObject::switchOnQuietly() {
  // Already on: a second start would save the muted volume in tmp.
  if (!touchCount) return;
  if (isParticleSystemBased && !isParticleLoopBased) return;  // nothing stays on
  if (audioSourceObject && loopingSound) {
    audioSourceObject->clip = loopingSound;
    audioSourceObject->Play();
  }
  silenceBackgroundMusic();
  if (isParticleSystemBased) {
    for (auto& effect : arrayOfParticleSystems)
      if (effect) effect->Play();
  } else {
    for (auto& target : arrayOfToTurnOn)
      if (target) target->setActive(true);
  }
  // Left as after a tap, so the next tap switches off.
  touchCount = false;
}

void SwitcherObject::StartActivity() {
  // A refused tap leaves touchCount and the camera flag as they were.
  if (stage::isTapBlockedByDragOrUi() || !enabled()) return;
  CameraController::stop = true;

  if (!isParticleSystemBased) {
    if (touchCount) {
      switchOnSound();
      for (auto& target : arrayOfToTurnOn)
        if (target) target->setActive(true);
    } else {
      switchOffSound();
      for (auto& target : arrayOfToTurnOn)
        if (target) target->setActive(false);
    }
    touchCount = !touchCount;
    return;
  }

  if (touchCount) {
    switchOnSound();
    for (auto& effect : arrayOfParticleSystems)
      if (effect) effect->Play();
    // A loop stays on until the next tap. One-shot effects leave touchCount true, so the next tap
    // plays them again.
    if (isParticleLoopBased) {
      touchCount = false;
    } else {
      // One-shot: the sound ends with the first effect's cycle; without an effect at once.
      const auto& first = arrayOfParticleSystems.empty() ? tt::Ref<tt::ParticleSystem>()
                                                         : arrayOfParticleSystems.front();
      // Only the first effect counts: with durations of 2 s and 5 s the sound stops after 2 s.
      startSequence(stopAfter(first ? first->duration : 0.0f));
    }
  } else {
    switchOffSound();
    for (auto& effect : arrayOfParticleSystems)
      if (effect) effect->Stop();
    touchCount = true;
  }
}

// Clears the camera flag that StartActivity set; the switch itself stays as the tap left it.
void SwitcherObject::StopActivity() {
  CameraController::stop = false;
}

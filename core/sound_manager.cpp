/*
 * Passes clips to two audio sources and publishes itself as the shared instance in Awake. Either
 * source may be unset: the calls that need it then do nothing.
 */
#include "core/sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/component_type.h"

void SoundManager::Awake() {
  instance = this;
}

void SoundManager::PlayEffect(std::shared_ptr<tt::AudioClip> x) {
  if (x && effectSource) effectSource->PlayOneShot(std::move(x));
}

void SoundManager::PlayLoop(std::shared_ptr<tt::AudioClip> x) {
  if (!loopSource) return;
  // The clip is set before Play, which takes no clip of its own; a null x still replaces the old
  // one.
  loopSource->clip = std::move(x);
  loopSource->Play();
}

void SoundManager::StopLoop() {
  if (!loopSource) return;
  loopSource->Stop();
  // Lets go of this share of the clip as well, so the source no longer keeps it in memory.
  loopSource->clip.reset();
}

void SoundManager::ChangeVolume(float value) {
  if (effectSource) effectSource->volume = value;
  if (loopSource) loopSource->volume = value;
}

static const tt::Registration<SoundManager> kType(
    "SoundManager", [](tt::ComponentTable<SoundManager>& t) {
      t.perRun("instance", &SoundManager::instance);
      t.setting("effectSource", &SoundManager::effectSource);
      t.setting("loopSource", &SoundManager::loopSource);
      t.setting("buttonClick", &SoundManager::buttonClick);
      t.setting("hitPSEffect", &SoundManager::hitPSEffect);
      t.setting("arrayOfCheerUps", &SoundManager::arrayOfCheerUps);
      t.setting("LetsPlay", &SoundManager::LetsPlay);
      t.setting("LetsGetCreative", &SoundManager::LetsGetCreative);
      t.op("StopLoop", &SoundManager::StopLoop);
      t.op("ChangeVolume", &SoundManager::ChangeVolume);
    });

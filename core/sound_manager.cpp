/*
 * Routes sounds to two audio sources: short effects go to effectSource, loops to loopSource. Awake
 * publishes the component as instance for callers to reach. Every use of a source is guarded, so a
 * scene that lacks one simply stays silent there.
 */
#include "core/sound_manager.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

void SoundManager::Awake() {
  instance = this;
}

void SoundManager::PlayEffect(std::shared_ptr<tt::AudioClip> x) {
  if (x && effectSource) effectSource->PlayOneShot(std::move(x));
}

float SoundManager::panOf(tt::Vec3 at) {
  const tt::Camera* camera = tt::Camera::main();
  // Also keeps the division below from running with a width of zero.
  if (!camera || tt::Screen::width() <= 0) return 0;
  const float x = camera->worldToScreenPoint(at).x / static_cast<float>(tt::Screen::width());
  // Maps 0..1 across the screen to -1..1, then scales it. At pixel 750 of 1000, x is 0.75, which
  // gives 0.5 and a pan of 0.35; points off the screen stop at 0.7 to either side.
  return std::clamp(2 * x - 1, -1.0f, 1.0f) * kMostPan;
}

void SoundManager::PlayEffectAt(std::shared_ptr<tt::AudioClip> x, tt::Vec3 at) {
  if (!x || !effectSource) return;
  effectSource->panStereo = panOf(at);
  effectSource->PlayOneShot(std::move(x));
  // Back to the middle, because PlayEffect shares this source and sets no pan of its own.
  effectSource->panStereo = 0;
}

void SoundManager::PlayLoop(std::shared_ptr<tt::AudioClip> x) {
  if (!loopSource) return;
  // Unlike in PlayEffect, a null x is not turned away: it still replaces the clip held before.
  loopSource->clip = std::move(x);
  loopSource->Play();
}

void SoundManager::StopLoop() {
  if (!loopSource) return;
  loopSource->Stop();
  loopSource->clip.reset();
}

void SoundManager::ChangeVolume(float value) {
  if (effectSource) effectSource->volume = value;
  // Tested separately, so one missing source does not keep the other from changing.
  if (loopSource) loopSource->volume = value;
}

static const tt::Registration<SoundManager> kType(
    "SoundManager", [](tt::ComponentTable<SoundManager>& t) {
      t.perRun("instance", &SoundManager::instance);
      t.setting("effectSource", &SoundManager::effectSource, "the source short sounds play on");
      t.setting("loopSource", &SoundManager::loopSource,
                "the source loops play on (one at a time)");
      t.setting("buttonClick", &SoundManager::buttonClick, "played by every button");
      t.setting("hitPSEffect", &SoundManager::hitPSEffect,
                "kept for scene data; no behaviour reads it");
      t.setting("arrayOfCheerUps", &SoundManager::arrayOfCheerUps,
                "cheers, one picked at random when a child finishes a step (the washroom)");
      t.setting("LetsPlay", &SoundManager::LetsPlay, "kept for scene data; no behaviour reads it");
      t.setting("LetsGetCreative", &SoundManager::LetsGetCreative,
                "kept for scene data; no behaviour reads it");
      t.op("StopLoop", &SoundManager::StopLoop);
      t.op("ChangeVolume", &SoundManager::ChangeVolume);
    });

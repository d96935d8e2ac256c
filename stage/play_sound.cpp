/*
 * Starts a looping sound when a cleaning tool's collider enters a dirty spot and stops it on exit.
 * The tool is known by its object name and the spot by its tag, and both must fit, so a mop on a
 * web stays silent. doOnce links the two events: starting a loop sets it, and further entries
 * start nothing until an exit clears it.
 */
#include "stage/play_sound.h"

#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"

static const tt::Registration<playSound> kType("playSound", [](tt::ComponentTable<playSound>& t) {
  t.setting("mopping", &playSound::mopping, "played while the mop scrubs");
  t.setting("brushing", &playSound::brushing, "played while the brush scrubs");
  t.setting("sponging", &playSound::sponging, "played while the sponge scrubs");
  t.state("doOnce", &playSound::doOnce);
});

void playSound::Start() {
  doOnce = false;
}

void playSound::OnTriggerEnter2D(tt::Collider2D& other) {
  const tt::GameObject& tool = other.gameObject();
  tt::Log::info(tool.tag());
  auto startLoop = [this](const std::shared_ptr<tt::AudioClip>& clip) {
    if (doOnce) return;
    if (SoundManager::instance) SoundManager::instance->PlayLoop(clip);
    // Set even without a SoundManager, so the flag marks the contact, not a sound that is really
    // playing.
    doOnce = true;
  };
  // Each tool makes its sound only on the kind of dirt it cleans.
  if (tool.name() == "mopCollider" && gameObject().compareTag(tag::kWater)) {
    startLoop(mopping);
  } else if (tool.name() == "brushCollider" && gameObject().compareTag(tag::kWeb)) {
    tt::Log::info("web");
    startLoop(brushing);
  } else if (tool.name() == "sponge" && gameObject().compareTag(tag::kDirt)) {
    startLoop(sponging);
  }
}

void playSound::OnTriggerExit2D(tt::Collider2D& other) {
  doOnce = false;
  if (SoundManager::instance) SoundManager::instance->StopLoop();
}

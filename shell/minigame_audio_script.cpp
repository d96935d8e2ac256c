/*
 * On Start, switches multi-touch on, plays or stops the minigame's own music by the music switch,
 * and sets the volume of the sound effects by the sound switch.
 */
#include "shell/minigame_audio_script.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"

void MinigameAudioScript::Start() {
  tt::Input::multiTouchEnabled = true;
  if (backgroundMusic) {
    if (GameManager::musicState)
      backgroundMusic->Play();
    else
      backgroundMusic->Stop();
  }
  const float v = GameManager::soundState ? 1.0f : 0.0f;
  audios.clear();
  for (tt::AudioSource* s : tt::Engine::current().findObjectsOfType<tt::AudioSource>()) {
    audios.emplace_back(s);
    // Music is left out by tag and by name: the menu's "BGMusic" survives scene loads and would
    // otherwise follow the sound switch.
    if (s->gameObject().tag() != "BackgroundMusic" && s->gameObject().name() != "BGMusic")
      s->volume = v;
  }
  if (SoundManager* s = SoundManager::instance.get()) s->ChangeVolume(v);
}

static const tt::Registration<MinigameAudioScript> kType(
    "MinigameAudioScript", [](tt::ComponentTable<MinigameAudioScript>& t) {
      t.setting("backgroundMusic", &MinigameAudioScript::backgroundMusic,
                "the minigame's own music; empty: none");
      t.state("audios", &MinigameAudioScript::audios);
    });

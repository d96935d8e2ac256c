/*
 * Makes the music object at scene start when there is none yet, and records it in
 * MainMenuManager::bgMusic so that other code finds the same one.
 */
#include "shell/scene_music.h"

#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "shell/main_menu_manager.h"

static const tt::Registration<SceneMusic> kType(
    "SceneMusic", [](tt::ComponentTable<SceneMusic>& t) {
      t.setting("clip", &SceneMusic::clip, "the music started when the scene opens and none plays");
    });

void SceneMusic::Start() {
  tt::Engine& engine = tt::Engine::current();
  // Both the reference and the object's name are checked, so either one is enough to keep a second
  // tune from starting over the first.
  if (!clip || MainMenuManager::bgMusic || engine.find("BGMusic")) return;
  tt::GameObject* music = engine.createObject("BGMusic");
  engine.dontDestroyOnLoad(music);
  auto* source = music->addComponent<tt::AudioSource>();
  source->clip = clip;
  source->loop = true;
  source->playOnAwake = false;
  // With the music switch off the source still plays, at volume 0, so raising the volume is enough
  // to make it heard.
  source->volume = GameManager::musicState ? GameManager::bgMusicVolume : 0;
  source->Play();
  MainMenuManager::bgMusic = music;
}

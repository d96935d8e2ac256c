/*
 * Carries five sound, music and vibration settings between the preferences store and GameManager's
 * static fields. A hook registered during static initialisation calls load when a scene starts,
 * and save writes the current fields back. Apart from that, the scene's audio sources are split by
 * object name into two lists, and setVolume applies one level to the list it is given.
 */
#include "shell/audio_switches.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/prefs.h"

namespace {

float percent(const char* key) {
  // Stored 35 gives 0.35, stored 250 is cut to 1.0, and a missing key counts as 100.
  return std::clamp(tt::Prefs::getInt(key, 100), 0, 100) / 100.0f;
}

std::vector<tt::AudioSource*> sources(bool music) {
  std::vector<tt::AudioSource*> out;
  tt::Engine* e = tt::Engine::currentOrNull();
  if (!e) return out;
  for (tt::AudioSource* s : e->findObjectsOfType<tt::AudioSource>()) {
    const std::string& name = s->gameObject().name();
    const bool isMusic = name == "BGMusic";
    // SoundManager's source falls into neither list, so a volume change for the others leaves it
    // alone.
    if (music ? isMusic : (!isMusic && name != "SoundManager")) out.push_back(s);
  }
  return out;
}

// Every scene starts with the switches as they were stored.
const bool kLoadedAtSceneStart = [] {
  tt::Engine::addSceneStartHook(&AudioSwitches::load);
  return true;
}();

}  // namespace

void AudioSwitches::load() {
  (void)kLoadedAtSceneStart;
  GameManager::soundState = tt::Prefs::getInt("SoundOn", 1) != 0;
  GameManager::musicState = tt::Prefs::getInt("MusicOn", 1) != 0;
  // The field has the opposite sense of its key: VibrationOn 0 makes disableVibration true.
  GameManager::disableVibration = tt::Prefs::getInt("VibrationOn", 1) == 0;
  GameManager::soundValue = percent("SoundVolume");
  GameManager::musicValue = percent("MusicVolume");
}

void AudioSwitches::save() {
  // The five switches of the panel in one save (one file write instead of five).
  tt::Prefs::setInts({
      {"SoundOn", GameManager::soundState ? 1 : 0},
      {"MusicOn", GameManager::musicState ? 1 : 0},
      {"VibrationOn", GameManager::disableVibration ? 0 : 1},
      {"SoundVolume", static_cast<int>(std::lround(GameManager::soundValue * 100))},
      {"MusicVolume", static_cast<int>(std::lround(GameManager::musicValue * 100))},
  });
}

std::vector<tt::AudioSource*> AudioSwitches::otherSources() {
  return sources(false);
}

std::vector<tt::AudioSource*> AudioSwitches::musicSources() {
  return sources(true);
}

void AudioSwitches::setVolume(const std::vector<tt::AudioSource*>& list, float volume) {
  for (tt::AudioSource* s : list) s->volume = volume;
}

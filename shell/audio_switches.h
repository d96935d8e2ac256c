// The sound, music and vibration switches, kept across launches: a parent who turns the music
// off expects it to stay off. They live in GameManager (musicState, soundState, musicValue,
// soundValue, disableVibration); these keys hold them in the preferences store:
//   "SoundOn", "MusicOn", "VibrationOn"   1 on, 0 off (absent: on)
//   "SoundVolume", "MusicVolume"          slider values in percent (absent: 100)
#pragma once

#include <vector>

namespace tt {
class AudioSource;
}

class AudioSwitches {
 public:
  // Reads the stored switches into GameManager (at every scene start).
  static void load();
  // Stores the current switches.
  static void save();

  // Every active audio source of the scene except the music ("BGMusic") and the sound
  // service's own ("SoundManager").
  static std::vector<tt::AudioSource*> otherSources();
  // Every active audio source on an object named "BGMusic".
  static std::vector<tt::AudioSource*> musicSources();
  static void setVolume(const std::vector<tt::AudioSource*>& sources, float volume);
};

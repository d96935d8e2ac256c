// Audio clips: a sound from a .wav or .ogg file under assets/ ("audio/pop.wav").
//
// Rules:
// - Loading reads the whole file through SDL_RWops (so it works from an Android APK) and
//   reads its length from the file header itself (WAV: fmt/data chunks; OGG Vorbis: sample
//   rate and the last page's granule position), so a clip knows its length without any sound
//   device: headless tests and state dumps see real lengths.
// - The sound data is decoded for the mixer only when the audio system first plays it on a
//   real device (AudioSystem keeps the decoded copies).
// - A file that is missing or not a WAV/OGG fails to load with a message naming the asset
//   path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace tt {

class AudioClip : public Asset {
 public:
  // Loads an asset path ("audio/pop.wav"). Returns nullptr with a message on failure.
  static std::shared_ptr<AudioClip> load(const std::string& assetPath, std::string& error);
  // A clip from the bytes of a WAV or OGG file (tests, generated sounds); `name` is what
  // name() reports. Returns nullptr with a message when the bytes are not a WAV/OGG.
  static std::shared_ptr<AudioClip> fromFileBytes(std::vector<uint8_t> bytes, std::string name,
                                                  std::string& error);
  // A clip of 16-bit mono PCM samples at `sampleRate` Hz (tests, generated sounds).
  static std::shared_ptr<AudioClip> fromSamples(const std::vector<int16_t>& samples, int sampleRate,
                                                std::string name);

  // The file stem ("pop" for "audio/pop.wav"), used in logs and state dumps.
  const std::string& name() const { return name_; }
  // Length in seconds.
  float length() const { return length_; }
  // Sample rate in Hz and channel count of the source data.
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // The file's bytes (WAV or OGG), as handed to the mixer.
  const std::vector<uint8_t>& fileBytes() const { return bytes_; }

 private:
  std::string name_;
  std::vector<uint8_t> bytes_;
  float length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
};

template <>
struct AssetTraits<AudioClip> {
  static constexpr const char* kKind = "audio clip";
  static std::shared_ptr<AudioClip> load(const std::string& path, std::string& error) {
    return AudioClip::load(path, error);
  }
};

}  // namespace tt

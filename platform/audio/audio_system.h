// The audio subsystem: plays AudioSource voices on SDL2_mixer, or silently.
//
// Rules:
// - Real backend: opens the mixer (AudioSystemDef frequency, stereo, 16-bit) with
//   `mixChannels` channels and allocates more when every channel is busy.
// - Silent backend: used when EngineConfig::headless is set (or AudioSystemDef::silent), and
//   when the sound device cannot be opened; then one line is logged: "Audio: no sound device,
//   playing silently: <reason>". Start-up never fails. The silent backend keeps all state
//   (isPlaying, time, one-shots, the play log) exactly like the real one, advancing with the
//   real frame delta, so tests and state dumps see what would play.
// - Every sound started is written to playLog() (both backends), so a test can check that a
//   clip was played once; the log keeps the last kPlayLogLimit sounds (a long session must
//   not grow it without end), playCount() counts them all.
// - The first AudioSource that wakes creates the system when the app did not add one
//   (AudioSystem::ensure).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/ref.h"

struct Mix_Chunk;

namespace tt {

class AudioClip;
class AudioSource;

struct AudioSystemDef {
  bool silent = false;    // true: never open a device (headless)
  int frequency = 44100;  // output sample rate, Hz
  int mixChannels = 32;   // channels allocated at start (more are added as needed)
  int chunkSize = 1024;   // mixer buffer, in sample frames (latency vs. dropouts)
};

// One sound started by a source.
struct AudioPlayRecord {
  int64_t frame = 0;   // Time::frameCount() when it started
  std::string clip;    // the clip's asset path, or its name when it has none
  std::string object;  // path of the source's object
  bool oneShot = false;
  float volume = 1;  // the effective volume it started at, 0..1
  float pan = 0;     // where it stood between the speakers, -1 left .. +1 right
};

class AudioSystem : public Subsystem {
 public:
  explicit AudioSystem(AudioSystemDef def = {});
  ~AudioSystem() override;

  // The engine's audio system, created (silent when the engine is headless) if missing.
  static AudioSystem& ensure(Engine& engine);

  // True when nothing reaches a speaker (headless, or no device).
  bool silent() const { return silent_; }
  // Why it is silent ("headless", or the device error); empty when it is not.
  const std::string& silentReason() const { return silentReason_; }

  static constexpr size_t kPlayLogLimit = 1000;
  // The last kPlayLogLimit sounds started since the system was made (or the log was
  // cleared), oldest first.
  const std::deque<AudioPlayRecord>& playLog() const { return playLog_; }
  // How many times this clip (asset path or clip name) was started since then.
  int playCount(std::string_view clip) const;
  void clearPlayLog() {
    playLog_.clear();
    playCounts_.clear();
  }
  // Voices sounding now over all sources (main clips and one-shots).
  int voicesPlaying() const;

  void beginFrame() override;
  void endFrame() override;

 private:
  friend class AudioSource;
  // Starts a clip on a free channel; returns the channel, or -1 when silent or failed.
  int startChannel(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, float pan = 0);
  void haltChannel(int channel);
  void pauseChannel(int channel, bool paused);
  void setChannelVolume(int channel, float volume);
  void releaseChannel(int channel);
  void watch(AudioSource& s);
  void record(const AudioSource& s, const AudioClip& clip, bool oneShot, float volume, float pan);
  Mix_Chunk* chunkFor(const std::shared_ptr<AudioClip>& clip);

  AudioSystemDef def_;
  bool silent_ = true;
  bool opened_ = false;
  std::string silentReason_;
  std::vector<bool> channelBusy_;
  std::map<const AudioClip*, Mix_Chunk*> chunks_;
  std::vector<std::shared_ptr<const AudioClip>> chunkOwners_;  // keeps decoded clips alive
  std::vector<Ref<AudioSource>> sources_;                      // sources with something to play
  std::deque<AudioPlayRecord> playLog_;
  std::map<std::string, int, std::less<>> playCounts_;
};

}  // namespace tt

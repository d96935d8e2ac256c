// Plays audio clips from a scene object.
//
// Rules:
// - Play() starts `clip` from the beginning (restarting it when it already plays). The main
//   clip "is playing" from Play until its length has passed in real (unscaled) time, or
//   until Stop/Pause; a looping clip plays until stopped. Time runs with the real frame
//   delta, not timeScale, so sounds keep playing while the game is paused.
// - PlayOneShot(clip, volumeScale) plays a clip on its own voice on top of whatever plays;
//   one-shots overlap each other and never change isPlaying() or time().
// - Stop() stops the main clip and every one-shot. Pause() holds them all where they are
//   (isPlaying() is then false); UnPause() goes on from there.
// - The played volume is volume x volumeScale (one-shots) x AudioListener::volume(), 0 when
//   mute. Changing `volume` or `mute` changes sounds that are playing now, in the same frame.
// - playOnAwake: the clip is played when the source is enabled the first time.
// - Disabling or destroying the source stops everything it plays.
// - The first AudioSource that wakes creates the AudioSystem if the app did not add one
//   (silent when the engine is headless).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/component.h"

namespace tt {

class AudioSystem;

class AudioSource : public Component {
 public:
  // Settings (scene-data names as written).
  std::shared_ptr<AudioClip> clip;  // "clip": what Play() plays; Play does nothing when null
  bool loop = false;                // "loop": the main clip starts over at its end
  float volume = 1;                 // "volume": 0..1 (clamped when played)
  bool playOnAwake = true;          // "playOnAwake": Play() when first enabled
  bool mute = false;                // "mute": plays (time runs) but silently
  // "panStereo": where the sound stands between the speakers, -1 left .. 0 middle .. +1 right
  // (equal loudness); a sound takes it when it starts.
  float panStereo = 0;

  // Operations (also registered: "Play", "Stop", "Pause", "UnPause", and "PlayOneShot" with
  // a clip's asset path).
  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();

  // True while the main clip plays (not paused, not past its end unless looping).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Seconds into the main clip (0..length; wraps when looping); 0 when stopped.
  float time() const { return time_; }
  // One-shots still sounding.
  int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }
  // How many times Play() / PlayOneShot() started a sound on this source (for tests and
  // state dumps: "the clip was played once").
  int playCount() const { return playCount_; }
  int oneShotCount() const { return oneShotCount_; }
  // The clip started last (by Play or PlayOneShot), and how often each clip was started, by
  // asset path (the clip's name when it was made in memory).
  const std::shared_ptr<AudioClip>& lastClip() const { return lastClip_; }
  const std::map<std::string, int>& clipPlays() const { return clipPlays_; }

  // The volume the main clip is played at now (volume x listener, 0 when muted), 0..1.
  float effectiveVolume(float volumeScale = 1) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // A copy starts silent, whatever the original was playing.
  void OnCopied(const Component& original) override;

  // Scene-binding form of PlayOneShot: an asset path ("audio/pop.wav"); logs when the clip
  // cannot be loaded.
  void PlayOneShotPath(const std::string& assetPath);

 private:
  friend class AudioSystem;
  friend struct AudioSourceTable;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    float time = 0;
    int channel = -1;          // mixer channel, -1 on the silent backend
    float appliedVolume = -1;  // what the mixer was last told
  };
  // Called by the AudioSystem once per frame with the real frame delta.
  void advance(float dt);
  // Hands the current volume to the mixer for every voice whose volume changed.
  void syncVolumes();
  AudioSystem* system() const;
  void stopVoice(Voice& v);
  // The audio system to play through, or nullptr (with a log line) when this source may not play.
  AudioSystem* systemToPlayOn();

  bool playing_ = false;
  bool paused_ = false;
  bool playedOnAwake_ = false;
  float time_ = 0;
  Voice main_;
  std::vector<Voice> oneShots_;
  void countPlay(const std::shared_ptr<AudioClip>& played);
  int playCount_ = 0;
  int oneShotCount_ = 0;
  std::shared_ptr<AudioClip> lastClip_;
  std::map<std::string, int> clipPlays_;
};

}  // namespace tt

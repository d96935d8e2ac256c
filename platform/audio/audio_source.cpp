/*
 * Plays a component's clips through the AudioSystem but keeps its own clock: time and the end of a
 * sound follow from the dt given to advance and the clip's length, not from the mixer. Play drives
 * one main voice, PlayOneShot adds further voices beside it, and Stop, Pause and UnPause act on
 * all of them. Both ways of starting a sound hand the source to the system's watch(); advance then
 * retires voices that have ended, and syncVolumes passes volume changes on to their channels.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace tt {

namespace {
// A clip as dumps name it: its asset path, or its name when it was made in memory.
std::string clipKey(const AudioClip& clip) {
  return clip.assetPath().empty() ? clip.name() : clip.assetPath();
}
}  // namespace

struct AudioSourceTable {
  static void describe(ComponentTable<AudioSource>& t) {
    t.setting("clip", &AudioSource::clip, "what Play() plays; Play does nothing without one");
    t.setting("loop", &AudioSource::loop, "the clip starts over at its end until stopped");
    t.setting("volume", &AudioSource::volume,
              "loudness of what it plays, under the music or sound switch", "0..1");
    t.setting("playOnAwake", &AudioSource::playOnAwake,
              "plays the clip when it is first switched on");
    t.setting("mute", &AudioSource::mute, "plays silently (its time still runs)");
    t.setting("panStereo", &AudioSource::panStereo, "where it stands between the speakers",
              "-1 left .. 0 middle .. 1 right");
    t.state("isPlaying", &AudioSource::playing_);
    t.state("isPaused", &AudioSource::paused_);
    t.state("time", &AudioSource::time_);
    t.state("playCount", &AudioSource::playCount_);
    t.state("oneShotCount", &AudioSource::oneShotCount_);
    t.readOnly("lastClip", [](const AudioSource& a) {
      return a.lastClip_ ? Json(clipKey(*a.lastClip_)) : Json(nullptr);
    });
    t.readOnly("clipPlays", [](const AudioSource& a) {
      Json plays = Json::object();
      for (auto& [path, count] : a.clipPlays_) plays[path] = count;
      return plays;
    });
    t.op("Play", &AudioSource::Play);
    t.op("Stop", &AudioSource::Stop);
    t.op("Pause", &AudioSource::Pause);
    t.op("UnPause", &AudioSource::UnPause);
    t.op("PlayOneShot", &AudioSource::PlayOneShotPath);
  }
};

namespace {
const Registration<AudioSource> kAudioSourceType("AudioSource", &AudioSourceTable::describe);
}

// May be null, and callers then still update their own state and only skip the channel calls.
// Unlike systemToPlayOn, this never makes the system.
AudioSystem* AudioSource::system() const {
  Engine* e = Engine::currentOrNull();
  return e ? e->subsystem<AudioSystem>() : nullptr;
}

float AudioSource::effectiveVolume(float volumeScale) const {
  if (mute) return 0;
  // volumeScale may exceed 1, since only the product is clamped: volume 0.5, scale 3 and listener
  // 0.5 give 0.75, while listener 1 gives 1.5, cut to 1.
  float v = std::clamp(volume, 0.0f, 1.0f) * volumeScale * AudioListener::volume();
  return std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::OnEnable() {
  if (Engine* e = Engine::currentOrNull()) AudioSystem::ensure(*e);
  if (playOnAwake && !playedOnAwake_) {
    // Set even if Play finds no clip, so a clip assigned later does not start by itself when the
    // source is enabled again.
    playedOnAwake_ = true;
    Play();
  }
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

// Clears the play state and history, so that a copy's dump counts only its own plays.
void AudioSource::OnCopied(const Component&) {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  playCount_ = 0;
  oneShotCount_ = 0;
  lastClip_ = nullptr;
  clipPlays_.clear();
}

void AudioSource::countPlay(const std::shared_ptr<AudioClip>& played) {
  lastClip_ = played;
  // Clips without an asset path are counted by name, so two of them with the same name share one
  // count.
  ++clipPlays_[clipKey(*played)];
}

void AudioSource::stopVoice(Voice& v) {
  if (v.channel >= 0)
    if (AudioSystem* s = system()) s->haltChannel(v.channel);
  // -1 means the voice holds no channel, which makes a second stop harmless, as when OnDestroy
  // follows OnDisable.
  v.channel = -1;
}

AudioSystem* AudioSource::systemToPlayOn() {
  if (!isActiveAndEnabled()) {
    Log::warning("AudioSource on \"" + gameObject().name() +
                 "\": cannot play while disabled or inactive");
    return nullptr;
  }
  Engine* e = Engine::currentOrNull();
  return e ? &AudioSystem::ensure(*e) : nullptr;
}

void AudioSource::Play() {
  if (!clip) return;
  AudioSystem* system = systemToPlayOn();
  if (!system) return;
  AudioSystem& sys = *system;
  // The old channel must be halted before main_.channel is overwritten, or nothing here could stop
  // it any more. One-shots play on.
  stopVoice(main_);
  playing_ = true;
  paused_ = false;
  time_ = 0;
  // A paused source that plays again resumes its one-shots as well.
  for (auto& v : oneShots_) sys.pauseChannel(v.channel, false);
  main_.clip = clip;
  main_.volumeScale = 1;
  main_.time = 0;
  // Remembers what the channel was given, so syncVolumes can tell when it has to send a new value.
  main_.appliedVolume = effectiveVolume();
  main_.channel = sys.startChannel(clip, loop, main_.appliedVolume, panStereo);
  ++playCount_;
  countPlay(clip);
  sys.record(*this, *clip, false, main_.appliedVolume, panStereo);
  sys.watch(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
  if (!oneShotClip) {
    Log::warning("AudioSource on \"" + gameObject().name() + "\": PlayOneShot without a clip");
    return;
  }
  AudioSystem* system = systemToPlayOn();
  if (!system) return;
  AudioSystem& sys = *system;
  Voice v;
  v.clip = std::move(oneShotClip);
  v.volumeScale = volumeScale;
  v.appliedVolume = effectiveVolume(volumeScale);
  v.channel = sys.startChannel(v.clip, false, v.appliedVolume, panStereo);
  // A one-shot started on a paused source counts as played at once but waits silently: its time
  // stands still too, because advance returns early while paused.
  if (paused_) sys.pauseChannel(v.channel, true);
  ++oneShotCount_;
  countPlay(v.clip);
  sys.record(*this, *v.clip, true, v.appliedVolume, panStereo);
  oneShots_.push_back(std::move(v));
  sys.watch(*this);
}

void AudioSource::PlayOneShotPath(const std::string& assetPath) {
  std::string error;
  auto c = Assets::get<AudioClip>(assetPath, error);
  if (!c) {
    Log::error("AudioSource.PlayOneShot: " + error);
    return;
  }
  PlayOneShot(std::move(c));
}

void AudioSource::Stop() {
  stopVoice(main_);
  main_.clip.reset();
  for (auto& v : oneShots_) stopVoice(v);
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  // A source with nothing to pause stays unpaused; otherwise its next PlayOneShot would start
  // paused and wait for an UnPause.
  if (paused_ || (!playing_ && oneShots_.empty())) return;
  paused_ = true;
  if (AudioSystem* s = system()) {
    s->pauseChannel(main_.channel, true);
    for (auto& v : oneShots_) s->pauseChannel(v.channel, true);
  }
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioSystem* s = system()) {
    s->pauseChannel(main_.channel, false);
    for (auto& v : oneShots_) s->pauseChannel(v.channel, false);
  }
}

void AudioSource::advance(float dt) {
  if (paused_) return;
  AudioSystem* sys = system();
  if (playing_) {
    float length = main_.clip ? main_.clip->length() : 0;
    time_ += dt;
    if (time_ >= length) {
      if (loop && length > 0) {
        // Keeps the overshoot so a loop does not drift: at time 1.9 of a 2 s clip, a dt of 0.3
        // gives 2.2 and wraps to 0.2. The length > 0 test keeps fmod from dividing by zero; an
        // empty clip ends instead.
        time_ = std::fmod(time_, length);
      } else {
        // Ended by itself: the mixer lets the last samples out, the channel is free again.
        playing_ = false;
        time_ = 0;
        if (sys) sys->releaseChannel(main_.channel);
        main_.channel = -1;
        main_.clip.reset();
      }
    }
  }
  for (auto& v : oneShots_) v.time += dt;
  // Ended one-shots are released rather than halted, like the main voice above, and leave the list
  // in the same pass.
  std::erase_if(oneShots_, [&](Voice& v) {
    if (v.time < v.clip->length()) return false;
    if (sys) sys->releaseChannel(v.channel);
    return true;
  });
}

void AudioSource::syncVolumes() {
  AudioSystem* sys = system();
  auto sync = [&](Voice& v) {
    float want = effectiveVolume(v.volumeScale);
    // The exact comparison is enough, because unchanged inputs give the same float again. Changes
    // to volume, mute or the listener reach sounds already playing here, and a steady volume costs
    // no mixer call.
    if (want == v.appliedVolume) return;
    v.appliedVolume = want;
    if (sys) sys->setChannelVolume(v.channel, want);
  };
  if (playing_) sync(main_);
  for (auto& v : oneShots_) sync(v);
}

}  // namespace tt

/*
 * Turns sounds into SDL_mixer channels, or keeps only the books when no device is open. watch()
 * lists a source and startChannel() hands out a channel number, or -1, which the other channel
 * calls ignore. Once a frame beginFrame() advances the listed sources and drops the finished ones;
 * endFrame() then lets the rest pass volume changes to the mixer. channelBusy_ reserves a channel
 * until releaseChannel(), even when its sound has already ended, so its number is not given to
 * another voice too early.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mix_limiter.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/time.h"

namespace tt {

AudioSystem::AudioSystem(AudioSystemDef def) : def_(def) {
  if (def_.silent) {
    silentReason_ = "headless";
    return;
  }
  std::string reason;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
  } else if (Mix_OpenAudio(def_.frequency, AUDIO_S16SYS, 2, def_.chunkSize) != 0) {
    reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    Mix_Init(MIX_INIT_OGG);  // WAV needs nothing; OGG decoding is optional
    opened_ = true;
    silent_ = false;
    // At least one channel, because startChannel() grows the pool by doubling and zero would stay
    // zero.
    int n = std::max(1, def_.mixChannels);
    Mix_AllocateChannels(n);
    Mix_SetPostMix(
        [](void*, Uint8* stream, int bytes) {
          // Two bytes make one sample, so 4096 bytes are 2048 samples. SDL_mixer calls this from
          // its audio thread.
          limitMix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2);
        },
        nullptr);
    channelBusy_.assign(static_cast<size_t>(n), false);
    return;
  }
  silentReason_ = reason.empty() ? "unknown error" : reason;
  Log::warning("Audio: no sound device, playing silently: " + silentReason_);
}

AudioSystem::~AudioSystem() {
  if (!opened_) return;
  // The hook is removed and the channels are halted before the chunks are freed, because a playing
  // channel still reads its chunk.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem& AudioSystem::ensure(Engine& engine) {
  if (auto* s = engine.subsystem<AudioSystem>()) return *s;
  AudioSystemDef def;
  def.silent = engine.config().headless;
  return *engine.addSubsystem(std::make_unique<AudioSystem>(def));
}

int AudioSystem::playCount(std::string_view clip) const {
  auto it = playCounts_.find(clip);
  return it == playCounts_.end() ? 0 : it->second;
}

int AudioSystem::voicesPlaying() const {
  int n = 0;
  for (auto& s : sources_)
    if (s) n += (s->playing_ ? 1 : 0) + s->oneShotsPlaying();
  return n;
}

void AudioSystem::beginFrame() {
  float dt = Time::unscaledDeltaTime();
  // Index loop: a source may start another source's sound from nothing here, but never
  // adds to the list while we walk it; copy anyway to be safe.
  std::vector<Ref<AudioSource>> sources = sources_;
  for (auto& s : sources)
    if (s) s->advance(dt);
  // Runs after the advance, so a source that has just finished leaves in the same frame. A paused
  // one stays listed.
  std::erase_if(sources_, [](const Ref<AudioSource>& s) {
    return !s || (!s->playing_ && !s->paused_ && s->oneShots_.empty());
  });
}

void AudioSystem::endFrame() {
  for (auto& s : sources_)
    if (s) s->syncVolumes();
}

void AudioSystem::watch(AudioSource& s) {
  // A source listed twice would be advanced twice per frame and run at double speed.
  for (auto& r : sources_)
    if (r == &s) return;
  sources_.emplace_back(&s);
}

void AudioSystem::record(const AudioSource& s, const AudioClip& clip, bool oneShot, float volume,
                         float pan) {
  AudioPlayRecord r;
  r.frame = Time::frameCount();
  r.clip = clip.assetPath().empty() ? clip.name() : clip.assetPath();
  r.object = s.gameObject().path();
  r.oneShot = oneShot;
  r.volume = volume;
  r.pan = pan;
  ++playCounts_[r.clip];
  if (playLog_.size() >= kPlayLogLimit) playLog_.pop_front();
  playLog_.push_back(std::move(r));
}

Mix_Chunk* AudioSystem::chunkFor(const std::shared_ptr<AudioClip>& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second;
  const auto& bytes = clip->fileBytes();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    Log::error("Audio: cannot decode \"" +
               (clip->assetPath().empty() ? clip->name() : clip->assetPath()) +
               "\": " + Mix_GetError());
  }
  // Failures are remembered too, so a bad clip logs once.
  chunks_[clip.get()] = chunk;
  // The cache is keyed by the clip's address. Holding the clip keeps that address from being
  // reused by another clip, which would then get the wrong chunk.
  chunkOwners_.push_back(clip);
  return chunk;
}

int AudioSystem::startChannel(const std::shared_ptr<AudioClip>& clip, bool loop, float volume,
                              float pan) {
  if (silent_ || !clip) return -1;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return -1;
  int channel = -1;
  for (size_t i = 0; i < channelBusy_.size() && channel < 0; ++i)
    if (!channelBusy_[i] && !Mix_Playing(static_cast<int>(i))) channel = static_cast<int>(i);
  if (channel < 0) {
    // The first new channel has the old size as its index: with 32 busy, the pool grows to 64 and
    // channel 32 is used.
    channel = static_cast<int>(channelBusy_.size());
    int grown = Mix_AllocateChannels(static_cast<int>(channelBusy_.size() * 2));
    channelBusy_.resize(static_cast<size_t>(grown), false);
    if (channel >= grown) return -1;
  }
  // Rounds to the mixer's 0..128 scale: volume 1 gives 0.6 x 128 + 0.5 = 77.3, so 77.
  // setChannelVolume() must use the same formula, or a sound would jump at its first change.
  Mix_Volume(channel, static_cast<int>(volume * kMixHeadroom * MIX_MAX_VOLUME + 0.5f));
  // Equal loudness across the speakers (the middle at 255 each is no panning at all).
  const float at = std::clamp(pan, -1.0f, 1.0f);
  // Maps -1..+1 to a quarter circle. Pan 0.5 gives 67.5 degrees: left is 0.383 x 1.414 = 0.541, so
  // 138, and right is capped at 1, so 255.
  const float angle = (at + 1) * 0.25f * 3.14159265f;
  const auto side = [](float gain) { return static_cast<Uint8>(std::lround(255 * gain)); };
  if (at == 0)
    Mix_SetPanning(channel, 255, 255);
  else
    Mix_SetPanning(channel, side(std::min(1.0f, std::cos(angle) * 1.41421356f)),
                   side(std::min(1.0f, std::sin(angle) * 1.41421356f)));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::error(std::string("Audio: cannot play: ") + Mix_GetError());
    return -1;
  }
  channelBusy_[static_cast<size_t>(channel)] = true;
  return channel;
}

void AudioSystem::haltChannel(int channel) {
  // The check also keeps -1 from SDL_mixer, which takes it to mean every channel and would halt
  // all sounds.
  if (channel < 0 || silent_) return;
  Mix_HaltChannel(channel);
  releaseChannel(channel);
}

void AudioSystem::pauseChannel(int channel, bool paused) {
  if (channel < 0 || silent_) return;
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

void AudioSystem::setChannelVolume(int channel, float volume) {
  if (channel < 0 || silent_) return;
  Mix_Volume(channel, static_cast<int>(volume * kMixHeadroom * MIX_MAX_VOLUME + 0.5f));
}

void AudioSystem::releaseChannel(int channel) {
  if (channel >= 0 && static_cast<size_t>(channel) < channelBusy_.size())
    channelBusy_[static_cast<size_t>(channel)] = false;
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("AudioListener", [] { AudioListener::setVolume(1); });

}  // namespace tt

/*
 * Exercises sound playback from loading a clip to setting mixer volumes. Most tests share a
 * fixture with a headless engine, where a source added to an object brings in a silent AudioSystem
 * if there is none yet. Sounds then advance only as runFrames steps the engine, so positions can
 * be worked out in frames of 1/60 s. The two tests that choose an SDL driver add their own
 * AudioSystem before any source, because the source would otherwise create the silent one first.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mix_limiter.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

using namespace tt;

namespace {

// The sample count is cut to a whole number, so 0.5 s gives 11025 samples and 0.01 s gives 220.
std::shared_ptr<AudioClip> clipOf(float seconds, const char* name) {
  return AudioClip::fromSamples(std::vector<int16_t>(static_cast<size_t>(seconds * 22050), 100),
                                22050, name);
}

// A source made in code with its settings in place before it wakes, as scene loading does.
AudioSource* addSource(GameObject* g, std::shared_ptr<AudioClip> clip, bool playOnAwake = false,
                       bool loop = false) {
  auto s = std::make_unique<AudioSource>();
  s->clip = std::move(clip);
  s->playOnAwake = playOnAwake;
  s->loop = loop;
  // The object takes ownership here, so the returned pointer is only borrowed and must not be used
  // after the object is destroyed.
  return static_cast<AudioSource*>(g->addComponent(std::move(s)));
}

// Points SDL at an audio driver for one test and puts the old choice back.
class AudioDriverScope {
 public:
  explicit AudioDriverScope(const char* driver) {
    // SDL_getenv returns null for an unset variable, which a std::string cannot be built from. The
    // text is copied because the next line changes the environment it points into.
    if (const char* old = SDL_getenv("SDL_AUDIODRIVER")) old_ = old;
    SDL_setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverScope() { SDL_setenv("SDL_AUDIODRIVER", old_.c_str(), 1); }

 private:
  std::string old_;
};

// The engine must be declared before the object, since members are initialised in that order and
// the object is created by the engine.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The listener volume is static and outlives the engine, so a test that lowers it would
  // otherwise scale the volumes of the next one.
  void TearDown() override { AudioListener::setVolume(1); }
  Engine engine{EngineConfig{.headless = true}};
  GameObject* object = engine.createObject("Speaker");
};

}  // namespace

TEST(AudioClipTest, GameClipsKnowTheirLengthWithoutADevice) {
  struct Case {
    const char* path;
    float seconds;
  } cases[] = {{"audio/tap.wav", 0.15f},
               {"audio/button_click.wav", 0.08f},
               {"audio/lamp_hum.wav", 2.0f},
               {"audio/jack_in_box.wav", 2.0f}};
  for (const Case& c : cases) {
    std::string error;
    auto clip = Assets::get<AudioClip>(c.path, error);
    ASSERT_TRUE(clip) << c.path << ": " << error;
    // The tolerance of 0.002 s is about 44 samples at 22050 Hz.
    EXPECT_NEAR(clip->length(), c.seconds, 0.002f) << c.path;
    EXPECT_EQ(clip->frequency(), 22050) << c.path;
    EXPECT_EQ(clip->channels(), 1) << c.path;
  }
  std::string error;
  // The name is the path without its folder and extension. The pointer needs no check, as the loop
  // has already asserted that this clip loads.
  EXPECT_EQ(Assets::get<AudioClip>("audio/tap.wav", error)->name(), "tap");
}

TEST(AudioClipTest, LoadFailuresNameTheAssetPath) {
  struct Case {
    const char* path;
    const char* why;
  } cases[] = {{"audio/no_such_sound.wav", "there is no such file"},
               {"audio/README.md", "not a WAV file"},
               {"../outside.wav", "not a valid asset path"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::load(c.path, error)) << c.path;
    EXPECT_NE(error.find(std::string("\"") + c.path + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(AudioClipTest, OggLengthComesFromTheLastPage) {
  // The smallest Ogg Vorbis layout the reader looks at: an identification header (44100 Hz,
  // stereo) on the first page and a last page whose granule position is 88200 samples.
  std::vector<uint8_t> b = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  // An Ogg page header is 27 bytes plus its segment table, here of one entry, so the packet starts
  // at byte 28.
  b.resize(28, 0);
  // Packet type 1, the codec name, a four-byte version, two channels, then the rate in
  // little-endian order: 0x0000AC44 is 44100.
  const uint8_t id[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
  b.insert(b.end(), std::begin(id), std::end(id));
  b.resize(80, 0);
  // Flag 4 marks the last page. The granule position 0x00015888, low byte first, is 88200, and
  // 88200 / 44100 gives the 2 seconds expected below.
  const uint8_t last[] = {'O', 'g', 'g', 'S', 0, 4, 0x88, 0x58, 0x01, 0, 0, 0, 0, 0};
  b.insert(b.end(), std::begin(last), std::end(last));
  b.resize(b.size() + 20, 0);
  std::string error;
  auto clip = AudioClip::fromFileBytes(b, "music", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  EXPECT_EQ(clip->channels(), 2);
}

TEST_F(AudioSourceTest, PlayLastsTheClipLengthInRealTimeThenStops) {
  AudioSource* s = addSource(object, clipOf(0.5f, "half"));
  EXPECT_FALSE(s->isPlaying()) << "playOnAwake is off";
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Time::setTimeScale(0);  // a paused game still plays its sounds
  engine.runFrames(29);   // 0.483 s
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 29.0f / 60, 1e-3f);
  // Frame 31 is at 0.517 s. Stepping two frames avoids checking at frame 30, which falls exactly
  // on the 0.5 s end where rounding could decide the result.
  engine.runFrames(2);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  Time::setTimeScale(1);

  // Play restarts a clip that is playing.
  s->Play();
  engine.runFrames(20);
  s->Play();
  EXPECT_EQ(s->time(), 0);
  // The first play, the one after the clip ran out and the restart each count.
  EXPECT_EQ(s->playCount(), 3);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingUntilStopped) {
  AudioSource* s = addSource(object, clipOf(0.25f, "hum"), true, true);
  ASSERT_TRUE(s->isPlaying()) << "playOnAwake";
  engine.runFrames(130);  // more than eight lengths
  EXPECT_TRUE(s->isPlaying());
  EXPECT_LT(s->time(), 0.25f);
  // 130 frames are 2.167 s. Eight whole lengths take 2 s of that, which leaves a position of 0.167
  // s.
  EXPECT_NEAR(s->time(), std::fmod(130.0f / 60, 0.25f), 1e-3f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  engine.runFrames(1);
  EXPECT_EQ(engine.subsystem<AudioSystem>()->voicesPlaying(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheMainClip) {
  AudioSource* s = addSource(object, clipOf(1, "music"));
  auto pop = clipOf(0.2f, "pop");
  s->PlayOneShot(pop);
  s->PlayOneShot(pop, 0.5f);
  EXPECT_FALSE(s->isPlaying()) << "one-shots are not the main clip";
  EXPECT_EQ(s->oneShotsPlaying(), 2);

  s->Play();
  engine.runFrames(6);
  s->PlayOneShot(pop);
  EXPECT_EQ(s->oneShotsPlaying(), 3);
  EXPECT_NEAR(s->time(), 0.1f, 1e-3f);
  // A pop lasts 12 frames. The first two have now had 6 + 7 = 13, the third only 7.
  engine.runFrames(7);  // the first two are over, the third still sounds
  EXPECT_EQ(s->oneShotsPlaying(), 1);
  EXPECT_TRUE(s->isPlaying());
  // This counts every one-shot started, including those that have ended, unlike oneShotsPlaying.
  EXPECT_EQ(s->oneShotCount(), 3);

  s->Stop();
  EXPECT_EQ(s->oneShotsPlaying(), 0) << "Stop ends one-shots too";
  EXPECT_FALSE(s->isPlaying());

  AudioSystem* sys = engine.subsystem<AudioSystem>();
  EXPECT_EQ(sys->playCount("pop"), 3);
  EXPECT_EQ(sys->playCount("music"), 1);
  // The log is in start order: pop, pop at half scale, music, pop. Index 1 is therefore the second
  // pop.
  EXPECT_FLOAT_EQ(sys->playLog()[1].volume, 0.5f);
  EXPECT_TRUE(sys->playLog()[1].oneShot);
  EXPECT_EQ(sys->playLog()[1].object, "Speaker");
}

// A long session: the play log keeps the latest sounds only, the counts keep them all.
TEST_F(AudioSourceTest, ThePlayLogKeepsTheLatestSoundsAndCountsThemAll) {
  AudioSource* s = addSource(object, clipOf(0.01f, "music"));
  auto pop = clipOf(0.01f, "pop");
  engine.runFrames(1);
  // With the music clip played last there are limit + 6 starts, so the log has to drop its oldest
  // entries while playCount still reports all the pops.
  const size_t total = AudioSystem::kPlayLogLimit + 5;
  for (size_t i = 0; i < total; ++i) s->PlayOneShot(pop);
  s->Play();
  AudioSystem* sys = engine.subsystem<AudioSystem>();
  ASSERT_EQ(sys->playLog().size(), AudioSystem::kPlayLogLimit);
  EXPECT_EQ(sys->playLog().back().clip, "music");
  EXPECT_EQ(sys->playCount("pop"), int(total));
  EXPECT_EQ(sys->playCount("music"), 1);
  // Clearing the log resets the counts as well.
  sys->clearPlayLog();
  EXPECT_EQ(sys->playCount("pop"), 0);
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnPauseGoesOn) {
  AudioSource* s = addSource(object, clipOf(1, "music"));
  s->Play();
  s->PlayOneShot(clipOf(0.2f, "pop"));
  engine.runFrames(6);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // These 60 frames are a full second, far more than the 0.1 s the pop had left, so it would have
  // ended had its time not been held.
  engine.runFrames(60);
  EXPECT_NEAR(s->time(), 0.1f, 1e-3f);
  EXPECT_EQ(s->oneShotsPlaying(), 1) << "a paused one-shot does not run out";
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  engine.runFrames(6);
  EXPECT_NEAR(s->time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, SourceAddedAtRunTimeCreatesTheSilentSystemAndPlaysOnFirstEnable) {
  engine.runFrames(2);
  ASSERT_EQ(engine.subsystem<AudioSystem>(), nullptr);
  AudioSource* s = addSource(object, clipOf(1, "cheer"), /*playOnAwake=*/true);
  AudioSystem* sys = engine.subsystem<AudioSystem>();
  ASSERT_NE(sys, nullptr);
  EXPECT_TRUE(sys->silent());
  EXPECT_EQ(sys->silentReason(), "headless");
  EXPECT_TRUE(s->isPlaying());

  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying()) << "disabling stops";
  s->setEnabled(true);
  EXPECT_FALSE(s->isPlaying()) << "playOnAwake plays on the first enable only";
  EXPECT_EQ(sys->playCount("cheer"), 1);

  // Playing a disabled source is refused, as a sound from a hidden object would be a bug.
  s->setEnabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  // A refused Play does not raise the count either.
  EXPECT_EQ(s->playCount(), 1);
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsSounds) {
  AudioSource* s = addSource(object, clipOf(1, "music"), true, true);
  s->PlayOneShot(clipOf(1, "pop"));
  AudioSystem* sys = engine.subsystem<AudioSystem>();
  EXPECT_EQ(sys->voicesPlaying(), 2);
  destroy(object);
  // Neither sound could end by itself in two frames: one loops and the other lasts a second. The
  // system belongs to the engine, so its pointer outlives the object.
  engine.runFrames(2);
  EXPECT_EQ(sys->voicesPlaying(), 0);
}

TEST_F(AudioSourceTest, VolumeIsSourceTimesScaleTimesListener) {
  AudioSource* s = addSource(object, clipOf(1, "music"));
  struct Case {
    float volume, scale, listener;
    bool mute;
    float expected;
  } cases[] = {{1, 1, 1, false, 1}, {0.5f, 1, 0.5f, false, 0.25f}, {0.8f, 0.5f, 1, false, 0.4f},
               {1, 1, 1, true, 0},  {2, 1, 1, false, 1},           {-1, 1, 1, false, 0}};
  // The last two rows show the limits: a volume of 2 gives 1 and a volume of -1 gives 0. Mute
  // gives 0 whatever the factors are.
  for (const Case& c : cases) {
    s->volume = c.volume;
    s->mute = c.mute;
    AudioListener::setVolume(c.listener);
    EXPECT_FLOAT_EQ(s->effectiveVolume(c.scale), c.expected)
        << c.volume << " x " << c.scale << " x " << c.listener;
  }
}

// With SDL's dummy driver the real mixer runs without speakers: volume changes must reach
// the mixer channel of a sound that is already playing (at the mix's headroom).
TEST_F(AudioSourceTest, VolumeChangesReachThePlayingMixerChannel) {
  // The driver has to be chosen before the AudioSystem is built, because SDL reads the variable
  // when it opens audio.
  AudioDriverScope driver("dummy");
  AudioSystem* sys = engine.addSubsystem(std::make_unique<AudioSystem>(AudioSystemDef{}));
  if (sys->silent()) GTEST_SKIP() << "no dummy audio driver: " << sys->silentReason();
  AudioSource* s = addSource(object, clipOf(2, "music"), false, true);
  s->volume = 0.5f;
  s->Play();
  // Passing -1 to these mixer calls reads a value without changing it. The first playing channel
  // is taken, so the result is only meaningful while a single sound plays.
  auto playingChannelVolume = [] {
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
      if (Mix_Playing(i)) return Mix_Volume(i, -1);
    return -1;
  };
  // SDL_mixer volumes run to 128, so 0.5 is 64 before headroom. Adding 0.5 before the cast rounds
  // to the nearest step.
  EXPECT_EQ(playingChannelVolume(), static_cast<int>(64 * kMixHeadroom + 0.5f));
  s->volume = 0.25f;
  // A changed volume is checked after a frame has run, whereas Play has already set the channel by
  // the time it returns.
  engine.runFrames(1);
  EXPECT_EQ(playingChannelVolume(), static_cast<int>(32 * kMixHeadroom + 0.5f));
  AudioListener::setVolume(0.5f);
  engine.runFrames(1);
  EXPECT_EQ(playingChannelVolume(), static_cast<int>(16 * kMixHeadroom + 0.5f));
  s->mute = true;
  engine.runFrames(1);
  EXPECT_EQ(playingChannelVolume(), 0);

  // Many overlapping one-shots get more channels instead of cutting each other off.
  // The pops last long enough that none ends while the loop runs on a loaded machine.
  for (int i = 0; i < 40; ++i) s->PlayOneShot(clipOf(20, "pop"));
  int playing = 0;
  for (int i = 0; i < Mix_AllocateChannels(-1); ++i) playing += Mix_Playing(i);
  // The 40 pops plus the looping music, which is muted but still occupies its channel.
  EXPECT_EQ(playing, 41);
}

TEST_F(AudioSourceTest, NoSoundDeviceMeansSilentPlayWithOneLogLine) {
  // Audio that is already open would not be opened again with the new driver name, so the failure
  // could not be provoked.
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "SDL audio is already open in this process";
  AudioDriverScope driver("no_such_driver");
  Log::clearCapture();
  AudioSystem* sys = engine.addSubsystem(std::make_unique<AudioSystem>(AudioSystemDef{}));
  EXPECT_TRUE(sys->silent());
  int lines = 0;
  // rfind from position 0 tests for a prefix, and each match adds 1 to the tally.
  for (const LogLine& l : Log::captured())
    lines += l.text.rfind("Audio: no sound device, playing silently: ", 0) == 0;
  EXPECT_EQ(lines, 1);

  AudioSource* s = addSource(object, clipOf(0.1f, "tap"), true);
  EXPECT_TRUE(s->isPlaying()) << "state is kept without a device";
  engine.runFrames(7);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(sys->playCount("tap"), 1);
}

TEST_F(AudioSourceTest, CopyOfAPlayingSourceStartsSilentThenPlaysOnAwakeItself) {
  AudioSource* original = addSource(object, clipOf(1, "music"), /*playOnAwake=*/false);
  original->Play();
  engine.runFrames(10);
  GameObject* copy = instantiate(*object);
  AudioSource* s = copy->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  // A copy takes the settings but not the playback state, so the 10 frames already played do not
  // carry over.
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->playCount(), 0);
  EXPECT_EQ(s->time(), 0);

  original->playOnAwake = true;
  original->Stop();
  AudioSource* again = instantiate(*object)->getComponent<AudioSource>();
  EXPECT_TRUE(again->isPlaying());
  EXPECT_EQ(again->playCount(), 1);
  // Both sources share one clip; the samples are not duplicated.
  EXPECT_EQ(again->clip, original->clip);
}

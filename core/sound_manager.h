// The scene's sound service: one-shot effects on one audio source, a single looping sound on
// another. Its scene object is named "SoundManager".
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
class AudioSource;
}  // namespace tt

class SoundManager : public tt::Component {
 public:
  static inline tt::Ref<SoundManager> instance;

  tt::Ref<tt::AudioSource> effectSource;
  tt::Ref<tt::AudioSource> loopSource;
  std::shared_ptr<tt::AudioClip> buttonClick;
  std::shared_ptr<tt::AudioClip> hitPSEffect;
  std::vector<std::shared_ptr<tt::AudioClip>> arrayOfCheerUps;
  std::shared_ptr<tt::AudioClip> LetsPlay;
  std::shared_ptr<tt::AudioClip> LetsGetCreative;

  // Plays x once on the effect source; effects may overlap. A null clip plays nothing.
  void PlayEffect(std::shared_ptr<tt::AudioClip> x);
  // The same, heard from where `at` (a world point) is on the screen: left of the middle
  // more in the left speaker, right of it in the right one.
  void PlayEffectAt(std::shared_ptr<tt::AudioClip> x, tt::Vec3 at);
  // Where a world point stands between the speakers, -1..+1: its place across the main
  // camera's view, at most kMostPan to either side (never all in one ear); 0 without a camera.
  static float panOf(tt::Vec3 at);
  static constexpr float kMostPan = 0.7f;
  // Replaces whatever the loop source played with x and starts it.
  void PlayLoop(std::shared_ptr<tt::AudioClip> x);
  // Silences the loop source and clears its clip.
  void StopLoop();
  // Sets the volume of both sources.
  void ChangeVolume(float value);

  void Awake() override;
};

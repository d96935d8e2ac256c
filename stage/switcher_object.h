// A tappable object that switches scene objects or particle effects on and off, with a
// looping sound while on.
#pragma once

#include <memory>
#include <vector>

#include "core/tap_activity.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class ParticleSystem;
class AudioClip;
class AudioSource;
}  // namespace tt

class SwitcherObject : public TapActivity {
 public:
  bool isParticleSystemBased = false;
  std::vector<tt::Ref<tt::GameObject>> arrayOfToTurnOn;
  std::vector<tt::Ref<tt::ParticleSystem>> arrayOfParticleSystems;
  bool isParticleLoopBased = true;  // false: every tap plays the effects once
  std::shared_ptr<tt::AudioClip> tappingSound;
  std::shared_ptr<tt::AudioClip> loopingSound;
  tt::Ref<tt::AudioSource> audioSourceObject;
  bool turnOffBGMusic = false;
  float tmp = 0;           // background music volume saved at switch-on
  bool touchCount = true;  // true: the next tap switches on

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kSwitcher; }
  // Whether it is switched on (a loop of effects running, or its objects shown).
  bool isOn() const { return !touchCount; }
  // Switches on as a tap would, without the tap's sound: a restored place comes back lit,
  // humming its loop.
  void switchOnQuietly();

  void Start() override;

 private:
  void switchOnSound();
  // Turns the background music down while the switch plays, keeping its volume in tmp.
  void silenceBackgroundMusic();
  void switchOffSound();
  tt::Sequence stopAfter(float seconds);
};

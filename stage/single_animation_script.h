// A tappable object that plays one animation; the clip itself calls the operations below at
// chosen frames and re-arms the object with EndAnimation.
#pragma once

#include <memory>

#include "core/tap_activity.h"
#include "platform/ref.h"

namespace tt {
class AnimationClip;
class AudioClip;
class ParticleSystem;
}  // namespace tt

class SingleAnimationScript : public TapActivity {
 public:
  std::shared_ptr<tt::AnimationClip> animationClipToPlay;
  std::shared_ptr<tt::AudioClip> hammerSound;
  std::shared_ptr<tt::AudioClip> numberSound;
  tt::Ref<tt::ParticleSystem> particlePS;
  tt::Ref<tt::ParticleSystem> hammerParticle;

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kSingleAnimation; }

  // Animation events.
  void EndAnimation();
  void AllowDrag();
  void StopDrag();
  void PlaySound();
  void PlayParticleSystem();
  void HammerParticle();
  void SoundNumber();

 private:
  void setCharacterDraggable(bool allow);
};

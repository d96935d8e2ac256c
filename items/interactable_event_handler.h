// Tilts an item while it is carried, with a grain effect and a looping sound.
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
class ParticleSystem;
}  // namespace tt

class InteractableEventHandler : public tt::Component {
 public:
  float rotationAngle = 0;
  float initialAngle = 0;
  tt::Ref<tt::ParticleSystem> grainPS;
  std::shared_ptr<tt::AudioClip> soundToPlay;

  void StartEffect();
  void EndEffect();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Makes a UI button answer every click with a sound: the scene's button click, or its own
// clip when one is set.
#pragma once

#include <memory>

#include "platform/component.h"

namespace tt {
class AudioClip;
}

class ButtonSound : public tt::Component {
 public:
  std::shared_ptr<tt::AudioClip> clip;  // empty: SoundManager's buttonClick

  void OnEnable() override;
  void OnDisable() override;

 private:
  void clicked();
};

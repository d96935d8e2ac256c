// Applies the music and sound switches to a minigame scene when it starts.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class AudioSource;
}

class MinigameAudioScript : public tt::Component {
 public:
  tt::Ref<tt::AudioSource> backgroundMusic;  // the minigame's own music, or none
  std::vector<tt::Ref<tt::AudioSource>> audios;

  void Start() override;
};

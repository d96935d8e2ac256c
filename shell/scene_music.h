// The game's music in a place or a minigame. The music is one object named "BGMusic" that
// lives across scene loads; the main menu makes it (each visit replaces it). A scene opened
// without the menu first (from the command line, or a relaunch into a saved place) finds
// none, and this starts it with `clip`, at the music switch's volume, so the child hears
// music there too; the menu's next visit replaces it as usual.
#pragma once

#include <memory>

#include "platform/component.h"

namespace tt {
class AudioClip;
}

class SceneMusic : public tt::Component {
 public:
  std::shared_ptr<tt::AudioClip> clip;  // "clip": the music started when none plays

  void Start() override;
};

// The sliding glass pane of a cabinet; the shelf behind it takes and gives items only while
// the pane is open (scene wired).
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
}

class UperRightGLass : public tt::Component {
 public:
  tt::Ref<tt::GameObject> glass;
  tt::Ref<tt::GameObject> placingObjectsInsideGlass;  // collider + PlacingObjectData
  std::shared_ptr<tt::AudioClip> glassSound;
  bool isOpen = false;

  void StartActivity();
  void StopActivity();

 private:
  void setShelfOpen(bool open);
};

// The fish scale: a fish laid on it is held while the needle swings out; taken off, the
// needle swings back.
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
}  // namespace tt

class FishWeightHandler : public tt::Component {
 public:
  tt::Ref<tt::GameObject> needle;
  std::shared_ptr<tt::AudioClip> beepSound;  // not played
  bool OnMachine = false;
  int index = 0;  // not used

  void OnObjectPlaced(tt::Transform* parentX);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

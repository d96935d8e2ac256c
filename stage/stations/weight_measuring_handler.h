// The luggage scale: a bag laid on it is held while the needle swings out and its weight
// picture shows; taken off, the needle swings back.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
}  // namespace tt

class WeightMeasuringHandler : public tt::Component {
 public:
  tt::Ref<tt::GameObject> needle;
  std::vector<tt::Ref<tt::GameObject>> bagsOnScreen;  // display pictures, named like the bags
  std::shared_ptr<tt::AudioClip> beepSound;           // not played
  bool OnMachine = false;                             // something lies on the scale
  int index = -1;                                     // the picture of the item placed last

  void OnObjectPlaced(tt::Transform* parentX);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

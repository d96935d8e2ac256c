// The walk-through body scanner: while a character stands in it, its light runs and it hums.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class AudioSource;
}  // namespace tt

class SecurityScannerHandler : public tt::Component {
 public:
  tt::Ref<tt::GameObject> scannerLight;  // with an animator
  tt::Ref<tt::AudioSource> scannerSound;
  bool check = false;  // a character is being scanned

  void OnObjectPlaced(tt::Transform* parentX);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

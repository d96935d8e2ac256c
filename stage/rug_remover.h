// Animation events of the rug: switch its own collider and the jail's together.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class RugRemover : public tt::Component {
 public:
  tt::Ref<tt::GameObject> jail;

  void OnEnableCollider();
  void DisableCollider();

 private:
  void setColliders(bool on);
};

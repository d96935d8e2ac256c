// What the items ask of the scene's character bar (the stage's CharacterBarController): a
// character dropped back is given a standing point there, a character in the bar has the bar's
// scale, and the bar follows a character dragged over it. The items reach the bar only through
// this contract, so items/ does not depend on the stage.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class Transform;
}

class CharacterBar : public tt::Component {
 public:
  // The scene's bar (the last one created wins); set with CharacterBarController::instance.
  static inline tt::Ref<CharacterBar> current;

  // Scale of a character standing in a bar without one.
  static constexpr float kDefaultCharacterScale = 0.7f;

  // The free standing point nearest to the character (the first point when all are taken),
  // nullptr when the bar has no points.
  virtual tt::Transform* standingPointFor(tt::Transform& character) = 0;
  // Uniform scale of a character standing in the bar.
  virtual float characterScaleInBar() const = 0;
  // A character is being dragged: the bar makes room for it when it is over the bar.
  virtual void followDraggedCharacter(tt::Transform& character) = 0;
};

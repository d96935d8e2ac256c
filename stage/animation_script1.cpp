#include "stage/animation_script1.h"

#include "platform/component_type.h"
#include "platform/transform.h"

static const tt::Registration<AnimationScript1> kType(
    "AnimationScript1", [](tt::ComponentTable<AnimationScript1>& t) {
      t.op("changeDirectionToLeft", &AnimationScript1::changeDirectionToLeft);
      t.op("changeDirectionToRight", &AnimationScript1::changeDirectionToRight);
    });

void AnimationScript1::changeDirectionToLeft() {
  transform().setRotation(tt::Quat::identity());
}

void AnimationScript1::changeDirectionToRight() {
  // A half turn about the object's own y axis mirrors it; twice gives the first facing back.
  transform().setLocalRotation(transform().localRotation() * tt::Quat::fromEuler(0, 180, 0));
}

/*
 * Ties the object's Collider2D to this component's enable and disable callbacks, looking it up
 * anew in both, so an object without one passes through unchanged and no pointer is kept.
 */
#include "stage/animation_script.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/physics/collider_2d.h"

static const tt::Registration<AnimationScript> kType("AnimationScript",
                                                     [](tt::ComponentTable<AnimationScript>&) {});

void AnimationScript::OnEnable() {
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(true);
}

void AnimationScript::OnDisable() {
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(false);
}

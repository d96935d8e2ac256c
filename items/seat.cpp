/*
 * Finds the seat a character rests on by climbing two levels of the transform tree, and offers the
 * seat's pose, lying angle and front picture as scene settings.
 */
#include "items/seat.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/sprite.h"
#include "platform/transform.h"

static const tt::Registration<Seat> kType("Seat", [](tt::ComponentTable<Seat>& t) {
  t.setting("pose", &Seat::pose, "how a child rests on it", "Stand, Sit, SitOnFloor, Lie");
  t.setting("lieAngle", &Seat::lieAngle,
            "how far a lying child turns; +90 puts her head to the left", "degrees");
  t.setting("front", &Seat::front,
            "the seat's front drawn over a seated child's lap; none draws nothing");
});

Seat* Seat::holding(const tt::Transform& character) {
  const tt::Transform* point = character.parent();
  const tt::Transform* seat = point ? point->parent() : nullptr;
  if (!seat) return nullptr;
  Seat* s = seat->gameObject().getComponent<Seat>();
  // A disabled or inactive seat counts as no seat, so callers need only test for nullptr.
  return s && s->isActiveAndEnabled() ? s : nullptr;
}

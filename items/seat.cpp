#include "items/seat.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/sprite.h"
#include "platform/transform.h"

static const tt::Registration<Seat> kType("Seat", [](tt::ComponentTable<Seat>& t) {
  t.setting("pose", &Seat::pose);
  t.setting("lieAngle", &Seat::lieAngle);
  t.setting("front", &Seat::front);
});

Seat* Seat::holding(const tt::Transform& character) {
  const tt::Transform* point = character.parent();
  const tt::Transform* seat = point ? point->parent() : nullptr;
  if (!seat) return nullptr;
  Seat* s = seat->gameObject().getComponent<Seat>();
  return s && s->isActiveAndEnabled() ? s : nullptr;
}

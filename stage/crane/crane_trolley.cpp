/*
 * Follows the hook in LateUpdate, after the frame's Update calls have moved it, so that trolley
 * and cable do not lag a frame behind.
 */
#include "stage/crane/crane_trolley.h"

#include <algorithm>

#include "platform/component_type.h"
#include "platform/render/sprite_renderer.h"

namespace {
using Table = tt::ComponentTable<CraneTrolley>;
const tt::Registration<CraneTrolley> kType("CraneTrolley", [](Table& t) {
  t.setting("carHook", &CraneTrolley::carHook, "the hook it runs above");
  t.setting(
      "cable", &CraneTrolley::cable,
      "the cable (a sliced sprite) drawn from the trolley down to the hook; none draws no cable");
  t.setting("cableTop", &CraneTrolley::cableTop,
            "where the cable starts, above the trolley's height", "world units");
  t.setting("cableBottom", &CraneTrolley::cableBottom,
            "where the cable ends, above the hook's height", "world units");
});
}  // namespace

void CraneTrolley::LateUpdate() {
  tt::GameObject* hook = carHook.get();
  if (!hook) return;
  const tt::Vec3 below = hook->transform().position();
  tt::Vec3 at = transform().position();
  at.x = below.x;
  transform().setPosition(at);
  tt::GameObject* line = cable.get();
  if (!line) return;
  const float top = at.y + cableTop;
  // A hook raised above the cable's top (limits set wrongly) gets no cable rather than one
  // drawn upside down.
  const float bottom = std::min(top, below.y + cableBottom);
  tt::Transform& t = line->transform();
  // With top 5.5 and bottom 1.5 the cable is centred at 3.5 and 4 long, which joins both ends for
  // a picture whose pivot is in its middle. With the hook too high, bottom equals top and the
  // length is 0.
  t.setPosition({at.x, (top + bottom) / 2, t.position().z});
  if (auto* picture = line->getComponent<tt::SpriteRenderer>()) picture->size.y = top - bottom;
}

/*
 * Runs one list of colliders, in the order given, past a Taker and stops at the first that settles
 * the matter. The Taker's hooks do the moving; the walk keeps the order of the questions: first
 * look, area, floor, last collider. Floor that is merely noted does not stop it, so an area
 * further on can still win.
 */
#include "items/drop_rule.h"

#include "items/drop_probe.h"
#include "items/placing_object_data.h"
#include "platform/game_object.h"
#include "platform/physics/collider_2d.h"

namespace drop {

Walk walk(const std::vector<tt::Collider2D*>& colliders, Taker& taker, Look look) {
  Walk result;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    tt::Collider2D* collider = colliders[i];
    if (!collider) continue;
    switch (taker.firstLook(*collider, look)) {
      case Word::Skip:
        continue;
      case Word::Taken:
        result.taken = true;
        return result;
      case Word::Pass:
        break;
    }
    auto* area = collider->gameObject().getComponent<PlacingObjectData>();
    if (area && (area->enabled() || !taker.onlySwitchedOnAreas())) {
      const int listing = taker.listingOf(*collider);
      taker.sawArea(*area, listing >= 0, i, look);
      if (listing < 0) continue;
      if (!area->hasPoints()) {
        taker.enterArea(*area, look);
        result.taken = true;
        return result;
      }
      const int point = taker.freePoint(listing);
      if (point < 0) continue;  // full: the next collider may still take it
      if (taker.takePoint(*area, point, look)) {
        result.taken = true;
        return result;
      }
      continue;
    }
    if (isGround(*collider)) {
      const Ground g = taker.ground(look);
      if (g == Ground::Noted) {
        result.groundSeen = true;
        continue;
      }
      if (g == Ground::Ends) {
        result.taken = true;
        return result;
      }
    }
    // Not reached when the last collider was skipped, an unlisted or full area, or noted floor,
    // because those cases have gone on with the loop above.
    if (i + 1 == colliders.size() && taker.endsOnLastOther(look)) {
      result.taken = true;
      return result;
    }
  }
  return result;
}

}  // namespace drop

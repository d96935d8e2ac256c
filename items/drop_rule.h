// The rule every released thing follows, written once. Nearest first, over what lies under the
// release point and then over what a ray straight down meets:
//   - a collider with an area the thing lists takes it: an area without points whole, one with
//     points at its nearest free point; a full area is passed over;
//   - a floor strip ("Ground") is noted (items and characters settle on it when no area took
//     them) or ends the look (garments go home);
//   - anything else is passed over.
// What differs between items, tethered toys, garments and characters is in the hooks of
// `Taker`, which Interactable implements for plain items and the others override.
#pragma once

#include <cstddef>
#include <vector>

namespace tt {
class Collider2D;
}
class PlacingObjectData;

namespace drop {

// Which list a walk goes over.
enum class Look { AtReleasePoint, Below };

// What a hook says about the collider it was shown.
enum class Word {
  Pass,   // go on with the rule for this collider
  Skip,   // go on with the next collider
  Taken,  // the thing has been dealt with: the walk ends
};

// What a floor strip means to the thing.
enum class Ground { Noted, Ends, Ignored };

class Taker {
 public:
  virtual ~Taker() = default;
  // Whether an area whose component is switched off still counts as an area.
  virtual bool onlySwitchedOnAreas() const { return true; }
  // The collider's place in the thing's list of areas it accepts, -1 when unlisted.
  virtual int listingOf(const tt::Collider2D& collider) const = 0;
  // The first word on each collider, before the rule (garments dress a character here).
  virtual Word firstLook(tt::Collider2D&, Look) { return Word::Pass; }
  // An area was met (`listed`: the thing accepts it), the `index`-th collider of the list.
  virtual void sawArea(PlacingObjectData& area, bool listed, std::size_t index, Look look) = 0;
  // Takes the thing into an area without points.
  virtual void enterArea(PlacingObjectData& area, Look look) = 0;
  // The nearest free point of the area at `listing`, -1 when it is full.
  virtual int freePoint(int listing) = 0;
  // Takes the thing to a free point; false when it could not, and the walk goes on.
  virtual bool takePoint(PlacingObjectData& area, int point, Look look) = 0;
  // A floor strip was met; with Ends the hook has done what it means.
  virtual Ground ground(Look look) = 0;
  // The last collider of the list was none of the above; true when that ends the walk.
  virtual bool endsOnLastOther(Look) { return false; }
};

// How a walk ended.
struct Walk {
  bool taken = false;       // a hook dealt with the thing
  bool groundSeen = false;  // a floor strip was noted
};

// Walks one list of colliders (nullptr entries are passed over).
Walk walk(const std::vector<tt::Collider2D*>& colliders, Taker& taker, Look look);

}  // namespace drop

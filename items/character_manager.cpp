/*
 * Lands a dropped character, keeps her draw order and switches her clothes. A release enters at
 * InteractedWith, which walks the colliders at the release point, then tries overlapped seats, the
 * ground seen there and whatever lies straight below, and at last falls back to ResetMyCharacter.
 * The walks call back into sawArea, enterArea and takePoint, which do the parenting and start the
 * moves. ResetMyCharacter may run the drop once more from the pick-up position, with stopRecursion
 * bounding the loop. Start has to run before any sorting by height, because that order is computed
 * from screenHeightFromCenter.
 */
#include "items/character_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/character_bar.h"
#include "core/durations.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "items/attacher_objects.h"
#include "items/drop_probe.h"
#include "items/drop_rule.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "items/resting_place.h"
#include "items/seat.h"
#include "items/sort_order_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/screen.h"
#include "platform/tween.h"

static const tt::Registration<CharacterManager> kType(
    "CharacterManager",
    [](tt::ComponentTable<CharacterManager>& t) {
      t.setting(
          "arrayOfDress", &CharacterManager::arrayOfDress,
          "her outfits, one shown at a time; a garment dropped on her picks one by its index");
      t.setting("arrayOfPants", &CharacterManager::arrayOfPants,
                "her trousers and skirts, one shown at a time");
      t.state("currentDressNumber", &CharacterManager::currentDressNumber);
      t.state("currentPantNumber", &CharacterManager::currentPantNumber);
      t.setting("AutoGetParts", &CharacterManager::AutoGetParts,
                "finds her hands under LeftArm_3 and RightArm_3 when she starts");
      t.setting("arrayOfHands", &CharacterManager::arrayOfHands,
                "her two hands (areas with one point each) that hold things");
      t.state("arrayOfBodyParts", &CharacterManager::arrayOfBodyParts);
      t.state("stopRecursion", &CharacterManager::stopRecursion);
      t.state("stopAnimationEvent", &CharacterManager::stopAnimationEvent);
      t.state("isInCharacterBar", &CharacterManager::isInCharacterBar);
      t.setting("isMale", &CharacterManager::isMale, "garments tagged for boys fit");
      t.setting("isFemale", &CharacterManager::isFemale, "garments tagged for girls fit");
      t.setting("bounceSound", &CharacterManager::bounceSound,
                "played by her hop animation as she lands");
      t.state("screenHeightFromCenter", &CharacterManager::screenHeightFromCenter);
      t.op("InteractedWith", &CharacterManager::InteractedWith);
      t.op("ResetMyCharacter", &CharacterManager::ResetMyCharacter);
      t.op("ResetToCharacterBar", &CharacterManager::ResetToCharacterBar);
      t.op("ChangeMySortingOrderAccordingToWorld",
           &CharacterManager::ChangeMySortingOrderAccordingToWorld);
      t.op("GetActiveDressNumber", &CharacterManager::GetActiveDressNumber);
      t.op("GetActivePantNumber", &CharacterManager::GetActivePantNumber);
      t.op("ChangeMyDressTo", &CharacterManager::ChangeMyDressTo);
      t.op("ChangeMyPantTo", &CharacterManager::ChangeMyPantTo);
      t.op("ResetMyAnimatorEventValues", &CharacterManager::ResetMyAnimatorEventValues);
      t.op("BounceSoundPlay", &CharacterManager::BounceSoundPlay);
    },
    "Interactable");

namespace {

// A character looks a little wider around its release point than the finger's pick.
constexpr float kReleaseRadius = 0.15f;
constexpr float kNeighbourSearchRadius = 2.0f;
// Pivots closer than this count as standing on the same spot; exactly this distance apart does
// not.
constexpr float kNeighbourDistance = 0.1f;

tt::Vec2 flat(tt::Vec3 v) {
  return {v.x, v.y};
}

// Index of the last active entry, or `current` when none is active.
int lastActiveIndex(const std::vector<tt::Ref<tt::GameObject>>& list, int current) {
  // The loop runs to the end, so the last active entry wins: with entries 1 and 3 active the
  // result is 3. Empty entries are passed over.
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (list[i] && list[i]->activeSelf()) current = i;
  return current;
}

// Shows only the entry at `index`; an index outside the list changes nothing, so a bad
// animation event cannot leave the character without clothes.
void showOnly(std::vector<tt::Ref<tt::GameObject>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  // Everything goes off before the chosen entry goes on, so two outfits are not left showing
  // together. If the chosen entry is itself empty, nothing is shown.
  for (auto& entry : list)
    if (entry) entry->setActive(false);
  if (list[index]) list[index]->setActive(true);
}

}  // namespace

void CharacterManager::Start() {
  // Half the height in pixels, so a screen 1080 high gives 540. It is the base of the draw order
  // by height.
  screenHeightFromCenter = static_cast<float>(tt::Screen::height()) * 0.5f;
  Interactable::Start();

  if (AutoGetParts) {
    // Makes indexes 0 and 1 valid before the visit writes to them; a longer list keeps its length.
    if (arrayOfHands.size() < 2) arrayOfHands.resize(2);
    gameObject().visit(false, [&](const tt::GameObject& g) {
      // Left arm is 0, right arm is 1, and other names give -1 and are ignored. The hand is the
      // arm's first child, and an arm without children leaves its entry as it was.
      int hand = g.name() == "LeftArm_3" ? 0 : (g.name() == "RightArm_3" ? 1 : -1);
      if (hand >= 0)
        if (tt::Transform* first = g.transform().child(0))
          arrayOfHands[hand] = &first->gameObject();
      return true;
    });
  }

  // Emptied first, so running Start again does not list the same areas twice.
  arrayOfBodyParts.clear();
  for (PlacingObjectData* area : gameObject().getComponentsInChildren<PlacingObjectData>(false))
    arrayOfBodyParts.emplace_back(area);

  // Brings both numbers in line with the clothes that are switched on at the start.
  GetActiveDressNumber();
  GetActivePantNumber();
}

// Touches the first two entries at most, and a missing hand is skipped.
void CharacterManager::showHands(bool on) {
  for (size_t i = 0; i < arrayOfHands.size() && i < 2; ++i)
    if (arrayOfHands[i]) arrayOfHands[i]->setActive(on);
}

// Tries the landing places in a fixed order and stops at the first that takes her.
// ResetMyCharacter can call it a second time for the same release, so it must stand being run
// twice in a row.
void CharacterManager::InteractedWith() {
  // A negative index means the layer name is unknown, and then she keeps the layer she has.
  if (int layer = tt::Layers::nameToLayer(physicsLayer::kInteractableObject); layer >= 0)
    gameObject().setLayer(layer);
  // Cleared before the landing is known; ResetMyCharacter sets it again if she ends up back in the
  // bar.
  isInCharacterBar = false;
  showHands(true);
  if (auto* ownArea = gameObject().getComponent<PlacingObjectData>()) ownArea->setEnabled(true);

  // While the character's own area plays a dropped item's clip it may only land on ground.
  if (!isAllowToChangeAnimation) {
    DetectNearestGround(true);
    return;
  }

  const tt::Vec2 here = flat(transform().position());
  const drop::Walk atRelease =
      drop::walk(drop::underReleasePoint(here, kReleaseRadius), *this, drop::Look::AtReleasePoint);
  if (atRelease.taken) return;
  // Comes after the release point walk, so an area directly under her middle beats a seat she
  // merely overlaps, but before the ground check, or a floor behind the chair would win.
  if (sitOnOverlappedSeat()) return;
  if (atRelease.groundSeen) {
    resting::settle(gameObject());
    ChangeMySortingOrderAccordingToWorld();
    return;
  }
  // Reached only when the release point offered no area, no seat and no ground.
  const drop::Walk below = drop::walk(drop::straightBelow(here), *this, drop::Look::Below);
  if (below.taken) return;
  if (below.groundSeen)
    DetectNearestGround(false);
  else
    ResetMyCharacter();
}

void CharacterManager::sawArea(PlacingObjectData&, bool listed, size_t, drop::Look look) {
  // Any area met below her, taken or not, ends her standing on the floor.
  if (look == drop::Look::Below) isOnGround = false;
  // An unlisted area met at the release point leaves isOnGround alone; only the look below clears
  // it for those too.
  if (!listed) return;
  tt::Log::info(areaMetLog(look));
  isOnGround = false;
}

// Takes her into an area as a whole rather than onto one of its points. At the release point she
// stays where she was let go and is sorted at once; from above she first falls to the area's
// height.
void CharacterManager::enterArea(PlacingObjectData& area, drop::Look look) {
  transform().setParent(&area.transform(), true);
  // Set after the change of parent, so her local scale ends at originalScale whatever the new
  // parent did to it.
  transform().setLocalScale(originalScale);
  lastInteractedWithObject = &area.gameObject();
  if (look == drop::Look::AtReleasePoint) {
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(),
                                         sortingLayer::kDefaultLayer);
    return;
  }
  tt::Ref<CharacterManager> self(this);
  tt::Ref<PlacingObjectData> areaRef(&area);
  const tt::Vec3 here = transform().position();
  // Keeps her x and moves her to the height of the area's pivot. The draw order changes only on
  // arrival, and both references are checked then because either object may have gone during the
  // fall.
  tt::tween::move(transform(), {here.x, area.transform().position().y, 0}, duration::kTravelDown)
      .onComplete([self, areaRef] {
        if (self && areaRef)
          self->ChangeMySortingOrderAccordingToPlace(areaRef->getSortingOrderToPlace(),
                                                     sortingLayer::kDefaultLayer);
      });
}

// The look makes no difference here: she travels to the point the same way from either walk.
bool CharacterManager::takePoint(PlacingObjectData& area, int point, drop::Look) {
  travelToPoint(area, point);
  return true;
}

// Compares her box with the seats around it and picks one free point. It returns false, changing
// nothing, when she has no box, the box has no area, or no seat qualifies, and the drop then goes
// on to the ground.
bool CharacterManager::sitOnOverlappedSeat() {
  auto* body = gameObject().getComponent<tt::BoxCollider2D>();
  if (!body) return false;
  const tt::Rect me = body->bounds();
  const tt::Vec2 size = me.size();
  if (size.x <= 0 || size.y <= 0) return false;
  // Of the seats overlapped by at least a third of her width (brushing an edge is not
  // sitting), the one whose free point is nearest her middle.
  const tt::Vec2 middle = flat(transform().position());
  PlacingObjectData* best = nullptr;
  int bestPoint = -1;
  float bestDistance = 0;
  // With no direction and no distance the cast sweeps nothing and reports what overlaps her box
  // where it is.
  for (const tt::RaycastHit2D& hit : tt::Physics2D::boxCastAll(me.center(), size, 0, {0, 0}, 0)) {
    tt::Collider2D* c = hit.collider;
    if (!c || !c->gameObject().getComponent<Seat>()) continue;
    const tt::Rect seat = c->bounds();
    // Width the two boxes share, negative when they lie side by side. For a body from 1.0 to 2.5 a
    // third is 0.5: a seat starting at 2.2 shares 0.3 and is passed over, one starting at 1.9 and
    // reaching past her shares 0.6 and counts.
    const float shared = std::min(me.max.x, seat.max.x) - std::max(me.min.x, seat.min.x);
    if (shared < size.x / 3) continue;
    int listIndex = -1;
    PlacingObjectData* area = listedArea(c, &listIndex, false);
    if (!area || !area->hasPoints()) continue;
    // The search for a point goes by the area's index in the list, which listedArea has just
    // filled in. A negative result means no point is available, so a full seat drops out.
    const int point = FindNearestAvailableChildPointInArea(listIndex);
    tt::Transform* spot = point < 0 ? nullptr : area->pointAt(point);
    if (!spot) continue;
    const float d = tt::distance(flat(spot->position()), middle);
    // Strictly nearer, so of two points at equal distance the one found first stays.
    if (!best || d < bestDistance) {
      best = area;
      bestPoint = point;
      bestDistance = d;
    }
  }
  if (!best) return false;
  isOnGround = false;
  travelToPoint(*best, bestPoint);
  return true;
}

// Makes her a child of the point at once and lets the move catch up. Placing sound and area clip
// begin with the travel, while the placed event and the new draw order wait for its end. An index
// without a point returns before anything has changed.
void CharacterManager::travelToPoint(PlacingObjectData& area, int pointIndex) {
  tt::Transform* point = area.pointAt(pointIndex);
  if (!point) return;
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                              area.myAudioSource.get());
  transform().setParent(point, true);
  transform().setLocalScale(originalScale);
  tt::Ref<CharacterManager> self(this);
  tt::Ref<PlacingObjectData> areaRef(&area);
  tt::Ref<tt::GameObject> pointRef(&point->gameObject());
  tt::tween::move(transform(), point->position(), duration::kTravelToPoint)
      .onComplete([self, areaRef, pointRef] {
        // Without the area nothing is left to do; if only the point has gone, the event is skipped
        // and she is still sorted.
        if (!areaRef) return;
        if (pointRef) areaRef->PlayObjectPlacedEvent(&pointRef->transform());
        if (self)
          self->ChangeMySortingOrderAccordingToPlace(areaRef->getSortingOrderToPlace(),
                                                     sortingLayer::kDefaultLayer);
      });
  if (area.clipToPlay) playClipOn(gameObject(), area.clipToPlay);
  lastInteractedWithObject = &area.gameObject();
}

void CharacterManager::ChangeMySortingOrderAccordingToWorld() {
  const tt::Vec3 here = transform().position();
  int extra = 0;
  const int mask = tt::Layers::getMask({physicsLayer::kInteractableObject});
  // A zero mask means the layer was not found, so the neighbour search is left out and only her
  // height counts.
  if (mask != 0) {
    for (tt::Collider2D* c :
         tt::Physics2D::overlapCircleAll(flat(here), kNeighbourSearchRadius, mask)) {
      if (!c || c->gameObject().name() == gameObject().name()) continue;
      auto* other = c->gameObject().getComponent<CharacterManager>();
      // The circle finds colliders, but this test measures from pivot to pivot, so a character
      // whose collider reaches into the circle is still ignored unless she stands on the same
      // spot.
      if (!other ||
          tt::distance(c->gameObject().transform().position(), here) >= kNeighbourDistance)
        continue;
      extra = std::max(extra, other->GetHighestSortingOrder());
    }
  }
  // Lower in the scene gives a higher order. With a half height of 540 and y at -2.37 the parts
  // are 540 and -23, so the order is 563; a neighbour on the same spot whose highest order is 570
  // lifts it to 1133.
  const int order = std::abs(static_cast<int>(std::trunc(screenHeightFromCenter)) -
                             static_cast<int>(std::trunc(here.y * 10))) +
                    extra;
  ChangeMySortingOrderAccordingToPlace(order, sortingLayer::kDefaultLayer);
  if (isOnGround && SortOrderManager::instance)
    SortOrderManager::instance->SortItemsBeforeDrawing();
}

// Returns her to the bar's standing point if she was picked up there and the bar has one for her,
// otherwise to the pick-up position. Rotation and scale are restored first for both ways.
void CharacterManager::ResetMyCharacter() {
  transform().setRotation(originalRotation);
  transform().setLocalScale(originalScale);

  CharacterBar* bar = CharacterBar::current.get();
  // Decided by where she was picked up, not where she was let go: -3.0 lies above -3.66 and means
  // the scene, -4.2 means the bar.
  const bool cameFromScene = ItemMover::previousPosition.y > kCharacterBarTopY;
  tt::Transform* standingPoint =
      !cameFromScene && bar ? bar->standingPointFor(transform()) : nullptr;

  // Back where it was picked up (also when it came from a bar that is gone).
  if (!standingPoint) {
    transform().setParent(nullptr, true);
    transform().setPosition(ItemMover::previousPosition);
    // Drops her again at the old place so that she rejoins the area, seat or ground there. If that
    // drop also finds nothing it comes back here with the flag set, only restores the position and
    // returns.
    if (cameFromScene && !stopRecursion) {
      stopRecursion = true;
      InteractedWith();
      stopRecursion = false;
    }
    return;
  }

  // Done before she is moved to her place in the bar.
  for (AttacherObjects* tethered : gameObject().getComponentsInChildren<AttacherObjects>(false))
    tethered->ResetAttacherObject();
  transform().setParent(standingPoint, true);
  transform().setLocalPosition({0, 0, 0});
  isInCharacterBar = true;
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sortingLayer::kCharacterLayer);
  // The bar exists here, since standingPoint can only have come from it. This scale replaces the
  // originalScale set at the top.
  const float f = bar->characterScaleInBar();
  transform().setLocalScale({f, f, 1});
  cancelInvoke();
}

// Sets only the state, draw order and scale for the bar; her parent and position stay as they are.
void CharacterManager::ResetToCharacterBar() {
  isOnGround = false;
  isInCharacterBar = true;
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sortingLayer::kCharacterLayer);
  // Without a bar the bar's default factor.
  const float f = CharacterBar::current ? CharacterBar::current->characterScaleInBar()
                                        : CharacterBar::kDefaultCharacterScale;
  transform().setLocalScale({f, f, 1});
  cancelInvoke();
}

// Stores the result in currentDressNumber instead of returning it; with no dress active the old
// number stays.
void CharacterManager::GetActiveDressNumber() {
  currentDressNumber = lastActiveIndex(arrayOfDress, currentDressNumber);
}

void CharacterManager::GetActivePantNumber() {
  currentPantNumber = lastActiveIndex(arrayOfPants, currentPantNumber);
}

// Changes what is shown but not currentDressNumber, which the caller sets, as ClothAttacherObjects
// does before calling this.
void CharacterManager::ChangeMyDressTo(int index) {
  showOnly(arrayOfDress, index);
}

void CharacterManager::ChangeMyPantTo(int index) {
  showOnly(arrayOfPants, index);
}

void CharacterManager::ResetMyAnimatorEventValues() {
  stopAnimationEvent = false;
}

void CharacterManager::BounceSoundPlay() {
  if (bounceSound && SoundManager::instance)
    SoundManager::instance->PlayEffectAt(bounceSound, transform().position());
}

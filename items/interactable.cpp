/*
 * Decides where a released item ends up and takes it there. A drop first walks the colliders
 * around the release point and, if that settles nothing, those straight below; the walk calls back
 * into the hooks here, which hang the item on an area or point or note the floor. An item that
 * finds no place goes back to the home recorded when it woke and started, so that record has to
 * exist before a reset. Parent and sorting change at once while movement runs in tweens, whose
 * callbacks check that the item still exists before they finish the landing.
 */
#include "items/interactable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/durations.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "items/character_manager.h"
#include "items/drop_probe.h"
#include "items/drop_rule.h"
#include "items/placing_object_data.h"
#include "items/resting_place.h"
#include "items/sort_order_manager.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/random.h"
#include "platform/tween.h"
#include "platform/ui/canvas.h"

namespace {
tt::Vec2 flatPosition(const tt::Transform& t) {
  return t.position().xy();
}

// The list must not be empty, as there would be no entry to index; the callers test for that
// first.
template <class T>
const std::shared_ptr<T>& randomEntry(const std::vector<std::shared_ptr<T>>& v) {
  return v[static_cast<size_t>(tt::Random::range(0, static_cast<int>(v.size())))];
}

// A pick-up pauses an item's travel for good; the tween is dropped rather than left paused so
// that abandoned travels do not pile up in the tween list.
void haltTravels(tt::GameObject& g) {
  tt::Engine::current().tweens().killAll(g, false);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Lifecycle

void Interactable::Awake() {
  // The home is recorded in two steps: scale and local position here, the parent with rotation and
  // sorting order in Start.
  takeStartPlace();
  int layer = tt::Layers::nameToLayer(physicsLayer::kInteractableObject);
  if (layer >= 0) gameObject().setLayer(layer);
}

// The flag makes the first call the one that counts. Awake and keepHome can both call this, and a
// later call must not take a place the item has since moved to for its home.
void Interactable::takeStartPlace() {
  if (startPlaceTaken_) return;
  startPlaceTaken_ = true;
  originalScale = transform().localScale();
  originalPosition = transform().localPosition();
  // Stands in until takeHomeParent reads the real order from the sprites.
  initSortingOrder = 0;
  initAllowToDrag = isAllowToDrag;
  initIsOnGround = isOnGround;
}

// Also runs once only, from Start or from keepHome, whichever comes first. The parent recorded
// here is the one originalPosition is applied under in ResetMe, so the item should not change
// parents between the two steps.
void Interactable::takeHomeParent() {
  if (homeParentTaken_) return;
  homeParentTaken_ = true;
  tt::Transform* parent = transform().parent();
  initParent = parent ? &parent->gameObject() : nullptr;
  originalRotation = transform().localRotation();
  initSortingOrder = GetLowesetSortingOrder();
}

void Interactable::keepHome() {
  takeStartPlace();
  takeHomeParent();
}

void Interactable::Start() {
  startRan_ = true;
  takeHomeParent();
  // Has to be set before the sorting call at the end of Start, which works out the drawing order
  // from it.
  screenHeightFromCenter = static_cast<float>(tt::Screen::height()) * 0.5f;
  // The width of the first sprite found sets how far dropAtReleasePoint looks: a width of 2 gives
  // a radius of 0.5.
  if (auto* sprite = gameObject().getComponentInChildren<tt::SpriteRenderer>())
    boundsArea = sprite->bounds().size().x;
  // Looping sounds need a source of their own that can be stopped again; one-off sounds go through
  // SoundManager and leave myAudioSource unset.
  if (isLoopType) {
    auto* source = gameObject().addComponent<tt::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    source->volume = ClipVolume;
    myAudioSource = source;
  }
  if (isOnGround) ChangeMySortingOrderAccordingToWorld();
}

// ---------------------------------------------------------------------------------------
// Drop decision

int Interactable::listingOf(const tt::Collider2D& collider) const {
  // Compares the collider object itself, so another collider on the same area does not count as
  // listed. If one is listed twice the lower index is returned. The index is what freePoint
  // expects.
  for (size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i)
    if (arrayOfAreasToCollideWith[i].get() == &collider) return static_cast<int>(i);
  return -1;
}

// Returns the area only if the collider has one and it is listed, and otherwise nullptr. The index
// is written on success alone, so a caller must not read it after a nullptr.
PlacingObjectData* Interactable::listedArea(tt::Collider2D* collider, int* index,
                                            bool mustBeEnabled) const {
  if (!collider) return nullptr;
  auto* area = collider->gameObject().getComponent<PlacingObjectData>();
  if (!area || (mustBeEnabled && !area->enabled())) return nullptr;
  const int listing = listingOf(*collider);
  if (listing < 0) return nullptr;
  if (index) *index = listing;
  return area;
}

void Interactable::InteractedWith() {
  if (dropAtReleasePoint()) return;
  dropBelow();
}

// What lies under the item where it was let go. True when that decided the drop.
bool Interactable::dropAtReleasePoint() {
  std::vector<tt::Collider2D*> colliders =
      drop::underReleasePoint(flatPosition(transform()), drop::releaseRadius(boundsArea));
  // In this mode the walk is not run, so no area hook is called. A floor strip within the radius
  // ends the drop where the item is; without one the look straight down follows.
  if (DetectOnlyGroundWithinSomething) {
    for (tt::Collider2D* c : colliders) {
      if (drop::isGround(*c)) {
        ChangeMySortingOrderAccordingToWorld();
        return true;
      }
    }
    return false;
  }
  // The walk goes through the list before the floor is acted on. With a strip first and a listed
  // area with room second, the area takes the item and the settling below is not reached.
  const drop::Walk walk = drop::walk(colliders, *this, drop::Look::AtReleasePoint);
  if (walk.taken) return true;
  if (!walk.groundSeen) return false;
  resting::settle(gameObject());
  ChangeMySortingOrderAccordingToWorld();
  return true;
}

// Straight down from the item.
void Interactable::dropBelow() {
  // Without the downward look, areas below are not considered: the item falls to the nearest
  // strip, or stays where it is when there is none.
  if (!isCheckDownwards) {
    DetectNearestGround(false);
    return;
  }
  const std::vector<tt::Collider2D*> hits = drop::straightBelow(flatPosition(transform()));
  if (DetectOnlyGroundWithinNothing) {
    const bool ground =
        std::any_of(hits.begin(), hits.end(), [](tt::Collider2D* c) { return drop::isGround(*c); });
    if (ground)
      DetectNearestGround(false);
    else
      ResetMe();
    return;
  }
  const drop::Walk walk = drop::walk(hits, *this, drop::Look::Below);
  if (walk.taken) return;
  // Floor was met but no area took the item, so it falls now. DetectNearestGround looks for the
  // strip again because the walk reports only that one was seen, not which.
  if (walk.groundSeen)
    DetectNearestGround(false);
  else
    ResetMe();
}

const char* Interactable::areaMetLog(drop::Look look) {
  return look == drop::Look::AtReleasePoint ? "Object is dragged inside an area"
                                            : "We raycasted and get an area with points or nor..";
}

// A strip met earlier in the same walk may already have set isOnGround through ground(); a listed
// area withdraws that. Unlisted areas change nothing.
void Interactable::sawArea(PlacingObjectData&, bool listed, size_t, drop::Look look) {
  if (!listed) return;
  tt::Log::info(areaMetLog(look));
  isOnGround = false;
}

// The parent changes first and the sorting second. A drop from the release point is finished at
// once, while one from below still has to travel, so its layer and the area's sorting are
// completed when it lands.
void Interactable::enterArea(PlacingObjectData& area, drop::Look look) {
  enterAreaWithoutPoints(area);
  const bool below = look == drop::Look::Below;
  if (area.isToUseWorldSpace)
    ChangeMySortingOrderAccordingToWorld();
  else
    ChangeMySortingOrderAccordingToPlace(
        area.getSortingOrderToPlace(),
        below ? sortingLayer::kDragLayer : sortingLayer::kDefaultLayer);
  if (below) {
    // Down onto the area's line, drawn over everything until it lands.
    tt::Ref<Interactable> self(this);
    // The area may be gone by the time the item lands, so it is held by a Ref and tested again in
    // the callback.
    tt::Ref<PlacingObjectData> areaRef(&area);
    // Only the height comes from the area. An item at x 3, y 5 over an area at y 1 travels to (3,
    // 1, 0).
    tt::Vec3 target(transform().position().x, area.transform().position().y, 0);
    tt::tween::move(transform(), target, duration::kTravelDown).onComplete([self, areaRef] {
      if (!self) return;
      if (areaRef && areaRef->sortObjectAccordingToPlace)
        areaRef->SortItemsAccordingToPlacingObject();
      self->setActiveSpritesLayer(sortingLayer::kDefault);
    });
  } else if (area.sortObjectAccordingToPlace) {
    // The item is already in place here, so the area can sort its contents now instead of on
    // landing.
    area.SortItemsAccordingToPlacingObject();
  }
  if (animationToTrigger) playClipOn(gameObject(), animationToTrigger);
  lastInteractedWithObject = &area.gameObject();
}

int Interactable::freePoint(int listing) {
  return FindNearestAvailableChildPointInArea(listing);
}

// Ends the walk in each case, since it returns true throughout. placeAtPoint starts the travel;
// what follows decides whether the item shrinks away, plays a clip or is put on the point at once.
bool Interactable::takePoint(PlacingObjectData& area, int point, drop::Look look) {
  placeAtPoint(area, point);
  const bool atRelease = look == drop::Look::AtReleasePoint;
  if (area.isTouchedObjectReset) {
    // The shrinking takes as long as the travel to the point, so the item vanishes as it arrives.
    // FlyHome then resets it, which also brings back the original scale.
    tt::Ref<Interactable> self(this);
    tt::tween::scale(transform(), 0.0f, duration::kTravelToPoint).onComplete([self] {
      if (self) self->FlyHome();
    });
    if (atRelease) return true;
  }
  // The area's clip goes first and plays on the item. The item's own clip plays on the area
  // instead, and only for a drop at the release point; an item arriving from below just travels.
  if (area.clipToPlay) {
    playClipOn(gameObject(), area.clipToPlay);
  } else if (animationToTrigger && atRelease) {
    // The item sits exactly on the point and the area plays the item's clip; the travel
    // (and with it the placed event) does not run.
    haltTravels(gameObject());
    // placeAtPoint has already made the point the parent, so local zero is the point itself.
    transform().setLocalPosition({0, 0, 0});
    playClipOn(area.gameObject(), animationToTrigger);
    if (auto* areaItem = area.gameObject().getComponent<Interactable>())
      areaItem->isAllowToChangeAnimation = false;
  }
  lastInteractedWithObject = &area.gameObject();
  return true;
}

// Answers Noted, not Ends, so that an area further along the list can still take the item. The
// landing is left to dropAtReleasePoint or dropBelow once the walk is over.
drop::Ground Interactable::ground(drop::Look) {
  isOnGround = true;
  return drop::Ground::Noted;
}

void Interactable::enterAreaWithoutPoints(PlacingObjectData& area) {
  transform().setParent(&area.transform(), true);
  // Set after the parent change, so that whatever local scale the change left is replaced by the
  // recorded one.
  transform().setLocalScale(originalScale);
}

void Interactable::placeAtPoint(PlacingObjectData& area, int pointIndex) {
  tt::Transform* point = area.pointAt(pointIndex);
  // Points chosen by FindNearestAvailableChildPointInArea are not null, as it passes over empty
  // entries; this covers an index from elsewhere.
  if (!point) return;
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                              area.myAudioSource.get());
  // Done before the travel, not on arrival: a point counts as taken as soon as it has a child, so
  // a second item cannot pick it while this one is still on its way.
  transform().setParent(point, true);
  transform().setLocalScale(originalScale);
  transform().setLocalRotation(originalRotation);
  if (!area.isToUseWorldSpace) {
    // Items bound for the trash stay in the default layer while they travel; others are lifted
    // into the drag layer until the landing callback puts them back.
    const char* layer = area.gameObject().compareTag(tag::kTrash) ? sortingLayer::kDefaultLayer
                                                                  : sortingLayer::kDragLayer;
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), layer);
  } else {
    ChangeMySortingOrderAccordingToWorld();
  }
  bool isHand = area.gameObject().compareTag(tag::kHandObject);
  tt::Ref<Interactable> owner;
  // The owner stays empty for areas that are not hands, for hands with no character and for
  // characters without an Interactable, hence the tests on it below.
  if (isHand && area.character) owner = area.character->getComponent<Interactable>();
  // The character cannot be carried off while the item travels into its hand.
  if (owner) owner->isAllowToDrag = false;

  tt::Ref<Interactable> self(this);
  tt::Ref<PlacingObjectData> areaRef(&area);
  // Area, point and item can each disappear during the travel, so the callback holds Refs and
  // tests them before use.
  tt::Ref<tt::GameObject> pointRef(&point->gameObject());
  tt::tween::move(transform(), point->position(), duration::kTravelToPoint)
      .onComplete([self, areaRef, pointRef, isHand, owner] {
        if (!self) return;
        if (areaRef && pointRef) areaRef->PlayObjectPlacedEvent(&pointRef->transform());
        // A hand needs the shared sorting of SortOrderManager and its owner made draggable again;
        // other areas sort just their own contents, and only if they ask for it.
        if (isHand) {
          if (owner) owner->isAllowToDrag = true;
          if (SortOrderManager::instance) SortOrderManager::instance->SortItemsBeforeDrawing();
        } else if (areaRef && areaRef->sortObjectAccordingToPlace) {
          areaRef->SortItemsAccordingToPlacingObject();
        }
        self->setActiveSpritesLayer(sortingLayer::kDefault);
      });
}

// ---------------------------------------------------------------------------------------
// Points and ground

int Interactable::FindNearestAvailableChildPointInArea(int Index) {
  // A bad index, a collider that is gone, a collider without an area and a full area all give -1,
  // so the caller cannot tell them apart and simply passes the area over.
  if (Index < 0 || Index >= static_cast<int>(arrayOfAreasToCollideWith.size())) return -1;
  tt::Collider2D* collider = arrayOfAreasToCollideWith[Index].get();
  if (!collider) return -1;
  auto* area = collider->gameObject().getComponent<PlacingObjectData>();
  if (!area) return -1;
  // A taken point is never chosen, however far the free ones are; the item's own point
  // always wins; equal distances keep the lower index.
  constexpr float kOwnPoint = -1;
  int result = -1;
  float best = std::numeric_limits<float>::infinity();
  tt::Vec3 me = transform().position();
  // With free points at distances 3 and 2 and the item's own point third, the values are 3, 2 and
  // -1, so index 2 wins. If the third point held another item it would be skipped and index 1
  // would win.
  for (int i = 0; i < static_cast<int>(area->arrayOfPoints.size()); ++i) {
    tt::Transform* point = area->pointAt(i);
    if (!point) continue;
    float value;
    if (point->childCount() == 0)
      value = tt::distance(me, point->position());
    else if (transform().parent() == point)
      value = kOwnPoint;
    else
      continue;
    if (value < best) {
      best = value;
      result = i;
    }
  }
  return result;
}

// With onGround true, a strip within the small radius around the item settles it on the spot,
// without a travel. Otherwise, or if no such strip is found, it falls to the nearest one below.
void Interactable::DetectNearestGround(bool onGround) {
  tt::Vec3 me = transform().position();
  if (onGround) {
    for (tt::Collider2D* c : drop::underReleasePoint(me.xy(), drop::kGroundCheckRadius)) {
      tt::Log::info(c->gameObject().name());
      if (drop::isGround(*c)) {
        isOnGround = true;
        resting::settle(gameObject());
        ChangeMySortingOrderAccordingToWorld();
        return;
      }
    }
  }
  tt::GameObject* nearest = drop::nearestGroundBelow(me);
  // With no strip below, the item stays where it is and isOnGround is left unchanged.
  if (!nearest) return;
  tt::Ref<Interactable> self(this);
  // Down onto the strip, feet on the floor and clear of the screen buttons.
  const tt::Vec3 target =
      resting::restingPosition(gameObject(), {me.x, nearest->transform().position().y, me.z});
  tt::tween::move(transform(), target, duration::kTravelDown).onComplete([self] {
    if (!self) return;
    // Set before the sorting call, which informs SortOrderManager only for items on the ground,
    // and set on landing because the order depends on the final height.
    self->isOnGround = true;
    self->ChangeMySortingOrderAccordingToWorld();
  });
}

// ---------------------------------------------------------------------------------------
// Going home

void Interactable::FlyHome() {
  // ResetMe is what knows where home is, so the item is first put there at once, its place and
  // size are read, and it is then set back here to make the journey visibly.
  const tt::Vec3 from = transform().position();
  tt::Tweens& tweens = tt::Engine::current().tweens();
  // Counted before the reset so that a new travel can be noticed: 1 before and 2 after means the
  // reset dropped the item somewhere else, and that travel must not be overridden.
  const int travels = tweens.countOf(gameObject());
  ResetMe();
  // Home is put away in a closed locker, or a full home area dropped it on from there.
  if (!gameObject().activeInHierarchy() || tweens.countOf(gameObject()) > travels) return;
  const tt::Vec3 home = transform().position();
  const tt::Vec3 size = transform().localScale();
  // Over everything on the way, then back among the things round its home.
  std::vector<std::pair<tt::SpriteRenderer*, std::string>> layers;
  // Each sprite's layer is remembered separately, as the sprites of one item need not share a
  // layer.
  for (auto* s : gameObject().getComponentsInChildren<tt::SpriteRenderer>()) {
    layers.emplace_back(s, s->sortingLayerName);
    s->sortingLayerName = sortingLayer::kDragLayer;
  }
  transform().setPosition(from);
  // Position and size are changed just before the tweens start, so that both run from here towards
  // the values read at home.
  transform().setLocalScale(size * kFlyHomeStartScale);
  tt::tween::scale(transform(), size, kFlyHomeSeconds);
  tt::Ref<Interactable> self(this);
  tt::tween::move(transform(), home, kFlyHomeSeconds).onComplete([self, layers] {
    if (!self) return;
    for (const auto& [sprite, layer] : layers) sprite->sortingLayerName = layer;
  });
}

// Puts the item back at once, by the kind of home it started under: none, an area, a plain parent,
// or a point of an area. Dragging and sorting order are restored at the end in each case.
void Interactable::ResetMe() {
  // A home area that is full drops the item from its last point, and that drop may end in
  // another reset: only the outermost reset renews the drop.
  struct DepthGuard {
    // Raised for the length of this call and lowered by the destructor, so each way out of ResetMe
    // keeps the count right.
    int& depth;
    explicit DepthGuard(int& d) : depth(++d) {}
    ~DepthGuard() { --depth; }
  } guard(resetDepth_);

  // A parent that is itself an area is the home area. If it is not, but its own parent is an area,
  // the item started on one of that area's points.
  tt::GameObject* home = initParent.get();
  PlacingObjectData* homeArea = home ? home->getComponent<PlacingObjectData>() : nullptr;
  PlacingObjectData* pointsArea = nullptr;
  if (home && !homeArea && home->transform().parent())
    pointsArea = home->transform().parent()->gameObject().getComponent<PlacingObjectData>();

  // The parent has to be set before the local position, which is relative to it.
  auto restoreCommon = [this](tt::Transform* parent, tt::Vec3 localPosition) {
    transform().setParent(parent, true);
    transform().setLocalScale(originalScale);
    transform().setLocalPosition(localPosition);
    transform().setRotation(originalRotation);
  };

  if (!home) {
    // Started at the scene root (or the parent it started under is gone).
    restoreCommon(nullptr, originalPosition);
    isOnGround = initIsOnGround;
  } else if (homeArea) {
    restoreCommon(&home->transform(), originalPosition);
    tt::Log::info("Resetting Item " + home->name());
    if (homeArea->sortObjectAccordingToPlace) homeArea->SortItemsAccordingToPlacingObject();
    isOnGround = initIsOnGround;
  } else if (!pointsArea) {
    // Started under a plain parent that is no area: back under it where it was.
    restoreCommon(&home->transform(), originalPosition);
    isOnGround = initIsOnGround;
  } else {
    int count = static_cast<int>(pointsArea->arrayOfPoints.size());
    // Takes the first free point in list order, not the nearest and not necessarily the one it
    // started on: with points 0 and 1 taken and 2 free it goes to 2, at local zero.
    for (int i = 0; i < count; ++i) {
      tt::Transform* point = pointsArea->pointAt(i);
      if (point && point->childCount() == 0) {
        restoreCommon(point, {0, 0, 0});
        if (pointsArea->sortObjectAccordingToPlace) pointsArea->SortItemsAccordingToPlacingObject();
        isOnGround = initIsOnGround;
        break;
      }
      // Reached only when the last point was not free either, since finding a free one leaves the
      // loop above.
      if (i == count - 1) {
        // The home area is full: drop from its last point like a released item.
        transform().setParent(nullptr, true);
        transform().setLocalScale(originalScale);
        if (point) transform().setPosition(point->position());
        transform().setRotation(originalRotation);
        // The count includes this call, so it is at least 1 here. The limit stops an endless round
        // in which the renewed drop finds nothing and resets again.
        if (resetDepth_ < kMaxResetDepth)
          InteractedWith();
        else
          tt::Log::warning("Resetting Item " + gameObject().name() +
                           " stopped: its home area is full");
      }
    }
  }
  isAllowToDrag = initAllowToDrag;
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sortingLayer::kDefaultLayer);
}

// ---------------------------------------------------------------------------------------
// Sorting

int Interactable::GetLowesetSortingOrder() {
  // An item without sprites counts as order 0.
  auto sprites = gameObject().getComponentsInChildren<tt::SpriteRenderer>(true);
  if (sprites.empty()) return 0;
  int lowest = sprites.front()->sortingOrder;
  for (auto* s : sprites) lowest = std::min(lowest, s->sortingOrder);
  return lowest;
}

// Lets a character be drawn above the topmost sprite of a neighbour; see
// ChangeMySortingOrderAccordingToWorld.
int Interactable::GetHighestSortingOrder() {
  auto sprites = gameObject().getComponentsInChildren<tt::SpriteRenderer>(true);
  if (sprites.empty()) return 0;
  int highest = sprites.front()->sortingOrder;
  for (auto* s : sprites) highest = std::max(highest, s->sortingOrder);
  return highest;
}

void Interactable::ChangeMySortingOrderAccordingToPlace(int l,
                                                        const std::string& sortingOrderLayer) {
  // Worked out once, before the orders change, and added to each part so their layering is kept:
  // sprites at 4, 6 and 9 with l = 20 are shifted by 16 to 20, 22 and 25. Canvases and particles
  // shift by the same amount.
  int delta = l - GetLowesetSortingOrder();
  for (auto* s : gameObject().getComponentsInChildren<tt::SpriteRenderer>(true)) {
    s->sortingLayerName = sortingOrderLayer;
    s->sortingOrder += delta;
  }
  for (auto* c : gameObject().getComponentsInChildren<tt::Canvas>(true)) {
    c->sortingLayerName = sortingOrderLayer;
    c->sortingOrder += delta;
  }
  for (auto* p : gameObject().getComponentsInChildren<tt::ParticleSystem>()) {
    p->renderer().sortingLayerName = sortingOrderLayer;
    p->renderer().sortingOrder += delta;
  }
}

void Interactable::ChangeMySortingOrderAccordingToWorld() {
  tt::Vec3 me = transform().position();
  int extra = 0;
  // Only characters look at their neighbours; for other items extra stays 0.
  if (gameObject().getComponent<CharacterManager>()) {
    // Standing next to another character puts this one in front of it.
    int mask = tt::Layers::getMask({physicsLayer::kInteractableObject});
    for (tt::Collider2D* c : tt::Physics2D::overlapCircleAll(me.xy(), 0.4f, mask)) {
      tt::GameObject& other = c->gameObject();
      if (other.name() == gameObject().name()) continue;
      auto* character = other.getComponent<CharacterManager>();
      // The circle finds a neighbour by its collider, this tests its position as well: one whose
      // collider is touched but whose position is 0.6 away does not count.
      if (!character || tt::distance(other.transform().position(), me) > 0.5f) continue;
      extra = std::max(extra, character->GetHighestSortingOrder());
    }
  }
  // Lower on the screen means drawn further in front. With a half height of 540, an item at y 2
  // gets 520 and one at y -3 gets 570. A character at y -3 beside one whose highest order is 575
  // gets 1145.
  int order =
      std::abs(static_cast<int>(screenHeightFromCenter) - static_cast<int>(me.y * 10)) + extra;
  ChangeMySortingOrderAccordingToPlace(order, sortingLayer::kDefaultLayer);
  if (isOnGround && SortOrderManager::instance)
    SortOrderManager::instance->SortItemsBeforeDrawing();
}

// Changes the layer name alone; the orders within it, the canvases and the particles stay as they
// are.
void Interactable::setActiveSpritesLayer(const std::string& layer) {
  for (auto* s : gameObject().getComponentsInChildren<tt::SpriteRenderer>())
    s->sortingLayerName = layer;
}

// ---------------------------------------------------------------------------------------
// Sounds, clips and events

void Interactable::PlayARandomPlaceOrItemSound(
    const std::vector<std::shared_ptr<tt::AudioClip>>& PODSounds, bool isLoop,
    tt::AudioSource* mySource) {
  // The area's sounds take precedence over the item's own. Once the area has some, the item's are
  // not used, even if a looping area has no source to play on and stays silent.
  if (!PODSounds.empty()) {
    const auto& clip = randomEntry(PODSounds);
    if (isLoop) {
      if (!mySource) return;
      mySource->clip = clip;
      mySource->Play();
    } else if (SoundManager::instance) {
      SoundManager::instance->PlayEffectAt(clip, transform().position());
    }
    return;
  }
  if (arrayOfObjectPlacedSounds.empty()) return;
  // The loop runs on the source that Start adds to items of this type.
  if (isLoopType) {
    PlayLoopSound();
  } else if (SoundManager::instance) {
    SoundManager::instance->PlayEffectAt(randomEntry(arrayOfObjectPlacedSounds),
                                         transform().position());
  }
}

void Interactable::PlayLoopSound() {
  // Does nothing until Start has made the source, which it does for looping items only.
  if (!myAudioSource || arrayOfObjectPlacedSounds.empty()) return;
  myAudioSource->clip = randomEntry(arrayOfObjectPlacedSounds);
  myAudioSource->Play();
}

void Interactable::StopLoopSound() {
  if (!myAudioSource) return;
  myAudioSource->Stop();
  // Leaves no clip on the source; the next PlayLoopSound picks one at random again.
  myAudioSource->clip.reset();
}

void Interactable::playClipOn(tt::GameObject& g, const std::shared_ptr<tt::AnimationClip>& clip) {
  // Callers may pass an unset clip or an object without an animator; nothing happens then. The
  // animator is asked for the clip by name, so the names have to match.
  if (!clip) return;
  if (auto* animator = g.getComponent<tt::Animator>()) animator->Play(clip->name());
}

void Interactable::StartAction() {
  OnTouchDown.raise();
}

void Interactable::EndAction() {
  OnTouchEnded.raise();
}

// Makes the members known by text name during static initialisation. The quoted names must stay in
// step with whatever refers to them by text, and the descriptions with the behaviour above.
static const tt::Registration<Interactable> kType("Interactable", [](tt::ComponentTable<
                                                                      Interactable>& t) {
  t.event("OnTouchDown", &Interactable::OnTouchDown);
  t.event("OnTouchEnded", &Interactable::OnTouchEnded);
  t.setting("arrayOfAreasToCollideWith", &Interactable::arrayOfAreasToCollideWith,
            "the areas (colliders with a PlacingObjectData) that take this item when it is let go "
            "over them",
            "colliders, nearest wins");
  t.setting("isAllowToDrag", &Interactable::isAllowToDrag, "whether a finger can pick it up");
  t.setting(
      "isCheckDownwards", &Interactable::isCheckDownwards,
      "when nothing takes it at the release point, look straight down for an area or the floor");
  t.setting("isAllowToChangeAnimation", &Interactable::isAllowToChangeAnimation,
            "picking it up sends its animator back to the first clip; off while an area plays a "
            "clip on it");
  t.setting("animationToTrigger", &Interactable::animationToTrigger,
            "the clip it plays when it lands in an area (at a point the area plays it)");
  t.setting("isAllowToResetAnimationOnTouch", &Interactable::isAllowToResetAnimationOnTouch,
            "kept for scene data; no behaviour reads it");
  t.setting("tappingSound", &Interactable::tappingSound, "played when it is tapped");
  t.setting("loopingSound", &Interactable::loopingSound,
            "played in a loop while it is held, when hasParticle is on");
  t.setting("arrayOfObjectPlacedSounds", &Interactable::arrayOfObjectPlacedSounds,
            "one of these is played when it lands, when the area has none of its own");
  t.setting("isLoopType", &Interactable::isLoopType, "the landing sound loops");
  t.setting("ClipVolume", &Interactable::ClipVolume, "volume of its sounds", "0..1");
  t.state("myAudioSource", &Interactable::myAudioSource);
  t.state("originalScale", &Interactable::originalScale);
  t.state("originalPosition", &Interactable::originalPosition);
  t.state("initParent", &Interactable::initParent);
  t.state("initSortingOrder", &Interactable::initSortingOrder);
  t.state("initAllowToDrag", &Interactable::initAllowToDrag);
  t.state("initIsOnGround", &Interactable::initIsOnGround);
  t.setting("DetectOnlyGroundWithinSomething", &Interactable::DetectOnlyGroundWithinSomething,
            "at the release point only the floor counts, never an area");
  t.setting("DetectOnlyGroundWithinNothing", &Interactable::DetectOnlyGroundWithinNothing,
            "below the release point only the floor counts; nothing below sends it home");
  t.setting("hasParticle", &Interactable::hasParticle,
            "while it is held its particles play and its looping sound sounds");
  t.setting("isOnGround", &Interactable::isOnGround,
            "it starts standing on the floor (drawn by its height)");
  t.state("lastInteractedWithObject", &Interactable::lastInteractedWithObject);
  t.state("boundsArea", &Interactable::boundsArea);
  t.state("screenHeightFromCenter", &Interactable::screenHeightFromCenter);
  t.setting("keepId", &Interactable::keepId,
            "the name a save knows it by; empty: its path when the scene was built",
            "unique in the place");
  t.op("InteractedWith", &Interactable::InteractedWith);
  t.op("ResetMe", &Interactable::ResetMe);
  t.op("DetectNearestGround", &Interactable::DetectNearestGround);
  t.op("ChangeMySortingOrderAccordingToWorld", &Interactable::ChangeMySortingOrderAccordingToWorld);
  t.op("StartAction", &Interactable::StartAction);
  t.op("EndAction", &Interactable::EndAction);
  t.op("PlayLoopSound", &Interactable::PlayLoopSound);
  t.op("StopLoopSound", &Interactable::StopLoopSound);
});

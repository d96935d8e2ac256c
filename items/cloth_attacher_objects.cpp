/*
 * Handles a garment that is carried from its shelf, put on a character or laid into an area.
 * InteractedWith walks the release point and then the space below, and the walks call back into
 * firstLook, enterArea, takePoint, ground and endsOnLastOther. Dressing switches the character's
 * own clothes, while the garment itself goes back to the shelf place recorded by takeShelf. That
 * place has to be recorded before the garment is first moved, because goHome relies on it. The
 * sprite methods change the picture and then rebuild the touch box to fit it.
 */
#include "items/cloth_attacher_objects.h"

#include <limits>
#include <string>

#include "core/durations.h"
#include "core/names.h"
#include "items/character_manager.h"
#include "items/drop_probe.h"
#include "items/drop_rule.h"
#include "items/placing_object_data.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween.h"

static const tt::Registration<ClothAttacherObjects> kType(
    "ClothAttacherObjects",
    [](tt::ComponentTable<ClothAttacherObjects>& t) {
      t.setting("arrayOfFoldedTextures", &ClothAttacherObjects::arrayOfFoldedTextures,
                "the garment's picture folded on the shelf, by outfit index");
      t.setting("arrayOfUnfoldedTextures", &ClothAttacherObjects::arrayOfUnfoldedTextures,
                "the garment's picture unfolded while carried, by the same index");
      t.setting("currentIndexHolding", &ClothAttacherObjects::currentIndexHolding,
                "the outfit of a child it puts on", "index into her arrayOfDress");
      t.setting("targetObjectTag", &ClothAttacherObjects::targetObjectTag,
                "the tag of the colliders that are children to dress", "a tag");
      t.setting("pantsIndexToWear", &ClothAttacherObjects::pantsIndexToWear,
                "the trousers it puts on with the outfit; -1 leaves hers",
                "index into her arrayOfPants, or -1");
      t.state("mySpriteRenderer", &ClothAttacherObjects::mySpriteRenderer);
      t.setting("currentDressSprite", &ClothAttacherObjects::currentDressSprite,
                "its picture while carried as an outfit");
      t.setting("currentPantSprite", &ClothAttacherObjects::currentPantSprite,
                "its picture while carried as trousers");
      t.state("previousPosition", &ClothAttacherObjects::previousPosition);
      t.state("parentObject", &ClothAttacherObjects::parentObject);
      t.state("childNum", &ClothAttacherObjects::childNum);
      t.op("InteractedWith", &ClothAttacherObjects::InteractedWith);
      t.op("GoToGround", &ClothAttacherObjects::GoToGround);
      t.op("resetDressSprite", &ClothAttacherObjects::resetDressSpriteAt);
      t.op("resetPantSprite", &ClothAttacherObjects::resetPantSprite);
      t.op("DressSprite", &ClothAttacherObjects::DressSprite);
    },
    "Interactable");

// Records the shelf place once. Both keepHome and Start call it, and whichever comes first wins,
// so a later call cannot overwrite the shelf with a place the garment was carried to.
void ClothAttacherObjects::takeShelf() {
  if (shelfTaken_) return;
  shelfTaken_ = true;
  previousPosition = transform().position();
  tt::Transform* parent = transform().parent();
  parentObject = parent ? &parent->gameObject() : nullptr;
  childNum = transform().siblingIndex();
}

void ClothAttacherObjects::keepHome() {
  Interactable::keepHome();
  takeShelf();
}

void ClothAttacherObjects::Start() {
  Interactable::Start();
  takeShelf();
  mySpriteRenderer = gameObject().getComponent<tt::SpriteRenderer>();
}

// Puts the garment back on its shelf at once, without a tween. The sibling index is set after the
// parent, since it counts among that parent's children. A garment that had no parent returns to
// the top level.
void ClothAttacherObjects::goHome() {
  transform().setPosition(previousPosition);
  transform().setParent(parentObject ? &parentObject->transform() : nullptr, true);
  transform().setLocalScale({1, 1, 1});
  transform().setSiblingIndex(childNum);
  for (tt::SpriteRenderer* r : gameObject().getComponentsInChildren<tt::SpriteRenderer>(true))
    r->sortingLayerName = sortingLayer::kDefaultLayer;
}

void ClothAttacherObjects::placeInAreaWithoutPoints(PlacingObjectData& area) {
  transform().setParent(&area.transform(), true);
  transform().setLocalScale(originalScale);
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sortingLayer::kDefaultLayer);
}

// Places the garment on one point of the area and starts the move there. The caller chooses
// whether the placing sound is heard and which object plays the area's clip. A missing point
// returns before anything is changed.
void ClothAttacherObjects::placeAtAreaPoint(PlacingObjectData& area, int pointIndex, bool withSound,
                                            tt::GameObject& clipTarget) {
  tt::Transform* point = area.pointAt(pointIndex);
  if (!point) return;
  if (withSound)
    PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                                area.myAudioSource.get());
  transform().setParent(point, true);
  transform().setLocalScale(originalScale);
  // Sorted at the start of the move, so the garment already has the area's order while it travels.
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sortingLayer::kDefaultLayer);
  tt::Ref<PlacingObjectData> areaRef(&area);
  tt::Ref<tt::GameObject> pointRef(&point->gameObject());
  tt::tween::move(transform(), point->position(), duration::kTravelToPoint)
      .onComplete([areaRef, pointRef] {
        if (areaRef && pointRef) areaRef->PlayObjectPlacedEvent(&pointRef->transform());
      });
  // Such an area swallows the garment: it shrinks to nothing over the same time as the move, and
  // then ResetMe runs.
  if (area.isTouchedObjectReset) {
    tt::Ref<ClothAttacherObjects> self(this);
    tt::tween::scale(transform(), 0.0f, duration::kTravelToPoint).onComplete([self] {
      if (self) self->ResetMe();
    });
  }
  if (area.clipToPlay) playClipOn(clipTarget, area.clipToPlay);
}

void ClothAttacherObjects::InteractedWith() {
  // The release radius follows the width of the picture, or boundsArea when there is no renderer.
  const float width = mySpriteRenderer ? mySpriteRenderer->bounds().size().x : boundsArea;
  const tt::Vec2 here = transform().position().xy();
  // At the release point: a character to dress, an area to go into, or home; then below.
  if (drop::walk(drop::underReleasePoint(here, drop::releaseRadius(width)), *this,
                 drop::Look::AtReleasePoint)
          .taken)
    return;
  // Looked at only when nothing at the release point took the garment.
  if (drop::walk(drop::straightBelow(here), *this, drop::Look::Below).taken) return;
  ResetMe();
}

// Dresses a character met at the release point. A collider without the target tag gets Pass; one
// with the tag but no character, or with a character the garment does not fit, gets Skip and
// nobody is changed. In the look below no one is dressed.
drop::Word ClothAttacherObjects::firstLook(tt::Collider2D& collider, drop::Look look) {
  if (look != drop::Look::AtReleasePoint) return drop::Word::Pass;
  tt::GameObject& other = collider.gameObject();
  tt::Log::info(other.name() + " " + other.tag() + " " + targetObjectTag);
  if (!other.compareTag(targetObjectTag)) return drop::Word::Pass;
  auto* character = other.getComponent<CharacterManager>();
  if (!character) return drop::Word::Skip;
  // The garment's tag must match a flag of the character, so one with both flags set can wear
  // either kind.
  const bool fits = (gameObject().compareTag(tag::kMaleDress) && character->isMale) ||
                    (gameObject().compareTag(tag::kFemaleDress) && character->isFemale);
  if (!fits) return drop::Word::Skip;
  character->currentDressNumber = currentIndexHolding;
  tt::Log::info(std::to_string(character->currentDressNumber));
  character->ChangeMyDressTo(character->currentDressNumber);
  // With -1 she keeps the trousers she has on; 0 is a real index and puts on the first pair.
  if (pantsIndexToWear >= 0) character->ChangeMyPantTo(pantsIndexToWear);
  goHome();
  return drop::Word::Taken;
}

void ClothAttacherObjects::sawArea(PlacingObjectData&, bool listed, size_t, drop::Look look) {
  if (listed) tt::Log::info(areaMetLog(look));
}

// Lays the garment into an area that has no point for it. At the release point it stays where it
// was let go; from above it keeps its x and falls to the height of the area's pivot.
void ClothAttacherObjects::enterArea(PlacingObjectData& area, drop::Look look) {
  const tt::Vec3 here = transform().position();
  placeInAreaWithoutPoints(area);
  if (look == drop::Look::Below)
    tt::tween::move(transform(), {here.x, area.transform().position().y, 0}, duration::kTravelDown);
}

bool ClothAttacherObjects::takePoint(PlacingObjectData& area, int point, drop::Look look) {
  // From above, the placing sound is left out and the garment itself plays the area's clip.
  if (look == drop::Look::Below) {
    placeAtAreaPoint(area, point, false, gameObject());
    return true;
  }
  // The clip plays on the top of the garment's hierarchy, which is now the area's root.
  tt::Transform* areaRoot = area.transform().root();
  placeAtAreaPoint(area, point, true, areaRoot ? areaRoot->gameObject() : gameObject());
  return true;
}

// Ground ends the walk in both looks and sends the garment to its shelf, so a garment let go over
// bare floor does not stay there. Only the log text depends on the look.
drop::Ground ClothAttacherObjects::ground(drop::Look look) {
  tt::Log::info(look == drop::Look::AtReleasePoint ? "Ground Hit Here" : "Ground Hit There");
  goHome();
  return drop::Ground::Ends;
}

bool ClothAttacherObjects::endsOnLastOther(drop::Look look) {
  tt::Log::info(look == drop::Look::AtReleasePoint ? "Reset From Area" : "Reset From Nothing");
  goHome();
  return true;
}

// Moves the garment straight down or up to the nearest ground object, leaving its x alone. Nearest
// is measured to each object's pivot, not to its surface, and without any ground object nothing
// happens.
void ClothAttacherObjects::GoToGround() {
  tt::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  const tt::Vec3 here = transform().position();
  for (tt::GameObject* g : tt::Engine::current().findGameObjectsWithTag(tag::kGround)) {
    const float d = tt::distance(g->transform().position(), here);
    if (d < best) {
      best = d;
      nearest = g;
    }
  }
  if (!nearest) return;
  tt::tween::moveY(transform(), nearest->transform().position().y, duration::kTravelDown)
      .onComplete([self = tt::Ref<ClothAttacherObjects>(this)] {
        // The order by height is computed after landing, because it depends on the final y.
        if (self) self->ChangeMySortingOrderAccordingToWorld();
      });
}

// Shows the garment as it looks when carried. A set currentDressSprite is used directly; otherwise
// the folded picture on startDress is looked up by sprite name, and the unfolded one with the same
// index is shown, so a match at folded entry 2 gives unfolded entry 2. Without a match the picture
// stays.
void ClothAttacherObjects::resetDressSprite(tt::GameObject* startDress) {
  if (currentDressSprite) {
    if (mySpriteRenderer) mySpriteRenderer->sprite = currentDressSprite;
  } else if (startDress && mySpriteRenderer) {
    auto* shown = startDress->getComponent<tt::SpriteRenderer>();
    const std::string shownName = shown && shown->sprite ? shown->sprite->name() : std::string();
    for (size_t i = 0; i < arrayOfFoldedTextures.size(); ++i) {
      tt::Log::info(std::to_string(i));
      if (arrayOfFoldedTextures[i] && shown && shown->sprite &&
          arrayOfFoldedTextures[i]->name() == shownName) {
        // The unfolded list may be shorter; then the match still ends the search and the picture
        // is unchanged.
        if (i < arrayOfUnfoldedTextures.size())
          mySpriteRenderer->sprite = arrayOfUnfoldedTextures[i];
        break;
      }
    }
  }
  // Runs even if the picture did not change.
  replaceBoxCollider();
}

void ClothAttacherObjects::resetDressSpriteAt(const std::string& startDressPath) {
  resetDressSprite(tt::Engine::current().find(startDressPath));
}

void ClothAttacherObjects::resetPantSprite() {
  if (currentPantSprite && mySpriteRenderer) mySpriteRenderer->sprite = currentPantSprite;
  replaceBoxCollider();
}

// Shows the folded picture for currentIndexHolding; an index outside the list keeps the present
// one.
void ClothAttacherObjects::DressSprite() {
  if (mySpriteRenderer && currentIndexHolding >= 0 &&
      currentIndexHolding < static_cast<int>(arrayOfFoldedTextures.size()))
    mySpriteRenderer->sprite = arrayOfFoldedTextures[currentIndexHolding];
  replaceBoxCollider();
}

// Swaps the touch box for a new one fitted to the current sprite. Only the trigger flag is carried
// over, so other settings on the old box are lost, and pointers to it must not be kept.
void ClothAttacherObjects::replaceBoxCollider() {
  bool wasTrigger = false;
  if (auto* old = gameObject().getComponent<tt::BoxCollider2D>()) {
    wasTrigger = old->isTrigger;
    // Out of the world at once, so queries in this frame see only the new box.
    old->setEnabled(false);
    tt::destroy(old);
  }
  auto* box = gameObject().addComponent<tt::BoxCollider2D>();
  box->isTrigger = wasTrigger;
  if (mySpriteRenderer && mySpriteRenderer->sprite) {
    // Fit the new sprite: its size, centred on the sprite rather than on its pivot.
    const tt::Sprite& sprite = *mySpriteRenderer->sprite;
    const tt::Vec2 size = sprite.size();
    // Moves the box from the pivot to the middle of the picture: a sprite 2 by 4 with its pivot at
    // the bottom centre (0.5, 0) gets the offset (0, 2).
    box->offset = {(0.5f - sprite.pivot().x) * size.x, (0.5f - sprite.pivot().y) * size.y};
    box->setSize(size);
  }
}

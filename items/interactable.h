// A scene item that a child can pick up and drop. It remembers where it started and, when
// released, decides where it ends up: inside an area that accepts it, snapped to the nearest
// free point of such an area, on the ground below it, or back at its start. It also gives the
// item its draw order, from its height in the world or from the area that holds it.
//
// Characters, garments and tethered items derive from it and replace InteractedWith.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/drop_rule.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
class AudioSource;
class AnimationClip;
class Collider2D;
}  // namespace tt

class PlacingObjectData;

// Callback signatures of the item events.
using OnTocuhStart = std::function<void()>;
using OnTocuhEnded = std::function<void()>;

class Interactable : public tt::Component, public drop::Taker {
 public:
  // Settings and state, in the order the scene data lists them.
  std::vector<tt::Ref<tt::Collider2D>> arrayOfAreasToCollideWith;  // areas that accept the item
  bool isAllowToDrag = true;
  bool isCheckDownwards = true;  // when the release point finds nothing, look straight down
  bool isAllowToChangeAnimation = true;
  std::shared_ptr<tt::AnimationClip> animationToTrigger;
  bool isAllowToResetAnimationOnTouch = true;
  std::shared_ptr<tt::AudioClip> tappingSound;
  std::shared_ptr<tt::AudioClip> loopingSound;
  std::vector<std::shared_ptr<tt::AudioClip>> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;
  tt::Ref<tt::AudioSource> myAudioSource;
  tt::Vec3 originalScale{1, 1, 1};
  tt::Vec3 originalPosition{0, 0, 0};
  tt::Quat originalRotation;
  tt::Ref<tt::GameObject> initParent;  // the parent before the first frame; none at the root
  int initSortingOrder = 0;
  bool initAllowToDrag = true;
  bool initIsOnGround = false;
  bool DetectOnlyGroundWithinSomething = false;
  bool DetectOnlyGroundWithinNothing = false;
  bool hasParticle = false;
  bool isOnGround = false;
  tt::Ref<tt::GameObject> lastInteractedWithObject;
  float boundsArea = 0.25f;
  float screenHeightFromCenter = 0;
  // The name a save knows the item by ("keepId"); the scene kit gives every item one. Empty:
  // the item's path when the scene was built.
  std::string keepId;
  tt::Event<> OnTouchDown;   // the item was picked up
  tt::Event<> OnTouchEnded;  // the item was released, before the drop is decided

  // The drop decision (items/drop_rule.h). Derived items replace it.
  virtual void InteractedWith();
  // Puts the item back where it started (immediately, no tween).
  void ResetMe();
  // Takes the item's home (start place, size, turn, draw order) from where it is now, as its
  // wake-up and first frame would, unless they already did. A restored save calls it before
  // moving an item that has not started yet, so that it still goes home to its scene place.
  virtual void keepHome();
  // Whether its Start has run (a restored save is put back once more for those that had not).
  bool hasStarted() const { return startRan_; }
  // The same, seen: from where it is the item flies home over everything, growing back to
  // its size on the way (sent home by the basket).
  void FlyHome();
  static constexpr float kFlyHomeSeconds = 0.6f;
  static constexpr float kFlyHomeStartScale = 0.3f;
  // onGround true: stay if a ground strip is under the item; otherwise drop onto the nearest
  // ground strip below it in 0.5 s. Nothing below: the item stays where it is.
  void DetectNearestGround(bool onGround);
  // Index of the nearest free point of the area at `Index` of arrayOfAreasToCollideWith,
  // -1 when every point is taken.
  int FindNearestAvailableChildPointInArea(int Index);
  // One random clip of PODSounds (looped on mySource when isLoop), else one of the item's own.
  void PlayARandomPlaceOrItemSound(const std::vector<std::shared_ptr<tt::AudioClip>>& PODSounds,
                                   bool isLoop, tt::AudioSource* mySource);
  // Orders the item by its height: lower items are drawn in front.
  void ChangeMySortingOrderAccordingToWorld();
  // Moves every sprite of the item to `sortingOrderLayer`, the lowest one ending at `l`.
  void ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer);
  int GetLowesetSortingOrder();
  int GetHighestSortingOrder();
  void StartAction();
  void EndAction();
  void PlayLoopSound();
  void StopLoopSound();

  void Awake() override;
  void Start() override;

  // Helpers shared with the derived items.
  // The area of a collider when it is listed in arrayOfAreasToCollideWith and carries an
  // enabled PlacingObjectData (any one when !mustBeEnabled); the list index goes to *index.
  PlacingObjectData* listedArea(tt::Collider2D* collider, int* index = nullptr,
                                bool mustBeEnabled = true) const;

  // How a plain item follows the drop rule: it counts only switched-on areas, notes the
  // ground, and is drawn from its area once taken.
  int listingOf(const tt::Collider2D& collider) const override;
  void sawArea(PlacingObjectData& area, bool listed, size_t index, drop::Look look) override;
  void enterArea(PlacingObjectData& area, drop::Look look) override;
  int freePoint(int listing) override;
  bool takePoint(PlacingObjectData& area, int point, drop::Look look) override;
  drop::Ground ground(drop::Look look) override;
  // The log line of an area met at the release point or below it.
  static const char* areaMetLog(drop::Look look);
  // Plays a clip by its name on the animator of `g`; nothing when either is missing.
  static void playClipOn(tt::GameObject& g, const std::shared_ptr<tt::AnimationClip>& clip);
  // Puts every active sprite renderer of the item (and its active children) on a layer.
  void setActiveSpritesLayer(const std::string& layer);
  // How deep ResetMe -> InteractedWith -> ResetMe may nest when home areas are full.
  static constexpr int kMaxResetDepth = 2;

 protected:
  // Places the item at point `pointIndex` of `area`: sound, parenting, sorting, the hand lock
  // and the 0.25 s travel whose completion raises the placed event.
  void placeAtPoint(PlacingObjectData& area, int pointIndex);
  // Makes the item a child of an area without points at its current world position.
  void enterAreaWithoutPoints(PlacingObjectData& area);

 private:
  bool dropAtReleasePoint();
  void dropBelow();
  void takeStartPlace();
  void takeHomeParent();
  int resetDepth_ = 0;
  bool startPlaceTaken_ = false;
  bool homeParentTaken_ = false;
  bool startRan_ = false;
};

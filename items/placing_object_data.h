// A region of a scene that accepts dropped items (a shelf, a hand, a belt, a scale). It may
// hold placing points (child transforms) that items snap to; a point is taken while it has a
// child. It tells the order items inside it are drawn at and announces each arrival.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
class AudioSource;
class AnimationClip;
class Collider2D;
class SpriteRenderer;
}  // namespace tt

// Callback signature of OnObjectPlaced: the point the item arrived at.
using ObjectPlacedTo = std::function<void(tt::Transform* objectPlacingPoint)>;

class PlacingObjectData : public tt::Component {
 public:
  bool isTouchedObjectReset = false;  // a disposal area: items shrink away and go home
  bool sortObjectAccordingToPlace = false;
  bool isToUseWorldSpace = false;
  bool isManualMode = false;  // sortingOrderOfPlacingObject comes from the scene data
  tt::Ref<tt::SpriteRenderer> objectForReference_SP;
  int sortingOrderOfPlacingObject = 0;
  tt::Ref<tt::GameObject> character;  // for a hand: the character owning it
  std::string sortingLayerNameOfPlacingObject;
  bool isAutoGet = false;  // take the points from the children when enabled
  std::vector<tt::Ref<tt::GameObject>> arrayOfPoints;  // in priority order
  std::shared_ptr<tt::AnimationClip> clipToPlay;
  std::vector<std::shared_ptr<tt::AudioClip>> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;
  tt::Event<tt::Transform*> OnObjectPlaced;
  tt::Ref<tt::AudioSource> myAudioSource;
  tt::Ref<tt::Collider2D> myCollider2D;

  // The order a placed item's lowest sprite takes (follows the reference sprite).
  int getSortingOrderToPlace();
  std::string getSortingLayerNameToPlace();
  void PlayObjectPlacedEvent(tt::Transform* pointObject);
  // Re-sorts the items inside the area by height, lower ones in front.
  void SortItemsAccordingToPlacingObject();
  void StopLoopSound();

  // The point at `index` as a transform (nullptr when missing or destroyed).
  tt::Transform* pointAt(int index) const;
  bool hasPoints() const { return !arrayOfPoints.empty(); }

  void OnEnable() override;
  void Start() override;
};

/*
 * Answers, for the code that places items, where they may stand in an area and at which order and
 * layer they are drawn. Enabling collects the points, and Start() prepares the collider and, for a
 * looping area, the audio source. Order and layer are read from the reference sprite again at each
 * request, so later changes to that sprite are followed. The registration at the end ties the
 * members to the names they are known by outside the class.
 */
#include "items/placing_object_data.h"

#include "items/interactable.h"
#include "items/placing_object_data_event_handler.h"
#include "platform/anim/animation_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

void PlacingObjectData::OnEnable() {
  if (isAutoGet) {
    // Cleared first so that enabling the area again does not list its children twice. The direct
    // children of that moment become the points, in child order, and replace any list set before.
    arrayOfPoints.clear();
    for (tt::Transform* child : transform().children())
      arrayOfPoints.emplace_back(&child->gameObject());
  }
  if (!isManualMode && objectForReference_SP)
    sortingOrderOfPlacingObject = objectForReference_SP->sortingOrder + 1;
}

void PlacingObjectData::Start() {
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) {
    // A trigger reports overlaps without pushing bodies away, so items can enter the area;
    // refresh() follows the change of the flag.
    collider->isTrigger = true;
    collider->refresh();
    myCollider2D = collider;
  }
  // Only a looping area gets a source of its own. It stays silent until something plays it, and
  // for other areas StopLoopSound() finds none to stop.
  if (isLoopType) {
    auto* source = gameObject().addComponent<tt::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    source->volume = ClipVolume;
    myAudioSource = source;
  }
}

// Overwrites the stored order while a reference sprite is in use: a reference at 7 gives 8. In
// manual mode, or without a reference, the stored number is returned as it is.
int PlacingObjectData::getSortingOrderToPlace() {
  if (!isManualMode && objectForReference_SP)
    sortingOrderOfPlacingObject = objectForReference_SP->sortingOrder + 1;
  return sortingOrderOfPlacingObject;
}

std::string PlacingObjectData::getSortingLayerNameToPlace() {
  // The same choice as for the order, but the reference's layer is taken unchanged, since the + 1
  // matters only within one layer.
  if (!isManualMode && objectForReference_SP)
    sortingLayerNameOfPlacingObject = objectForReference_SP->sortingLayerName;
  return sortingLayerNameOfPlacingObject;
}

void PlacingObjectData::PlayObjectPlacedEvent(tt::Transform* pointObject) {
  OnObjectPlaced.raise(pointObject);
}

// A destroyed point gives nullptr but keeps its slot, so the indexes of the other points do not
// shift.
tt::Transform* PlacingObjectData::pointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(arrayOfPoints.size())) return nullptr;
  tt::GameObject* g = arrayOfPoints[index].get();
  return g ? &g->transform() : nullptr;
}

void PlacingObjectData::SortItemsAccordingToPlacingObject() {
  std::vector<Interactable*> items = gameObject().getComponentsInChildren<Interactable>();
  // Highest first; an exchange sort, as the scenes were authored against its tie behaviour.
  for (size_t a = 0; a < items.size(); ++a)
    for (size_t b = a + 1; b < items.size(); ++b)
      if (items[a]->transform().position().y < items[b]->transform().position().y)
        std::swap(items[a], items[b]);
  // The base moves up by each item's sprite count, so orders never overlap between neighbours.
  // With a base of 10, an item at index 1 with two sprites takes 11 and 12, and the one at index 2
  // starts at 13.
  int base = getSortingOrderToPlace();
  for (size_t i = 1; i < items.size(); ++i) {
    auto sprites = items[i]->gameObject().getComponentsInChildren<tt::SpriteRenderer>();
    int n = 0;
    for (auto* s : sprites) s->sortingOrder = base + ++n;
    base += n;
  }
}

void PlacingObjectData::StopLoopSound() {
  if (!myAudioSource) return;
  myAudioSource->Stop();
  // Lets go of the clip as well, so the source no longer shares ownership of it after the sound
  // stops.
  myAudioSource->clip.reset();
}

// A static object, so the type is registered during program start-up. The names are plain strings:
// renaming a member does not rename its entry here.
static const tt::Registration<PlacingObjectData> kType(
    "PlacingObjectData", [](tt::ComponentTable<PlacingObjectData>& t) {
      t.event("OnObjectPlaced", &PlacingObjectData::OnObjectPlaced);
      t.setting("isTouchedObjectReset", &PlacingObjectData::isTouchedObjectReset,
                "an item that lands here shrinks away and flies home (a bin, a wash)");
      t.setting("sortObjectAccordingToPlace", &PlacingObjectData::sortObjectAccordingToPlace,
                "what it holds is drawn by height: lower items in front");
      t.setting("isToUseWorldSpace", &PlacingObjectData::isToUseWorldSpace,
                "items it holds are drawn by their height in the world, not by the area's order");
      t.setting("isManualMode", &PlacingObjectData::isManualMode,
                "the drawing order of what it holds comes from sortingOrderOfPlacingObject, not "
                "from objectForReference_SP");
      t.setting("objectForReference_SP", &PlacingObjectData::objectForReference_SP,
                "what it holds is drawn just over this sprite (its order + 1, on its layer), "
                "unless isManualMode");
      t.setting(
          "sortingOrderOfPlacingObject", &PlacingObjectData::sortingOrderOfPlacingObject,
          "the order what it holds is drawn from, with isManualMode or without a reference sprite",
          "any int");
      t.setting("character", &PlacingObjectData::character,
                "the child whose hand this area is (items in it travel with her)");
      t.setting("sortingLayerNameOfPlacingObject",
                &PlacingObjectData::sortingLayerNameOfPlacingObject,
                "the sorting layer of the items it holds", "a layer name");
      t.setting("isAutoGet", &PlacingObjectData::isAutoGet,
                "its points are its children, taken when it is switched on");
      t.setting("arrayOfPoints", &PlacingObjectData::arrayOfPoints,
                "where items stand inside it, one item a point", "transforms, nearest free wins");
      t.setting("clipToPlay", &PlacingObjectData::clipToPlay, "played on an item that lands here");
      t.setting("arrayOfObjectPlacedSounds", &PlacingObjectData::arrayOfObjectPlacedSounds,
                "one of these plays when an item lands here");
      t.setting("isLoopType", &PlacingObjectData::isLoopType, "the landing sound loops");
      t.setting("ClipVolume", &PlacingObjectData::ClipVolume, "volume of its landing sounds",
                "0..1");
      // Start() fills these two references itself, so they are listed as state and not as
      // settings.
      t.state("myAudioSource", &PlacingObjectData::myAudioSource);
      t.state("myCollider2D", &PlacingObjectData::myCollider2D);
      t.op("SortItemsAccordingToPlacingObject",
           &PlacingObjectData::SortItemsAccordingToPlacingObject);
      t.op("StopLoopSound", &PlacingObjectData::StopLoopSound);
    });

// The class declares no members, so there is no table to fill.
static const tt::Registration<PlacingObjectDataEventHandler> kHandlerType(
    "PlacingObjectDataEventHandler", nullptr);

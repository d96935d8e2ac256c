/*
 * Drives the fish scale from two sides: the placing event locks the item, sets OnMachine and
 * starts the needle, and Update watches each frame for the item's removal. OnMachine links the
 * two, since the return swing starts only while it is set.
 */
#include "stage/stations/fish_weight_handler.h"

#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "stage/stations/scale_needle.h"

static const tt::Registration<FishWeightHandler> kType(
    "FishWeightHandler", [](tt::ComponentTable<FishWeightHandler>& t) {
      t.setting("needle", &FishWeightHandler::needle,
                "the scale's needle, which swings out while a fish lies on it");
      t.setting("beepSound", &FishWeightHandler::beepSound, "kept for scene data; not played");
      t.state("OnMachine", &FishWeightHandler::OnMachine);
      t.state("index", &FishWeightHandler::index);
    });

namespace {
// Degrees about z; negative, so this needle swings the opposite way to the luggage scale's.
constexpr float kNeedleOut = -52.0f;
}

void FishWeightHandler::OnEnable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.add(this, &FishWeightHandler::OnObjectPlaced);
}

void FishWeightHandler::OnDisable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.remove(this, &FishWeightHandler::OnObjectPlaced);
}

void FishWeightHandler::OnObjectPlaced(tt::Transform* parentX) {
  if (!parentX || parentX->childCount() == 0) return;
  tt::GameObject& thing = parentX->child(0)->gameObject();
  tt::Log::info(thing.name());
  tt::Ref<Interactable> item(thing.getComponent<Interactable>());
  if (item) item->isAllowToDrag = false;
  OnMachine = true;
  // Runs when the needle arrives, or at once without a needle, so the item does not stay locked.
  // The Ref is tested because the item may be gone by then.
  auto done = [item] {
    if (item) item->isAllowToDrag = true;
  };
  if (needle)
    stage::swingNeedleOut(*needle, kNeedleOut, done);
  else
    done();
}

void FishWeightHandler::Update() {
  stage::returnNeedleWhenEmpty(*this, needle.get(), OnMachine);
}

/*
 * Holds an item on the luggage scale while the needle swings out and a picture matching its name
 * is shown. The placing event locks the item, sets OnMachine and starts the swing, whose end
 * unlocks the item and hides the picture. Meanwhile Update watches for the scale to become empty
 * and then sends the needle home.
 */
#include "stage/stations/weight_measuring_handler.h"

#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "stage/stations/scale_needle.h"
#include "stage/stations/station_picture.h"

static const tt::Registration<WeightMeasuringHandler> kType(
    "WeightMeasuringHandler", [](tt::ComponentTable<WeightMeasuringHandler>& t) {
      t.setting("needle", &WeightMeasuringHandler::needle, "the scale's needle");
      t.setting("bagsOnScreen", &WeightMeasuringHandler::bagsOnScreen,
                "the weight pictures, named like the bags");
      t.setting("beepSound", &WeightMeasuringHandler::beepSound, "kept for scene data; not played");
      t.state("OnMachine", &WeightMeasuringHandler::OnMachine);
      t.state("index", &WeightMeasuringHandler::index);
    });

namespace {
constexpr float kNeedleOut = 55.0f;
}

void WeightMeasuringHandler::OnEnable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.add(this, &WeightMeasuringHandler::OnObjectPlaced);
}

void WeightMeasuringHandler::OnDisable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.remove(this, &WeightMeasuringHandler::OnObjectPlaced);
}

void WeightMeasuringHandler::OnObjectPlaced(tt::Transform* parentX) {
  if (!parentX || parentX->childCount() == 0) return;
  tt::GameObject& thing = parentX->child(0)->gameObject();
  tt::Log::info(thing.name());
  tt::Ref<Interactable> item(thing.getComponent<Interactable>());
  if (item) item->isAllowToDrag = false;
  OnMachine = true;

  tt::Ref<tt::GameObject> picture;
  index = stage::findStationPicture(bagsOnScreen, thing.name());
  // -1 means no picture has the item's name; the weighing goes on without one.
  if (index >= 0) {
    picture = bagsOnScreen[index];
    stage::attachStationPicture(*picture, thing.transform());
  }
  // Holds the item and picture by Ref, as the scale may be given something else, or lose this
  // item, before the 5 s swing ends. Without a needle it runs at once and the item is free again.
  auto done = [item, picture] {
    if (item) item->isAllowToDrag = true;
    // Only this item's own picture: another one may have taken over `index` meanwhile.
    if (picture) picture->setActive(false);
  };
  if (needle)
    stage::swingNeedleOut(*needle, kNeedleOut, done);
  else
    done();
}

void WeightMeasuringHandler::Update() {
  stage::returnNeedleWhenEmpty(*this, needle.get(), OnMachine);
}

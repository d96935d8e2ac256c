#include "stage/object_generator.h"

#include "core/pointer.h"
#include "core/sound_manager.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "stage/camera_controller.h"

static const tt::Registration<ObjectGenerator> kType(
    "ObjectGenerator", [](tt::ComponentTable<ObjectGenerator>& t) {
      t.setting("arrayOfObjectsHolding", &ObjectGenerator::arrayOfObjectsHolding,
                "the things it hands out, in turn (each an Interactable)");
      t.setting("isObjectToHideAutoAtStart", &ObjectGenerator::isObjectToHideAutoAtStart,
                "they are hidden until handed out");
      t.setting("currentIndexToActive", &ObjectGenerator::currentIndexToActive,
                "the next one handed out", "index into arrayOfObjectsHolding");
      t.setting("instantiationPoint", &ObjectGenerator::instantiationPoint,
                "where a thing appears");
      t.setting("isGenerateInfinite", &ObjectGenerator::isGenerateInfinite,
                "starts over at the first once all are handed out");
      t.setting("isObjectPickWhenClick", &ObjectGenerator::isObjectPickWhenClick,
                "the thing handed out comes straight into the child's finger");
      t.setting("tappingSound", &ObjectGenerator::tappingSound, "played when it is tapped");
      t.op("StartActivity", &ObjectGenerator::StartActivity);
      t.op("StopActivity", &ObjectGenerator::StopActivity);
      t.op("ResetObject", &ObjectGenerator::ResetObject);
    });

void ObjectGenerator::Start() {
  for (auto& item : arrayOfObjectsHolding) {
    if (!item) continue;
    if (auto* interactable = item->getComponent<Interactable>())
      interactable->isAllowToDrag = false;
    if (isObjectToHideAutoAtStart) item->setActive(false);
  }
}

void ObjectGenerator::StartActivity() {
  if (!enabled()) return;
  CameraController::stop = true;
  // The pan lock stays on until the finger lifts, even when nothing is handed out.
  if (ItemMover::holdsAnything(touchingFinger())) return;
  if (tappingSound && SoundManager::instance)
    SoundManager::instance->PlayEffectAt(tappingSound, transform().position());

  const int itemCount = static_cast<int>(arrayOfObjectsHolding.size());
  if (currentIndexToActive >= itemCount && !isGenerateInfinite) {
    // Used up: hand out the spare children one per tap, while there are any left.
    tt::Transform* spare = transform().child(1);
    if (transform().childCount() < 2 || !spare) return;
    tt::GameObject& item = spare->gameObject();
    item.setActive(true);
    // Leave the generator before the drop handling, so that an area the item lands in
    // keeps it as its child.
    item.transform().setParent(nullptr);
    if (instantiationPoint)
      item.transform().setPosition(instantiationPoint->transform().position());
    if (auto* interactable = item.getComponent<Interactable>()) {
      interactable->isAllowToDrag = true;
      interactable->InteractedWith();
    }
    return;
  }

  if (currentIndexToActive >= itemCount || currentIndexToActive < 0) currentIndexToActive = 0;
  // A toy a child carried off stays where it was put: the next one still at the dispenser
  // is handed out, and when every toy is out in the room, none.
  const int next = nextAtHand(currentIndexToActive);
  if (next < 0) return;
  currentIndexToActive = next;
  if (itemCount > 0 && arrayOfObjectsHolding[currentIndexToActive]) {
    tt::GameObject& item = *arrayOfObjectsHolding[currentIndexToActive];
    item.transform().setParent(nullptr);
    item.setActive(true);
    auto* interactable = item.getComponent<Interactable>();
    // Cups from the coffee machine stay where they are served.
    if (interactable && gameObject().name() != "CoffeeMachineButton")
      interactable->isAllowToDrag = true;
    if (isObjectPickWhenClick) {
      const tt::Vec3 pointer = fingerPosition(touchingFinger());
      if (tt::Camera* camera = tt::Camera::main()) {
        tt::Vec3 world = camera->screenToWorldPoint(pointer);
        world.z = 0;
        item.transform().setPosition(world);
      }
      // A drag of this item begins under the finger at once, even when it draws below the
      // dispenser (a toy coming round from a shelf point).
      if (ItemMover::instance && interactable)
        ItemMover::instance->TakeIntoFinger(*interactable, pointer);
    } else {
      if (instantiationPoint)
        item.transform().setPosition(instantiationPoint->transform().position());
      if (interactable) interactable->InteractedWith();
    }
  }

  currentIndexToActive += 1;
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(false);
  invoke("ResetObject", 0.5f);
}

int ObjectGenerator::nextAtHand(int from) const {
  const int count = static_cast<int>(arrayOfObjectsHolding.size());
  for (int k = 0; k < count; ++k) {
    const int i = (from + k) % count;
    const tt::GameObject* item = arrayOfObjectsHolding[i].get();
    if (!item) continue;
    if (!item->activeSelf()) return i;
    const tt::Vec3 at = item->transform().position();
    if (instantiationPoint &&
        tt::distance(at, instantiationPoint->transform().position()) <= kAtHandDistance)
      return i;
    if (const auto* collider = gameObject().getComponent<tt::Collider2D>()) {
      const tt::Rect b = collider->bounds();
      if (at.x >= b.min.x - kAtHandDistance && at.x <= b.max.x + kAtHandDistance &&
          at.y >= b.min.y - kAtHandDistance && at.y <= b.max.y + kAtHandDistance)
        return i;
    }
  }
  return -1;
}

void ObjectGenerator::StopActivity() {
  CameraController::stop = false;
}

void ObjectGenerator::ResetObject() {
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(true);
}

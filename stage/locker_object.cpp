/*
 * Switches a locker between open and closed and keeps its picture, box collider and contents in
 * step with that. A tap reaches StartActivity, which plays the sound, flips currentState and calls
 * OpenTheLocker or CloseTheLocker; CurrentState does the same without a sound. Those two change
 * the looks and pass the contents on to UnlockObjects or LockObjects. Placing areas change at
 * once, while dragging is allowed again a moment after opening, through a delayed ActivateButtons.
 */
#include "stage/locker_object.h"

#include "core/sound_manager.h"
#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "stage/camera_controller.h"
#include "stage/tap_guard.h"

static const tt::Registration<LockerObject> kType(
    "LockerObject", [](tt::ComponentTable<LockerObject>& t) {
      t.state("currentState", &LockerObject::currentState);
      t.setting("arrayOfAreaUnderConsidration", &LockerObject::arrayOfAreaUnderConsidration,
                "the placing areas inside: they take things only while it is open");
      t.setting("isToHideAlsoWhenClosed", &LockerObject::isToHideAlsoWhenClosed,
                "the areas inside are hidden while it is closed");
      t.setting("openStateImage", &LockerObject::openStateImage, "its picture open");
      t.setting("closeStateImage", &LockerObject::closeStateImage, "its picture closed");
      t.setting("openStateObject", &LockerObject::openStateObject,
                "shown while open, for a locker without its own sprite renderer");
      t.setting("closeStateObject", &LockerObject::closeStateObject,
                "shown while closed, the same way");
      t.setting("openOffset", &LockerObject::openOffset, "its box collider's offset while open",
                "local units");
      t.setting("openSize", &LockerObject::openSize, "its box collider's size while open",
                "local units");
      t.setting("closeOffset", &LockerObject::closeOffset, "its box collider's offset while closed",
                "local units");
      t.setting("closeSize", &LockerObject::closeSize, "its box collider's size while closed",
                "local units");
      t.setting("openingSound", &LockerObject::openingSound, "played as it opens");
      t.setting("closingSound", &LockerObject::closingSound, "played as it closes");
      t.op("StartActivity", &LockerObject::StartActivity);
      t.op("StopActivity", &LockerObject::StopActivity);
      t.op("OpenTheLocker", &LockerObject::OpenTheLocker);
      t.op("CloseTheLocker", &LockerObject::CloseTheLocker);
      t.op("LockObjects", &LockerObject::LockObjects);
      t.op("UnlockObjects", &LockerObject::UnlockObjects);
      t.op("ActivateButtons", &LockerObject::ActivateButtons);
      // CurrentState is overloaded as a getter and two setters, so the cast picks the one that
      // takes an int.
      t.op("CurrentState", static_cast<void (LockerObject::*)(int)>(&LockerObject::CurrentState));
    });

// The locker begins closed whatever state the scene data holds, because currentState is
// overwritten here before the looks are applied.
void LockerObject::Start() {
  LockObjects();
  currentState = lockerState::close;
  CloseTheLocker();
}

// Only close is tested, so 1 closes the locker, while 0 and every other number that arrives
// through the int overload open it.
void LockerObject::CurrentState(lockerState value) {
  currentState = value;
  if (value == lockerState::close)
    CloseTheLocker();
  else
    OpenTheLocker();
}

void LockerObject::StartActivity() {
  if (stage::isTapBlockedByDragOrUi() || !enabled()) return;
  CameraController::stop = true;
  SoundManager* sound = SoundManager::instance.get();
  if (currentState == lockerState::close) {
    tt::Log::info("contains On Close");
    if (sound) sound->PlayEffectAt(openingSound, transform().position());
    // The new state is stored here directly, since OpenTheLocker and CloseTheLocker change the
    // looks and contents but leave currentState alone. Code that calls them itself has to keep the
    // two in agreement.
    currentState = lockerState::open;
    OpenTheLocker();
  } else {
    tt::Log::info("contains On Open");
    if (sound) sound->PlayEffectAt(closingSound, transform().position());
    currentState = lockerState::close;
    CloseTheLocker();
  }
}

void LockerObject::StopActivity() {
  CameraController::stop = false;
}

void LockerObject::OpenTheLocker() {
  if (auto* renderer = gameObject().getComponent<tt::SpriteRenderer>()) {
    renderer->sprite = openStateImage;
    // Opening raises the drawing order by one and closing lowers it by one, so the shifts cancel
    // as long as the two alternate. Start closes once without an opening before it: a renderer set
    // to 5 in the scene goes to 4 there, to 5 when opened and back to 4 when closed.
    renderer->sortingOrder += 1;
  } else {
    if (closeStateObject) closeStateObject->setActive(false);
    if (openStateObject) openStateObject->setActive(true);
  }
  if (auto* box = gameObject().getComponent<tt::BoxCollider2D>()) {
    box->offset = openOffset;
    box->setSize(openSize);
  }
  UnlockObjects();
}

void LockerObject::CloseTheLocker() {
  // A freeing still pending from a quick open must not unlock the closed contents.
  cancelInvoke("ActivateButtons");
  // Cancelling comes first and locking second, so that nothing scheduled by UnlockObjects is left
  // to run after this.
  LockObjects();
  if (auto* renderer = gameObject().getComponent<tt::SpriteRenderer>()) {
    renderer->sprite = closeStateImage;
    renderer->sortingOrder -= 1;
  } else {
    if (closeStateObject) closeStateObject->setActive(true);
    if (openStateObject) openStateObject->setActive(false);
  }
  if (auto* box = gameObject().getComponent<tt::BoxCollider2D>()) {
    box->offset = closeOffset;
    box->setSize(closeSize);
  }
}

// Where the items are sought depends on the area. One whose PlacingObjectData has points is
// searched through its whole subtree, since an item there is a child of a point; otherwise only
// the area's direct children are looked at. The flag is overwritten on every item found, and an
// earlier value is not remembered.
void LockerObject::setContentsDraggable(bool allow) {
  for (auto& area : arrayOfAreaUnderConsidration) {
    if (!area) continue;
    tt::GameObject& areaObject = area->gameObject();
    auto* placing = areaObject.getComponent<PlacingObjectData>();
    if (placing && placing->hasPoints()) {
      // Items sit on the points, somewhere below the area.
      for (Interactable* item : areaObject.getComponentsInChildren<Interactable>())
        item->isAllowToDrag = allow;
    } else {
      for (tt::Transform* child : areaObject.transform().children())
        if (auto* item = child->gameObject().getComponent<Interactable>())
          item->isAllowToDrag = allow;
    }
  }
}

// Dragging is forbidden before the areas are hidden, so the items are reached while their area is
// still active. The area's collider is disabled even when the area stays visible.
void LockerObject::LockObjects() {
  setContentsDraggable(false);
  for (auto& area : arrayOfAreaUnderConsidration) {
    if (!area) continue;
    area->setEnabled(false);
    if (isToHideAlsoWhenClosed) area->gameObject().setActive(false);
  }
}

void LockerObject::UnlockObjects() {
  // Items become draggable 0.1 seconds after the areas are enabled. A close within that time
  // cancels the call by this name, so the string must match the registered op.
  invoke("ActivateButtons", 0.1f);
  for (auto& area : arrayOfAreaUnderConsidration) {
    if (!area) continue;
    area->setEnabled(true);
    if (isToHideAlsoWhenClosed) area->gameObject().setActive(true);
  }
}

void LockerObject::ActivateButtons() {
  setContentsDraggable(true);
}

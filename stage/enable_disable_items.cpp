/*
 * Keeps a stack of switch-off records. DisableInteractiveItems switches off what it finds live in
 * each group and pushes the indices it touched; EnableInteractiveItems pops the newest record and
 * restores from it. An item already off at a second switch-off is missing from that record, so it
 * stays off until the first one is popped. Because records hold indices, the groups must keep
 * their order while a record is pending. bringBackButton adds to the oldest record, and
 * switchEverythingOn serves a switch-on that finds the stack empty.
 */
#include "stage/enable_disable_items.h"

#include <algorithm>

#include "core/names.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "stage/camera_controller.h"
#include "stage/locker_object.h"

namespace {
constexpr tt::Color kOpaque{1, 1, 1, 1};
constexpr tt::Color kTransparent{1, 1, 1, 0};

tt::Json recordJson(const EnableDisableItems::SwitchOff& r) {
  tt::Json colours = tt::Json::array();
  for (const auto& [i, c] : r.colours) colours.push_back({i, {c.r, c.g, c.b, c.a}});
  return {{"tapObject", r.taps},
          {"dragObject", r.drags},
          {"characterObject", r.characters},
          {"lockers", r.lockers},
          {"buttons", r.buttons},
          {"uiImages", r.uiImages},
          {"colours", colours},
          {"offersHidden", r.offersHidden},
          {"cameraController", r.cameraController}};
}
}  // namespace

static const tt::Registration<EnableDisableItems> kType(
    "EnableDisableItems", [](tt::ComponentTable<EnableDisableItems>& t) {
      t.perRun("instance", &EnableDisableItems::instance);
      t.setting("tapObject", &EnableDisableItems::tapObject,
                "things tapped (2D colliders) switched off while a pop-up, a pause panel or a "
                "scripted sequence owns the screen");
      t.setting("dragObject", &EnableDisableItems::dragObject,
                "things dragged (Interactables) switched off at the same times");
      t.setting("characterObject", &EnableDisableItems::characterObject,
                "the children (Interactables) switched off at the same times");
      t.setting("lockers", &EnableDisableItems::lockers,
                "lockers (LockerObjects) switched off at the same times");
      t.setting("buttons", &EnableDisableItems::buttons,
                "buttons (a Button and an Image) switched off at the same times");
      t.setting("uiImages", &EnableDisableItems::uiImages, "UI images faded out at the same times");
      t.setting("hasCameraController", &EnableDisableItems::hasCameraController,
                "the pan is switched off with them");
      t.setting("disableMutliTouch", &EnableDisableItems::disableMutliTouch,
                "only one finger plays while they are off");
      t.readOnly("switchOffs", [](const EnableDisableItems& items) {
        tt::Json records = tt::Json::array();
        for (const auto& r : items.switchOffs()) records.push_back(recordJson(r));
        return records;
      });
      t.op("DisableInteractiveItems", &EnableDisableItems::DisableInteractiveItems);
      t.op("EnableInteractiveItems", &EnableDisableItems::EnableInteractiveItems);
    });

namespace {
// Calls f(object, index) for every entry still in the scene.
template <class F>
void forEachEntry(const std::vector<tt::Ref<tt::GameObject>>& group, F&& f) {
  // Empty slots are passed over but still counted, so an index names the same slot at the
  // switch-off and at the switch-on.
  for (int i = 0; i < static_cast<int>(group.size()); ++i)
    if (tt::GameObject* g = group[i].get()) f(*g, i);
}

// Calls f(object) for the entries of `group` at `indices` still in the scene.
template <class F>
void forEachRecorded(const std::vector<tt::Ref<tt::GameObject>>& group,
                     const std::vector<int>& indices, F&& f) {
  // The range check drops indices that no longer fit, should a group have become shorter since the
  // record was made.
  for (int i : indices)
    if (i >= 0 && i < static_cast<int>(group.size()))
      if (tt::GameObject* g = group[i].get()) f(*g);
}

void setImageColor(tt::GameObject& g, tt::Color c) {
  if (auto* image = g.getComponent<tt::Image>()) image->color = c;
}

// A button fades out with the switch-off, and so does a lock drawn over a button; a lock on
// its own stays visible.
bool fadesOut(tt::GameObject& g) {
  // Only the direct parent is asked: a lock two levels below a button stays visible.
  if (!g.compareTag(tag::kLock)) return true;
  tt::Transform* parent = g.transform().parent();
  return parent && parent->gameObject().getComponent<tt::Button>();
}
}  // namespace

void EnableDisableItems::Awake() {
  instance = this;
}

// Set once here and not touched by the switch-offs or switch-ons below, so the choice holds
// whether or not a pop-up is open.
void EnableDisableItems::Start() {
  // The scene's choice: a place plays with every finger, a minigame with the first.
  tt::Input::multiTouchEnabled = !disableMutliTouch;
}

void EnableDisableItems::DisableInteractiveItems() {
  // Whatever the fingers carry is let go where it is before the screen is taken.
  if (ItemMover::instance) ItemMover::instance->LetGoOfEverything();
  SwitchOff r;
  forEachEntry(tapObject, [&](tt::GameObject& g, int i) {
    auto* collider = g.getComponent<tt::Collider2D>();
    if (!collider || !collider->enabled()) return;
    r.taps.push_back(i);
    collider->setEnabled(false);
  });
  auto lockItems = [](const std::vector<tt::Ref<tt::GameObject>>& group, std::vector<int>& record) {
    // Locks through the drag flag and leaves the component enabled. An item already locked is not
    // recorded, so the matching switch-on does not free it.
    forEachEntry(group, [&](tt::GameObject& g, int i) {
      auto* item = g.getComponent<Interactable>();
      if (!item || !item->isAllowToDrag) return;
      record.push_back(i);
      item->isAllowToDrag = false;
    });
  };
  lockItems(dragObject, r.drags);
  lockItems(characterObject, r.characters);
  // The three parts are recorded separately: a button that was already not interactable still
  // fades, and then stands in colours but not in buttons.
  forEachEntry(buttons, [&](tt::GameObject& g, int i) {
    if (auto* button = g.getComponent<tt::Button>(); button && button->interactable) {
      r.buttons.push_back(i);
      button->interactable = false;
    }
    // Recorded without asking whether it is already faded. In a nested switch-off the second
    // record therefore holds kTransparent; undone newest first, the button stays transparent until
    // the older record gives back its real colour.
    if (auto* image = g.getComponent<tt::Image>(); image && fadesOut(g)) {
      r.colours.emplace_back(i, image->color);
      image->color = kTransparent;
    }
    // Chosen by the object's name, so renaming it in the scene ends this treatment. Its own active
    // flag is tested, since that is the flag setActive(true) puts back later.
    if (g.name() == "RewardedVideoButton" && g.activeSelf()) {
      r.offersHidden.push_back(i);
      g.setActive(false);
    }
  });
  forEachEntry(lockers, [&](tt::GameObject& g, int i) {
    auto* locker = g.getComponent<LockerObject>();
    if (!locker || !locker->enabled()) return;
    r.lockers.push_back(i);
    locker->setEnabled(false);
  });
  forEachEntry(uiImages, [&](tt::GameObject& g, int i) {
    if (!g.activeSelf()) return;
    r.uiImages.push_back(i);
    g.setActive(false);
  });
  // The flag is set only if the controller was running, so a pan that was already stopped is not
  // started by the matching switch-on.
  if (hasCameraController && CameraController::instance && CameraController::instance->enabled()) {
    r.cameraController = true;
    CameraController::instance->setEnabled(false);
  }
  // Pushed even when nothing was live: each switch-off needs a record of its own, or its switch-on
  // would undo an older one.
  switchOffs_.push_back(std::move(r));
}

void EnableDisableItems::EnableInteractiveItems() {
  // Calls must pair up: a switch-on beyond the number of switch-offs lands here and turns on even
  // entries that were off before the first of them.
  if (switchOffs_.empty()) {
    switchEverythingOn();
    return;
  }
  // Taken off the stack before anything is restored, so the emptiness test further down counts
  // only the records that remain.
  const SwitchOff r = std::move(switchOffs_.back());
  switchOffs_.pop_back();
  forEachRecorded(tapObject, r.taps, [](tt::GameObject& g) {
    if (auto* collider = g.getComponent<tt::Collider2D>()) collider->setEnabled(true);
  });
  auto freeItems = [](const std::vector<tt::Ref<tt::GameObject>>& group,
                      const std::vector<int>& record) {
    forEachRecorded(group, record, [](tt::GameObject& g) {
      if (auto* item = g.getComponent<Interactable>()) item->isAllowToDrag = true;
    });
  };
  freeItems(dragObject, r.drags);
  freeItems(characterObject, r.characters);
  forEachRecorded(buttons, r.buttons, [](tt::GameObject& g) {
    if (auto* button = g.getComponent<tt::Button>()) button->interactable = true;
  });
  // Must run before the drop-down step at the end, which overrides the recorded colour with opaque
  // white once the stack is empty.
  for (const auto& faded : r.colours)
    forEachRecorded(buttons, {faded.first},
                    [&](tt::GameObject& g) { setImageColor(g, faded.second); });
  forEachRecorded(buttons, r.offersHidden, [](tt::GameObject& g) { g.setActive(true); });
  forEachRecorded(lockers, r.lockers, [](tt::GameObject& g) {
    if (auto* locker = g.getComponent<LockerObject>()) locker->setEnabled(true);
  });
  forEachRecorded(uiImages, r.uiImages, [](tt::GameObject& g) { g.setActive(true); });
  if (r.cameraController && CameraController::instance)
    CameraController::instance->setEnabled(true);
  if (!switchOffs_.empty()) return;
  // The drop-down menu's buttons always come back visible.
  forEachEntry(buttons, [&](tt::GameObject& g, int) {
    if (g.compareTag(tag::kDropDownButton)) setImageColor(g, kOpaque);
  });
}

void EnableDisableItems::bringBackButton(tt::GameObject& button) {
  int index = -1;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
    if (buttons[i].get() == &button) index = i;
  // A button outside the group is made usable at once even during a switch-off, because no record
  // could bring it back later.
  if (switchOffs_.empty() || index < 0) {
    if (auto* b = button.getComponent<tt::Button>()) b->interactable = true;
    return;
  }
  // The oldest record is popped last: with A then B pending, undoing B leaves the button dead and
  // undoing A revives it. Only interactable is handled this way; the colour stays with the colours
  // lists.
  std::vector<int>& first = switchOffs_.front().buttons;
  if (std::find(first.begin(), first.end(), index) == first.end()) first.push_back(index);
}

// Works without a record, so there are no earlier colours to return to: a button tinted (1, 0.5,
// 0.5, 1) comes out plain white, and locks in the buttons group turn opaque too.
void EnableDisableItems::switchEverythingOn() {
  forEachEntry(tapObject, [](tt::GameObject& g, int) {
    if (auto* collider = g.getComponent<tt::Collider2D>()) collider->setEnabled(true);
  });
  for (auto* group : {&dragObject, &characterObject})
    forEachEntry(*group, [](tt::GameObject& g, int) {
      if (auto* item = g.getComponent<Interactable>()) item->isAllowToDrag = true;
    });
  forEachEntry(buttons, [](tt::GameObject& g, int) {
    if (auto* button = g.getComponent<tt::Button>()) button->interactable = true;
    setImageColor(g, kOpaque);
    if (g.name() == "RewardedVideoButton") g.setActive(true);
  });
  forEachEntry(lockers, [](tt::GameObject& g, int) {
    if (auto* locker = g.getComponent<LockerObject>()) locker->setEnabled(true);
  });
  forEachEntry(uiImages, [](tt::GameObject& g, int) { g.setActive(true); });
  // hasCameraController is asked here because no record vouches for the pan; in
  // EnableInteractiveItems the recorded flag already implies it.
  if (hasCameraController && CameraController::instance)
    CameraController::instance->setEnabled(true);
}

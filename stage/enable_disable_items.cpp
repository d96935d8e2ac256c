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

static const tt::Registration<EnableDisableItems> kType(
    "EnableDisableItems", [](tt::ComponentTable<EnableDisableItems>& t) {
      t.perRun("instance", &EnableDisableItems::instance);
      t.setting("tapObject", &EnableDisableItems::tapObject);
      t.state("tapObjectWhichAreFalse", &EnableDisableItems::tapObjectWhichAreFalse);
      t.setting("dragObject", &EnableDisableItems::dragObject);
      t.state("dragObjectWhichAreFalse", &EnableDisableItems::dragObjectWhichAreFalse);
      t.setting("characterObject", &EnableDisableItems::characterObject);
      t.state("characterObjectWhichAreFalse", &EnableDisableItems::characterObjectWhichAreFalse);
      t.setting("lockers", &EnableDisableItems::lockers);
      t.state("lockersObjectWhichAreDisabled", &EnableDisableItems::lockersObjectWhichAreDisabled);
      t.setting("buttons", &EnableDisableItems::buttons);
      t.state("buttonsWhichAreFalse", &EnableDisableItems::buttonsWhichAreFalse);
      t.state("buttonColoursBefore", &EnableDisableItems::buttonColoursBefore);
      t.setting("uiImages", &EnableDisableItems::uiImages);
      t.state("uiImagesWhichAreFalse", &EnableDisableItems::uiImagesWhichAreFalse);
      t.setting("hasCameraController", &EnableDisableItems::hasCameraController);
      t.setting("disableMutliTouch", &EnableDisableItems::disableMutliTouch);
      t.op("DisableInteractiveItems", &EnableDisableItems::DisableInteractiveItems);
      t.op("EnableInteractiveItems", &EnableDisableItems::EnableInteractiveItems);
    });

namespace {
constexpr tt::Color kOpaque{1, 1, 1, 1};
constexpr tt::Color kTransparent{1, 1, 1, 0};

bool recorded(const std::vector<int>& record, int index) {
  return std::find(record.begin(), record.end(), index) != record.end();
}

// Calls f(object, index) for every entry still in the scene.
template <class F>
void forEachEntry(const std::vector<tt::Ref<tt::GameObject>>& group, F&& f) {
  for (int i = 0; i < static_cast<int>(group.size()); ++i)
    if (tt::GameObject* g = group[i].get()) f(*g, i);
}

void setImageColor(tt::GameObject& g, tt::Color c) {
  if (auto* image = g.getComponent<tt::Image>()) image->color = c;
}

void setCameraControllerEnabled(bool on) {
  if (CameraController::instance) CameraController::instance->setEnabled(on);
}
}  // namespace

void EnableDisableItems::Awake() {
  instance = this;
}

void EnableDisableItems::Start() {
  // The scene's choice: a place plays with every finger, a minigame with the first.
  tt::Input::multiTouchEnabled = !disableMutliTouch;
}

void EnableDisableItems::DisableInteractiveItems() {
  // Whatever the fingers carry is let go where it is before the screen is taken.
  if (ItemMover::instance) ItemMover::instance->LetGoOfEverything();
  forEachEntry(tapObject, [&](tt::GameObject& g, int i) {
    auto* collider = g.getComponent<tt::Collider2D>();
    if (!collider) return;
    if (!collider->enabled()) tapObjectWhichAreFalse.push_back(i);
    collider->setEnabled(false);
  });
  auto lockItems = [](const std::vector<tt::Ref<tt::GameObject>>& group, std::vector<int>& record) {
    forEachEntry(group, [&](tt::GameObject& g, int i) {
      auto* item = g.getComponent<Interactable>();
      if (!item) return;
      if (!item->isAllowToDrag) record.push_back(i);
      item->isAllowToDrag = false;
    });
  };
  lockItems(dragObject, dragObjectWhichAreFalse);
  lockItems(characterObject, characterObjectWhichAreFalse);
  // A second switch-off before the switch-on keeps the colours of the first.
  const bool saveColours = buttonColoursBefore.empty();
  if (saveColours) buttonColoursBefore.assign(buttons.size(), kOpaque);
  forEachEntry(buttons, [&](tt::GameObject& g, int i) {
    if (auto* image = g.getComponent<tt::Image>(); image && saveColours)
      buttonColoursBefore[i] = image->color;
    if (auto* button = g.getComponent<tt::Button>()) {
      if (!button->interactable) buttonsWhichAreFalse.push_back(i);
      button->interactable = false;
    }
    if (!g.compareTag(tag::kLock)) {
      setImageColor(g, kTransparent);
    } else {
      // A lock drawn over a button fades with it; a lock on its own stays visible.
      tt::Transform* parent = g.transform().parent();
      if (parent && parent->gameObject().getComponent<tt::Button>()) setImageColor(g, kTransparent);
    }
    if (g.name() == "RewardedVideoButton") g.setActive(false);
  });
  forEachEntry(lockers, [&](tt::GameObject& g, int i) {
    auto* locker = g.getComponent<LockerObject>();
    if (!locker) return;
    if (!locker->enabled()) lockersObjectWhichAreDisabled.push_back(i);
    locker->setEnabled(false);
  });
  forEachEntry(uiImages, [&](tt::GameObject& g, int i) {
    if (!g.activeSelf()) uiImagesWhichAreFalse.push_back(i);
    g.setActive(false);
  });
  if (hasCameraController) setCameraControllerEnabled(false);
}

void EnableDisableItems::EnableInteractiveItems() {
  forEachEntry(tapObject, [&](tt::GameObject& g, int i) {
    if (recorded(tapObjectWhichAreFalse, i)) return;
    if (auto* collider = g.getComponent<tt::Collider2D>()) collider->setEnabled(true);
  });
  auto freeItems = [](const std::vector<tt::Ref<tt::GameObject>>& group,
                      const std::vector<int>& record) {
    forEachEntry(group, [&](tt::GameObject& g, int i) {
      if (recorded(record, i)) return;
      if (auto* item = g.getComponent<Interactable>()) item->isAllowToDrag = true;
    });
  };
  freeItems(dragObject, dragObjectWhichAreFalse);
  freeItems(characterObject, characterObjectWhichAreFalse);
  forEachEntry(buttons, [&](tt::GameObject& g, int i) {
    if (recorded(buttonsWhichAreFalse, i)) {
      if (static_cast<size_t>(i) < buttonColoursBefore.size())
        setImageColor(g, buttonColoursBefore[i]);
      return;
    }
    if (auto* button = g.getComponent<tt::Button>()) button->interactable = true;
    setImageColor(g, kOpaque);
    if (g.name() == "RewardedVideoButton") g.setActive(true);
  });
  // The drop-down menu's buttons always come back visible.
  forEachEntry(buttons, [&](tt::GameObject& g, int) {
    if (g.compareTag(tag::kDropDownButton)) setImageColor(g, kOpaque);
  });
  forEachEntry(lockers, [&](tt::GameObject& g, int i) {
    if (recorded(lockersObjectWhichAreDisabled, i)) return;
    if (auto* locker = g.getComponent<LockerObject>()) locker->setEnabled(true);
  });
  forEachEntry(uiImages, [&](tt::GameObject& g, int i) {
    if (!recorded(uiImagesWhichAreFalse, i)) g.setActive(true);
  });
  tapObjectWhichAreFalse.clear();
  dragObjectWhichAreFalse.clear();
  lockersObjectWhichAreDisabled.clear();
  characterObjectWhichAreFalse.clear();
  buttonsWhichAreFalse.clear();
  buttonColoursBefore.clear();
  uiImagesWhichAreFalse.clear();
  if (hasCameraController) setCameraControllerEnabled(true);
}

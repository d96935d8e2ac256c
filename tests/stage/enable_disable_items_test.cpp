#include "stage/enable_disable_items.h"

#include <gtest/gtest.h>

#include "items/interactable.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "stage/locker_object.h"
#include "tests/common/stage_scene.h"

namespace {

using stage_test::StageScene;

constexpr tt::Color kOpaque{1, 1, 1, 1};
constexpr tt::Color kTransparent{1, 1, 1, 0};

// Two entries per group; the second one of each is already off before the switch-off.
class ItemSwitch : public StageScene {
 protected:
  ItemSwitch() {
    pan = cameraObject->addComponent<CameraController>();
    items = cameraObject->addComponent<EnableDisableItems>();
    for (int i = 0; i < 2; ++i) {
      const bool alreadyOff = i == 1;
      tt::GameObject* tap = engine.createObject("Tap" + std::to_string(i));
      tap->addComponent<tt::BoxCollider2D>()->setEnabled(!alreadyOff);
      items->tapObject.push_back(tap);

      tt::GameObject* drag = engine.createObject("Drag" + std::to_string(i));
      drag->addComponent<Interactable>()->isAllowToDrag = !alreadyOff;
      items->dragObject.push_back(drag);

      tt::GameObject* character = engine.createObject("Character" + std::to_string(i));
      character->addComponent<Interactable>()->isAllowToDrag = !alreadyOff;
      items->characterObject.push_back(character);

      tt::GameObject* locker = engine.createObject("Locker" + std::to_string(i));
      // Both lockers keep their collider on; only the LockerObject's enabled state differs between
      // them, and that is what live() reads.
      locker->addComponent<tt::BoxCollider2D>();
      locker->addComponent<LockerObject>()->setEnabled(!alreadyOff);
      items->lockers.push_back(locker);

      items->buttons.push_back(button("Button" + std::to_string(i), !alreadyOff));

      tt::GameObject* image = engine.createObject("Image" + std::to_string(i));
      image->setActive(!alreadyOff);
      items->uiImages.push_back(image);
    }
    frames(1);
  }

  tt::GameObject* button(const std::string& name, bool interactable, const std::string& tag = "",
                         tt::Transform* parent = nullptr) {
    tt::GameObject* g = engine.createObject(name, parent);
    if (!tag.empty()) g->setTag(tag);
    g->addComponent<tt::Button>()->interactable = interactable;
    // colorOf() reads the Image without a null check, so a button built here must have one.
    g->addComponent<tt::Image>();
    return g;
  }

  // The live state of entry i of every group, in one line for comparisons.
  std::string live(int i) const {
    std::string s;
    s += items->tapObject[i]->getComponent<tt::Collider2D>()->enabled() ? "T" : "t";
    s += items->dragObject[i]->getComponent<Interactable>()->isAllowToDrag ? "D" : "d";
    s += items->characterObject[i]->getComponent<Interactable>()->isAllowToDrag ? "C" : "c";
    s += items->lockers[i]->getComponent<LockerObject>()->enabled() ? "L" : "l";
    s += items->buttons[i]->getComponent<tt::Button>()->interactable ? "B" : "b";
    s += items->uiImages[i]->activeSelf() ? "I" : "i";
    return s;
  }
  bool recordsEmpty() const { return items->switchOffs().empty(); }
  tt::Color colorOf(const tt::Ref<tt::GameObject>& g) const {
    return g->getComponent<tt::Image>()->color;
  }

  CameraController* pan = nullptr;
  EnableDisableItems* items = nullptr;
};

TEST_F(ItemSwitch, OffThenOnRestoresExactlyWhatWasLive) {
  EXPECT_EQ(EnableDisableItems::instance.get(), items);
  items->DisableInteractiveItems();
  EXPECT_EQ(live(0), "tdclbi");
  EXPECT_EQ(live(1), "tdclbi");
  ASSERT_EQ(items->switchOffs().size(), 1u);
  EXPECT_EQ(items->switchOffs()[0].taps, std::vector<int>{0}) << "what it switched off itself";
  EXPECT_EQ(items->switchOffs()[0].lockers, std::vector<int>{0});
  EXPECT_EQ(colorOf(items->buttons[0]), kTransparent);
  EXPECT_FALSE(pan->enabled());

  items->EnableInteractiveItems();
  EXPECT_EQ(live(0), "TDCLBI");
  EXPECT_EQ(live(1), "tdclbi");
  EXPECT_EQ(colorOf(items->buttons[0]), kOpaque);
  // Already dead before (a moving or locked button): it stays dead but looks as it did.
  EXPECT_EQ(colorOf(items->buttons[1]), kOpaque);
  EXPECT_TRUE(recordsEmpty());
  EXPECT_TRUE(pan->enabled());

  // With nothing to undo a switch-on brings back every entry of every group.
  items->EnableInteractiveItems();
  EXPECT_EQ(live(1), "TDCLBI");
}

// Two pop-ups at once: the room stays dead until both have gone, whichever closes first, and
// then is exactly as before the first (the second entries stay off, the panner runs again).
TEST_F(ItemSwitch, SwitchOffsNestAndTheLastSwitchOnLeavesEverythingAsBeforeTheFirst) {
  for (bool firstClosesFirst : {false, true}) {
    SCOPED_TRACE(firstClosesFirst ? "first closes first" : "second closes first");
    const tt::Color faded{1, 1, 1, 0.5f};
    items->buttons[1]->getComponent<tt::Image>()->color = faded;
    items->DisableInteractiveItems();
    items->DisableInteractiveItems();
    EXPECT_EQ(items->switchOffs().size(), 2u);
    EXPECT_TRUE(items->switchOffs()[1].taps.empty()) << "the second found everything off";
    items->EnableInteractiveItems();
    EXPECT_EQ(live(0), "tdclbi") << "one pop-up is still open";
    EXPECT_EQ(colorOf(items->buttons[0]), kTransparent) << "no button looks alive while dead";
    EXPECT_FALSE(pan->enabled());
    items->EnableInteractiveItems();
    EXPECT_EQ(live(0), "TDCLBI");
    EXPECT_EQ(live(1), "tdclbi");
    EXPECT_EQ(colorOf(items->buttons[0]), kOpaque);
    EXPECT_EQ(colorOf(items->buttons[1]), faded);
    EXPECT_TRUE(pan->enabled());
    EXPECT_TRUE(recordsEmpty());
  }
}

// What comes back to life between two switch-offs (a pop-up's own sequence switching a thing
// on) is switched off by the second and restored with it; the first's record still holds.
TEST_F(ItemSwitch, WhatCameBackBetweenTwoSwitchOffsIsRestoredByTheSecondsSwitchOn) {
  items->DisableInteractiveItems();
  items->dragObject[1]->getComponent<Interactable>()->isAllowToDrag = true;
  items->DisableInteractiveItems();
  EXPECT_EQ(items->switchOffs()[1].drags, std::vector<int>{1});
  items->EnableInteractiveItems();
  EXPECT_EQ(live(0), "tdclbi");
  EXPECT_EQ(live(1), "tDclbi");
  items->EnableInteractiveItems();
  EXPECT_EQ(live(0), "TDCLBI");
  EXPECT_EQ(live(1), "tDclbi");
}

// The lounge's cassette switches on and at once off again for a record of its own: inside
// another pop-up the room stays dead, and once both are done it is as before.
TEST_F(ItemSwitch, OnAndAtOnceOffAgainKeepsTheRecordsBalanced) {
  items->EnableInteractiveItems();
  items->DisableInteractiveItems();
  EXPECT_EQ(items->switchOffs().size(), 1u);
  items->DisableInteractiveItems();  // a pop-up opens over the sequence
  items->EnableInteractiveItems();
  items->DisableInteractiveItems();
  EXPECT_EQ(live(0), "tdclbi");
  items->EnableInteractiveItems();
  EXPECT_EQ(live(0), "tdclbi");
  items->EnableInteractiveItems();
  EXPECT_EQ(live(0), "TDCLBI");
  EXPECT_TRUE(recordsEmpty());
}

// The character bar's button comes back by itself after the bar's move: not while a switch-off
// is in force, but with the last switch-on.
TEST_F(ItemSwitch, AButtonBroughtBackWhileSwitchedOffWaitsForTheLastSwitchOn) {
  tt::GameObject& moving = *items->buttons[1];  // not usable while it moves
  items->DisableInteractiveItems();
  items->DisableInteractiveItems();
  items->bringBackButton(moving);
  EXPECT_FALSE(moving.getComponent<tt::Button>()->interactable);
  items->EnableInteractiveItems();
  EXPECT_FALSE(moving.getComponent<tt::Button>()->interactable);
  items->EnableInteractiveItems();
  EXPECT_TRUE(moving.getComponent<tt::Button>()->interactable);
  EXPECT_EQ(live(0), "TDCLBI");
  moving.getComponent<tt::Button>()->interactable = false;
  items->bringBackButton(moving);  // with nothing switched off, at once
  EXPECT_TRUE(moving.getComponent<tt::Button>()->interactable);
}

TEST_F(ItemSwitch, SpecialButtons) {
  tt::GameObject* offer = button("RewardedVideoButton", true);
  tt::GameObject* usedOffer = button("RewardedVideoButton", false);
  tt::GameObject* dropDown = button("Menu", false, "DropDownButton");
  tt::GameObject* lockOnButton = button("Lock", true, "lock", &items->buttons[0]->transform());
  tt::GameObject* lockAlone = button("Lock", true, "lock");
  items->buttons = {offer, usedOffer, dropDown, lockOnButton, lockAlone};

  items->DisableInteractiveItems();
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_FALSE(usedOffer->activeSelf());
  EXPECT_EQ(colorOf(lockOnButton), kTransparent);
  EXPECT_EQ(colorOf(lockAlone), kOpaque);

  items->EnableInteractiveItems();
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_TRUE(usedOffer->activeSelf());  // shown before, so shown again
  EXPECT_FALSE(usedOffer->getComponent<tt::Button>()->interactable);
  EXPECT_EQ(colorOf(dropDown), kOpaque);
  EXPECT_FALSE(dropDown->getComponent<tt::Button>()->interactable);
}

TEST_F(ItemSwitch, WithoutACameraPannerTheCameraIsLeftAlone) {
  items->hasCameraController = false;
  items->DisableInteractiveItems();
  EXPECT_TRUE(pan->enabled());
  // Turned off by hand so that the switch-on would show if it touched the panner; left on, the
  // last check could not tell.
  pan->setEnabled(false);
  items->EnableInteractiveItems();
  EXPECT_FALSE(pan->enabled());
}

TEST_F(ItemSwitch, EntriesGoneFromTheSceneAreSkipped) {
  tt::destroy(items->dragObject[0].get());
  tt::destroy(items->buttons[0].get());
  frames(1);
  items->DisableInteractiveItems();
  items->EnableInteractiveItems();
  EXPECT_EQ(live(1), "tdclbi");
  EXPECT_TRUE(items->tapObject[0]->getComponent<tt::Collider2D>()->enabled());
}

TEST(ItemSwitchStart, MultiTouchIsTurnedOffUnlessTheSceneKeepsIt) {
  for (bool disable : {true, false}) {
    stage_test::resetClassLevelState();
    tt::Engine engine;
    // Set before the first frame runs, as the check after that frame expects the setting to have
    // been applied.
    engine.createObject("Items")->addComponent<EnableDisableItems>()->disableMutliTouch = disable;
    engine.runFrames(1);
    EXPECT_EQ(tt::Input::multiTouchEnabled, !disable);
  }
  // The multi-touch flag is not part of the local engine and outlives it, so it is reset for later
  // tests.
  tt::Input::reset();
}

}  // namespace

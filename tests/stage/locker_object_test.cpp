/*
 * Checks a cupboard that opens and closes on a tap, from the picture it shows to whether its
 * contents can be dragged. The fixture wires one locker with two areas; the tests tap it through
 * StartActivity or write its state through CurrentState, then read back sprite, draw order, tap
 * box, areas and contents. A tap also makes a sound and logs a line, which a written state does
 * not, and it holds the camera lock until StopActivity. Opening has two stages, areas at once and
 * contents a tenth of a second later, so the time between calls matters.
 */
#include "stage/locker_object.h"

#include <gtest/gtest.h>

#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "stage/enable_disable_items.h"
#include "tests/common/stage_scene.h"

namespace {

using stage_test::StageScene;

// A sprite-drawn cupboard (scene order 10) with a shelf that has a placing point holding a
// cup, and a drawer without points holding a spoon.
class Locker : public StageScene {
 protected:
  // The open and closed boxes differ in both offset and size, so the tap box alone shows which one
  // was applied. The frame at the end lets the locker start with its fields set, so hideWhenClosed
  // has to be chosen here and not after the call.
  void build(bool hideWhenClosed = false) {
    tt::GameObject* g = engine.createObject("Cupboard");
    renderer = g->addComponent<tt::SpriteRenderer>();
    renderer->sortingOrder = 10;
    box = g->addComponent<tt::BoxCollider2D>();
    locker = g->addComponent<LockerObject>();
    locker->openStateImage = sprite(1, 1, "open");
    locker->closeStateImage = sprite(1, 1, "closed");
    locker->openOffset = {0.5f, 0};
    locker->openSize = {3, 2};
    locker->closeOffset = {0, 0};
    locker->closeSize = {2, 2};
    locker->openingSound = clip("creak");
    locker->closingSound = clip("bang");
    locker->isToHideAlsoWhenClosed = hideWhenClosed;

    tt::GameObject* shelf = engine.createObject("Shelf", &g->transform());
    shelfArea = shelf->addComponent<tt::BoxCollider2D>();
    tt::GameObject* point = engine.createObject("Point", &shelf->transform());
    // The cup hangs under the point, two levels below the shelf, while the spoon is a direct child
    // of the drawer. Locking has to reach both depths.
    shelf->addComponent<PlacingObjectData>()->arrayOfPoints = {point};
    cup = engine.createObject("Cup", &point->transform())->addComponent<Interactable>();

    tt::GameObject* drawer = engine.createObject("Drawer", &g->transform());
    drawerArea = drawer->addComponent<tt::BoxCollider2D>();
    drawer->addComponent<PlacingObjectData>();
    spoon = engine.createObject("Spoon", &drawer->transform())->addComponent<Interactable>();

    locker->arrayOfAreaUnderConsidration = {shelfArea, drawerArea};
    frames(1);
  }
  // Not the opposite of contentsLocked: with one item free and the other locked both return false,
  // so a half-done change fails either expectation.
  bool contentsDraggable() const { return cup->isAllowToDrag && spoon->isAllowToDrag; }
  bool contentsLocked() const { return !cup->isAllowToDrag && !spoon->isAllowToDrag; }
  bool areasTakeDrops() const { return shelfArea->enabled() && drawerArea->enabled(); }

  tt::SpriteRenderer* renderer = nullptr;
  tt::BoxCollider2D* box = nullptr;
  LockerObject* locker = nullptr;
  tt::BoxCollider2D* shelfArea = nullptr;
  tt::BoxCollider2D* drawerArea = nullptr;
  Interactable* cup = nullptr;
  Interactable* spoon = nullptr;
};

TEST_F(Locker, StartsClosedWithItsContentsLocked) {
  build();
  EXPECT_EQ(locker->CurrentState(), lockerState::close);
  EXPECT_EQ(renderer->sprite->name(), "closed");
  EXPECT_EQ(renderer->sortingOrder, 9);
  EXPECT_EQ(box->size, (tt::Vec2{2, 2}));
  EXPECT_FALSE(shelfArea->enabled() || drawerArea->enabled());
  EXPECT_TRUE(contentsLocked());
}

TEST_F(Locker, ATapOpensAndTheContentsComeFreeATenthLater) {
  build();
  locker->StartActivity();
  EXPECT_TRUE(logged("contains On Close"));
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(locker->CurrentState(), lockerState::open);
  EXPECT_EQ(renderer->sprite->name(), "open");
  EXPECT_EQ(renderer->sortingOrder, 10);
  EXPECT_EQ(box->offset, (tt::Vec2{0.5f, 0}));
  EXPECT_EQ(box->size, (tt::Vec2{3, 2}));
  EXPECT_TRUE(areasTakeDrops());
  EXPECT_TRUE(contentsLocked());
  seconds(0.1f);
  EXPECT_TRUE(contentsDraggable());
  // One sound after one tap: the close applied at the start added none.
  EXPECT_EQ(effects->oneShotCount(), 1);
  locker->StopActivity();
  EXPECT_FALSE(CameraController::stop);

  locker->StartActivity();
  EXPECT_TRUE(logged("contains On Open"));
  EXPECT_EQ(locker->CurrentState(), lockerState::close);
  EXPECT_EQ(renderer->sortingOrder, 9);
  EXPECT_TRUE(contentsLocked());
  EXPECT_EQ(effects->oneShotCount(), 2);
}

TEST_F(Locker, ClosingRightAfterOpeningKeepsTheContentsLocked) {
  build();
  locker->StartActivity();
  locker->StartActivity();  // closed again before the contents came free
  // Three times the 0.1 s delay, so an unlock still pending from the first tap would have run by
  // now.
  seconds(0.3f);
  EXPECT_TRUE(contentsLocked());
}

TEST_F(Locker, HiddenContentsDisappearWhenClosed) {
  build(true);
  // Hiding switches off the area's whole object, not just its collider, so the cup and spoon
  // vanish with it.
  EXPECT_FALSE(shelfArea->gameObject().activeSelf());
  locker->StartActivity();
  EXPECT_TRUE(shelfArea->gameObject().activeSelf() && drawerArea->gameObject().activeSelf());
  seconds(0.1f);
  EXPECT_TRUE(contentsDraggable());
  locker->StartActivity();
  EXPECT_FALSE(shelfArea->gameObject().activeSelf() || drawerArea->gameObject().activeSelf());
}

TEST_F(Locker, WritingTheStateAppliesItSilently) {
  build();
  locker->CurrentState(lockerState::close);  // closed twice: one order lower still
  EXPECT_EQ(renderer->sortingOrder, 8);
  locker->CurrentState(lockerState::open);
  // Opening adds one to the current order instead of restoring 10: the start took 10 to 9, the
  // repeated close gave 8, and this open gives 9.
  EXPECT_EQ(renderer->sortingOrder, 9);
  EXPECT_TRUE(areasTakeDrops());
  EXPECT_EQ(effects->oneShotCount(), 0);
  EXPECT_FALSE(logged("contains On Close"));
}

TEST_F(Locker, TapsAreIgnoredWhileSwitchedOffOrWhileAnItemIsDragged) {
  build();
  auto* items = engine.createObject("Items")->addComponent<EnableDisableItems>();
  items->hasCameraController = false;
  items->lockers = {&locker->gameObject()};
  items->DisableInteractiveItems();
  locker->StartActivity();
  EXPECT_EQ(locker->CurrentState(), lockerState::close);
  // Switched on again so that only the dragged item can be the reason the next tap is refused.
  items->EnableInteractiveItems();

  ItemMover::selectedItem = &spoon->gameObject();
  locker->StartActivity();
  EXPECT_EQ(locker->CurrentState(), lockerState::close);
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(Locker, ALockerDrawnByTwoObjectsSwapsThem) {
  // No sprite renderer here: the state shows only in which of the two objects is active. Both are
  // created active, so the first frame has to switch the open one off.
  tt::GameObject* g = engine.createObject("Chest");
  g->addComponent<tt::BoxCollider2D>();
  auto* chest = g->addComponent<LockerObject>();
  tt::GameObject* open = engine.createObject("Open");
  tt::GameObject* closed = engine.createObject("Closed");
  chest->openStateObject = open;
  chest->closeStateObject = closed;
  frames(1);
  EXPECT_TRUE(closed->activeSelf());
  EXPECT_FALSE(open->activeSelf());
  chest->StartActivity();
  EXPECT_FALSE(closed->activeSelf());
  EXPECT_TRUE(open->activeSelf());
}

}  // namespace

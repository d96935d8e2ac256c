// The drag-and-tap controller: what a touch picks, how a dragged item follows the finger,
// and the release.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tap_activity.h"
#include "items/attacher_objects.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/physics/collider_2d.h"
#include "stage/camera_controller.h"
#include "stage/enable_disable_items.h"
#include "tests/common/play_scene_fixture.h"

namespace {

using play_test::PlayScene;
using play_test::PlaySceneTest;

// An activity of any rank that writes its starts and stops.
class ProbeActivity : public TapActivity {
 public:
  int rank = kSwitcher;
  bool remembers = true;
  std::vector<std::string>* journal = nullptr;
  std::string label;
  std::function<void()> alsoOnStart;
  void StartActivity() override {
    journal->push_back(label + " start");
    if (alsoOnStart) alsoOnStart();
  }
  void StopActivity() override { journal->push_back(label + " stop"); }
  int dispatchRank() const override { return rank; }
  bool remembersTap() const override { return remembers; }
};

class ItemMoverTest : public PlaySceneTest {
 protected:
  ProbeActivity* addActivity(tt::GameObject& g, int rank, const std::string& label,
                             bool remembers = true) {
    auto* a = g.addComponent<ProbeActivity>();
    a->rank = rank;
    a->label = label;
    a->remembers = remembers;
    a->journal = &journal;
    return a;
  }
  std::vector<std::string> journal;
};

TEST_F(ItemMoverTest, TheTopmostMarkedObjectUnderTheFingerIsPicked) {
  auto* back = makeItem("Back", {0, 0, 0}, 10);
  auto* front = makeItem("Front", {0.05f, 0, 0}, 20);
  auto* twin = makeItem("Twin", {0, 0, 0}, 20);  // equal order, made later: loses
  tt::GameObject* unmarked = engine.createObject("Unmarked");
  unmarked->addComponent<tt::BoxCollider2D>();
  unmarked->addComponent<tt::SpriteRenderer>()->sortingOrder = 999;
  frames(1);
  touchDown({0, 0, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), &front->gameObject());
  (void)back;
  (void)twin;
}

TEST_F(ItemMoverTest, PickUpLiftsTheItemAndTheReleaseDropsIt05SecondsLater) {
  tt::GameObject* table = engine.createObject("Table");
  table->transform().setPosition({1, 1, 0});
  int downs = 0, ends = 0;
  auto* cup = makeItem(
      "Cup", {1, 0, 0}, 10,
      [&](Interactable& i) {
        i.tappingSound = clip("tap");
        makeArea("Saucer", {0, 0, 0}, {0.5f, 0.5f}, 0, 1, 0, {}, &i.transform());
      },
      &table->transform());
  cup->OnTouchDown.add(&downs, "count", [&] { ++downs; });
  cup->OnTouchEnded.add(&ends, "count", [&] { ++ends; });
  auto* saucerCollider = cup->gameObject()
                             .getComponentInChildren<PlacingObjectData>()
                             ->gameObject()
                             .getComponent<tt::Collider2D>();
  frames(1);

  touchDown({2, 1, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), &cup->gameObject());
  EXPECT_EQ(cup->transform().parent(), nullptr);
  EXPECT_EQ(ItemMover::previousPosition, tt::Vec3(2, 1, 0));
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(effects->oneShotCount(), 1);
  EXPECT_EQ(cup->gameObject().getComponent<tt::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
  EXPECT_FALSE(saucerCollider->enabled());

  touchUp({2, 1, 0});
  EXPECT_EQ(ends, 0);    // 0.05 s later
  touchDown({2, 1, 0});  // ignored while the release is pending
  EXPECT_EQ(downs, 1);
  seconds(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_FALSE(mover->stop);
  EXPECT_TRUE(saucerCollider->enabled());
  // Nothing accepted it: back on the table.
  EXPECT_EQ(cup->transform().parent(), &table->transform());
}

TEST_F(ItemMoverTest, AnItemThatMayNotBeDraggedIsIgnoredSilently) {
  auto* statue = makeItem("Statue", {0, 0, 0}, 10, [&](Interactable& i) {
    i.isAllowToDrag = false;
    i.tappingSound = clip("tap");
  });
  frames(1);
  touchDown({0, 0, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  EXPECT_EQ(effects->oneShotCount(), 0);
  EXPECT_FALSE(mover->stop);
  (void)statue;
}

TEST(ItemMoverTable, ADraggedItemFollowsTheFingerWithinTheViewAndScalesWithHeight) {
  struct Case {
    tt::Vec3 fingerTo;
    float expectedY, expectedScale;
  };
  const std::vector<Case> cases = {
      {{1, -1, 0}, -1, 0.7f},
      {{1, 1, 0}, 1, 0.4f},
      {{1, -3, 0}, -3, 1.0f},
      {{1, 4.9f, 0}, 4.9f, 0.4f},
      // The finger's world point is computed past the screen edge when the grip is low on
      // the item: the item stops at camera y + half the background height.
      {{1, 4.9f + 0.5f, 0}, 5, 0.4f},
  };
  for (const auto& c : cases) {
    PlayScene scene;
    auto* toy = scene.makeItem("Toy", {0, 0, 0});
    scene.frames(1);
    scene.touchDown({0, -0.5f, 0});  // grip half a unit below the centre
    tt::Input::injectTouch(0, tt::TouchPhase::Moved,
                           {scene.screenOf(c.fingerTo - tt::Vec3(0, 0.5f, 0)).x,
                            scene.screenOf(c.fingerTo - tt::Vec3(0, 0.5f, 0)).y});
    scene.frames(1);
    tt::Vec3 p = toy->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-3);
    EXPECT_NEAR(p.y, c.expectedY, 1e-3) << "to y " << c.fingerTo.y;
    EXPECT_NEAR(toy->transform().localScale().x, c.expectedScale, 1e-3) << "to y " << c.fingerTo.y;
  }
}

// Held by its right edge and pulled to the left end of the view, an item stops at the
// view's edge instead of going past the end of the room.
TEST_F(ItemMoverTest, ADraggedItemStaysWithinTheViewSideways) {
  auto* toy = makeItem("Toy", {0, 0, 0});
  frames(1);
  touchDown({0.5f, 0, 0});  // grip half a unit right of the centre
  const tt::Vec3 leftEdge = camera->screenToWorldPoint({0, 0, 0});
  touchMove({leftEdge.x, 0, 0});
  EXPECT_NEAR(toy->transform().position().x, leftEdge.x, 1e-3);
  touchMove({leftEdge.x + 2, 0, 0});
  EXPECT_NEAR(toy->transform().position().x, leftEdge.x + 1.5f, 1e-3);
}

TEST_F(ItemMoverTest, TapsStartTheFirstActivityInDispatchOrderAndStopItAtTheEnd) {
  auto* lamp = makeItem("Lamp", {-2, 0, 0});
  addActivity(lamp->gameObject(), TapActivity::kLocker, "locker");
  addActivity(lamp->gameObject(), TapActivity::kStateChanger, "changer");
  auto* drum = makeItem("Drum", {2, 0, 0});
  addActivity(drum->gameObject(), TapActivity::kDrum, "drum", false);
  frames(1);
  touchDown({-2, 0, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);  // activities win over dragging
  touchUp({-2, 0, 0});
  seconds(0.1f);
  touchDown({2, 0, 0});
  touchUp({2, 0, 0});
  seconds(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"changer start", "changer stop", "drum start"}));
}

// An activity that raises a touch begin of its own (a dispenser putting a toy in the
// finger) is never picked again by it: the touch goes to what lies below.
TEST_F(ItemMoverTest, ATouchBeginFromInsideAnActivityNeverStartsThatActivityAgain) {
  auto* toy = makeItem("Toy", {0, 0, 0}, 10);
  auto* machine =
      makeItem("Machine", {0, 0, 0}, 20, [](Interactable& i) { i.isAllowToDrag = false; });
  ProbeActivity* activity =
      addActivity(machine->gameObject(), TapActivity::kObjectGenerator, "machine");
  activity->alsoOnStart = [&] {
    const tt::Vec2 at = screenOf({0, 0, 0});
    mover->OnTouchBegin(0, {at.x, at.y, 0});
  };
  frames(1);
  touchDown({0, 0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"machine start"}));
  EXPECT_EQ(ItemMover::selectedItem.get(), &toy->gameObject());
  touchUp({0, 0, 0});
  seconds(0.1f);
  // The next tap of the machine starts it again, once.
  touchDown({0, 0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"machine start", "machine start"}));
}

TEST_F(ItemMoverTest, MovesAndEndsWithoutAPickUpOnlyClearThePanLock) {
  auto* toy = makeItem("Toy", {0, 0, 0});
  frames(1);
  touchDown({3, 3, 0});  // empty space: nothing picked
  CameraController::stop = true;
  touchMove({0, 0, 0});
  touchUp({3, 3, 0});
  seconds(0.1f);
  EXPECT_EQ(toy->transform().position(), tt::Vec3(0, 0, 0));
  EXPECT_FALSE(CameraController::stop);
}

// A finger lifted from empty space (the end of a pan) and put down on a toy at once: the
// toy stays in the finger, the empty lift's release does not let go of it.
TEST_F(ItemMoverTest, AnEmptyLiftDoesNotLetGoOfAnItemTakenRightAfterIt) {
  auto* toy = makeItem("Toy", {0, 0, 0});
  frames(1);
  touchDown({3, 3, 0});
  touchUp({3, 3, 0});
  touchDown({0, 0, 0});  // within the release's wait
  ASSERT_EQ(ItemMover::selectedItem.get(), &toy->gameObject());
  seconds(0.2f);
  EXPECT_EQ(ItemMover::selectedItem.get(), &toy->gameObject());
  EXPECT_TRUE(mover->stop);
  EXPECT_TRUE(CameraController::stop) << "the view stays locked while it is held";
  touchMove({1, 0.5f, 0});
  EXPECT_EQ(toy->transform().position(), tt::Vec3(1, 0.5f, 0));
  touchUp({1, 0.5f, 0});
  seconds(0.1f);
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  EXPECT_FALSE(CameraController::stop);
}

// Two fingers, two hands: each carries its own item and lets it go by itself; a finger on an
// item another hand holds takes nothing.
TEST_F(ItemMoverTest, EveryFingerCarriesItsOwnItem) {
  makeGround("Floor", -3);
  auto* cup = makeItem("Cup", {-2, 0, 0});
  auto* ball = makeItem("Ball", {2, 0, 0});
  frames(1);
  auto finger = [&](int id, tt::TouchPhase phase, tt::Vec3 world) {
    tt::Input::injectTouch(id, phase, screenOf(world));
  };
  finger(0, tt::TouchPhase::Began, {-2, 0, 0});
  finger(3, tt::TouchPhase::Began, {2, 0, 0});
  frames(1);
  finger(5, tt::TouchPhase::Began, {-2, 0, 0});  // the cup is finger 0's
  frames(1);
  EXPECT_EQ(mover->heldBy(0), &cup->gameObject());
  EXPECT_EQ(mover->heldBy(3), &ball->gameObject());
  EXPECT_EQ(mover->heldBy(5), nullptr);
  finger(0, tt::TouchPhase::Moved, {-3, -2.8f, 0});
  finger(3, tt::TouchPhase::Moved, {3, -2.8f, 0});
  finger(5, tt::TouchPhase::Moved, {0, 2, 0});
  frames(1);
  EXPECT_NEAR(cup->transform().position().x, -3, 1e-3);
  EXPECT_NEAR(ball->transform().position().x, 3, 1e-3);
  finger(3, tt::TouchPhase::Ended, {3, -2.8f, 0});
  seconds(0.1f);
  EXPECT_EQ(mover->heldBy(3), nullptr);
  EXPECT_TRUE(ball->isOnGround);
  EXPECT_EQ(ItemMover::selectedItem.get(), &cup->gameObject());
  EXPECT_TRUE(CameraController::stop) << "the cup still holds the view";
  finger(0, tt::TouchPhase::Ended, {-3, -2.8f, 0});
  finger(5, tt::TouchPhase::Ended, {0, 2, 0});
  seconds(0.1f);
  EXPECT_TRUE(cup->isOnGround);
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(CameraController::stop);
}

// When the screen is taken (the game pauses, a pop-up switches the place off) every hand lets
// go of its item where it is, at once; the fingers still down move nothing any more.
TEST_F(ItemMoverTest, ThePauseAndTheSwitchOffLetEveryHandGo) {
  makeGround("Floor", -3);
  auto* items = engine.createObject("Switch")->addComponent<EnableDisableItems>();
  items->disableMutliTouch = false;  // a place: every finger plays
  for (bool pause : {true, false}) {
    SCOPED_TRACE(pause ? "pause" : "switch-off");
    auto* cup = makeItem("Cup", {-2, -2.8f, 0});
    auto* ball = makeItem("Ball", {2, -2.8f, 0});
    frames(1);
    tt::Input::injectTouch(0, tt::TouchPhase::Began, screenOf({-2, -2.8f, 0}));
    tt::Input::injectTouch(1, tt::TouchPhase::Began, screenOf({2, -2.8f, 0}));
    frames(1);
    tt::Input::injectTouch(0, tt::TouchPhase::Moved, screenOf({-1, -2.8f, 0}));
    frames(1);
    ASSERT_EQ(mover->heldBy(1), &ball->gameObject());
    if (pause)
      GameManager::gamePaused = true;
    else
      items->DisableInteractiveItems();
    frames(1);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_EQ(cup->gameObject().getComponent<tt::SpriteRenderer>()->sortingLayerName,
              "Default_Layer");
    GameManager::gamePaused = false;
    tt::Input::injectTouch(0, tt::TouchPhase::Moved, screenOf({1, 1, 0}));
    frames(1);
    EXPECT_NEAR(cup->transform().position().x, -1, 1e-3) << "let go where it was";
    EXPECT_TRUE(cup->isOnGround);
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, screenOf({1, 1, 0}));
    tt::Input::injectTouch(1, tt::TouchPhase::Ended, screenOf({1, 1, 0}));
    seconds(0.1f);
    EXPECT_FALSE(mover->stop);
    if (!pause) items->EnableInteractiveItems();
    tt::destroy(&cup->gameObject());
    tt::destroy(&ball->gameObject());
    frames(1);
  }
}

// No touch reaches the place while it is paused, so a finger lifted then would leave its tap's
// hand behind: the drag controller blocked and the view locked after the pause.
TEST_F(ItemMoverTest, ATapHeldWhenThePauseComesEndsAsIfItsFingerLifted) {
  auto* lamp = makeItem("Lamp", {-2, 0, 0});
  addActivity(lamp->gameObject(), TapActivity::kStateChanger, "changer");
  frames(1);
  touchDown({-2, 0, 0});
  ASSERT_EQ(journal, (std::vector<std::string>{"changer start"}));
  GameManager::gamePaused = true;
  frames(1);
  EXPECT_EQ(journal.size(), 1u) << "a finger still down keeps its tap through the pause";
  touchUp({-2, 0, 0});
  frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"changer start", "changer stop"}));
  EXPECT_FALSE(mover->stop);
  EXPECT_FALSE(panLock);
  GameManager::gamePaused = false;
  frames(1);
  EXPECT_FALSE(mover->stop);
  EXPECT_EQ(journal.size(), 2u) << "the lift after the pause stops nothing twice";
}

TEST_F(ItemMoverTest, PickingAnItemUpDuringItsTravelSuppressesTheArrival) {
  auto* tray = makeArea("Tray", {3, 0, 0}, {2, 2}, 1);
  auto* cup = makeItem("Cup", {-3, 0, 0});
  accept(*cup, *tray);
  int placedEvents = 0;
  tray->OnObjectPlaced.add(&placedEvents, "count", [&](tt::Transform*) { ++placedEvents; });
  frames(1);
  touchDown({-3, 0, 0});
  touchMove({3.6f, 0.1f, 0});
  touchUp({3.6f, 0.1f, 0});
  seconds(0.1f);  // released, travelling to the point
  ASSERT_EQ(cup->transform().parent(), tray->pointAt(0));
  tt::Vec3 now = cup->transform().position();
  touchDown(now);
  EXPECT_EQ(ItemMover::selectedItem.get(), &cup->gameObject());
  seconds(0.5f);
  EXPECT_EQ(placedEvents, 0);
  EXPECT_EQ(cup->transform().position(), now);
}

TEST_F(ItemMoverTest, PickingUpResetsTheAreaThatPlayedTheItemsClip) {
  std::string error;
  auto idle = tt::AnimationClip::fromJson(tt::Json::parse(R"({"length": 1})"), "Idle", error);
  auto cook = tt::AnimationClip::fromJson(tt::Json::parse(R"({"length": 1})"), "Cook", error);
  auto* stove = makeArea("Stove", {3, 0, 0}, {2, 2}, 1);
  auto* animator = stove->gameObject().addComponent<tt::Animator>();
  animator->controller = tt::AnimatorController::make({{"Idle", idle, 1}, {"Cook", cook, 1}});
  auto* stoveItem = stove->gameObject().addComponent<Interactable>();
  auto* pan =
      makeItem("Pan", {-3, 0, 0}, 10, [&](Interactable& i) { i.animationToTrigger = cook; });
  accept(*pan, *stove);
  frames(1);
  drag({-3, 0, 0}, {3, 0, 0});
  ASSERT_EQ(animator->currentStateName(), "Cook");
  ASSERT_FALSE(stoveItem->isAllowToChangeAnimation);
  touchDown(pan->transform().position());
  frames(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_TRUE(stoveItem->isAllowToChangeAnimation);
  EXPECT_EQ(pan->lastInteractedWithObject.get(), nullptr);
}

TEST_F(ItemMoverTest, ATetheredItemStaysInsideItsRectangleAtDepthZero) {
  auto* balloon = makeItemOf<AttacherObjects>("Balloon", {0, 0, 0}, 10, [](AttacherObjects& a) {
    a.minX = -1;
    a.maxX = 2;
    a.minY = -0.5f;
    a.maxY = 1;
  });
  frames(1);
  touchDown({0, 0, 0});
  const std::vector<std::pair<tt::Vec3, tt::Vec3>> moves = {
      {{4, 3, 0}, {2, 1, 0}}, {{-4, -3, 0}, {-1, -0.5f, 0}}, {{0.5f, 0.2f, 0}, {0.5f, 0.2f, 0}}};
  for (auto& [finger, expected] : moves) {
    touchMove(finger);
    tt::Vec3 p = balloon->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-3);
    EXPECT_NEAR(p.y, expected.y, 1e-3);
    EXPECT_EQ(p.z, 0);
  }
}

}  // namespace

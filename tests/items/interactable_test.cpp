// The item's drop decision, its return home, its sorting helpers and placement sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/interactable.h"
#include "items/interactable_event_handler.h"
#include "items/placing_object_data.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/screen.h"
#include "tests/common/play_scene_fixture.h"

namespace {

using play_test::PlayScene;

// Checks what an item does once it is let go: settle in an accepting area, fall to something
// below, or go back to where it started. The usual path is to build areas and items, run one
// frame, move the item by hand and call InteractedWith, then advance time and look at parent,
// position and sorting. Order matters, because the item is moved after that first frame and is
// still expected to return to the place it was made at. Tests that look at a journey halfway call
// InteractedWith directly and step time themselves, while the others use drop. The table tests
// stand outside the fixture and build a fresh PlayScene for every case, so no area or item leaks
// from one case into the next.
class InteractableTest : public play_test::PlaySceneTest {
 protected:
  // Releases the item where it stands (as the drag controller does) and lets travels end.
  void drop(Interactable& item, float settle = 1.0f) {
    // The decision is made inside this call; the time afterwards lets a fall or a move finish, so
    // callers can check the resting state.
    item.InteractedWith();
    seconds(settle);
  }
  static tt::SpriteRenderer* spriteOf(Interactable& item) {
    return item.gameObject().getComponent<tt::SpriteRenderer>();
  }
  static int worldOrder(float y) {
    // The cast cuts towards zero before the subtraction. With a half height of 540, y = -1 gives
    // |540 + 10| = 550, so lower items get higher orders and are drawn in front.
    return std::abs(static_cast<int>(tt::Screen::height() * 0.5f) - static_cast<int>(y * 10));
  }
  // A one-state animator controller per clip name; returns the clip named `name`.
  static std::shared_ptr<tt::AnimationClip> animClip(const std::string& name) {
    // A failed parse shows up as a null clip, and the expectation then prints the parser's message
    // instead of leaving a later animator check to fail without a reason.
    std::string error;
    auto c = tt::AnimationClip::fromJson(tt::Json::parse(R"({"length": 1})"), name, error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  // State and clip share one name, so a test can compare currentStateName() with the name of the
  // clip an item carries.
  static tt::Animator* addAnimator(tt::GameObject& g, std::vector<std::string> states) {
    std::vector<tt::AnimatorState> list;
    for (auto& s : states) list.push_back({s, animClip(s), 1});
    auto* a = g.addComponent<tt::Animator>();
    a->controller = tt::AnimatorController::make(list);
    return a;
  }
};

TEST_F(InteractableTest, ReleasedOverAnAreaWithoutPointsStaysThereAsItsChild) {
  auto* shelf = makeArea("Shelf", {2, 1, 0}, {3, 2}, 0, 1, 41);
  auto* cup = makeItem("Cup", {0, -3, 0}, 5);
  accept(*cup, *shelf);
  frames(1);
  // Off the area's centre at (2, 1) on purpose: without points there is nothing to snap to, so the
  // item must keep exactly this position.
  cup->transform().setPosition({2.5f, 1.2f, 0});
  drop(*cup);
  EXPECT_EQ(cup->transform().parent(), &shelf->transform());
  EXPECT_EQ(cup->transform().position(), tt::Vec3(2.5f, 1.2f, 0));
  EXPECT_EQ(spriteOf(*cup)->sortingLayerName, "Default_Layer");
  EXPECT_EQ(spriteOf(*cup)->sortingOrder, 41);
  EXPECT_FALSE(cup->isOnGround);
  EXPECT_EQ(cup->lastInteractedWithObject.get(), &shelf->gameObject());
  EXPECT_TRUE(logged("Object is dragged inside an area"));
}

TEST_F(InteractableTest, AnAreaTheItemDoesNotAcceptIsIgnored) {
  // The area has two free points and the item is released at its centre. The missing accept call
  // is thus the one thing that keeps the item out, and with no ground below it goes home.
  makeArea("Shelf", {0, 0, 0}, {3, 2}, 2);
  auto* cup = makeItem("Cup", {5, 3, 0});
  frames(1);
  cup->transform().setPosition({0, 0, 0});
  drop(*cup);
  EXPECT_EQ(cup->transform().parent(), nullptr);
  EXPECT_EQ(cup->transform().position(), tt::Vec3(5, 3, 0));  // back at its start
}

TEST_F(InteractableTest, SnapsToTheNearestFreePointAndAnnouncesTheArrival) {
  auto* tray = makeArea("Tray", {0, 0, 0}, {4, 1}, 4, 1, 60);
  auto* cup = makeItem("Cup", {5, 3, 0});
  accept(*cup, *tray);
  std::vector<tt::Transform*> placed;
  tray->OnObjectPlaced.add(&placed, "record", [&](tt::Transform* p) { placed.push_back(p); });
  frames(1);
  // The other points lie at least 0.9 away in x, against 0.1 for P2.
  cup->transform().setPosition({0.6f, 0.1f, 0});  // nearest point: P2 at x = 0.5
  cup->InteractedWith();
  // The item becomes the point's child as soon as it is released, before it gets there, so the
  // point already counts as taken during the journey.
  EXPECT_EQ(cup->transform().parent(), tray->pointAt(2));
  EXPECT_EQ(spriteOf(*cup)->sortingLayerName, "Drag_Layer");  // while it travels
  EXPECT_EQ(spriteOf(*cup)->sortingOrder, 60);
  seconds(0.2f);
  // The arrival is announced at the end of the move, which falls between 0.2 and 0.3 seconds after
  // the release.
  EXPECT_TRUE(placed.empty());
  seconds(0.1f);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0], tray->pointAt(2));
  EXPECT_EQ(cup->transform().position(), tray->pointAt(2)->position());
  // The layer changes once more on arrival, so the drag layer lasts just as long as the journey.
  EXPECT_EQ(spriteOf(*cup)->sortingLayerName, "Default");
}

TEST(InteractableTable, NearestFreePointRules) {
  struct Case {
    const char* label;
    tt::Vec3 itemAt;
    // Occupancy is set up by parenting another item to the point; the position given to that item
    // plays no part in the cases.
    std::vector<int> taken;  // points that hold another item
    int ownPoint;            // the point the item itself is on, -1: none
    int expected;
  };
  // Points at x = -1.5, -0.5, 0.5, 1.5.
  const std::vector<Case> cases = {
      {"nearest", {1.4f, 0, 0}, {}, -1, 3},
      {"tie keeps the lower index", {0, 0, 0}, {}, -1, 1},
      {"taken points are skipped", {1.4f, 0, 0}, {3, 2}, -1, 1},
      {"its own point always wins", {1.4f, 0, 0}, {}, 0, 0},
      {"all taken", {0, 0, 0}, {0, 1, 2, 3}, -1, -1},
  };
  // In the tie case the item at x = 0 is 0.5 from both P1 and P2, and P1 wins. With P3 and P2
  // taken, an item at 1.4 goes to P1, 1.9 away, rather than to P0, 2.9 away. An item already on P0
  // keeps it although the free P3 is just 0.1 away.
  for (const auto& c : cases) {
    PlayScene scene;
    auto* area = scene.makeArea("Area", {0, 0, 0}, {4, 1}, 4);
    auto* item = scene.makeItem("Item", c.itemAt);
    play_test::PlayScene::accept(*item, *area);
    for (int t : c.taken) scene.makeItem("Other", {0, 0, 0}, 1, {}, area->pointAt(t));
    if (c.ownPoint >= 0) item->transform().setParent(area->pointAt(c.ownPoint), true);
    EXPECT_EQ(item->FindNearestAvailableChildPointInArea(0), c.expected) << c.label;
    // The item accepts a single area, so index 1 is past the end. The answer is the same -1 as for
    // a full area, and callers can't tell the two apart by the value.
    EXPECT_EQ(item->FindNearestAvailableChildPointInArea(1), -1) << c.label << ": no such area";
  }
}

TEST_F(InteractableTest, OverlappingAreasGoToTheFirstThatHasRoom) {
  auto* full = makeArea("Full", {0, 0, 0}, {2, 2}, 1);
  auto* free = makeArea("Free", {0, 0, 0}, {2, 2}, 1);
  makeItem("Occupant", {0, 0, 0}, 1, {}, full->pointAt(0));
  auto* cup = makeItem("Cup", {5, 3, 0});
  // The full area is accepted first, so picking the first match without looking for room would
  // leave the cup without a place.
  accept(*cup, *full);
  accept(*cup, *free);
  frames(1);
  cup->transform().setPosition({0, 0, 0});
  drop(*cup);
  EXPECT_EQ(cup->transform().parent(), free->pointAt(0));
}

TEST_F(InteractableTest, AFullAreaWithNothingBelowSendsTheItemHome) {
  auto* full = makeArea("Full", {0, 2, 0}, {2, 2}, 1);
  makeItem("Occupant", {0, 0, 0}, 1, {}, full->pointAt(0));
  auto* cup = makeItem("Cup", {5, 3, 0}, 7);
  accept(*cup, *full);
  frames(1);
  cup->transform().setPosition({0, 2, 0});
  // Stands in for the shrinking a drag applies, so that the reset has a scale to restore as well
  // as a position.
  cup->transform().setLocalScale({0.4f, 0.4f, 0.4f});
  drop(*cup);
  EXPECT_EQ(cup->transform().parent(), nullptr);
  EXPECT_EQ(cup->transform().position(), tt::Vec3(5, 3, 0));
  EXPECT_EQ(cup->transform().localScale(), tt::Vec3(1, 1, 1));
  // The order given at creation comes back, not one derived from height as on the ground.
  EXPECT_EQ(spriteOf(*cup)->sortingOrder, 7);
  EXPECT_EQ(spriteOf(*cup)->sortingLayerName, "Default_Layer");
}

TEST_F(InteractableTest, ReleasedOverGroundItStaysAndIsSortedByHeight) {
  makeGround("Floor", -2.35f, 40, 1);
  auto* ball = makeItem("Ball", {5, 3, 0});
  frames(1);
  // The release point is inside the strip, so there is no fall. Its y times 10 is -23.5, which is
  // cut to -23; rounding down would give 564 instead of 563.
  ball->transform().setPosition({1, -2.35f, 0});
  drop(*ball);
  EXPECT_EQ(ball->transform().position(), tt::Vec3(1, -2.35f, 0));
  EXPECT_TRUE(ball->isOnGround);
  EXPECT_EQ(spriteOf(*ball)->sortingOrder, 563);  // |540 - (-23)|
  EXPECT_EQ(spriteOf(*ball)->sortingLayerName, "Default_Layer");
}

TEST_F(InteractableTest, ReleasedInTheAirItDropsOntoTheNearestStripBelow) {
  // The farther strip is made first, so taking the first strip created would land the ball at the
  // wrong height.
  makeGround("Far", -4, 40, 0.4f);
  makeGround("Near", -1, 40, 0.4f);
  auto* ball = makeItem("Ball", {5, 3, 0});
  frames(1);
  ball->transform().setPosition({2, 2, 0});
  ball->InteractedWith();
  seconds(0.25f);
  // Checked halfway to show that the ball falls over time and is not put on the strip at once.
  EXPECT_GT(ball->transform().position().y, -1);
  seconds(0.3f);
  EXPECT_TRUE(ball->isOnGround);
  EXPECT_EQ(ball->transform().position(), tt::Vec3(2, -1, 0));
  EXPECT_EQ(spriteOf(*ball)->sortingOrder, worldOrder(-1));
}

TEST(InteractableTable, GroundDetectionSettings) {
  struct Case {
    const char* label;
    // The first flag lets the search below find areas as well as ground. The second limits what
    // can hold the item at the release point to ground, and the third limits the search below to
    // ground.
    bool checkDownwards, onlyGroundWithinSomething, onlyGroundWithinNothing;
    tt::Vec3 releaseAt;
    tt::Vec3 expected;
  };
  // A shelf (an accepting area without points) floats at y = 0 over a floor strip at y = -3
  // (-3.2..-2.8); an item one unit tall lands with its feet on the strip's bottom, at -2.7.
  const std::vector<Case> cases = {
      {"down to the shelf", true, false, false, {0, 2, 0}, {0, 0, 0}},
      {"without looking down: straight to the floor",
       false,
       false,
       false,
       {0, 2, 0},
       {0, -2.7f, 0}},
      {"only ground below: the shelf is passed over", true, false, true, {0, 2, 0}, {0, -2.7f, 0}},
      {"only ground below and none: home", true, false, true, {30, 2, 0}, {5, 3, 0}},
      {"only ground within: the shelf does not hold it", true, true, false, {0, 0, 0}, {0, 0, 0}},
      {"only ground within, on the floor: stays", true, true, false, {1, -3, 0}, {1, -3, 0}},
  };
  // A fall onto the floor ends at -3.2 + 0.5 = -2.7, the strip's bottom plus half the item's
  // height. An item released inside the strip at y = -3 is not lifted to that height but stays at
  // -3. The release at x = 30 is beyond the 40 wide strip, so that item goes home to (5, 3).
  for (const auto& c : cases) {
    PlayScene scene;
    scene.makeGround("Floor", -3, 40, 0.4f);
    auto* shelf = scene.makeArea("Shelf", {0, 0, 0}, {2, 0.5f});
    // The flags are set while the item is being made, so they are in place before its first frame.
    auto* item = scene.makeItem("Item", {5, 3, 0}, 10, [&](Interactable& i) {
      i.isCheckDownwards = c.checkDownwards;
      i.DetectOnlyGroundWithinSomething = c.onlyGroundWithinSomething;
      i.DetectOnlyGroundWithinNothing = c.onlyGroundWithinNothing;
    });
    play_test::PlayScene::accept(*item, *shelf);
    scene.frames(1);
    item->transform().setPosition(c.releaseAt);
    item->InteractedWith();
    scene.seconds(1);
    tt::Vec3 p = item->transform().position();
    // x is compared too, since a fall must go straight down; the small tolerance allows for
    // rounding in the computed landing height.
    EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.label;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.label;
  }
}

TEST_F(InteractableTest, FallingIntoAnAreaWithoutPointsTravelsOnTheDragLayer) {
  auto* shelf = makeArea("Shelf", {0, -1, 0}, {4, 0.5f}, 0, 1, 30,
                         [](PlacingObjectData& a) { a.sortObjectAccordingToPlace = true; });
  auto* cup = makeItem("Cup", {5, 3, 0});
  accept(*cup, *shelf);
  frames(1);
  // Three units above the shelf and one to the side of its centre: the fall takes the shelf's y
  // and keeps the item's own x, ending at (1, -1).
  cup->transform().setPosition({1, 2, 0});
  cup->InteractedWith();
  // As with a point, the new parent is set when the fall begins, not when it ends.
  EXPECT_EQ(cup->transform().parent(), &shelf->transform());
  EXPECT_EQ(spriteOf(*cup)->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(spriteOf(*cup)->sortingOrder, 30);
  EXPECT_TRUE(logged("We raycasted and get an area with points or nor.."));
  seconds(0.6f);
  EXPECT_EQ(cup->transform().position(), tt::Vec3(1, -1, 0));
  EXPECT_EQ(spriteOf(*cup)->sortingLayerName, "Default");
}

TEST_F(InteractableTest, ADisposalAreaShrinksTheItemAwayAndSendsItFlyingHome) {
  // The reset flag makes the bin a place the item passes through: it arrives, shrinks, is detached
  // and returns, so the bin's single point is free again.
  auto* bin = makeArea("Bin", {0, 0, 0}, {2, 2}, 1, 1, 70, [](PlacingObjectData& a) {
    a.isTouchedObjectReset = true;
    a.gameObject().setTag("trash");
  });
  auto* can = makeItem("Can", {5, 3, 0}, 8);
  accept(*can, *bin);
  std::vector<tt::Transform*> placed;
  bin->OnObjectPlaced.add(&placed, "record", [&](tt::Transform* p) { placed.push_back(p); });
  frames(1);
  can->transform().setPosition({0.2f, 0.2f, 0});
  can->InteractedWith();
  EXPECT_EQ(spriteOf(*can)->sortingLayerName, "Default_Layer");  // "trash" keeps the layer
  seconds(0.15f);
  // By 0.15 seconds the shrink is under way together with the move towards the point.
  EXPECT_LT(can->transform().localScale().x, 1);
  seconds(0.2f);
  EXPECT_EQ(placed.size(), 1u);  // the move completes before the shrink
  EXPECT_EQ(can->transform().parent(), nullptr);
  // On its way home, seen: between the bin and home, growing back.
  EXPECT_GT(can->transform().position().x, 0.2f);
  EXPECT_LT(can->transform().position().x, 5.0f);
  EXPECT_GT(can->transform().localScale().x, 0.2f);
  // The flight had already begun at the last check, so one full flight time from here is enough
  // for it to finish.
  seconds(Interactable::kFlyHomeSeconds);
  EXPECT_EQ(can->transform().position(), tt::Vec3(5, 3, 0));
  EXPECT_EQ(can->transform().localScale(), tt::Vec3(1, 1, 1));
  EXPECT_EQ(spriteOf(*can)->sortingLayerName, "Default_Layer");
  // The bin must not stay recorded as the item's last place, since the item no longer has anything
  // to do with it.
  EXPECT_EQ(can->lastInteractedWithObject.get(), nullptr);
}

TEST_F(InteractableTest, AnItemTravellingIntoAHandLocksTheCharacterUntilItArrives) {
  auto* person = makeItem("Person", {3, 0, 0}, 200);
  auto* hand = makeArea("Hand", {3, 1, 0}, {1, 1}, 1, 1, 300, [&](PlacingObjectData& a) {
    a.gameObject().setTag("handObject");
    // This link tells the area whose dragging to block while something is on its way into the
    // hand.
    a.character = &person->gameObject();
  });
  auto* apple = makeItem("Apple", {-5, 3, 0});
  accept(*apple, *hand);
  frames(1);
  apple->transform().setPosition({3.2f, 1.1f, 0});
  apple->InteractedWith();
  EXPECT_FALSE(person->isAllowToDrag);
  seconds(0.2f);
  // The lock spans the whole journey: still closed at 0.2 seconds and open by 0.3, the same window
  // in which a snapped item arrives.
  EXPECT_FALSE(person->isAllowToDrag);
  seconds(0.1f);
  EXPECT_TRUE(person->isAllowToDrag);
  EXPECT_EQ(apple->transform().parent(), hand->pointAt(0));
}

TEST_F(InteractableTest, AnAreaClipStopsTheTravelAndPlaysOnTheArea) {
  auto* stove = makeArea("Stove", {0, 0, 0}, {2, 2}, 1);
  tt::Animator* stoveAnimator = addAnimator(stove->gameObject(), {"Idle", "Cooking"});
  // The stove is an area and an item on one object; the item part carries the flag that shows its
  // animation is in use.
  auto* stoveItem = stove->gameObject().addComponent<Interactable>();
  // This clip and the one in the stove's state are separate objects that have just their name in
  // common, so comparing clip pointers would not find the state.
  auto* pan = makeItem("Pan", {5, 3, 0}, 10,
                       [&](Interactable& i) { i.animationToTrigger = animClip("Cooking"); });
  accept(*pan, *stove);
  std::vector<tt::Transform*> placed;
  stove->OnObjectPlaced.add(&placed, "record", [&](tt::Transform* p) { placed.push_back(p); });
  frames(1);
  pan->transform().setPosition({0.3f, 0.3f, 0});
  drop(*pan);
  // The travel is cut short but the pan is not left at its release offset of 0.3: it sits exactly
  // on the point.
  EXPECT_EQ(pan->transform().localPosition(), tt::Vec3(0, 0, 0));
  EXPECT_EQ(stoveAnimator->currentStateName(), "Cooking");
  EXPECT_FALSE(stoveItem->isAllowToChangeAnimation);
  // The announcement belongs to the end of the travel. As the clip stopped that, listeners hear
  // nothing, even after the full second.
  EXPECT_TRUE(placed.empty());
}

TEST_F(InteractableTest, ResetReturnsIntoTheHomeArea) {
  // Started inside an area without points: back to the same spot, with the log line.
  auto* box = makeArea("Box", {0, 0, 0}, {4, 4});
  auto* toy = makeItem("Toy", {0.5f, 0.5f, 0}, 10, {}, &box->transform());
  // Started on a point: back to the first free point of that area.
  auto* rack = makeArea("Rack", {0, 3, 0}, {3, 1}, 3);
  auto* hat = makeItem("Hat", {0, 0, 0}, 10, {}, rack->pointAt(1));
  frames(1);
  toy->transform().setParent(nullptr, true);
  toy->transform().setPosition({7, 7, 0});
  toy->ResetMe();
  // No time passes between the reset and these checks: a return into a home area with room happens
  // at once.
  EXPECT_EQ(toy->transform().parent(), &box->transform());
  EXPECT_EQ(toy->transform().localPosition(), tt::Vec3(0.5f, 0.5f, 0));
  EXPECT_TRUE(logged("Resetting Item Box"));

  hat->transform().setParent(nullptr, true);
  hat->ResetMe();
  // The hat began on P1, which is free as well, yet it gets P0: the reset takes the lowest free
  // point, not the one it started on.
  EXPECT_EQ(hat->transform().parent(), rack->pointAt(0));
  EXPECT_EQ(hat->transform().localPosition(), tt::Vec3(0, 0, 0));
}

TEST_F(InteractableTest, ResetIntoAFullHomeAreaDropsFromItsLastPoint) {
  makeGround("Floor", -3, 40, 0.4f);
  auto* rack = makeArea("Rack", {0, 3, 0}, {2, 1}, 2);
  auto* hat = makeItem("Hat", {0, 0, 0}, 10, {}, rack->pointAt(0));
  frames(1);
  // The hat has to leave its point first, so that A and B alone fill the rack when the reset looks
  // for room.
  hat->transform().setParent(nullptr, true);
  makeItem("A", {0, 0, 0}, 1, {}, rack->pointAt(0));
  makeItem("B", {0, 0, 0}, 1, {}, rack->pointAt(1));
  hat->ResetMe();
  seconds(1);
  EXPECT_EQ(hat->transform().parent(), nullptr);
  // The drop starts at P1 although the hat began on P0, so its x tells which point it fell from.
  EXPECT_NEAR(hat->transform().position().x, rack->pointAt(1)->position().x, 1e-5);
  EXPECT_NEAR(hat->transform().position().y, -2.7f, 1e-5);  // feet on the strip's bottom
}

TEST_F(InteractableTest, ResetIntoAFullHomeAreaOverNothingStopsAfterOneRenewedDrop) {
  // Nothing below the rack: the renewed drop ends in another reset into the same full area,
  // which must not drop again and again.
  auto* rack = makeArea("Rack", {0, 3, 0}, {2, 1}, 2);
  auto* hat = makeItem("Hat", {0, 0, 0}, 10, {}, rack->pointAt(0));
  frames(1);
  hat->transform().setParent(nullptr, true);
  makeItem("A", {0, 0, 0}, 1, {}, rack->pointAt(0));
  makeItem("B", {0, 0, 0}, 1, {}, rack->pointAt(1));
  hat->ResetMe();
  // Checked without advancing time: the second reset is cut off within the same call and leaves
  // the hat hanging, without a parent, at the last point.
  EXPECT_EQ(hat->transform().parent(), nullptr);
  EXPECT_EQ(hat->transform().position(), rack->pointAt(1)->position());
  EXPECT_TRUE(logged("Resetting Item Hat stopped: its home area is full"));
  hat->ResetMe();  // the guard is per reset, not once for good
  EXPECT_EQ(hat->transform().position(), rack->pointAt(1)->position());
}

TEST_F(InteractableTest, ResetUnderAPlainParentOrAGoneOneIsSafe) {
  tt::GameObject* group = engine.createObject("Group");
  group->transform().setPosition({1, 1, 0});
  // The position is local to the group, which stands at (1, 1), so the reset has to restore the
  // parent and the local offset together.
  auto* grouped = makeItem("Grouped", {0.5f, 0, 0}, 10, {}, &group->transform());
  tt::GameObject* doomed = engine.createObject("Doomed");
  auto* orphan = makeItem("Orphan", {2, 0, 0}, 10, {}, &doomed->transform());
  frames(1);
  grouped->transform().setParent(nullptr, true);
  grouped->ResetMe();
  EXPECT_EQ(grouped->transform().parent(), &group->transform());
  EXPECT_EQ(grouped->transform().localPosition(), tt::Vec3(0.5f, 0, 0));

  // Detached before its old parent is destroyed, so the orphan lives on and has a remembered home
  // that no longer exists.
  orphan->transform().setParent(nullptr, true);
  tt::destroy(doomed);
  frames(1);
  orphan->ResetMe();
  EXPECT_EQ(orphan->transform().parent(), nullptr);
  // With the parent gone, the remembered place is used without one.
  EXPECT_EQ(orphan->transform().position(), tt::Vec3(2, 0, 0));
}

TEST_F(InteractableTest, SortingByPlaceKeepsRelativeOrdersAcrossInactiveParts) {
  auto* lamp = makeItem("Lamp", {0, 0, 0}, 10, [&](Interactable& i) {
    tt::GameObject* shade = engine.createObject("Shade", &i.transform());
    shade->addComponent<tt::SpriteRenderer>()->sortingOrder = 14;
    tt::GameObject* glow = engine.createObject("Glow", &i.transform());
    glow->addComponent<tt::SpriteRenderer>()->sortingOrder = 12;
    // An inactive part must be shifted along with the rest, or it would show up at a stale order
    // once switched on.
    glow->setActive(false);
  });
  frames(1);
  EXPECT_EQ(lamp->GetLowesetSortingOrder(), 10);
  EXPECT_EQ(lamp->GetHighestSortingOrder(), 14);
  // The lowest order, 10, maps to 100 and the rest keep their distance: 14 becomes 104 and 12
  // becomes 102.
  lamp->ChangeMySortingOrderAccordingToPlace(100, "PopUp_Layer");
  std::vector<int> orders;
  for (auto* s : lamp->gameObject().getComponentsInChildren<tt::SpriteRenderer>(true)) {
    orders.push_back(s->sortingOrder);
    EXPECT_EQ(s->sortingLayerName, "PopUp_Layer");
  }
  EXPECT_EQ(orders, (std::vector<int>{100, 104, 102}));
}

TEST(InteractableTable, PlacementSoundChoice) {
  struct Case {
    const char* label;
    bool areaHasSounds, areaLoops, areaHasSource, itemHasSounds, itemLoops;
    int effectShots;
    bool areaSourcePlays, itemSourcePlays;
  };
  const std::vector<Case> cases = {
      {"area effect", true, false, false, true, true, 1, false, false},
      {"area loop", true, true, true, true, false, 0, true, false},
      {"area loop without a source: silent", true, true, false, true, false, 0, false, false},
      {"no sounds anywhere", false, false, false, false, false, 0, false, false},
      {"item loop", false, false, false, true, true, 0, false, true},
      {"item effect", false, false, false, true, false, 1, false, false},
  };
  // The area's sounds come before the item's: in the first case the item has a looping sound of
  // its own, and still one area effect plays. A looping area without a source stays silent and
  // does not fall back to the item. The item's sounds are used when the area has none.
  for (const auto& c : cases) {
    PlayScene scene;
    auto* item = scene.makeItem("Item", {0, 0, 0}, 10, [&](Interactable& i) {
      if (c.itemHasSounds) i.arrayOfObjectPlacedSounds = {play_test::PlayScene::clip("mine")};
      i.isLoopType = c.itemLoops;
    });
    tt::AudioSource* areaSource = nullptr;
    if (c.areaHasSource) {
      areaSource = scene.engine.createObject("AreaSource")->addComponent<tt::AudioSource>();
      // Keeps the source quiet until the call under test, so that isPlaying() reports what the
      // call did.
      areaSource->playOnAwake = false;
    }
    scene.frames(1);
    std::vector<std::shared_ptr<tt::AudioClip>> areaSounds;
    if (c.areaHasSounds)
      areaSounds = {play_test::PlayScene::clip("a1"), play_test::PlayScene::clip("a2")};
    item->PlayARandomPlaceOrItemSound(areaSounds, c.areaLoops, areaSource);
    EXPECT_EQ(scene.effects->oneShotCount(), c.effectShots) << c.label;
    if (areaSource) {
      EXPECT_EQ(areaSource->isPlaying(), c.areaSourcePlays) << c.label;
    }
    // The item may have no source of its own, which counts as not playing.
    EXPECT_EQ(item->myAudioSource ? item->myAudioSource->isPlaying() : false, c.itemSourcePlays)
        << c.label;
  }
}

TEST_F(InteractableTest, TheCarriedItemTiltsAndLoopsASoundWhilePickedUp) {
  auto grain = clip("grain");
  auto* jar = makeItem("Jar", {0, 0, 0}, 10, [&](Interactable& i) {
    auto* h = i.gameObject().addComponent<InteractableEventHandler>();
    h->rotationAngle = 30;
    h->soundToPlay = grain;
  });
  frames(1);
  jar->StartAction();
  seconds(0.6f);
  EXPECT_NEAR(jar->transform().eulerAngles().z, 30, 0.01);
  // The loop plays on the scene's shared loop source, so EndAction has to stop it there.
  EXPECT_EQ(loops->clip, grain);
  jar->EndAction();
  seconds(0.3f);
  // Moves the angle into the range -180 to 180 before comparing. An angle of 359.995 becomes
  // -0.005 and passes, where a plain comparison with 0 would fail.
  EXPECT_NEAR(std::fmod(jar->transform().eulerAngles().z + 180, 360) - 180, 0, 0.01);
  EXPECT_FALSE(loops->isPlaying());
}

}  // namespace

// Placing areas (their order, points and re-sorting) and the ground renumbering pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "items/sort_order_manager.h"
#include "items/sort_order_script.h"
#include "platform/physics/collider_2d.h"
#include "tests/common/play_scene_fixture.h"

namespace {

using play_test::PlayScene;
using play_test::PlaySceneTest;

// Reads the item's own sprite first and then those added by addSprite, so an item with one part
// yields two numbers, such as {42, 43}. Passing true asks for inactive children as well.
std::vector<int> ordersOf(Interactable& item) {
  std::vector<int> out;
  for (auto* s : item.gameObject().getComponentsInChildren<tt::SpriteRenderer>(true))
    out.push_back(s->sortingOrder);
  return out;
}

// Adds a second sprite under an item being configured.
void addSprite(Interactable& item, int order) {
  // The part is parented to the item, so the item's renumbering has to move both sprites together.
  tt::GameObject* part = tt::Engine::current().createObject("Part", &item.transform());
  part->addComponent<tt::SpriteRenderer>()->sortingOrder = order;
}

// An area outside manual mode answers with its reference sprite's order plus one, 40 giving 41. A
// manual one answers with its own number, here 7, even though it has a reference too.
TEST_F(PlaySceneTest, AreaOrderFollowsItsReferenceSpriteUnlessManual) {
  tt::GameObject* shelfSprite = engine.createObject("ShelfSprite");
  auto* reference = shelfSprite->addComponent<tt::SpriteRenderer>();
  reference->sortingOrder = 40;
  reference->sortingLayerName = "Default_Layer";
  auto* derived = makeArea("Derived", {0, 0, 0}, {1, 1}, 0, 1, 0, [&](PlacingObjectData& a) {
    a.isManualMode = false;
    a.objectForReference_SP = reference;
  });
  auto* manual = makeArea("Manual", {0, 0, 0}, {1, 1}, 0, 1, 7,
                          [&](PlacingObjectData& a) { a.objectForReference_SP = reference; });
  EXPECT_EQ(derived->getSortingOrderToPlace(), 41);
  // No frame runs between this change and the next check, so the area must read the sprite at the
  // time of the call rather than keep 41 from before.
  reference->sortingOrder = 45;
  EXPECT_EQ(derived->getSortingOrderToPlace(), 46);
  EXPECT_EQ(derived->getSortingLayerNameToPlace(), "Default_Layer");
  EXPECT_EQ(manual->getSortingOrderToPlace(), 7);
}

TEST_F(PlaySceneTest, AutoGetTakesTheChildrenAsPointsAndTheColliderBecomesATrigger) {
  auto* area = makeArea("Rack", {0, 0, 0}, {3, 1}, 0, 1, 0, [&](PlacingObjectData& a) {
    a.isAutoGet = true;
    for (const char* n : {"A", "B", "C"}) engine.createObject(n, &a.transform());
    // Cleared on purpose, so that finding it set after the frame proves the area did it.
    a.gameObject().getComponent<tt::Collider2D>()->isTrigger = false;
  });
  // The points and the collider are checked only once a frame has run, after the area has had its
  // start.
  frames(1);
  ASSERT_EQ(area->arrayOfPoints.size(), 3u);
  EXPECT_EQ(area->arrayOfPoints[0]->name(), "A");
  EXPECT_EQ(area->arrayOfPoints[2]->name(), "C");
  EXPECT_TRUE(area->gameObject().getComponent<tt::Collider2D>()->isTrigger);
  EXPECT_EQ(area->myCollider2D.get(), area->gameObject().getComponent<tt::Collider2D>());
}

// Numbering starts from the area's order, 41, and not from the highest item's 3. Going down by
// height, each sprite takes the next number.
TEST_F(PlaySceneTest, AreaReSortsItsItemsByHeightLowerInFront) {
  auto* area = makeArea("Counter", {0, 0, 0}, {4, 4}, 0, 1, 41);
  // Listed lowest first so that the exchange sort has work to do.
  auto* low = makeItem("Low", {0, -0.2f, 0}, 5, {}, &area->transform());
  auto* middle = makeItem(
      "Middle", {1, 0.5f, 0}, 5, [](Interactable& i) { addSprite(i, 9); }, &area->transform());
  auto* high = makeItem("High", {-1, 1.0f, 0}, 3, {}, &area->transform());
  area->SortItemsAccordingToPlacingObject();
  EXPECT_EQ(ordersOf(*high), std::vector<int>{3});  // the highest keeps its orders
  // The item's 5 and 9 become 42 and 43: their order is kept but the gap between them is closed.
  // Low then follows at 44.
  EXPECT_EQ(ordersOf(*middle), (std::vector<int>{42, 43}));
  EXPECT_EQ(ordersOf(*low), std::vector<int>{44});
}

// The items are made front-most first, so the pass has to reverse them. The back-most grounded
// item is the base and keeps its order, and every sprite in front counts up from it.
TEST_F(PlaySceneTest, GroundRenumberingStacksEachItemAboveTheOneBehindIt) {
  auto* c = makeItem("C", {0, -1.0f, 0}, 1, [](Interactable& i) { i.isOnGround = true; });
  auto* b = makeItem("B", {1, 0.0f, 0}, 1, [](Interactable& i) {
    i.isOnGround = true;
    addSprite(i, 2);
  });
  auto* a = makeItem("A", {2, 1.0f, 0}, 1, [](Interactable& i) { i.isOnGround = true; });
  auto* placed = makeItem("Placed", {3, 0.5f, 0}, 77);  // not grounded: left out
  sorter->arrayOfInteractableObjects.emplace_back(engine.createObject("NoItem"));  // skipped
  frames(1);
  // Set after the frame and just before the pass, so the base is known to be 520 whatever the
  // first frame did.
  a->ChangeMySortingOrderAccordingToPlace(520, "Default_Layer");
  sorter->SortItems();
  EXPECT_EQ(ordersOf(*a), std::vector<int>{520});
  // B has two sprites and uses up two numbers, which is why C lands on 523 and not 522.
  EXPECT_EQ(ordersOf(*b), (std::vector<int>{521, 522}));
  EXPECT_EQ(ordersOf(*c), std::vector<int>{523});
  EXPECT_EQ(ordersOf(*placed), std::vector<int>{77});
}

// First must stay the base at 300. If the tie were turned round, Second would be the base and
// First would be numbered above it.
TEST_F(PlaySceneTest, GroundItemsAtTheSameHeightKeepTheirListOrder) {
  auto* first = makeItem("First", {0, 0, 0}, 300, [](Interactable& i) { i.isOnGround = true; });
  auto* second = makeItem("Second", {1, 0, 0}, 1, [](Interactable& i) { i.isOnGround = true; });
  frames(1);
  first->ChangeMySortingOrderAccordingToPlace(300, "Default_Layer");
  sorter->SortItems();
  EXPECT_EQ(ordersOf(*first), std::vector<int>{300});
  EXPECT_EQ(ordersOf(*second), std::vector<int>{301});
}

// Ties: items at one height keep their list order, however the higher items around them are
// listed. Each case lists (name, height) in list order and the expected order front-to-back
// of the pass (back-most first).
TEST(GroundRenumbering, ItemsAtTheSameHeightStayInListOrderAmongOthers) {
  struct Case {
    std::vector<std::pair<const char*, float>> items;
    std::vector<const char*> backToFront;
  };
  // In the last case B and D at height 1 come before A and C at height 0, and each pair keeps its
  // list order.
  const std::vector<Case> cases = {
      {{{"A", 0}, {"B", 0}, {"C", 0}}, {"A", "B", "C"}},
      {{{"A", 1}, {"B", 0}, {"C", 1}}, {"A", "C", "B"}},
      {{{"A", 0}, {"B", 1}, {"C", 1}}, {"B", "C", "A"}},
      {{{"A", 2}, {"B", 1}, {"C", 1}, {"D", 0}}, {"A", "B", "C", "D"}},
      // A higher item listed after a tie does not turn the tie round.
      {{{"A", 0}, {"B", 0}, {"C", 1}}, {"C", "A", "B"}},
      {{{"A", 0}, {"B", 1}, {"C", 0}, {"D", 1}}, {"B", "D", "A", "C"}},
  };
  for (const Case& c : cases) {
    // A new scene for each case keeps the items of the previous one out of the pass.
    PlayScene scene;
    std::vector<Interactable*> made;
    for (auto [name, y] : c.items)
      made.push_back(
          scene.makeItem(name, {0, y, 0}, 1, [](Interactable& i) { i.isOnGround = true; }));
    scene.frames(1);
    scene.sorter->SortItems();
    std::vector<std::pair<int, std::string>> byOrder;
    // Each item here has a single sprite, so its first order is its only one.
    for (Interactable* i : made) byOrder.emplace_back(ordersOf(*i).front(), i->gameObject().name());
    // Pairs compare by order first, so this lists the names from back to front.
    std::sort(byOrder.begin(), byOrder.end());
    std::vector<std::string> got;
    for (auto& [order, name] : byOrder) got.push_back(name);
    // The expected names are turned into strings so that the text is compared and not the
    // pointers.
    EXPECT_EQ(got, std::vector<std::string>(c.backToFront.begin(), c.backToFront.end()))
        << "case starting " << c.items.front().first << " at " << c.items.front().second;
  }
}

// A request only marks the sort as pending, and the next frame carries it out and clears the mark.
// Front therefore still has 1 after two requests, then gets 51, one above Back's 50.
TEST_F(PlaySceneTest, ManyRequestsInOneFrameRenumberOnceBeforeTheFrameIsDrawn) {
  auto* back = makeItem("Back", {0, 1, 0}, 50, [](Interactable& i) { i.isOnGround = true; });
  auto* front = makeItem("Front", {0, 0, 0}, 1, [](Interactable& i) { i.isOnGround = true; });
  frames(1);
  back->ChangeMySortingOrderAccordingToPlace(50, "Default_Layer");
  front->ChangeMySortingOrderAccordingToPlace(1, "Default_Layer");
  sorter->SortItemsBeforeDrawing();
  sorter->SortItemsBeforeDrawing();
  EXPECT_EQ(ordersOf(*front), std::vector<int>{1});  // nothing yet
  EXPECT_TRUE(sorter->sortPending);
  frames(1);
  EXPECT_EQ(ordersOf(*front), std::vector<int>{51});
  EXPECT_FALSE(sorter->sortPending);
}

TEST_F(PlaySceneTest, HighestOrderCountsInactiveSprites) {
  tt::GameObject* g = engine.createObject("Marked");
  auto* marker = g->addComponent<SortOrderScript>();
  // With no sprite on the object or below it the answer is 0.
  EXPECT_EQ(marker->GetHighestSortingOrder(), 0);
  tt::GameObject* hidden = engine.createObject("Hidden", &g->transform());
  hidden->addComponent<tt::SpriteRenderer>()->sortingOrder = 33;
  hidden->setActive(false);
  // The only active sprite is below zero, so 33 can come from nothing but the hidden child.
  // Skipping inactive sprites would lose it.
  g->addComponent<tt::SpriteRenderer>()->sortingOrder = -5;
  EXPECT_EQ(marker->GetHighestSortingOrder(), 33);
}

}  // namespace

/*
 * Checks where a character ends up after a release and how it is sorted there, then its clothes
 * and the search for its body parts. Most drop tests build areas, ground strips or a bar, run a
 * frame, call releaseAt with the release place and the pick-up place, and let time pass before
 * reading position, parent and sorting. The pick-up place matters because a drop that finds
 * nothing sends the character back to it. Areas have to be accepted by the character before they
 * can hold it, which is done in the setup callback of makeCharacter.
 */
#include "items/character_manager.h"

#include <gtest/gtest.h>

#include "items/placing_object_data.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "tests/common/character_fixture.h"

namespace {

using character_test::CharacterScene;

// Adds nothing to CharacterScene; it only groups the drop tests under a suite name of their own.
class CharacterDrop : public CharacterScene {};

TEST_F(CharacterDrop, OverAnAreaWithoutPointsStaysWhereReleasedWithTheAreasOrder) {
  PlacingObjectData* shelf = makeArea("Sofa", {2, 2, 0}, {2, 2});
  CharacterManager* mia = makeCharacter(
      "Mia", {-6, 3, 0},
      [&](CharacterManager& c) {
        accept(c, *shelf);
        // The character's own area (not listed) lies under it too and must be passed over.
        c.gameObject().addComponent<PlacingObjectData>()->setEnabled(false);
      },
      true);
  // Hidden before the release, so the later checks prove that being placed shows both hands again,
  // just as it re-enables the character's own area.
  for (auto& hand : mia->arrayOfHands) hand->setActive(false);
  frames(1);

  releaseAt(*mia, {2.2f, 2.1f, 0}, {0, 0, 0});

  EXPECT_EQ(mia->transform().parent(), &shelf->transform());
  // The area's centre is x = 2, so 2.2 shows that there is no snapping when an area has no points.
  EXPECT_FLOAT_EQ(mia->transform().position().x, 2.2f);
  EXPECT_FLOAT_EQ(mia->transform().position().y, 2.1f);
  EXPECT_EQ(mia->GetLowesetSortingOrder(), 100);
  for (const auto& layer : layersOf(mia->gameObject())) EXPECT_EQ(layer, "Default_Layer");
  EXPECT_EQ(mia->lastInteractedWithObject.get(), &shelf->gameObject());
  EXPECT_FALSE(mia->isInCharacterBar);
  EXPECT_FALSE(mia->isOnGround);
  EXPECT_TRUE(mia->arrayOfHands[0]->activeSelf());
  EXPECT_TRUE(mia->arrayOfHands[1]->activeSelf());
  EXPECT_TRUE(mia->gameObject().getComponent<PlacingObjectData>()->enabled());
  EXPECT_TRUE(logged("Object is dragged inside an area"));
}

TEST_F(CharacterDrop, OverAnAreaWithPointsTravelsToTheNearerPointAndAnnouncesTheArrival) {
  PlacingObjectData* bench = makeArea("Bench", {0, 2, 0}, {4, 1}, 2, 2);  // points x -1, +1
  CharacterManager* mia =
      makeCharacter("Mia", {-6, 3, 0}, [&](CharacterManager& c) { accept(c, *bench); });
  std::vector<tt::Transform*> placed;
  bench->OnObjectPlaced.add(this, "record", [&](tt::Transform* p) { placed.push_back(p); });
  frames(1);
  tt::Transform& nearer = bench->arrayOfPoints[1]->transform();

  mia->ChangeMySortingOrderAccordingToPlace(900, "Drag_Layer");  // as the pick-up leaves it
  // x = 0.6 is 0.4 from the point at +1 and 1.6 from the one at -1, so index 1 is chosen.
  releaseAt(*mia, {0.6f, 2.0f, 0}, {0, 0, 0});
  EXPECT_EQ(mia->transform().parent(), &nearer);
  EXPECT_TRUE(placed.empty());
  // While travelling the character keeps the drag layer but already has the point as its parent.
  // Layer, order and event are settled only on arrival, within the next 0.35 seconds.
  for (const auto& layer : layersOf(mia->gameObject())) EXPECT_EQ(layer, "Drag_Layer");

  seconds(0.35f);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0], &nearer);
  EXPECT_NEAR(mia->transform().position().x, 1.0f, 1e-4);
  EXPECT_NEAR(mia->transform().position().y, 2.0f, 1e-4);
  EXPECT_EQ(mia->GetLowesetSortingOrder(), 100);
  for (const auto& layer : layersOf(mia->gameObject())) EXPECT_EQ(layer, "Default_Layer");
}

TEST_F(CharacterDrop, PassesOverAFullAreaAndDropsOntoTheGroundBelow) {
  makeGround("Floor", -2);
  PlacingObjectData* bench = makeArea("Bench", {0, 2, 0}, {2, 1}, 1, 2);
  // A plain child object is enough to make the point count as taken; it needs no item component.
  engine.createObject("Taken", &bench->arrayOfPoints[0]->transform());
  CharacterManager* mia =
      makeCharacter("Mia", {-6, 3, 0}, [&](CharacterManager& c) { accept(c, *bench); });
  frames(1);

  releaseAt(*mia, {0, 2, 0}, {0, 0, 0});
  EXPECT_EQ(mia->transform().parent(), nullptr);
  seconds(0.6f);

  EXPECT_NEAR(mia->transform().position().y, -1.7f,
              1e-4);  // feet (1.5 below) on the strip's bottom
  EXPECT_TRUE(mia->isOnGround);
  // The order comes from the height: y = -1.7 times ten is -17, and |540 - (-17)| = 557.
  EXPECT_EQ(mia->GetLowesetSortingOrder(), 540 + 17);
}

TEST_F(CharacterDrop, OverAFloorStripStaysWhereReleasedAndIsSortedByHeight) {
  makeGround("Floor", -1);
  CharacterManager* mia = makeCharacter("Mia", {-6, 3, 0});
  frames(1);

  // Only x survives this release: y goes from -1.05 to -0.7, and the order is worked out from the
  // lifted height.
  releaseAt(*mia, {3, -1.05f, 0}, {0, 0, 0});
  seconds(0.6f);

  EXPECT_FLOAT_EQ(mia->transform().position().x, 3.0f);
  EXPECT_FLOAT_EQ(mia->transform().position().y, -0.7f);  // lifted: feet on the strip's bottom
  EXPECT_TRUE(mia->isOnGround);
  EXPECT_EQ(mia->GetLowesetSortingOrder(), 540 + 7);  // |540 - trunc(-7)|
}

TEST_F(CharacterDrop, ReleasedInEmptySkyGoesBackToItsPickUpPlaceAndDropsOnceFromThere) {
  makeGround("Strip", -2, 2, 0.4f, -4);  // under x = -4 only
  CharacterManager* mia = makeCharacter("Mia", {-6, 3, 0});
  frames(1);

  // Picked up above the strip: the renewed drop finds it and lands there.
  releaseAt(*mia, {8, 3, 0}, {-4, 0, 0});
  // Nothing lies under x = 8, so the character returns to (-4, 0) and the second drop starts
  // there.
  seconds(0.6f);
  EXPECT_NEAR(mia->transform().position().x, -4.0f, 1e-4);
  EXPECT_NEAR(mia->transform().position().y, -1.7f,
              1e-4);  // feet (1.5 below) on the strip's bottom
  EXPECT_TRUE(mia->isOnGround);

  // Picked up where nothing is below either: one renewed drop, then it stays there.
  mia->isOnGround = false;
  releaseAt(*mia, {8, 3, 0}, {4, 1, 0});
  seconds(0.6f);
  EXPECT_NEAR(mia->transform().position().x, 4.0f, 1e-4);
  EXPECT_NEAR(mia->transform().position().y, 1.0f, 1e-4);
  EXPECT_EQ(mia->transform().parent(), nullptr);
  // The flag that limits the renewed drop to one must be down again afterwards, or the next failed
  // release would start with it set.
  EXPECT_FALSE(mia->stopRecursion);
}

TEST_F(CharacterDrop, TakenFromTheBarAndDroppedOnNothingReturnsToTheNearestFreeStandingPoint) {
  makeBar(3);  // points at x -2, 0, 2
  // Takes the point at x = 2. Of the free ones at -2 and 0, index 1 is the nearest both to the
  // release at x = 6 and to the pick-up at x = 0.
  standIn(2, "Leo");
  CharacterManager* mia = makeCharacter("Mia", {-6, 3, 0});
  frames(1);
  mia->transform().setLocalScale({0.4f, 0.4f, 0.4f});  // the drag scale

  releaseAt(*mia, {6, 3, 0}, {0, -4.5f, 0});

  EXPECT_EQ(mia->transform().parent(), &standingPoint(1));
  EXPECT_EQ(mia->transform().localPosition(), tt::Vec3(0, 0, 0));
  // The bar has its own scale, so neither the drag scale of 0.4 nor full size may remain.
  EXPECT_EQ(mia->transform().localScale(), tt::Vec3(0.7f, 0.7f, 1));
  EXPECT_TRUE(mia->isInCharacterBar);
  EXPECT_EQ(mia->GetLowesetSortingOrder(), mia->initSortingOrder);
  for (const auto& layer : layersOf(mia->gameObject())) EXPECT_EQ(layer, "Character_Layer");
}

TEST_F(CharacterDrop, TakenFromTheBarOfASceneWithoutBarStaysWherePickedUp) {
  CharacterManager* mia = makeCharacter("Mia", {-6, 3, 0});
  frames(1);

  releaseAt(*mia, {6, 3, 0}, {1, -4.5f, 0});

  EXPECT_EQ(mia->transform().parent(), nullptr);
  EXPECT_NEAR(mia->transform().position().x, 1.0f, 1e-4);
  EXPECT_NEAR(mia->transform().position().y, -4.5f, 1e-4);
}

TEST_F(CharacterDrop, WhileItsAreaPlaysAClipItCanOnlyLandOnTheGround) {
  makeGround("Floor", -2);
  PlacingObjectData* shelf = makeArea("Sofa", {0, 2, 0}, {2, 2});
  CharacterManager* mia =
      makeCharacter("Mia", {-6, 3, 0}, [&](CharacterManager& c) { accept(c, *shelf); });
  frames(1);
  // The release is at the centre of an area that is accepted and has room, so this flag alone
  // makes the character fall past it.
  mia->isAllowToChangeAnimation = false;

  releaseAt(*mia, {0, 2, 0}, {0, 0, 0});
  seconds(0.6f);

  EXPECT_EQ(mia->transform().parent(), nullptr);
  EXPECT_NEAR(mia->transform().position().y, -1.7f,
              1e-4);  // feet (1.5 below) on the strip's bottom
  EXPECT_TRUE(mia->isOnGround);
}

TEST_F(CharacterScene, AWorldSortedCharacterDrawsInFrontOfACharacterOnTheSameSpot) {
  // Leo is made with order 30 and is not sorted by height himself. Mia, 0.05 away, counts as on
  // his spot; Ada, 0.5 away, does not.
  CharacterManager* leo = makeCharacter("Leo", {0, -1, 0}, {}, false, nullptr, 30);
  CharacterManager* mia = makeCharacter("Mia", {0.05f, -1, 0});
  CharacterManager* ada = makeCharacter("Ada", {0.5f, -1, 0});  // near, but not on the spot
  frames(1);

  mia->ChangeMySortingOrderAccordingToWorld();
  ada->ChangeMySortingOrderAccordingToWorld();

  // Height gives |540 - (-10)| = 550. Mia adds Leo's highest order on top, which puts her lowest
  // part above his highest; Ada keeps the plain 550.
  EXPECT_EQ(mia->GetLowesetSortingOrder(), 550 + leo->GetHighestSortingOrder());
  EXPECT_EQ(ada->GetLowesetSortingOrder(), 550);
  for (const auto& layer : layersOf(mia->gameObject())) EXPECT_EQ(layer, "Default_Layer");
}

TEST_F(CharacterScene, ClothesShowOneEntryAndKeepTheNumberFoundAtStart) {
  std::vector<tt::GameObject*> dresses;
  CharacterManager* mia = makeCharacter("Mia", {0, 0, 0}, [&](CharacterManager& c) {
    for (int i = 0; i < 4; ++i) {
      tt::GameObject* d = engine.createObject("Dress" + std::to_string(i), &c.transform());
      // Two dresses start active, so the frame below has to settle on one number, and the later
      // one wins.
      d->setActive(i == 1 || i == 3);
      c.arrayOfDress.emplace_back(d);
      dresses.push_back(d);
    }
  });
  frames(1);
  EXPECT_EQ(mia->currentDressNumber, 3);  // the last active one

  struct Case {
    int index;
    std::vector<bool> active;
  };
  // The cases build on each other: 9 and -1 expect dress 0 still showing from the case before
  // them, so they cannot be reordered freely.
  for (const Case& c : {Case{2, {false, false, true, false}}, Case{0, {true, false, false, false}},
                        Case{9, {true, false, false, false}},  // out of range: unchanged
                        Case{-1, {true, false, false, false}}}) {
    mia->ChangeMyDressTo(c.index);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(dresses[i]->activeSelf(), c.active[i]) << "index " << c.index << " dress " << i;
    // ChangeMyDressTo changes what is shown but not this number, which still names the dress found
    // at the start.
    EXPECT_EQ(mia->currentDressNumber, 3);
  }
}

TEST_F(CharacterScene, FindsItsHandsByNameAndCollectsItsAreas) {
  tt::GameObject* leftHand = nullptr;
  tt::GameObject* rightHand = nullptr;
  CharacterManager* mia = makeCharacter("Mia", {0, 0, 0}, [&](CharacterManager& c) {
    c.AutoGetParts = true;
    tt::GameObject* body = engine.createObject("Body", &c.transform());
    // The left arm is nested under the body and the right one hangs directly from the character,
    // so the search may not rely on a fixed depth.
    tt::GameObject* leftArm = engine.createObject("LeftArm_3", &body->transform());
    leftHand = engine.createObject("LHand", &leftArm->transform());
    leftHand->addComponent<PlacingObjectData>();
    tt::GameObject* rightArm = engine.createObject("RightArm_3", &c.transform());
    rightHand = engine.createObject("RHand", &rightArm->transform());
    rightHand->addComponent<PlacingObjectData>();
    // A child of the arm without a PlacingObjectData, which must not be taken for a hand.
    engine.createObject("Empty", &rightArm->transform());
  });
  frames(1);

  ASSERT_EQ(mia->arrayOfHands.size(), 2u);
  EXPECT_EQ(mia->arrayOfHands[0].get(), leftHand);
  EXPECT_EQ(mia->arrayOfHands[1].get(), rightHand);
  // Matches the two PlacingObjectData components added in the setup; body, arms and the empty
  // child do not count.
  EXPECT_EQ(mia->arrayOfBodyParts.size(), 2u);
}

}  // namespace

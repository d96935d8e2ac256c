/*
 * Checks a garment that is dropped on a character to dress it and then returns to its shelf. The
 * fixture puts the garment on the shelf, makeWearer builds characters with four dresses, and
 * release puts the garment into its dragged state before letting go. After most releases
 * expectBackOnShelf verifies that parent, sibling place, scale, position and layer are all
 * restored. The last two tests cover accepted areas: a rack point keeps the garment, while a
 * disposal point shrinks it away and sends it home.
 */
#include "items/cloth_attacher_objects.h"

#include <gtest/gtest.h>

#include "items/character_manager.h"
#include "items/placing_object_data.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "tests/common/character_fixture.h"

namespace {

// A female dress of index 3 folded on a shelf at (-6, 2), second child of the shelf.
class Garment : public character_test::CharacterScene {
 protected:
  Garment() {
    shelf = engine.createObject("Shelf");
    shelf->transform().setPosition({-6, 2, 0});
    // Takes sibling index 0, so the garment starts at index 1. Without it, a return that lost the
    // sibling place would go unnoticed.
    engine.createObject("Folded towel", &shelf->transform());
    dress = makeItemOf<ClothAttacherObjects>(
        "Dress3", {0, 0, 0}, 10,
        [](ClothAttacherObjects& g) {
          g.gameObject().setTag("FemaleDress");
          g.targetObjectTag = "Character";
          // The index of the dress the wearer is to show, so wearers need at least four dresses.
          g.currentIndexHolding = 3;
        },
        &shelf->transform());
  }

  // A character with four dresses, dress 0 showing.
  CharacterManager* makeWearer(const std::string& name, tt::Vec3 at, bool male, bool female) {
    return makeCharacter(name, at, [&](CharacterManager& c) {
      c.isMale = male;
      c.isFemale = female;
      for (int i = 0; i < 4; ++i) {
        tt::GameObject* d = engine.createObject(name + "Dress" + std::to_string(i), &c.transform());
        d->setActive(i == 0);
        c.arrayOfDress.emplace_back(d);
      }
    });
  }
  // Gives the index of the one active dress, or -1 for none. A second active dress turns the
  // result into -2, and it stays there however many more follow.
  static int shownDress(const CharacterManager& c) {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(c.arrayOfDress.size()); ++i)
      if (c.arrayOfDress[i]->activeSelf()) shown = shown == -1 ? i : -2;
    return shown;  // -2: more than one
  }
  void expectBackOnShelf() {
    EXPECT_EQ(dress->transform().parent(), &shelf->transform());
    EXPECT_EQ(dress->transform().siblingIndex(), 1);
    EXPECT_EQ(dress->transform().localScale(), tt::Vec3(1, 1, 1));
    EXPECT_NEAR(dress->transform().position().x, -6.0f, 1e-4);
    EXPECT_NEAR(dress->transform().position().y, 2.0f, 1e-4);
    for (const auto& layer : layersOf(dress->gameObject())) EXPECT_EQ(layer, "Default_Layer");
  }
  void release(tt::Vec3 at) {
    // Scale and layer are set as a drag leaves them, so expectBackOnShelf can fail if the way home
    // forgets to restore either.
    dress->transform().setLocalScale({0.4f, 0.4f, 0.4f});
    dress->ChangeMySortingOrderAccordingToPlace(900, "Drag_Layer");
    releaseAt(*dress, at, {-6, 2, 0});
  }

  tt::GameObject* shelf = nullptr;
  ClothAttacherObjects* dress = nullptr;
};

TEST_F(Garment, DressesACharacterOfTheMatchingSexOnlyAndAlwaysGoesHome) {
  CharacterManager* ada = makeWearer("Ada", {0, 0, 0}, false, true);
  CharacterManager* leo = makeWearer("Leo", {4, 0, 0}, true, false);
  frames(1);

  // The garment is tagged FemaleDress and Leo is only male, so he keeps dress 0, yet the garment
  // must still leave him and go home.
  release({4, 0, 0});
  EXPECT_EQ(shownDress(*leo), 0);
  EXPECT_EQ(leo->currentDressNumber, 0);
  expectBackOnShelf();

  release({0, 0, 0});
  EXPECT_EQ(shownDress(*ada), 3);
  // Dressing by garment updates the number as well as the visible dress.
  EXPECT_EQ(ada->currentDressNumber, 3);
  expectBackOnShelf();
  EXPECT_TRUE(logged("Ada Character Character"));
  EXPECT_TRUE(logged("3"));
}

// Swimming trunks bring their own bottoms: a boy dressed in them changes his pants too, a
// garment without pants to wear leaves them, and a pants index he does not have changes nothing.
TEST_F(Garment, TrunksChangeABoysPantsAsWellAsHisTop) {
  CharacterManager* leo = makeWearer("Leo", {4, 0, 0}, true, false);
  for (int i = 0; i < 3; ++i) {
    tt::GameObject* p = engine.createObject("LeoPants" + std::to_string(i), &leo->transform());
    p->setActive(i == 0);
    leo->arrayOfPants.emplace_back(p);
  }
  // The fixture's garment is a female dress; without this tag Leo would refuse it.
  dress->gameObject().setTag("MaleDress");
  frames(1);
  auto shownPants = [&] {
    std::string shown;
    for (auto& p : leo->arrayOfPants) shown += p->activeSelf() ? '1' : '0';
    return shown;
  };
  // Leo is not reset between cases, so their order matters: -1 leaves pants 0, 2 switches to the
  // third pair, 7 does not exist and keeps that pair, and 1 proves that he can still change.
  const struct {
    int pantsIndexToWear;
    const char* pants;
  } cases[] = {{-1, "100"}, {2, "001"}, {7, "001"}, {1, "010"}};
  for (const auto& c : cases) {
    dress->pantsIndexToWear = c.pantsIndexToWear;
    release({4, 0, 0});
    EXPECT_EQ(shownDress(*leo), 3) << c.pantsIndexToWear;
    EXPECT_EQ(shownPants(), c.pants) << c.pantsIndexToWear;
    expectBackOnShelf();
  }
}

TEST_F(Garment, DroppedOnAFloorStripGoesHomeInsteadOfLyingThere) {
  makeGround("Floor", -1);
  frames(1);

  release({3, -1, 0});

  expectBackOnShelf();
  EXPECT_TRUE(logged("Ground Hit Here"));
  EXPECT_FALSE(dress->isOnGround);
}

TEST_F(Garment, DroppedInEmptySpaceGoesHome) {
  // The floor lies well below the release at y = 2. The garment must go home and not fall onto it.
  makeGround("Floor", -3);
  frames(1);

  release({3, 2, 0});

  expectBackOnShelf();
  EXPECT_TRUE(logged("Reset From Area"));  // its own collider is the only one where released
}

TEST_F(Garment, DroppedOnAnAcceptedAreaPointTravelsThereAndAnnouncesIt) {
  PlacingObjectData* rack = makeArea("Rack", {3, 1, 0}, {2, 1}, 2, 1);  // points x 2.5, 3.5
  dress->arrayOfAreasToCollideWith.emplace_back(rack->gameObject().getComponent<tt::Collider2D>());
  int placed = 0;
  rack->OnObjectPlaced.add(this, "count", [&](tt::Transform*) { ++placed; });
  frames(1);

  // x = 3.4 is 0.1 from the point at 3.5 and 0.9 from the one at 2.5, so index 1 is chosen. Parent
  // and order change at once; the event follows on arrival.
  release({3.4f, 1, 0});
  EXPECT_EQ(dress->transform().parent(), &rack->arrayOfPoints[1]->transform());
  EXPECT_EQ(dress->GetLowesetSortingOrder(), 100);
  seconds(0.35f);

  EXPECT_EQ(placed, 1);
  EXPECT_NEAR(dress->transform().position().x, 3.5f, 1e-4);
  EXPECT_EQ(dress->lastInteractedWithObject.get(), nullptr);
}

TEST_F(Garment, DroppedOnADisposalPointShrinksAwayAndComesBack) {
  PlacingObjectData* bin = makeArea("Bin", {3, 1, 0}, {1, 1}, 1, 1, 100,
                                    [](PlacingObjectData& a) { a.isTouchedObjectReset = true; });
  dress->arrayOfAreasToCollideWith.emplace_back(bin->gameObject().getComponent<tt::Collider2D>());
  frames(1);

  release({3, 1, 0});
  seconds(0.1f);
  // The garment was released at the drag scale of 0.4, so anything below that shows the shrinking
  // has begun. By 0.4 seconds it must be home at its original scale.
  EXPECT_LT(dress->transform().localScale().x, 0.4f);
  seconds(0.3f);

  EXPECT_EQ(dress->transform().parent(), &shelf->transform());
  EXPECT_EQ(dress->transform().localScale(), dress->originalScale);
  EXPECT_NEAR(dress->transform().position().x, -6.0f, 1e-4);
}

}  // namespace

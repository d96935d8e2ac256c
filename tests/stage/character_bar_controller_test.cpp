#include "stage/character_bar_controller.h"

#include <gtest/gtest.h>

#include "items/character_manager.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "stage/camera_controller.h"
#include "tests/common/character_fixture.h"

namespace {

// The bar is 19.2 x 2 under a camera that shows 17.78 x 10: it rests at world y -6, just
// below the view, and scrolls between local x -0.711 and +0.711.
constexpr float kHalfView = 5.0f * 1920 / 1080;
// Half the bar's width less half the view: 9.6 - 8.889 = 0.711. At either limit one end of the bar
// just meets the edge of the view.
constexpr float kScrollLimit = 9.6f - kHalfView;

class CharacterBar : public character_test::CharacterScene {
 protected:
  void openBar() {
    seconds(1);  // the closing of the start has finished
    toggleButton->Press();
    seconds(1);
  }
  // Puts `who` in finger 0's hand at world (x, -6).
  void holdOverBar(Interactable& who, float x) {
    mover->TakeIntoFinger(who, {0, 0, 0});
    who.transform().setPosition({x, -6, 0});
  }
  // Finger 0 lifts, as the dispatcher tells it to the drag controller and the bar.
  void lift() { MainScript::OnMouseEnded.raise(0); }
};

TEST_F(CharacterBar, StartsClosedBelowTheViewAndOpensAndClosesWithTheButton) {
  makeBar(3);
  CharacterManager* leo = standIn(0, "Leo", true);
  // Added so that the test can see the bar switch it off for a character standing inside.
  leo->gameObject().addComponent<PlacingObjectData>();
  frames(1);
  EXPECT_NEAR(barObject->transform().position().y, -6.0f, 1e-4);
  EXPECT_NEAR(bar->minimum_CameraX, -kScrollLimit, 1e-4);
  EXPECT_NEAR(bar->maximum_CameraX, kScrollLimit, 1e-4);
  EXPECT_FLOAT_EQ(bar->panelHeight, 2.0f);
  // The bar closes itself at the start. After this second it is inactive, the characters are
  // shrunk to 0.1 and cannot be dragged, and the camera is free again.
  seconds(1);
  EXPECT_FALSE(barObject->activeSelf());
  EXPECT_TRUE(bar->stop);
  EXPECT_NEAR(leo->transform().localScale().x, 0.1f, 1e-4);
  EXPECT_FALSE(leo->isAllowToDrag);
  EXPECT_FALSE(CameraController::stop);

  toggleButton->Press();
  EXPECT_TRUE(barObject->activeSelf());
  EXPECT_TRUE(CameraController::stop);
  // The button is dead while the bar slides, so a second press cannot start the opposite move
  // halfway.
  EXPECT_FALSE(toggleButton->interactable);
  seconds(1);
  // The camera sinks by the panel's height of 2 while the bar's local y rises by 2. Its world y
  // therefore stays -6 (-4 below a camera at -2), and the bar fills the lowest 2 units of the
  // view, from -7 to -5.
  EXPECT_NEAR(barObject->transform().localPosition().y, -4.0f, 1e-4);
  EXPECT_NEAR(cameraObject->transform().position().y, -2.0f, 1e-4);
  EXPECT_NEAR(leo->transform().localScale().x, 0.7f, 1e-4);
  EXPECT_TRUE(leo->isAllowToDrag);
  EXPECT_FALSE(leo->arrayOfHands[0]->activeSelf());
  EXPECT_FALSE(leo->arrayOfHands[1]->activeSelf());
  EXPECT_FALSE(leo->gameObject().getComponent<PlacingObjectData>()->enabled());
  EXPECT_FALSE(bar->stop);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_TRUE(toggleButton->interactable);
  EXPECT_TRUE(bar->isCharacterPanelOpen);
  EXPECT_TRUE(left->activeSelf());  // at local x 0 there is more to see both ways
  EXPECT_TRUE(right->activeSelf());

  toggleButton->Press();
  // The locks and the hidden arrows are checked before any frame runs: they must take effect with
  // the press, not at the end of the slide.
  EXPECT_TRUE(bar->stop);
  EXPECT_FALSE(leo->isAllowToDrag);
  EXPECT_FALSE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf());
  seconds(1);
  EXPECT_FALSE(barObject->activeSelf());
  EXPECT_NEAR(barObject->transform().localPosition().y, -6.0f, 1e-4);
  EXPECT_NEAR(cameraObject->transform().position().y, 0.0f, 1e-4);
  EXPECT_NEAR(leo->transform().localScale().x, 0.1f, 1e-4);
  EXPECT_FALSE(bar->isCharacterPanelOpen);
}

TEST_F(CharacterBar, PlaceSearchesTakeTheNearestPointAndTheLowerIndexOnTies) {
  makeBar(4);  // points at x -3, -1, 1, 3
  frames(1);
  tt::GameObject* probe = engine.createObject("Probe");
  auto at = [&](float x) -> tt::Transform& {
    probe->transform().setPosition({x, -6, 0});
    return probe->transform();
  };
  struct Case {
    float x;
    int nearest;
  };
  // x 0 is 1 unit from both point 1 and point 2, and the lower index wins. x -9 lies beyond the
  // row and still gives its end point, 0.
  for (const Case& c : {Case{-0.9f, 1}, Case{0, 1}, Case{2.5f, 3}, Case{-9, 0}})
    EXPECT_EQ(bar->FindTheNearestChildPoint(at(c.x)), c.nearest) << "x " << c.x;

  engine.createObject("Leo", &standingPoint(1));
  // Point 1 is taken now. From x -1.9 it would be the nearest at 0.9, but the search passes over
  // it to point 0 at 1.1.
  EXPECT_EQ(bar->FindTheNearestChild_WithoutParent(at(-1.9f)), 0);
  EXPECT_EQ(bar->FindTheNearestChild_WithoutParent(at(0)), 2);
  for (int i : {0, 2, 3}) engine.createObject("Guest", &standingPoint(i));
  EXPECT_EQ(bar->FindTheNearestChild_WithoutParent(at(3)), 0);  // all taken

  // With no points at all both searches still answer 0, the same as for a full bar. The result
  // alone does not prove that there is a free point, or any point.
  bar->arrayOfStandingPoints.clear();
  EXPECT_EQ(bar->FindTheNearestChildPoint(at(3)), 0);
  EXPECT_EQ(bar->FindTheNearestChild_WithoutParent(at(3)), 0);
}

TEST_F(CharacterBar, CharactersStepAsideTowardsTheFreePointUnderADraggedCharacter) {
  makeBar(6);  // points at x -5, -3, -1, 1, 3, 5
  std::vector<tt::GameObject*> cast;
  for (int i = 0; i < 5; ++i) cast.push_back(&standIn(i, "C" + std::to_string(i))->gameObject());
  CharacterManager* mia = makeCharacter("Mia", {0, 3, 0});
  openBar();

  holdOverBar(*mia, -1.2f);  // nearest point 2; point 5 is the first free one
  bar->followDraggedCharacter(mia->transform());

  // C2, C3 and C4 each move up one place to fill point 5, which opens point 2 under the finger. C0
  // and C1 stand on the other side of the gap and stay.
  EXPECT_EQ(standingPoint(2).childCount(), 0);
  EXPECT_EQ(occupant(0), cast[0]);
  EXPECT_EQ(occupant(1), cast[1]);
  EXPECT_EQ(occupant(3), cast[2]);
  EXPECT_EQ(occupant(4), cast[3]);
  EXPECT_EQ(occupant(5), cast[4]);
  // The new parent is set at once and only the position glides, so the places above could be read
  // without waiting.
  seconds(0.3f);
  EXPECT_NEAR(cast[2]->transform().localPosition().x, 0.0f, 1e-4);
}

TEST_F(CharacterBar, InAFullBarTheCastShiftsTowardsPointZeroAndTheDropFillsTheNearestPoint) {
  makeBar(3);  // points at x -2, 0, 2
  std::vector<tt::GameObject*> cast;
  for (int i = 0; i < 3; ++i) cast.push_back(&standIn(i, "C" + std::to_string(i))->gameObject());
  CharacterManager* mia = makeCharacter("Mia", {0, 3, 0});
  openBar();

  holdOverBar(*mia, 1.8f);
  bar->followDraggedCharacter(mia->transform());
  // With no free point the shift runs the other way: C2 goes to point 1 and C1 to point 0, where
  // it joins C0. Two characters share that point for as long as the bar is overfull.
  EXPECT_EQ(standingPoint(0).childCount(), 2);
  EXPECT_EQ(occupant(1), cast[2]);
  EXPECT_EQ(standingPoint(2).childCount(), 0);

  lift();
  // Point 2 was emptied by the drag step, so the released character gets the place nearest to the
  // finger.
  EXPECT_EQ(mia->transform().parent(), &standingPoint(2));
}

TEST_F(CharacterBar, ACharacterReleasedOverTheBarIsTakenBackKeepingWhatSheHoldsHidden) {
  makeBar(3);
  standIn(0, "Leo");
  Interactable* cup = makeItem("Cup", {5, 2, 0});
  CharacterManager* mia = makeCharacter("Mia", {0, 3, 0}, {}, true);
  mia->gameObject().addComponent<PlacingObjectData>();
  openBar();
  cup->transform().setParent(mia->arrayOfHands[0]->transform().child(0), true);
  // These are the marks of a stay in the room: standing on the ground, another scale and a locked
  // camera. The release has to undo each of them.
  mia->isOnGround = true;
  mia->transform().setLocalScale({0.4f, 0.4f, 0.4f});
  CameraController::stop = true;

  holdOverBar(*mia, 0.9f);  // nearer to the free point 1 (x 0) than to point 2 (x 2)
  lift();

  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_EQ(mia->transform().parent(), &standingPoint(1));
  EXPECT_EQ(mia->transform().localPosition(), tt::Vec3(0, 0, 0));
  EXPECT_EQ(mia->transform().localScale(), tt::Vec3(0.7f, 0.7f, 1));
  EXPECT_EQ(mia->gameObject().getComponent<tt::SpriteRenderer>()->sortingLayerName,
            "Character_Layer");
  EXPECT_TRUE(mia->isInCharacterBar);
  EXPECT_FALSE(mia->isOnGround);
  EXPECT_FALSE(mia->arrayOfHands[0]->activeSelf());
  EXPECT_FALSE(mia->arrayOfHands[1]->activeSelf());
  EXPECT_FALSE(mia->gameObject().getComponent<PlacingObjectData>()->enabled());
  // The cup stays the child of her hand, so it disappears and returns together with the hand and
  // needs no handling of its own.
  EXPECT_EQ(cup->transform().parent(), mia->arrayOfHands[0]->transform().child(0));
  EXPECT_FALSE(cup->gameObject().activeInHierarchy()) << "hidden with her hand";
}

TEST_F(CharacterBar, AnOtherItemReleasedOverTheBarIsSentBackButStaysTheDraggedItem) {
  makeBar(3);
  Interactable* cup = makeItem("Cup", {5, 2, 0});
  openBar();

  holdOverBar(*cup, 7);  // over the bar, which spans x -9.6 .. 9.6
  // Only the bar hears of this release, so the drag controller still holds the cup. The bar moves
  // a foreign item back to where it came from, but letting go of it is not the bar's task.
  bar->OnTouchEnded(0);
  EXPECT_NEAR(cup->transform().position().x, 5.0f, 1e-4);
  EXPECT_EQ(mover->heldBy(0), &cup->gameObject());

  cup->transform().setPosition({7, 1, 0});  // above the bar
  bar->OnTouchEnded(0);
  EXPECT_NEAR(cup->transform().position().y, 1.0f, 1e-4);
}

TEST_F(CharacterBar, TheToggleDropsAHeldCharacterIntoTheBarBeforeClosing) {
  makeBar(3);
  CharacterManager* mia = makeCharacter("Mia", {0, 3, 0});
  openBar();

  holdOverBar(*mia, 0.1f);
  // The held character is dropped first, into point 1 at x 0. As a child of the bar she then
  // shrinks to 0.1 with the others and is not left hanging on the finger.
  toggleButton->Press();
  EXPECT_EQ(mia->transform().parent(), &standingPoint(1));
  EXPECT_TRUE(bar->stop);
  seconds(1);
  EXPECT_FALSE(barObject->activeSelf());
  EXPECT_NEAR(mia->transform().localScale().x, 0.1f, 1e-4);
}

TEST_F(CharacterBar, AFingerScrollsTheBarWithinItsLimitsAndTheArrowsFollow) {
  makeBar(3);
  openBar();
  const tt::Vec3 start{-0.5f, -6.5f, 0};  // on the bar, away from the standing characters

  touchDown(start);
  EXPECT_TRUE(CameraController::stop);
  struct Case {
    float fingerDx;
    float barX;
    bool leftShown, rightShown;
  };
  // Each offset is counted from the first touch. 3 units to the right are cut to 0.711; there the
  // bar's left end is at the view's edge, so the left arrow goes. The far left is the mirror
  // image.
  for (const Case& c : {Case{0.5f, 0.5f, true, true}, Case{3, kScrollLimit, false, true},
                        Case{-3, -kScrollLimit, true, false}}) {
    touchMove({start.x + c.fingerDx, start.y, 0});
    EXPECT_NEAR(barObject->transform().localPosition().x, c.barX, 1e-3) << c.fingerDx;
    EXPECT_NEAR(barObject->transform().localPosition().y, -4.0f, 1e-4);
    EXPECT_EQ(left->activeSelf(), c.leftShown) << c.fingerDx;
    EXPECT_EQ(right->activeSelf(), c.rightShown) << c.fingerDx;
  }
  EXPECT_NEAR(cameraObject->transform().position().x, 0.0f, 1e-4);  // the view stays put
  touchUp({start.x - 3, start.y, 0});
  EXPECT_FALSE(CameraController::stop);
  EXPECT_FALSE(bar->onTouchMove);
}

TEST_F(CharacterBar, WithScrollingOffTheBarIsStretchedToTheViewAndCannotScroll) {
  // The option is set through the callback because the bar reads it when it starts. It is used
  // once and then cleared, which is why the flag is false after the first frame.
  makeBar(3, [](CharacterBarController& b) { b.isScrollingOff = true; });
  frames(1);

  EXPECT_FALSE(bar->isScrollingOff);
  // The stretched bar is exactly as wide as the view, so 8.889 - 8.889 leaves a scroll range of 0.
  EXPECT_NEAR(bar->minimum_CameraX, 0.0f, 1e-3);
  EXPECT_NEAR(bar->maximum_CameraX, 0.0f, 1e-3);
  auto* sr = barObject->getComponent<tt::SpriteRenderer>();
  EXPECT_EQ(sr->drawMode, tt::SpriteDrawMode::Sliced);
  EXPECT_NEAR(sr->bounds().size().x, 2 * kHalfView, 1e-3);
}

TEST_F(CharacterBar, TheCastClosesUpBehindACharacterTakenOutOfTheBar) {
  makeBar(4);  // points at x -3, -1, 1, 3
  std::vector<tt::GameObject*> cast;
  for (int i = 0; i < 4; ++i) cast.push_back(&standIn(i, "C" + std::to_string(i))->gameObject());
  openBar();

  // C1 is lifted out of point 1 and carried up into the room.
  holdOverBar(*cast[1]->getComponent<Interactable>(), -1);
  bar->followDraggedCharacter(cast[1]->transform());
  EXPECT_EQ(standingPoint(1).childCount(), 0) << "over the bar its place stays open";
  // Leaving the bar's area is what closes the gap: C2 and C3 each step down one place, and the
  // free point ends up last.
  cast[1]->transform().setPosition({-1, 2, 0});
  bar->followDraggedCharacter(cast[1]->transform());
  EXPECT_EQ(occupant(0), cast[0]);
  EXPECT_EQ(occupant(1), cast[2]);
  EXPECT_EQ(occupant(2), cast[3]);
  EXPECT_EQ(standingPoint(3).childCount(), 0);
  seconds(0.3f);
  EXPECT_NEAR(cast[2]->transform().localPosition().x, 0.0f, 1e-4) << "it glides to its place";
}

TEST_F(CharacterBar, ACharacterReleasedInTheRoomLeavesNoGapEvenWithoutADragStep) {
  makeBar(3);
  std::vector<tt::GameObject*> cast;
  for (int i = 0; i < 3; ++i) cast.push_back(&standIn(i, "C" + std::to_string(i))->gameObject());
  openBar();

  holdOverBar(*cast[0]->getComponent<Interactable>(), 0);
  // The character jumps into the room with no drag step reported, so the release itself has to
  // notice the empty place and close it.
  cast[0]->transform().setPosition({0, 2, 0});
  bar->OnTouchEnded(0);
  EXPECT_EQ(occupant(0), cast[1]);
  EXPECT_EQ(occupant(1), cast[2]);
  EXPECT_EQ(standingPoint(2).childCount(), 0);
}

}  // namespace

// Several fingers at once in the real places, by touch: every finger is its own hand.
#include <gtest/gtest.h>

#include <string>

#include "items/character_manager.h"
#include "items/cloth_attacher_objects.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "platform/app/input_timeline.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "stage/camera_controller.h"
#include "stage/character_bar_controller.h"
#include "tests/common/location_scene.h"

namespace {

using location_test::LocationScene;
using tt::TouchPhase;

class TwoHands : public LocationScene {
 protected:
  explicit TwoHands(const std::string& scene) : LocationScene(scene) {}
  tt::Vec3 at(const std::string& path) { return object(path).transform().position(); }
  void lookAt(float x) { tt::Camera::main()->transform().setPosition({x, 0, -10}); }
  bool onDragLayer(const std::string& path) {
    for (auto* r : object(path).getComponentsInChildren<tt::SpriteRenderer>())
      if (r->sortingLayerName == "Drag_Layer") return true;
    return false;
  }
  float cameraX() { return tt::Camera::main()->transform().position().x; }
};

class BedroomHands : public TwoHands {
 protected:
  BedroomHands() : TwoHands("1_Bed Chamber") {}
};

class BeachHands : public TwoHands {
 protected:
  BeachHands() : TwoHands("4_beach") {}
};

TEST_F(BedroomHands, TwoFingersCarryTwoToysToTwoShelvesAtOnce) {
  load();
  lookAt(-10);  // the shelves, the bed and the floor between them
  frames(1);
  strokes({{0, at("Ball"), at("ShelfASpots/P3") + tt::Vec3(0, 0.1f, 0)},
           {1, at("Train"), at("ShelfBSpots/P2") + tt::Vec3(0, 0.1f, 0)}});
  EXPECT_EQ(parentPath("ShelfASpots/P3/Ball"), "ShelfASpots/P3");
  EXPECT_EQ(parentPath("ShelfBSpots/P2/Train"), "ShelfBSpots/P2");
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(CameraController::stop);
}

// A second finger coming down on a toy the first one carries does nothing: the toy stays in
// the first hand and follows it alone; the second finger's lift lets nothing go.
TEST_F(BedroomHands, ASecondFingerOnAHeldToyDoesNothing) {
  load();
  const tt::Vec3 ball = at("Ball");
  const tt::Vec3 desk = at("DeskTop/P1") + tt::Vec3(0, 0.1f, 0);
  finger(0, TouchPhase::Began, ball);
  frames(1);
  ASSERT_EQ(ItemMover::instance->heldBy(0), &object("Ball"));
  finger(1, TouchPhase::Began, at("Ball"));
  frames(1);
  EXPECT_EQ(ItemMover::instance->heldBy(1), nullptr);
  finger(1, TouchPhase::Moved, ball + tt::Vec3(-3, 1, 0));
  finger(0, TouchPhase::Moved, ball + tt::Vec3(1, 0.5f, 0));
  frames(1);
  EXPECT_NEAR(at("Ball").x, ball.x + 1, 0.05f) << "it follows the finger that took it";
  finger(1, TouchPhase::Ended, ball + tt::Vec3(-3, 1, 0));
  frames(10);
  EXPECT_EQ(ItemMover::instance->heldBy(0), &object("Ball"));
  EXPECT_TRUE(onDragLayer("Ball"));
  finger(0, TouchPhase::Moved, desk);
  frames(1);
  finger(0, TouchPhase::Ended, desk);
  frames(60);
  EXPECT_EQ(parentPath("DeskTop/P1/Ball"), "DeskTop/P1");
}

// A screen button answers a second finger while the first carries a toy: the character bar
// opens, and the toy stays in the first hand.
TEST_F(BedroomHands, AScreenButtonAnswersASecondFinger) {
  load();
  frames(60);
  finger(0, TouchPhase::Began, at("Ball"));
  frames(1);
  ASSERT_EQ(ItemMover::instance->heldBy(0), &object("Ball"));
  const tt::Vec2 button =
      component<tt::RectTransform>("Canvas/CharacterButton").screenRect().center();
  tt::Input::injectTouch(1, TouchPhase::Began, button);
  frames(1);
  tt::Input::injectTouch(1, TouchPhase::Ended, button);
  frames(60);
  EXPECT_TRUE(component<CharacterBarController>("Main Camera/CharacterBar").isCharacterPanelOpen);
  EXPECT_EQ(ItemMover::instance->heldBy(0), &object("Ball"));
  finger(0, TouchPhase::Ended, at("Ball"));
  frames(60);
  EXPECT_FALSE(ItemMover::selectedItem);
}

// The window loses the focus while two toys are held: both are let go where they are and
// land as if their fingers had lifted, with nothing left half done (played through the
// runner's timeline).
TEST_F(BedroomHands, TheWindowLosingTheFocusMidDragLetsBothToysGo) {
  load();
  lookAt(-10);
  frames(1);
  auto screen = [](tt::Vec3 w) {
    const tt::Vec2 p = tt::Camera::main()->worldToScreenPoint(w).xy();
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
  };
  const tt::Vec3 ball = at("Ball"), teddy = at("BedTop/Teddy");
  const std::string json = R"([
    {"frame": 3, "touch": "down", "finger": 0, "pos": )" +
                           screen(ball) + R"(},
    {"frame": 3, "touch": "down", "finger": 2, "pos": )" +
                           screen(teddy) + R"(},
    {"frame": 6, "touch": "move", "finger": 0, "pos": )" +
                           screen(ball + tt::Vec3(1, 0.4f, 0)) + R"(},
    {"frame": 6, "touch": "move", "finger": 2, "pos": )" +
                           screen(teddy + tt::Vec3(0.5f, -1.5f, 0)) + R"(},
    {"frame": 8, "window": "focus-lost"},
    {"frame": 20, "touch": "up", "finger": 0, "pos": [10, 10]}
  ])";
  std::string error;
  ASSERT_TRUE(tt::InputTimeline::parseText(json, "focus", timeline, error)) << error;
  playing = true;
  playTo(7);
  ASSERT_EQ(ItemMover::instance->heldBy(0), &object("Ball"));
  ASSERT_EQ(ItemMover::instance->heldBy(2), &object("Teddy"));
  playTo(80);
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(ItemMover::instance->stop);
  EXPECT_FALSE(CameraController::stop);
  for (const char* toy : {"Ball", "Teddy"}) {
    SCOPED_TRACE(toy);
    EXPECT_FALSE(onDragLayer(toy));
    EXPECT_TRUE(component<Interactable>(toy).isOnGround) << "it lies on the floor where let go";
  }
  EXPECT_NEAR(at("Ball").x, ball.x + 1, 0.05f);
  EXPECT_TRUE(timeline.errors().empty());
}

// One child holds Lily up while the other dresses her from the wardrobe; Lily stays in the
// first hand and lands when it lets go.
TEST_F(BeachHands, OneFingerHoldsAChildWhileAnotherDressesHer) {
  load();
  openCharacterBar();
  lookAt(8);  // the rack of swimsuits
  frames(1);
  auto& lily = component<CharacterManager>("Main Camera/CharacterBar/Spot1/Lily");
  strokes({{0, lily.transform().position(), {6, -1.5f, 0}, false}});
  ASSERT_EQ(ItemMover::instance->heldBy(0), &lily.gameObject());
  const tt::Vec3 suit = at("RackTop/P1/GirlsSwimsuit");
  strokes({{1, suit, lily.transform().position() + tt::Vec3(0, 1.0f, 0)}});
  EXPECT_EQ(ItemMover::instance->heldBy(0), &lily.gameObject()) << "still in the first hand";
  EXPECT_EQ(parentPath("RackTop/P1/GirlsSwimsuit"), "RackTop/P1") << "the suit went home";
  int worn = 0;
  for (const auto& dress : lily.arrayOfDress) worn += dress && dress->activeSelf();
  EXPECT_EQ(worn, 1);
  EXPECT_EQ(lily.currentDressNumber,
            component<ClothAttacherObjects>("RackTop/P1/GirlsSwimsuit").currentIndexHolding);
  finger(0, TouchPhase::Ended, {6, -1.5f, 0});
  frames(60);
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(lily.isInCharacterBar);
  EXPECT_FALSE(onDragLayer("Lily"));
}

// A pan is one finger's. A second finger that lands and takes a toy holds the view still;
// when it lets go, the pan goes on from where the first finger is: the view does not jump.
// A second finger on the empty sand does not pan at all.
TEST_F(BeachHands, APanWithASecondFingerLandingNeverThrowsTheView) {
  load();
  frames(60);  // the character bar has closed: the view is free
  lookAt(0);
  frames(1);
  const float unit = 1080 / 10.0f;  // pixels per world unit
  const tt::Vec2 sky{960, 900};
  auto move = [&](int id, tt::Vec2 p) {
    tt::Input::injectTouch(id, TouchPhase::Moved, p);
    frames(1);
  };
  tt::Input::injectTouch(0, TouchPhase::Began, sky);
  frames(1);
  move(0, sky + tt::Vec2{2 * unit, 0});
  EXPECT_NEAR(cameraX(), -2, 0.01f);

  const tt::Vec3 ball = at("BeachBall");
  finger(1, TouchPhase::Began, ball);
  frames(1);
  ASSERT_EQ(ItemMover::instance->heldBy(1), &object("BeachBall"));
  move(0, sky + tt::Vec2{5 * unit, 0});
  EXPECT_NEAR(cameraX(), -2, 0.01f) << "held still while a toy is carried";
  finger(1, TouchPhase::Ended, ball);
  frames(10);
  move(0, sky + tt::Vec2{5 * unit, 0});
  EXPECT_NEAR(cameraX(), -2, 0.01f) << "no jump when the view is free again";
  move(0, sky + tt::Vec2{6 * unit, 0});
  EXPECT_NEAR(cameraX(), -3, 0.01f);

  tt::Input::injectTouch(2, TouchPhase::Began, {400, 900});
  frames(1);
  move(2, {1400, 900});
  EXPECT_NEAR(cameraX(), -3, 0.01f) << "the second finger does not pan";
  tt::Input::injectTouch(0, TouchPhase::Ended, sky + tt::Vec2{6 * unit, 0});
  frames(1);
  move(2, {400, 900});
  EXPECT_NEAR(cameraX(), -3, 0.01f) << "nor when the first lifts";
  tt::Input::injectTouch(2, TouchPhase::Ended, {400, 900});
  frames(1);
  EXPECT_FALSE(CameraController::instance->onTouchMove);
}

}  // namespace

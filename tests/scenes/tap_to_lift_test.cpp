// Tap-to-lift in the real bedroom, by touch: a tap lifts a toy, a child or a garment (it
// rises a little and glows), the next tap says where it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "items/character_manager.h"
#include "items/cloth_attacher_objects.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "stage/camera_controller.h"
#include "tests/common/location_scene.h"

namespace {

using tt::TouchPhase;

class TapToLift : public location_test::LocationScene {
 protected:
  TapToLift() : LocationScene("1_Bed Chamber") {}
  void SetUp() override {
    load();
    ItemMover::tapToLift = true;
    frames(60);  // the character bar has closed: the view is free
  }
  tt::Vec3 at(const std::string& path) { return object(path).transform().position(); }
  // A child's tap: down, held for a frame, up; then `settle` frames.
  void tap(tt::Vec3 world, int settle = 30) {
    finger(0, TouchPhase::Began, world);
    frames(2);
    finger(0, TouchPhase::Ended, world);
    frames(1 + settle);
  }
  bool glowing() {
    bool shown = false;
    engine.forEachRoot(
        [&](tt::GameObject& r) { shown |= r.name() == "LiftGlow" && r.activeSelf(); });
    return shown;
  }
  bool onDragLayer(const std::string& path) {
    for (auto* r : object(path).getComponentsInChildren<tt::SpriteRenderer>())
      if (r->sortingLayerName == "Drag_Layer") return true;
    return false;
  }
  void expectNothingLifted() {
    EXPECT_FALSE(ItemMover::liftedItem);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_FALSE(glowing());
    EXPECT_FALSE(CameraController::stop);
  }
};

TEST_F(TapToLift, ATapLiftsAToyALittleAndItGlowsFollowingNothing) {
  const tt::Vec3 ball = at("Ball");
  tap(ball);
  EXPECT_EQ(ItemMover::liftedItem.get(), &object("Ball"));
  EXPECT_NEAR(at("Ball").y, ball.y + ItemMover::kLiftRise, 1e-3f);
  EXPECT_NEAR(at("Ball").x, ball.x, 1e-3f);
  EXPECT_TRUE(glowing());
  EXPECT_TRUE(onDragLayer("Ball"));
  const auto& glow = tt::testing::componentAt<tt::SpriteRenderer>(engine, "LiftGlow");
  EXPECT_EQ(glow.sortingLayerName, "Drag_Layer");
  EXPECT_LT(glow.sortingOrder, component<tt::SpriteRenderer>("Ball").sortingOrder);
  // Another finger sliding over the room moves neither the toy nor the view.
  const float view = tt::Camera::main()->transform().position().x;
  strokes({{1, {-2, 2, 0}, {2, 2, 0}}}, 10, 5);
  EXPECT_NEAR(at("Ball").x, ball.x, 1e-3f);
  EXPECT_FLOAT_EQ(tt::Camera::main()->transform().position().x, view);
  EXPECT_EQ(ItemMover::liftedItem.get(), &object("Ball")) << "a drag says nothing";
}

// What the next tap does with a lifted thing, a case a row.
TEST_F(TapToLift, TheNextTapPutsTheLiftedThingWhereItSays) {
  struct Case {
    std::string name;
    std::function<void()> play;
    std::function<void()> check;
  };
  const tt::Vec3 ball = at("Ball");
  const tt::Vec3 floor{-6.0f, -2.5f, 0};  // clear of the screen buttons
  const std::vector<Case> cases = {
      {"a place that takes it",
       [&] {
         tap(at("Ball"));
         tap(at("DeskTop/P1"), 60);
       },
       [&] { EXPECT_EQ(parentPath("DeskTop/P1/Ball"), "DeskTop/P1"); }},
      {"the floor",
       [&] {
         tap(at("DeskTop/P1/Ball"));
         EXPECT_EQ(ItemMover::liftedItem.get(), &object("Ball"));
         tap(floor, 60);
       },
       [&] {
         EXPECT_EQ(parentPath("Ball"), "");
         EXPECT_NEAR(at("Ball").x, floor.x, 0.05f);
         EXPECT_TRUE(component<Interactable>("Ball").isOnGround);
       }},
      {"the lifted toy itself: back where it was",
       [&] {
         const tt::Vec3 was = at("Ball");
         tap(was);
         tap(at("Ball"), 60);
         EXPECT_NEAR(at("Ball").x, was.x, 1e-3f);
         EXPECT_NEAR(at("Ball").y, was.y, 0.05f);
       },
       [&] { EXPECT_TRUE(component<Interactable>("Ball").isOnGround); }},
      {"no tap for 8 s: back where it was",
       [&] {
         const tt::Vec3 was = at("Ball");
         tap(was);
         frames(7 * 60);
         EXPECT_TRUE(ItemMover::liftedItem) << "still lifted after 7 s";
         frames(80);
         EXPECT_NEAR(at("Ball").x, was.x, 1e-3f);
       },
       [&] { EXPECT_TRUE(component<Interactable>("Ball").isOnGround); }},
      {"a drag still carries a toy",
       [&] { drag(at("Ball"), at("DeskTop/P2") + tt::Vec3(0, 0.1f, 0)); },
       [&] { EXPECT_EQ(parentPath("DeskTop/P2/Ball"), "DeskTop/P2"); }},
  };
  (void)ball;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.play();
    c.check();
    expectNothingLifted();
    EXPECT_FALSE(onDragLayer(component<Interactable>("Ball").gameObject().path()));
  }
}

// A child is lifted from the character bar by a tap and put in the room by the next; a dress
// lifted from the open wardrobe and tapped onto her dresses her.
TEST_F(TapToLift, AChildAndAGarmentAreLiftedAndPutByTaps) {
  openCharacterBar();
  auto& lily = component<CharacterManager>("Main Camera/CharacterBar/Spot1/Lily");
  tap(lily.transform().position());
  EXPECT_EQ(ItemMover::liftedItem.get(), &lily.gameObject());
  EXPECT_TRUE(glowing());
  tap({2.5f, -2.0f, 0}, 60);
  EXPECT_FALSE(lily.isInCharacterBar);
  EXPECT_EQ(parentPath(lily.gameObject().path()), "");
  EXPECT_TRUE(lily.isOnGround) << "she stands on the floor where the tap put her";
  EXPECT_NEAR(lily.transform().position().y, -2.0f, 0.05f);
  expectNothingLifted();

  // The bar closes; the wardrobe opens with a tap (a tap on something that acts, with nothing
  // lifted, acts as ever).
  const tt::Vec2 button =
      component<tt::RectTransform>("Canvas/CharacterButton").screenRect().center();
  touch(TouchPhase::Began, button);
  touch(TouchPhase::Ended, button);
  frames(60);
  tt::Camera::main()->transform().setPosition({4, 0, -10});
  frames(1);
  tap(at("Wardrobe"), 60);
  auto& dress = component<ClothAttacherObjects>("WardrobeUpper/P2/GarmentDress2");
  tap(dress.transform().position());
  EXPECT_EQ(ItemMover::liftedItem.get(), &dress.gameObject());
  tap(lily.transform().position() + tt::Vec3(0, 1.2f, 0), 30);
  EXPECT_EQ(lily.currentDressNumber, dress.currentIndexHolding);
  EXPECT_TRUE(object("Lily/Figure/Dress2").activeSelf());
  EXPECT_EQ(parentPath("WardrobeUpper/P2/GarmentDress2"), "WardrobeUpper/P2") << "home again";
  expectNothingLifted();
}

// Off unless project.json's "game" section or --tap-to-lift switches it on; a setting that
// is not true or false keeps the game from starting, naming it.
TEST(TapToLiftSetting, ProjectJsonSwitchesItOnAndABadValueIsNamed) {
  tt::RunState::reset();
  tt::ProjectSettings settings;
  settings.apply();
  EXPECT_FALSE(ItemMover::tapToLift);
  const std::string bad = "\"game\".\"tapToLift\": expected true or false";
  settings.game = {{"tapToLift", true}};
  const auto none = settings.problems();
  EXPECT_EQ(std::find(none.begin(), none.end(), bad), none.end());
  settings.apply();
  EXPECT_TRUE(ItemMover::tapToLift);
  settings.game = {{"tapToLift", "yes"}};
  const auto problems = settings.problems();
  EXPECT_NE(
      std::find(problems.begin(), problems.end(), "\"game\".\"tapToLift\": expected true or false"),
      problems.end());
  tt::RunState::reset();
  EXPECT_FALSE(ItemMover::tapToLift);
}

}  // namespace

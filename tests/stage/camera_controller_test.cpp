#include "stage/camera_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/main_script.h"
#include "platform/render/sprite_renderer.h"
#include "tests/common/stage_scene.h"

namespace {

using stage_test::StageScene;

// Half the visible width at 1920 x 1080 with orthographic size 5.
constexpr float kHalfView = 5.0f * 1920.0f / 1080.0f;
// Screen pixels per world unit (1080 pixels show 10 units).
constexpr float kPixelsPerUnit = 108.0f;

class CameraPan : public StageScene {
 protected:
  // A background of `width` world units whose object sits at x = `middle`, registered with
  // the touch dispatcher, and the controller on the main camera.
  CameraController* makeScene(float width, float middle = 0) {
    tt::GameObject* bg = engine.createObject("Background");
    bg->transform().setPosition({middle, 0, 0});
    bg->transform().setLocalScale({width, 1, 1});
    bg->addComponent<tt::SpriteRenderer>()->sprite = sprite(1, 10);
    tt::GameObject* dispatcher = engine.createObject("Dispatcher");
    dispatcher->addComponent<MainScript>()->bgTransform = bg;
    CameraController* pan = cameraObject->addComponent<CameraController>();
    frames(1);  // Start: camera, background, limits
    return pan;
  }
  tt::Vec3 cameraPosition() const { return cameraObject->transform().position(); }
  tt::Vec2 centre() const { return {960, 540}; }
};

TEST_F(CameraPan, LimitsKeepTheViewInsideTheBackground) {
  struct Case {
    float width, middle, expectedMin, expectedMax;
  };
  const Case cases[] = {
      {30, 2, 2 - 15 + kHalfView, 2 + 15 - kHalfView},  // wider than the view
      {2 * kHalfView, 4, 4, 4},                         // exactly as wide: no movement
      {10, 0, -5 + kHalfView, 5 - kHalfView},           // narrower: the limits cross
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    CameraController* pan = makeScene(c.width, c.middle);
    EXPECT_NEAR(pan->minimum_CameraX, c.expectedMin, 1e-4);
    EXPECT_NEAR(pan->maximum_CameraX, c.expectedMax, 1e-4);
    EXPECT_EQ(CameraController::instance.get(), pan);
    tt::destroy(pan);
    frames(1);
  }
}

TEST_F(CameraPan, TheSceneFollowsTheFingerUntilTheEdge) {
  CameraController* pan = makeScene(30);
  cameraObject->transform().setPosition({0, 1.5f, -3});
  fingerDown(centre());
  frames(1);
  EXPECT_TRUE(pan->onTouchMove);

  // Finger 2 units to the right: the view slides 2 units to the left, y kept, z at -10.
  fingerMove(centre() + tt::Vec2{2 * kPixelsPerUnit, 0});
  frames(1);
  EXPECT_NEAR(cameraPosition().x, -2, 1e-3);
  EXPECT_FLOAT_EQ(cameraPosition().y, 1.5f);
  EXPECT_FLOAT_EQ(cameraPosition().z, -10);

  // Much further: held at the left limit.
  fingerMove(centre() + tt::Vec2{12 * kPixelsPerUnit, 0});
  frames(1);
  EXPECT_NEAR(cameraPosition().x, pan->minimum_CameraX, 1e-4);

  fingerUp(centre() + tt::Vec2{12 * kPixelsPerUnit, 0});
  frames(1);
  EXPECT_FALSE(pan->onTouchMove);
  fingerDown(centre());
  frames(1);
  fingerMove(centre() - tt::Vec2{30 * kPixelsPerUnit, 0});
  frames(1);
  EXPECT_NEAR(cameraPosition().x, pan->maximum_CameraX, 1e-4);
}

TEST_F(CameraPan, PanLockFreezesThenResumesFromWhereTheFingerIsWithoutAJump) {
  CameraController* pan = makeScene(30);
  fingerDown(centre());
  frames(1);
  CameraController::stop = true;
  fingerMove(centre() + tt::Vec2{1 * kPixelsPerUnit, 0});
  frames(1);
  EXPECT_FLOAT_EQ(cameraPosition().x, 0);
  EXPECT_TRUE(pan->onTouchMove);

  fingerMove(centre() + tt::Vec2{3 * kPixelsPerUnit, 0});
  frames(1);
  CameraController::stop = false;
  frames(1);  // no jump to where the whole displacement since the press would put it
  EXPECT_FLOAT_EQ(cameraPosition().x, 0);
  fingerMove(centre() + tt::Vec2{4 * kPixelsPerUnit, 0});
  frames(1);
  EXPECT_NEAR(cameraPosition().x, -1, 1e-3);

  // A press while locked never starts a pan.
  fingerUp(centre());
  frames(1);
  CameraController::stop = true;
  fingerDown(centre());
  frames(1);
  EXPECT_FALSE(pan->onTouchMove);
}

TEST_F(CameraPan, APressOnTheUiNeverPans) {
  CameraController* pan = makeScene(30);
  uiPanelAtScreenCentre();
  fingerDown(centre());
  frames(1);
  fingerMove(centre() + tt::Vec2{4 * kPixelsPerUnit, 0});  // slides off the panel
  frames(2);
  EXPECT_FALSE(pan->onTouchMove);
  EXPECT_FLOAT_EQ(cameraPosition().x, 0);
}

TEST_F(CameraPan, CrossedLimitsGiveTheMinimumBelowItAndTheMaximumOtherwise) {
  CameraController* pan = makeScene(30);
  pan->minimum_CameraX = 3;
  pan->maximum_CameraX = 1;
  struct Case {
    float fingerUnits, expectedX;
  };
  // The camera starts at 0; the target is minus the finger's displacement.
  // Targets -1 and 2 lie below the minimum, 3 and 5 do not.
  const Case cases[] = {{1, 3}, {-2, 3}, {-3, 1}, {-5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fingerUnits);
    cameraObject->transform().setPosition({0, 0, -10});
    fingerDown(centre());
    frames(1);
    fingerMove(centre() + tt::Vec2{c.fingerUnits * kPixelsPerUnit, 0});
    frames(1);
    fingerUp(centre());
    frames(1);
    EXPECT_NEAR(cameraPosition().x, c.expectedX, 1e-4);
  }
}

TEST_F(CameraPan, ADisabledControllerDoesNothing) {
  CameraController* pan = makeScene(30);
  pan->setEnabled(false);
  fingerDown(centre());
  frames(1);
  fingerMove(centre() + tt::Vec2{2 * kPixelsPerUnit, 0});
  frames(1);
  EXPECT_FALSE(pan->onTouchMove);
  EXPECT_FLOAT_EQ(cameraPosition().x, 0);
}

}  // namespace

namespace {

// A view set up beyond the room's edge (a wide screen showing more than the scene's start was
// chosen for) starts inside the limits; one inside them stays where it is.
TEST_F(CameraPan, AStartingViewBeyondTheEdgeIsMovedInside) {
  for (float start : {-20.0f, 3.0f, 20.0f}) {
    SCOPED_TRACE(start);
    cameraObject->transform().setPosition({start, 0, -10});
    CameraController* pan = makeScene(30);
    EXPECT_NEAR(cameraPosition().x, std::clamp(start, pan->minimum_CameraX, pan->maximum_CameraX),
                1e-4);
    EXPECT_EQ(cameraPosition().z, -10);
    tt::destroy(pan);
    frames(1);
  }
}

}  // namespace

/*
 * Checks how a camera converts between world units and screen pixels, and which camera counts as
 * the main one. The first test resizes the static Screen under a single camera, compares the view
 * with values worked out from the aspect, then sends points to the screen and back. The second
 * switches two cameras on and off and asks for the main one after each step.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

using namespace tt;

TEST(Camera, ScreenAndWorldPointsRoundTripOnEveryShapeOfScreen) {
  Engine engine;
  GameObject* g = engine.createObject("Main Camera");
  g->transform().setPosition({3, -1, -10});
  Camera* cam = g->addComponent<Camera>();
  struct Case {
    const char* what;
    int w, h;
  } cases[] = {{"19.5:9 phone", 2532, 1170},
               {"16:9", 1920, 1080},
               {"4:3 tablet", 2048, 1536},
               {"portrait", 1080, 1920}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::setSize(c.w, c.h);
    EXPECT_FLOAT_EQ(cam->aspect(), float(c.w) / c.h);
    // The visible height is always 2 x orthographicSize; the width follows the aspect.
    Rect view = cam->worldViewRect();
    EXPECT_NEAR(view.size().y, 10, 1e-4f);
    EXPECT_NEAR(view.size().x, 10 * float(c.w) / c.h, 1e-3f);
    EXPECT_NEAR(view.center().x, 3, 1e-5f);
    // Screen y is up from the bottom-left corner.
    Vec3 bottomLeft = cam->screenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(bottomLeft.x, view.min.x, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, view.min.y, 1e-3f);
    // The 10 passed as z is the distance in front of the camera, which stands at z = -10, so the
    // point lands on z = 0.
    EXPECT_NEAR(bottomLeft.z, 0, 1e-5f);
    Vec3 centre = cam->worldToScreenPoint({3, -1, 0});
    EXPECT_NEAR(centre.x, c.w / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, c.h / 2.0f, 1e-3f);
    // The points need not be in view: at 16:9 the left edge is near x = -5.9, so -7.25 must come
    // back unclamped.
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{-7.25f, 3.5f, 0}, Vec3{9, -4.9f, 2}}) {
      Vec3 back = cam->screenToWorldPoint(cam->worldToScreenPoint(world));
      EXPECT_NEAR(back.x, world.x, 1e-3f);
      EXPECT_NEAR(back.y, world.y, 1e-3f);
      EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
  }
  // A smaller orthographicSize zooms in: more pixels per unit.
  Screen::setSize(1920, 1080);
  cam->orthographicSize = 2.5f;
  // 1080 pixels over 2 x 2.5 units make 216 per unit, and x = 4 is one unit right of the camera.
  EXPECT_NEAR(cam->worldToScreenPoint({4, -1, 0}).x, 960 + 216, 1e-3f);
}

TEST(Camera, MainPrefersTheTaggedActiveCamera) {
  Engine engine;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = engine.createObject("A")->addComponent<Camera>();
  GameObject* taggedObject = engine.createObject("B");
  taggedObject->setTag("MainCamera");
  Camera* tagged = taggedObject->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), tagged);
  // A disabled component and an inactive object both rule a camera out; an untagged one then takes
  // over.
  tagged->setEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  tagged->setEnabled(true);
  taggedObject->setActive(false);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  engine.destroy(&first->gameObject());
  taggedObject->setActive(true);
  engine.runFrames(1);
  EXPECT_EQ(Camera::main(), tagged);
}

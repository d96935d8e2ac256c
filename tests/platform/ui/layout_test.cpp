/*
 * Checks how RectTransform values become screen rectangles: anchors, pivot and size in reference
 * pixels, multiplied by the canvas scale and then by local scales. Layout is read directly after
 * fields are set, with no frame run, so the tests rely on it being computed from the current
 * values. The fixture's canvas is the root, and its scale follows the screen size.
 */
#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace tt;
using tt::testing::expectRect;

class UiLayoutTest : public tt::testing::UiFixture {};

TEST_F(UiLayoutTest, AnchorsAndPivotAtTwoScreenSizes) {
  struct Case {
    const char* what;
    Vec2 screen;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;
  };
  // The stretched band shows the arithmetic. Its anchors span the full 1920, so the width is 1920
  // - 40 = 1880; with the pivot at the middle, 960, it runs from 20 to 1900. At half screen the
  // scale 0.5 turns that into 10..950. In the 4:3 case the scale stays 1 because the height is
  // still 1080; the right edge is 1440 - 10 = 1430.
  const Case cases[] = {
      {"centred",
       {1920, 1080},
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       {{860, 490}, {1060, 590}}},
      {"centred, half screen",
       {960, 540},
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       {{430, 245}, {530, 295}}},
      {"top right corner",
       {1920, 1080},
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {100, 50},
       {{1810, 1010}, {1910, 1060}}},
      {"top right, 4:3 matches height",
       {1440, 1080},
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {100, 50},
       {{1330, 1010}, {1430, 1060}}},
      {"stretched band with margins",
       {1920, 1080},
       {0, 0},
       {1, 0},
       {.5f, 0},
       {0, 30},
       {-40, 80},
       {{20, 30}, {1900, 110}}},
      {"stretched band, half screen",
       {960, 540},
       {0, 0},
       {1, 0},
       {.5f, 0},
       {0, 30},
       {-40, 80},
       {{10, 15}, {950, 55}}},
      {"bottom-left pivot",
       {1920, 1080},
       {0, 0},
       {0, 0},
       {0, 0},
       {100, 100},
       {50, 50},
       {{100, 100}, {150, 150}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::setSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    // Elements of earlier cases stay under the canvas. They do not disturb later ones, since each
    // is placed against the canvas rectangle and not against its siblings.
    GameObject* g = engine.createObject(c.what, &canvasObject->transform());
    auto* rt = g->addComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.size;
    expectRect(rt->screenRect(), c.expected);
    // size() is in reference pixels, so the screen width is divided by the scale: 100 / 0.5 = 200
    // for the centred half-screen case.
    EXPECT_NEAR(rt->size().x, c.expected.size().x / canvas->scaleFactor(), 0.01f);
  }
}

TEST_F(UiLayoutTest, MatchWidthOrHeightBlendsTheScale) {
  Screen::setSize(1920, 540);  // half height, full width
  // Match 1 takes the height ratio 540 / 1080 = 0.5, and match 0 the width ratio 1920 / 1920 = 1.
  // Halfway the blend is geometric, sqrt(0.5 * 1) = 0.7071, not the average 0.75.
  const std::pair<float, float> cases[] = {{1, 0.5f}, {0, 1}, {0.5f, 0.70710678f}};
  for (auto [match, scale] : cases) {
    canvas->matchWidthOrHeight = match;
    EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5f) << match;
  }
}

TEST_F(UiLayoutTest, LocalScaleScalesAboutThePivotWithChildren) {
  GameObject* panel = element("Panel", {500, 500}, {200, 200});   // pivot centre: 400..600
  GameObject* child = element("Child", {0, 0}, {50, 50}, panel);  // bottom-left quarter
  // With its pivot at its own corner, the child starts exactly at the panel's bottom-left instead
  // of being centred there.
  child->getComponent<RectTransform>()->pivot = {0, 0};
  // Doubling about the centre (500, 500) moves the panel's edges to 300 and 700. The child's
  // corner moves with it to 300 and its 50 pixels become 100, hence 300..400.
  panel->transform().setLocalScale({2, 2, 1});
  expectRect(panel->getComponent<RectTransform>()->screenRect(), {{300, 300}, {700, 700}});
  expectRect(child->getComponent<RectTransform>()->screenRect(), {{300, 300}, {400, 400}});
}

TEST_F(UiLayoutTest, ObjectWithoutRectTransformTakesItsParentsRect) {
  GameObject* panel = element("Panel", {500, 500}, {200, 100});
  // Created through the engine because element() would add a RectTransform. Inner, below it, must
  // still be placed from the panel's corner at (400, 450).
  GameObject* plain = engine.createObject("Plain", &panel->transform());
  GameObject* inner = element("Inner", {0, 0}, {10, 10}, plain);
  inner->getComponent<RectTransform>()->pivot = {0, 0};
  expectRect(RectTransform::layoutOf(*plain).screen(), {{400, 450}, {600, 550}});
  expectRect(inner->getComponent<RectTransform>()->screenRect(), {{400, 450}, {410, 460}});
}

TEST_F(UiLayoutTest, SetNativeSizeUsesSpritePixelsPerUnit) {
  // The pixel list must hold 40 * 20 = 800 entries. At 50 pixels per unit the expected size is
  // double the pixel size: 40 / 50 * 100 = 80 and 20 / 50 * 100 = 40.
  auto sprite = Sprite::fromPixels(40, 20, std::vector<uint32_t>(800, 0xffffffff), "s", 50);
  Image* img = image("Img", {0, 0}, {1, 1});
  img->sprite = sprite;
  img->SetNativeSize();
  EXPECT_EQ(img->gameObject().getComponent<RectTransform>()->sizeDelta, Vec2(80, 40));
}

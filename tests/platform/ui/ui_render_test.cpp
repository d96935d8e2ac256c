/*
 * Draws UI elements through the renderer and reads pixels back to check order, fill, visibility
 * and text. It also checks text wrapping and tweens, which need no pixels. Pixel tests place
 * elements in reference units but sample in screen pixels, a fifth of that size, and must run a
 * frame after each change before sampling.
 */
#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_tweens.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace tt;

namespace {

class UiRender : public tt::testing::UiFixture {
 protected:
  UiRender() {
    renderer = Renderer::addTo(engine);
    Screen::setSize(384, 216);  // a fifth of the reference size: canvas scale 0.2
  }
  // Colour at a point in screen pixels, y up.
  Color at(float x, float y) {
    // The renderer's rows count from the top, so y is flipped: on a screen 216 high, y = 0 reads
    // row 215.
    return renderer->pixel(static_cast<int>(x), static_cast<int>(Screen::height() - 1 - y));
  }
  Renderer* renderer;
};

// Compares colour only and ignores alpha. The tolerance of 0.02 is about 5 steps of an 8-bit
// channel.
bool near(Color a, Color b, float eps = 0.02f) {
  return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps;
}

}  // namespace

TEST_F(UiRender, ImagesDrawInHierarchyOrderAndFillsCutTheirPart) {
  Image* red = image("Red", {480, 540}, {960, 1080});  // left half of the screen
  red->color = {1, 0, 0, 1};
  Image* blue = image("Blue", {480, 540}, {200, 200});  // over it, a later sibling
  blue->color = {0, 0, 1, 1};
  // On screen the bar is centred at 288 and 160 wide, so a quarter of it is 40 pixels: 208..248.
  // The sample at 220 lies in the fill, and the one at 300 in the empty rest.
  Image* bar = image("Bar", {1440, 540}, {800, 200});  // right half, filled to 25 %
  bar->color = {0, 1, 0, 1};
  bar->type = ImageType::Filled;
  bar->fillMethod = ImageFillMethod::Horizontal;
  bar->fillAmount = 0.25f;
  engine.runFrames(1);
  // Canvas scale 0.2: red 0..192, blue centred at (96,108) +-20, bar 208..368 of which 25 %.
  EXPECT_TRUE(near(at(20, 20), {1, 0, 0}));
  EXPECT_TRUE(near(at(96, 108), {0, 0, 1}));
  EXPECT_TRUE(near(at(220, 108), {0, 1, 0}));
  EXPECT_TRUE(near(at(300, 108), {0, 0, 0})) << "past the fill";

  red->gameObject().setActive(false);
  // The picture changes only when a frame is drawn, so one must run before sampling again.
  engine.runFrames(1);
  EXPECT_TRUE(near(at(20, 20), {0, 0, 0})) << "inactive elements do not draw";
}

TEST_F(UiRender, TextDrawsItsGlyphsInsideItsRect) {
  if (Text::defaultFontFile().empty()) GTEST_SKIP() << "no font on this machine";
  // White covers the whole screen, so a dark pixel can come only from the glyphs.
  Image* back = image("Back", {960, 540}, {1920, 1080});
  back->color = Color::white();
  Text* text = element("Label", {960, 540}, {1000, 400})->addComponent<Text>();
  text->text = "HHHH";
  text->fontSize = 300;  // 60 screen pixels
  text->color = Color::black();
  engine.runFrames(1);
  // The text rect is 92..292 x 68..148 on screen; count dark pixels inside and outside.
  int inside = 0, outside = 0;
  // Every second row and column is sampled, so each count stands for about four times as many
  // pixels.
  for (int y = 0; y < 216; y += 2)
    for (int x = 0; x < 384; x += 2) {
      bool dark = at(x, y).r < 0.5f;
      bool in = x >= 92 && x <= 292 && y >= 68 && y <= 148;
      (in ? inside : outside) += dark;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(UiRender, TextWrapsToItsWidth) {
  if (Text::defaultFontFile().empty()) GTEST_SKIP() << "no font on this machine";
  // Replaces the small screen of the constructor, so the canvas scale is 1 here. No frame is
  // needed, as lines() is asked directly.
  Screen::setSize(1920, 1080);
  Text* text = element("Label", {960, 540}, {2000, 400})->addComponent<Text>();
  text->text = "one two three\nfour";
  EXPECT_EQ(text->lines(), (std::vector<std::string>{"one two three", "four"}));
  // Ten pixels is narrower than any of the words, so each space becomes a break, along with the
  // explicit newline.
  text->gameObject().getComponent<RectTransform>()->sizeDelta = {10, 400};
  EXPECT_EQ(text->lines(), (std::vector<std::string>{"one", "two", "three", "four"}))
      << "a word wider than the rect stays whole";
}

TEST_F(UiRender, TweensFadeAndFillAndEndWithTheirElement) {
  Image* img = image("Img", {100, 100}, {10, 10});
  // Both tweens run at once on one image, each changing its own value, and the ten frames below
  // must cover their 0.1 s.
  tween::fade(*img, 0, 0.1f);
  tween::fill(*img, 0.5f, 0.1f);
  engine.runFrames(10);
  EXPECT_FLOAT_EQ(img->color.a, 0);
  EXPECT_FLOAT_EQ(img->fillAmount, 0.5f);
  // This tween has not advanced when its image is destroyed, so it must be dropped rather than
  // finished.
  tween::color(*img, {1, 0, 0, 1}, 0.5f);
  engine.destroy(&img->gameObject());
  engine.runFrames(40);  // must not touch the freed image
  // An empty list shows that the two finished tweens were removed as well as the one whose image
  // is gone.
  EXPECT_EQ(engine.tweens().size(), 0u);
}

// Sprites far wider than the screen, drawn headless by SDL's software renderer at every
// reference screen size: sliced, laid edge to edge, scaled, folded, turned and pushed far
// off. A picture red on its left half and blue on its right shows that what is drawn is
// the right part of it, not only that nothing crashed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {

struct ScreenSize {
  int width, height;
};
// 19.5:9 phone, 16:9, 4:3 (small and large tablet), 16:10: the design rules' sizes.
const ScreenSize kScreens[] = {{2340, 1080}, {1920, 1080}, {1024, 768}, {2048, 1536}, {1280, 800}};

// 20 x 10 units at 100 pixels per unit, as the rooms' backgrounds are: its raster is about
// the screen's size, so its texture coordinates are thousands of texels.
std::shared_ptr<Sprite> halvesPicture() {
  return Sprite::fromSvgText(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"1000\">"
      "<rect x=\"0\" y=\"0\" width=\"1000\" height=\"1000\" fill=\"#ff0000\"/>"
      "<rect x=\"1000\" y=\"0\" width=\"1000\" height=\"1000\" fill=\"#0000ff\"/></svg>",
      "halves");
}

class WideSprites : public ::testing::TestWithParam<ScreenSize> {
 public:
  WideSprites() : engine(EngineConfig{true, GetParam().width, GetParam().height}) {
    renderer = Renderer::addTo(engine);
    GameObject* cam = engine.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->backgroundColor = kBackground;
  }

  SpriteRenderer* add(Vec3 position = {0, 0, 0}) {
    GameObject* g = engine.createObject("Wide");
    g->setTag("Wide");
    g->transform().setPosition(position);
    auto* r = g->addComponent<SpriteRenderer>();
    r->sprite = halvesPicture();
    return r;
  }

  Engine engine;
  Renderer* renderer = nullptr;
};

struct Case {
  const char* name;
  std::function<void(WideSprites&)> build;
  Color leftSide, rightSide;  // seen left and right of the screen's centre, to its edges
};

}  // namespace

TEST_P(WideSprites, AreDrawnWholeAndCutToTheScreenWhateverTheirShape) {
  const Case cases[] = {
      {"sliced 40 units wide, as the crashing bedroom wall",
       [](WideSprites& t) {
         SpriteRenderer* r = t.add();
         r->drawMode = SpriteDrawMode::Sliced;
         r->size = {40, 10};
       },
       kRed, kBlue},
      {"sliced with borders, 60 units wide",
       [](WideSprites& t) {
         SpriteRenderer* r = t.add();
         r->sprite->setBorder({300, 200, 300, 200});
         r->drawMode = SpriteDrawMode::Sliced;
         r->size = {60, 12};
       },
       kRed, kBlue},
      {"nine pieces laid edge to edge over 180 units",
       [](WideSprites& t) {
         // Every other one mirrored, so that the colours run on across the joins.
         for (int i = -4; i <= 4; ++i) t.add({20.0f * i, 0, 0})->flipX = i % 2 != 0;
       },
       kRed, kBlue},
      {"scaled four times",
       [](WideSprites& t) {
         t.add()->transform().setLocalScale({4, 4, 1});
       },
       kRed, kBlue},
      {"mirrored and scaled three times",
       [](WideSprites& t) {
         t.add()->transform().setLocalScale({-3, 3, 1});
       },
       kBlue, kRed},
      {"folded and scaled three times",
       [](WideSprites& t) {
         SpriteRenderer* r = t.add();
         r->transform().setLocalScale({3, 3, 1});
         r->fold(1, -1, 0.5f);
       },
       kRed, kBlue},
      {"turned by 30 degrees and scaled three times",
       [](WideSprites& t) {
         SpriteRenderer* r = t.add();
         r->transform().setLocalScale({3, 3, 1});
         r->transform().setEulerAngles({0, 0, 30});
       },
       kRed, kBlue},
      {"scaled ten thousand times, the screen in its right half",
       [](WideSprites& t) {
         t.add({-5e4f, 0, 0})->transform().setLocalScale({1e4f, 1e4f, 1});
       },
       kBlue, kBlue},
  };
  const int w = GetParam().width, h = GetParam().height;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
    for (GameObject* g : engine.findGameObjectsWithTag("Wide")) engine.destroy(g);
    engine.step(1 / 60.0f);
    c.build(*this);
    engine.step(1 / 60.0f);
    for (int x : {3, w / 2 - 20}) {
      const Color seen = renderer->pixel(x, h / 2);
      EXPECT_TRUE(near(seen, c.leftSide)) << "at x " << x << ": " << describe(seen);
    }
    for (int x : {w / 2 + 20, w - 4}) {
      const Color seen = renderer->pixel(x, h / 2);
      EXPECT_TRUE(near(seen, c.rightSide)) << "at x " << x << ": " << describe(seen);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AtEveryReferenceSize, WideSprites, ::testing::ValuesIn(kScreens),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

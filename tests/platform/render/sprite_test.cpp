/*
 * Loads, rasterises and draws sprites, then checks their reported sizes, textures, errors and
 * bounds, and the colours of single pixels read back. The loading tests run a bare Engine and
 * point the Assets root at a folder of files they write themselves. The drawing tests use
 * RenderFixture: they set up a SpriteRenderer or the screen size, run a frame so the change
 * reaches the pixels, then sample world points. The Assets root, log capture and ArtCache counters
 * are reached through static calls and outlive a test, so tests restore the root, clear the
 * capture or compare with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/render/art_cache.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {
// A private assets folder for one test; the previous root comes back afterwards.
class TempAssets {
 public:
  // The old root is saved in the initialiser list, before the body replaces it; the destructor has
  // no other way to get it back.
  TempAssets() : previous_(Assets::root()) {
    // Two instances alive in one process cannot share an address, and the tick count varies the
    // name when a later instance lands on the same stack address.
    dir_ = std::filesystem::temp_directory_path() /
           ("tt_render_assets_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "_" +
            std::to_string(SDL_GetTicks64()));
    // The folder must exist before write() is called, because an ofstream does not create
    // directories.
    std::filesystem::create_directories(dir_);
    Assets::setRoot(dir_.string());
  }
  ~TempAssets() {
    // The root goes back first, so Assets does not point at a folder that is being removed.
    Assets::setRoot(previous_);
    std::filesystem::remove_all(dir_);
  }
  void write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next Sprite::load. Binary mode keeps line ends as given.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // The full path is for IMG_SavePNG, which writes straight to disk and does not go through the
  // Assets root.
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::string previous_;
  std::filesystem::path dir_;
};

// The art's size comes from rootAttributes alone. The rectangle is larger than the art in the
// tests that draw it (at most 10000 x 5000), so a sample anywhere on those sprites shows the fill
// colour.
std::string svgRect(const std::string& rootAttributes, const char* fill = "#ff0000") {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes +
         "><rect x=\"0\" y=\"0\" width=\"10000\" height=\"10000\" fill=\"" + fill + "\"/></svg>";
}
}  // namespace

TEST(Sprite, SizePivotAndBordersAreReadWithoutAnyRenderer) {
  Engine engine;  // no renderer: game-logic tests only need the sizes
  TempAssets assets;
  assets.write("box.svg", svgRect("width=\"200\" height=\"50\" viewBox=\"0 0 200 50\""));
  // With no width or height the viewBox gives the size: 300 x 120 at 100 pixels per unit is 3 x
  // 1.2 units. The percentages in relative.svg fall back to its viewBox in the same way, here
  // written with commas.
  assets.write("boxed.svg", svgRect("viewBox=\"0 0 300 120\""));
  assets.write("pixels.svg", svgRect("width=\"80px\" height=\"40px\""));
  assets.write("relative.svg", svgRect("width=\"100%\" height=\"100%\" viewBox=\"0,0,60,30\""));
  assets.write("panel.svg", svgRect("width=\"100\" height=\"100\""));
  // Settings sit beside the art under its full name plus .json. At 50 pixels per unit the 100 x
  // 100 panel is 2 x 2 units, not 1 x 1, and its pivot moves to the bottom edge.
  assets.write("panel.svg.json",
               R"({"pivot": [0.5, 0], "border": [10, 20, 30, 40], "pixelsPerUnit": 50})");
  struct Case {
    const char* file;
    Vec2 worldSize;
    Vec2 pivot;
  } cases[] = {
      {"box.svg", {2, 0.5f}, {0.5f, 0.5f}},       {"boxed.svg", {3, 1.2f}, {0.5f, 0.5f}},
      {"pixels.svg", {0.8f, 0.4f}, {0.5f, 0.5f}}, {"relative.svg", {0.6f, 0.3f}, {0.5f, 0.5f}},
      {"panel.svg", {2, 2}, {0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    auto s = Sprite::load(c.file, error);
    // Stops the test here on failure, since the lines below dereference the sprite.
    ASSERT_TRUE(s) << error;
    EXPECT_NEAR(s->size().x, c.worldSize.x, 1e-5f);
    EXPECT_NEAR(s->size().y, c.worldSize.y, 1e-5f);
    EXPECT_EQ(s->pivot(), c.pivot);
    EXPECT_TRUE(s->isVector());
    // Loading reads the size without making a texture; in the drawing tests one is there once a
    // frame has run.
    EXPECT_EQ(s->currentTexture(), nullptr);
  }
  std::string error;
  auto panel = Sprite::load("panel.svg", error);
  EXPECT_EQ(panel->name(), "panel");
  // The border list starts with left and ends with top, so 10 and 40 belong to these two.
  EXPECT_EQ(panel->border().left, 10);
  EXPECT_EQ(panel->border().top, 40);
}

TEST(Sprite, PngSizeComesFromTheFileAndBadPathsFail) {
  Engine engine;
  TempAssets assets;
  // A real PNG, written by SDL_image.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 12, 32, SDL_PIXELFORMAT_RGBA8888);
  ASSERT_EQ(IMG_SavePNG(s, assets.path("strip.png").c_str()), 0);
  SDL_FreeSurface(s);
  std::string error;
  auto png = Sprite::load("strip.png", error);
  ASSERT_TRUE(png) << error;
  EXPECT_FALSE(png->isVector());
  // 30 x 12 pixels at 100 pixels per unit.
  EXPECT_NEAR(png->size().x, 0.3f, 1e-6f);
  EXPECT_NEAR(png->size().y, 0.12f, 1e-6f);

  assets.write("nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>");
  for (const char* bad : {"missing.svg", "missing.png", "../escape.svg", "nosize.svg"}) {
    // Cleared on every pass, or the message left by the previous file would satisfy the check that
    // this one gave a reason.
    error.clear();
    EXPECT_FALSE(Sprite::load(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(Sprite, ArtTooLargeTooBusyOrNotFiniteIsRefusedAtLoadSayingWhy) {
  Engine engine;
  TempAssets assets;
  // The <svg> tag counts as an element too, so 200000 paths are reported as 200001, and 19000
  // paths make 19001, still under the limit.
  auto paths = [](int count) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">";
    for (int i = 0; i < count; ++i) svg += "<path d=\"M0 0h1v1z\"/>";
    return svg + "</svg>";
  };
  struct Case {
    const char* file;
    std::string text;
    const char* error;  // "" when it loads
  };
  // 1e9 is a finite float and fails on size, while 1e39 is beyond the float range (about 3.4e38),
  // becomes infinite and fails as not finite. The size limit itself is allowed: 16384 loads.
  const Case cases[] = {
      {"huge.svg", svgRect("width=\"1e9\" height=\"1e9\""),
       "1e+09 x 1e+09 units is too large (at most 16384 a side)"},
      {"huge_box.svg", svgRect("viewBox=\"0 0 20000 10\""),
       "20000 x 10 units is too large (at most 16384 a side)"},
      {"at_the_limit.svg", svgRect("width=\"16384\" height=\"10\""), ""},
      {"busy.svg", paths(200000), "200001 elements are too many (at most 20000)"},
      {"busy_but_fine.svg", paths(19000), ""},
      {"nan.svg", svgRect("width=\"NaN\" height=\"100\""),
       "the <svg> tag's width, height or viewBox is not a finite number"},
      {"inf.svg", svgRect("width=\"100\" height=\"1e39\""),
       "the <svg> tag's width, height or viewBox is not a finite number"},
      {"nan_box.svg", svgRect("viewBox=\"0 0 nan 10\""),
       "the <svg> tag's width, height or viewBox is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    assets.write(c.file, c.text);
    std::string error;
    auto sprite = Sprite::load(c.file, error);
    EXPECT_EQ(error, c.error);
    // A sprite comes back exactly when there is no message, so callers may test either one.
    EXPECT_EQ(sprite != nullptr, std::string(c.error).empty());
  }
  // A PNG is held to the same size.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16385, 1, 32, SDL_PIXELFORMAT_RGBA8888);
  ASSERT_EQ(IMG_SavePNG(s, assets.path("long.png").c_str()), 0);
  SDL_FreeSurface(s);
  std::string error;
  // One pixel past the limit, the counterpart of the SVG that loads at exactly 16384.
  EXPECT_FALSE(Sprite::load("long.png", error));
  EXPECT_EQ(error, "16385 x 1 units is too large (at most 16384 a side)");
}

TEST_F(RenderFixture, ArtHeldAtTheRasterLimitIsMadeOnceAndSaysSoOnce) {
  // 100 x 50 units on a 1080-pixel screen: 10,800 pixels wide, held at 4,096.
  auto s = Sprite::fromSvgText(svgRect("width=\"10000\" height=\"5000\""), "mural");
  ASSERT_TRUE(s);
  Screen::setSize(1920, 1080);
  addSprite(s);
  // Drops lines logged earlier, so the count below covers this test's frames only.
  Log::clearCapture();
  // Art may be rasterised or come decoded from the disk cache, depending on earlier runs. Adding
  // both counters makes either way count as one.
  const int made = ArtCache::get().rasterisedCount() + ArtCache::get().decodedFromDiskCount();
  // The held raster stays short of the wanted width on every frame; several frames show that the
  // shortfall does not cause a new raster or warning each time.
  engine.runFrames(5);
  ASSERT_TRUE(s->currentTexture());
  EXPECT_EQ(s->currentTexture()->width(), Sprite::kMaxRasterSize);
  EXPECT_EQ(s->currentTexture()->height(), Sprite::kMaxRasterSize / 2);
  EXPECT_EQ(ArtCache::get().rasterisedCount() + ArtCache::get().decodedFromDiskCount(), made + 1);
  int warnings = 0;
  for (const LogLine& line : Log::captured())
    warnings += line.text.find("\"mural\" is drawn at 4096 x 2048 pixels") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(near(at({0, 0}), kRed));
}

TEST_F(RenderFixture, SvgIsRasterisedAtTheSizeTheScreenNeeds) {
  Screen::setSize(1920, 1080);  // 108 pixels per unit at orthographicSize 5
  auto s = Sprite::fromSvgText(svgRect("width=\"200\" height=\"100\""), "wide");
  ASSERT_TRUE(s);
  addSprite(s);
  engine.runFrames(1);
  ASSERT_TRUE(s->currentTexture());
  // 2 x 1 units at 108 pixels per unit.
  EXPECT_EQ(s->currentTexture()->width(), 216);
  EXPECT_EQ(s->currentTexture()->height(), 108);
  Texture* first = s->currentTexture();

  // A little more detail is not worth a new raster...
  Screen::setSize(2200, 1200);
  // 1200 / 10 is 120 pixels per unit, so the ideal width is 240 against the 216 there, about 11%
  // more, and the same texture object stays in use.
  engine.runFrames(1);
  EXPECT_EQ(s->currentTexture(), first);
  // ...a much larger screen (a tablet, a resized window) is.
  Screen::setSize(2732, 2048);
  engine.runFrames(1);
  EXPECT_EQ(s->currentTexture()->width(), 410);  // 2 units x 204.8 px, rounded up
  // The object's scale counts, and the cap keeps textures bounded.
  s->textureFor(*renderer, 5000);
  EXPECT_EQ(s->currentTexture()->width(), Sprite::kMaxRasterSize);
  EXPECT_EQ(s->currentTexture()->height(), Sprite::kMaxRasterSize / 2);
  // The raster shows the art: the frame's centre is the SVG's red.
  EXPECT_TRUE(near(at({0, 0}), kRed));
}

TEST(SpriteRenderer, BoundsFollowRotationScaleAndMirroring) {
  Engine engine;
  // 2 x 1 units, pivot at the centre.
  auto s = Sprite::fromPixels(4, 2, std::vector<uint32_t>(8, 0xffffffffu), "bar", 2);
  // expected is the upright world box around the sprite as turned and scaled. At 45 degrees each
  // half side is (1 + 0.5) x 0.7071 = 1.0607. A negative scale must still give min below max: -2
  // makes the box run from -2 to 2.
  struct Case {
    const char* what;
    Vec3 position, euler, scale;
    Rect expected;
  } cases[] = {
      {"plain", {1, 2, 0}, {0, 0, 0}, {1, 1, 1}, {{0, 1.5f}, {2, 2.5f}}},
      {"turned a quarter", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {{-0.5f, -1}, {0.5f, 1}}},
      {"turned 45 degrees",
       {0, 0, 0},
       {0, 0, 45},
       {1, 1, 1},
       {{-1.0606602f, -1.0606602f}, {1.0606602f, 1.0606602f}}},
      {"mirrored by y turn", {3, 0, 0}, {0, 180, 0}, {1, 1, 1}, {{2, -0.5f}, {4, 0.5f}}},
      {"negative scale", {0, 0, 0}, {0, 0, 0}, {-2, 3, 1}, {{-2, -1.5f}, {2, 1.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* g = engine.createObject("bar");
    g->transform().setPosition(c.position);
    g->transform().setEulerAngles(c.euler);
    g->transform().setLocalScale(c.scale);
    auto* r = g->addComponent<SpriteRenderer>();
    r->sprite = s;
    // Read without running a frame: bounds() must already reflect the transform set just above.
    Rect b = r->bounds();
    EXPECT_NEAR(b.min.x, c.expected.min.x, 1e-4f);
    EXPECT_NEAR(b.min.y, c.expected.min.y, 1e-4f);
    EXPECT_NEAR(b.max.x, c.expected.max.x, 1e-4f);
    EXPECT_NEAR(b.max.y, c.expected.max.y, 1e-4f);
  }
  // Sliced renderers are as big as their size, whatever the art.
  auto* sliced = engine.createObject("panel")->addComponent<SpriteRenderer>();
  sliced->sprite = s;
  sliced->drawMode = SpriteDrawMode::Sliced;
  sliced->size = {6, 4};
  EXPECT_NEAR(sliced->bounds().size().x, 6, 1e-5f);
  EXPECT_NEAR(sliced->bounds().size().y, 4, 1e-5f);
}

TEST_F(RenderFixture, MirroredObjectsDrawMirrored) {
  // Mirrored means that left and right are swapped on screen, and two swaps cancel out, as with
  // flipX on a negative x scale. A negative y scale swaps only top and bottom, which look alike in
  // this sprite, whereas a half turn in the plane swaps the sides as well.
  struct Case {
    const char* what;
    Vec3 euler, scale;
    bool flipX, flipY;
    bool mirrored;
  } cases[] = {
      {"plain", {0, 0, 0}, {1, 1, 1}, false, false, false},
      {"turned 180 about y", {0, 180, 0}, {1, 1, 1}, false, false, true},
      {"negative x scale", {0, 0, 0}, {-1, 1, 1}, false, false, true},
      {"flipX", {0, 0, 0}, {1, 1, 1}, true, false, true},
      {"flipX on a mirrored object", {0, 0, 0}, {-1, 1, 1}, true, false, false},
      {"upside down by negative y scale", {0, 0, 0}, {1, -1, 1}, false, false, false},
      {"turned half round in the plane", {0, 0, 180}, {1, 1, 1}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer* r = addSprite(splitSprite(kRed, kBlue));
    r->transform().setEulerAngles(c.euler);
    r->transform().setLocalScale(c.scale);
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    engine.runFrames(1);
    // x -0.25 and 0.25 are the middles of the two halves of the one-unit sprite, well away from
    // the colour change at 0.
    EXPECT_TRUE(near(at({-0.25f, 0.1f}), c.mirrored ? kBlue : kRed))
        << describe(at({-0.25f, 0.1f}));
    EXPECT_TRUE(near(at({0.25f, 0.1f}), c.mirrored ? kRed : kBlue)) << describe(at({0.25f, 0.1f}));
    // Every case draws at the origin with the same sorting order, so the old sprite has to be gone
    // before the next one is sampled.
    engine.destroy(&r->gameObject());
    engine.runFrames(1);
  }
}

TEST_F(RenderFixture, ColourTintsAndAlphaBlends) {
  SpriteRenderer* r = addSprite(solidSprite(Color::white()));
  r->color = {1, 0.5f, 0, 1};
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0}), {1, 0.5f, 0})) << describe(at({0, 0}));
  r->color = {1, 1, 1, 0.5f};
  engine.runFrames(1);
  // Half of white over the black background: 0.5 x 1 + 0.5 x 0 in each channel.
  EXPECT_TRUE(near(at({0, 0}), {0.5f, 0.5f, 0.5f})) << describe(at({0, 0}));
}

TEST_F(RenderFixture, SlicedSpritesKeepTheirBordersUnstretched) {
  // 4 x 4 source: a one-pixel red frame around blue; one source pixel = 0.25 units.
  std::vector<uint32_t> px(16, rgba(kRed));
  // Index is row x 4 + column, so these are rows 1 and 2, columns 1 and 2: the inner 2 x 2 block.
  for (int i : {5, 6, 9, 10}) px[i] = rgba(kBlue);
  auto s = Sprite::fromPixels(4, 4, px, "frame", 4);
  s->setBorder({1, 1, 1, 1});
  SpriteRenderer* r = addSprite(s);
  r->drawMode = SpriteDrawMode::Sliced;
  r->size = {6, 4};
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0}), kBlue));
  // The right border begins at x 2.75 and the top one at y 1.75. Were the whole picture stretched
  // to 6 x 4, the frame would be 1.5 units wide and 1 high, and this point would be red.
  EXPECT_TRUE(near(at({2.5f, 1.5f}), kBlue));     // stretched middle reaches near the edge
  EXPECT_TRUE(near(at({-2.85f, 0}), kRed));       // left border, 0.25 units wide
  EXPECT_TRUE(near(at({2.85f, -1.85f}), kRed));   // corner
  EXPECT_TRUE(near(at({3.2f, 0}), kBackground));  // outside the 6 x 4 box
  r->transform().setLocalScale({-1, -1, 1});      // mirrored both ways: same frame
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0}), kBlue));
  EXPECT_TRUE(near(at({-2.85f, 0}), kRed));
  EXPECT_TRUE(near(at({2.85f, -1.85f}), kRed));
  EXPECT_TRUE(near(at({2.5f, 1.5f}), kBlue));
}

// Half-transparent pieces laid edge to edge (waves along a shore, halves of a background)
// must read as one: no column drawn twice (a bright seam) and none left out (a dark one),
// wherever the join falls between pixels. Each piece sits on its own parent and is moved by
// a child offset, as animated pieces are, so their edges carry rounding noise.
TEST_F(RenderFixture, PiecesLaidEdgeToEdgeJoinWithoutASeam) {
  // Over black, one layer gives 0.5, two overlapping layers 0.75 and a gap 0, so either kind of
  // seam falls far outside the 0.03 tolerance used below.
  const Color half{1, 1, 1, 0.5f};
  std::vector<Transform*> pieces;
  for (int i = 0; i < 6; ++i) {
    GameObject* holder = engine.createObject("Holder");
    // Centres are 1.1 units apart and each piece is scaled to 1.1 wide, so neighbours share an
    // edge: the first spans -3.25 to -2.15 and the next starts at -2.15.
    holder->transform().setPosition({-2.7f + 1.1f * static_cast<float>(i), 0, 0});
    SpriteRenderer* r = addSprite(solidSprite(half));
    r->transform().setParent(&holder->transform(), false);
    r->transform().setLocalScale({1.1f, 1, 1});
    pieces.push_back(&r->transform());
  }
  for (int step = 0; step < 40; ++step) {
    // Each step moves the strip 0.173 pixels at 10 pixels per unit, about 6.7 pixels over the 40
    // steps, so the joins fall at many different fractions of a pixel.
    const float shift = 0.0173f * static_cast<float>(step);
    for (Transform* t : pieces) t->setLocalPosition({shift, 0, 0});
    engine.runFrames(1);
    // The strip runs from world x -3.25 + shift to 3.35 + shift: check the pixels inside.
    const int first = static_cast<int>(std::ceil(renderer->worldToPixel({-3.25f + shift, 0}).x));
    const int last = static_cast<int>(std::floor(renderer->worldToPixel({3.35f + shift, 0}).x));
    // The outermost columns are skipped, as the strip's ends may cover them only in part. Row 50
    // is world y 0, the middle of the strip.
    for (int x = first + 1; x < last - 1; ++x) {
      const Color c = renderer->pixel(x, 50);
      ASSERT_TRUE(near(c, {0.5f, 0.5f, 0.5f}, 0.03f))
          << "column " << x << " at shift " << shift << ": " << describe(c);
    }
  }
}

TEST_F(RenderFixture, AFoldSquashesItsBandLiftsWhatLiesUnderItAndCanLeaveOutTheBottom) {
  // 2 x 8 source at 2 pixels per unit: 1 x 4 units, bands from the top red, green, blue,
  // white, one unit each (local y 2..1, 1..0, 0..-1, -1..-2).
  std::vector<uint32_t> px;
  // Four pixels are two rows of two, which is one unit high at 2 pixels per unit. Rows run from
  // the top down.
  for (Color c : {kRed, kGreen, kBlue, Color::white()})
    for (int i = 0; i < 4; ++i) px.push_back(rgba(c));
  SpriteRenderer* r = addSprite(Sprite::fromPixels(2, 8, px, "bands", 2));
  // Afterwards red is at 2..1, green at 1..0.5, blue at 0.5..-0.5 and white at -0.5..-1.5. That is
  // why y -1.8, white before the fold, now shows the background and the bounds end at -1.5.
  r->fold(1, 0, 0.5f);  // green squashed to half: 1..0.5; all below up by 0.5
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 1.5f}), kRed)) << describe(at({0, 1.5f}));
  // The squashed band is also darkened, so its green channel is scaled by the renderer's shade;
  // the other bands keep their full colour.
  const Color shadedGreen{0, Renderer::kFoldShade, 0};
  EXPECT_TRUE(near(at({0, 0.75f}), shadedGreen)) << describe(at({0, 0.75f}));
  EXPECT_TRUE(near(at({0, 0.0f}), kBlue)) << describe(at({0, 0.0f}));
  EXPECT_TRUE(near(at({0, -1.0f}), Color::white())) << describe(at({0, -1.0f}));
  EXPECT_TRUE(near(at({0, -1.8f}), kBackground)) << describe(at({0, -1.8f}));
  EXPECT_NEAR(r->bounds().min.y, -1.5f, 1e-5f);
  EXPECT_NEAR(r->bounds().max.y, 2.0f, 1e-5f);

  // The last argument is a height in the unfolded art: what lies below -1 is dropped. That edge is
  // itself lifted by 0.5, so the bounds now end at -0.5.
  r->fold(1, 0, 0.5f, -1);  // and the white band left out
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0.0f}), kBlue));
  EXPECT_TRUE(near(at({0, -1.0f}), kBackground)) << describe(at({0, -1.0f}));
  EXPECT_NEAR(r->bounds().min.y, -0.5f, 1e-5f);

  // Everything returns to its unfolded place, with green unshaded again and white reaching down to
  // -2.
  r->unfold();
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0.5f}), kGreen));
  EXPECT_TRUE(near(at({0, -1.8f}), Color::white()));
  EXPECT_NEAR(r->bounds().min.y, -2.0f, 1e-5f);
}

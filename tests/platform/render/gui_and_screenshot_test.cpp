/*
 * Checks what is drawn over the world, what a saved screenshot holds, how colour tweens run, and
 * how components are set up from scene data. GUI drawing happens inside OnGUI, which runs twice
 * per frame; the rectangles are sorted by the depth in force when each is drawn. The pixel checks
 * rely on a 200 x 100 picture showing 10 units of height, so one unit is 10 pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/component_type.h"
#include "platform/render/gui.h"
#include "platform/render/sprite_tweens.h"
#include "render_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {
// Draws two overlapping rectangles from OnGUI with the depths it is given.
struct Overlay : Component {
  int redDepth = 0, blueDepth = 0;
  int passes = 0;
  void OnGUI() override {
    // Counted before the early return, so the total covers both passes: 2 per frame over 4 frames
    // gives 8.
    ++passes;
    if (Engine::current().guiPass() != 1) return;  // draw in the second pass only
    // Gui::depth is static and applies to the draws that follow. The lower depth ends up on top:
    // with red at -1 and blue at 0, red covers blue. At equal depths the later call wins, which
    // here is blue.
    Gui::depth = redDepth;
    Gui::drawTexture({{0, 0}, {120, 30}}, nullptr, kRed);
    Gui::depth = blueDepth;
    Gui::drawTexture({{100, 0}, {200, 30}}, Gui::whiteTexture(), kBlue);
    // Puts the static depth back, so that it does not carry over to other GUI code.
    Gui::depth = 0;
  }
};
}  // namespace

TEST_F(RenderFixture, GuiDrawsOverTheWorldInDepthOrder) {
  addSprite(solidSprite(kGreen), {0, 4});  // the top middle of the screen, under the GUI
  auto* overlay = engine.createObject("Fader")->addComponent<Overlay>();
  struct Case {
    int red, blue;
    Color overlap;
  } cases[] = {{0, 0, kBlue}, {-1, 0, kRed}, {5, 2, kBlue}, {1, 3, kRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.red) + " vs " + std::to_string(c.blue));
    overlay->redDepth = c.red;
    overlay->blueDepth = c.blue;
    engine.runFrames(1);
    // Pixels with y down from the top-left: row 10 is near the top.
    EXPECT_TRUE(near(renderer->pixel(110, 10), c.overlap));
    EXPECT_TRUE(near(renderer->pixel(50, 10), kRed));
    EXPECT_TRUE(near(renderer->pixel(150, 10), kBlue));
    EXPECT_TRUE(near(renderer->pixel(50, 60), kBackground));
  }
  EXPECT_EQ(overlay->passes, 2 * 4);
  // Outside a GUI pass nothing is queued or drawn.
  Gui::drawTexture({{0, 50}, {200, 100}}, nullptr, kGreen);
  overlay->setEnabled(false);
  engine.runFrames(1);
  // Row 80 is inside the rectangle asked for above, so green here would mean the call had been
  // kept for the next frame.
  EXPECT_TRUE(near(renderer->pixel(50, 80), kBackground));
  EXPECT_TRUE(near(renderer->pixel(100, 10), kGreen));  // the world sprite, now uncovered
}

TEST_F(RenderFixture, ScreenshotIsAPngOfTheLastFrame) {
  camera->backgroundColor = {0, 0, 1};
  addSprite(solidSprite(kRed), {-9.5f, 4.5f});  // the top-left corner unit
  std::string path = (std::filesystem::temp_directory_path() /
                      ("tt_shot_" + std::to_string(SDL_GetTicks64()) + ".png"))
                         .string();
  EXPECT_FALSE(renderer->saveScreenshot(path));  // nothing drawn yet
  engine.runFrames(1);
  ASSERT_TRUE(renderer->saveScreenshot(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // Converting to a fixed format lets each pixel be compared as one 0xRRGGBBAA number, whatever
  // layout the PNG was loaded in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(s->w, 200);
  EXPECT_EQ(s->h, 100);
  // The pitch is the length of a row in bytes and may include padding, so it is divided by 4 and
  // used in place of the width.
  auto px = [&](int x, int y) { return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; };
  EXPECT_EQ(px(3, 3), 0xff0000ffu);     // red, opaque
  EXPECT_EQ(px(150, 60), 0x0000ffffu);  // the background
  SDL_FreeSurface(s);
  std::filesystem::remove(path);
  EXPECT_FALSE(renderer->saveScreenshot("/no/such/folder/shot.png"));
}

TEST_F(RenderFixture, SpriteFadesAndColourTweensEndWithTheirRenderer) {
  SpriteRenderer* r = addSprite(solidSprite(Color::white()));
  tween::fade(*r, 0, 0.5f).setEase(Ease::Linear);
  // At 60 frames a second, 15 frames are 0.25 s, half of the linear fade. The 20 after them carry
  // it past its end, where alpha must be exactly 0.
  engine.runFrames(15);
  EXPECT_NEAR(r->color.a, 0.5f, 0.02f);
  engine.runFrames(20);
  EXPECT_EQ(r->color.a, 0);
  EXPECT_TRUE(near(at({0, 0}), kBackground));
  // The target colour has alpha 1, so the tween also brings the faded sprite back into view.
  tween::color(*r, {1, 0, 0, 1}, 0.2f);
  engine.runFrames(15);
  EXPECT_EQ(r->color, Color(1, 0, 0, 1));
  EXPECT_TRUE(near(at({0, 0}), kRed));
  // A tween of a destroyed renderer stops quietly.
  tween::fade(*r, 0, 1);
  engine.destroy(r);
  engine.runFrames(3);
  // Only 3 frames of a one-second fade have run, so the list is empty because the renderer is
  // gone, not because the tween finished.
  EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST(SpriteRenderer, SettingsAreReadByTheirSceneDataNames) {
  Engine engine;
  const ComponentType* type = ComponentRegistry::get().find("SpriteRenderer");
  ASSERT_TRUE(type);
  auto made = type->create();
  auto* r = dynamic_cast<SpriteRenderer*>(made.get());
  ASSERT_TRUE(r);
  // Loading a field takes a context that resolves object references. None of the settings below
  // holds one, so null will do.
  struct NoRefs : LoadContext {
    GameObject* resolveObject(const Json&) override { return nullptr; }
  } ctx;
  Json data = {{"color", "#ff000080"}, {"flipX", true},        {"sortingLayerName", "Drag_Layer"},
               {"sortingOrder", 7},    {"drawMode", "Sliced"}, {"size", {3, 2}}};
  // Each setting goes the way of scene data: the field is looked up by name, then loads its JSON
  // value into the component.
  for (auto& [name, value] : data.items()) {
    const FieldInfo* f = type->field(name);
    ASSERT_TRUE(f) << name;
    f->load(*r, value, ctx);
  }
  // The last two hex digits are the alpha: 0x80 is 128 of 255, about 0.5.
  EXPECT_NEAR(r->color.a, 128 / 255.0f, 1e-3f);
  EXPECT_TRUE(r->flipX);
  EXPECT_EQ(r->drawLayer(), 3);
  EXPECT_EQ(r->drawOrder(), 7);
  EXPECT_EQ(r->drawMode, SpriteDrawMode::Sliced);
  EXPECT_EQ(r->size, Vec2(3, 2));
  for (const char* name : {"Camera", "LineRenderer", "ParticleSystem"})
    EXPECT_TRUE(ComponentRegistry::get().find(name)) << name;
  const ComponentType* particles = ComponentRegistry::get().find("ParticleSystem");
  for (const char* op : {"Play", "Stop"}) EXPECT_TRUE(particles->operation(op)) << op;
}

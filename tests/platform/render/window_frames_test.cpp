#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define TT_HAVE_LSAN 1
#endif

#include "platform/render/window.h"
#include "render_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {

// A window engine (needs a display: run the tests under xvfb-run; skipped without one) with a
// camera, a backdrop over the whole view and two small sprites in front of it.
class WindowFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
#ifdef TT_HAVE_LSAN
    // The X11 and GL client libraries keep allocations they never free (see window_test).
    __lsan_disable();
    lsanDisabled = true;
#endif
    EngineConfig config;
    config.headless = false;
    config.width = 320;
    config.height = 240;
    engine.emplace(config);
    renderer = Renderer::addTo(*engine);
    if (renderer->isHeadless()) GTEST_SKIP() << "no window could be opened: " << SDL_GetError();
    renderer->setHoldsAmbientFrames(true);
    GameObject* cam = engine->createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->backgroundColor = kBackground;
    backdrop = add(kBlue, {0, 0, 0}, 0);
    backdrop->transform().setLocalScale({20, 12, 1});
    mover = add(kRed, {-2, 0, 0}, 1);
    cover = add(kGreen, {-1.5f, 0, 0}, 2);  // over part of the mover's way
  }
  void TearDown() override {
    engine.reset();
#ifdef TT_HAVE_LSAN
    if (lsanDisabled) __lsan_enable();
#endif
  }

  SpriteRenderer* add(Color c, Vec3 at, int order) {
    GameObject* g = engine->createObject("S");
    g->transform().setPosition(at);
    auto* r = g->addComponent<SpriteRenderer>();
    r->sprite = solidSprite(c);
    r->sortingOrder = order;
    return r;
  }
  // A frame after someone touched the window: not a quiet one.
  void frameAfterInput() {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&motion);
    engine->runFrames(1);
  }

  std::optional<Engine> engine;
  Renderer* renderer = nullptr;
  SpriteRenderer* backdrop = nullptr;
  SpriteRenderer* mover = nullptr;
  SpriteRenderer* cover = nullptr;
  bool lsanDisabled = false;
};

TEST_F(WindowFrames, AnAmbientChangeAloneWaitsForItsRateAndAnyOtherChangeShowsTheFrameAtOnce) {
  mover->setAmbientRate(0.01f);  // one frame in 100 s
  frameAfterInput();
  ASSERT_TRUE(renderer->redrawnLastFrame());
  const int64_t shown = renderer->redrawCount();

  mover->transform().setPosition({-1, 0, 0});
  frameAfterInput();
  EXPECT_FALSE(renderer->redrawnLastFrame());
  EXPECT_GT(renderer->secondsUntilAmbientDue(), 1);
  mover->transform().setPosition({0, 0, 0});
  frameAfterInput();
  EXPECT_FALSE(renderer->redrawnLastFrame()) << "still only the ambient sprite moved";
  EXPECT_EQ(renderer->redrawCount(), shown);

  cover->transform().setPosition({2, 0, 0});
  frameAfterInput();
  EXPECT_TRUE(renderer->redrawnLastFrame());
  EXPECT_LT(renderer->secondsUntilAmbientDue(), 0) << "nothing is held back any more";
  EXPECT_TRUE(near(renderer->pixel(160, 120), kRed)) << "the ambient sprite came along";

  // Showing every frame again (scripted play) holds nothing back.
  renderer->setHoldsAmbientFrames(false);
  mover->transform().setPosition({-3, 0, 0});
  frameAfterInput();
  EXPECT_TRUE(renderer->redrawnLastFrame());
}

TEST_F(WindowFrames, FramesRedrawnOnlyWhereSomethingMovedShowWhatAWholeRedrawShows) {
  frameAfterInput();
  // Under and over the cover, past the backdrop's other sprites, and back.
  for (float x : {-1.5f, -1.0f, 0.5f, 3.0f, -1.8f}) {
    mover->transform().setPosition({x, 0.3f, 0});
    frameAfterInput();
    ASSERT_TRUE(renderer->redrawnLastFrame());
    if (!renderer->keepsFrameInBackBuffer()) continue;  // the texture is not ours to read
    int w = 0, h = 0;
    const std::vector<uint32_t> whole = renderer->readPixels(w, h);  // the frame drawn anew
    ASSERT_EQ(whole.size(), size_t(w) * h);
    std::vector<uint32_t> shown(whole.size());
    SDL_Renderer* sdl = renderer->handle();
    SDL_SetRenderTarget(sdl, nullptr);
    ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA8888, shown.data(), w * 4), 0);
    int differing = 0;
    for (size_t i = 0; i < whole.size(); ++i)
      if ((whole[i] | 0xffu) != (shown[i] | 0xffu)) ++differing;
    EXPECT_EQ(differing, 0) << "with the mover at x " << x;
  }
}

}  // namespace

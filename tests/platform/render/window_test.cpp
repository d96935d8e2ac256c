#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define TT_HAVE_LSAN 1
#endif

#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/services/device.h"
#include "render_fixture.h"

using namespace tt;
using namespace tt::testing;

// Needs a display (run the tests under xvfb-run); skipped without one.
TEST(Window, OpensDrawsAFrameAndClosingAsksToQuit) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
#ifdef TT_HAVE_LSAN
  // The X11 and GL client libraries SDL loads for a window keep allocations they never
  // free and are unloaded before the leak check, so nothing can name them in a
  // suppression. What this test allocates is not leak-checked.
  __lsan_disable();
  struct Reenable {
    ~Reenable() { __lsan_enable(); }
  } reenable;
#endif
  Device::clearQuitRequest();
  {
    EngineConfig config;
    config.headless = false;
    config.width = 320;
    config.height = 240;
    Engine engine(config);
    Renderer* renderer = Renderer::addTo(engine);
    if (renderer->isHeadless()) GTEST_SKIP() << "no window could be opened: " << SDL_GetError();
    Window* window = renderer->window();
    ASSERT_TRUE(window->isOpen());
    EXPECT_STREQ(SDL_GetWindowTitle(window->handle()), "Tiny Trips");
    EXPECT_TRUE(SDL_GetWindowFlags(window->handle()) & SDL_WINDOW_RESIZABLE);
    GameObject* cam = engine.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->backgroundColor = kBlue;
    GameObject* g = engine.createObject("S");
    g->addComponent<SpriteRenderer>()->sprite = solidSprite(kRed);
    engine.runFrames(2);
    // The screen is the drawable size, which high-DPI screens make larger than the window.
    int dw = 0, dh = 0;
    window->drawableSize(dw, dh);
    EXPECT_EQ(Screen::width(), dw);
    EXPECT_EQ(Screen::height(), dh);
    EXPECT_TRUE(near(renderer->pixel(dw / 2, dh / 2), kRed));
    EXPECT_TRUE(near(renderer->pixel(2, 2), kBlue));

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(window->handle());
    SDL_PushEvent(&close);
    engine.runFrames(1);
    EXPECT_TRUE(window->closeRequested());
    EXPECT_TRUE(Device::quitRequested());
  }
  Device::clearQuitRequest();
}

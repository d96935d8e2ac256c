// The game window (not used when headless): resizable, high-DPI aware, "Tiny Trips".
//
// Rules:
// - Drawing happens at the drawable size (real pixels), which on high-DPI screens is larger
//   than the window size in points; Screen follows the drawable size on every resize.
// - Closing the window (or the system's quit event) calls Device::quit(); the frame loop
//   ends when Device::quitRequested() is true.
// - F11 toggles desktop fullscreen. The window watches SDL's events itself (an event
//   watch), so whoever polls the event queue does not need to forward anything.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace tt {

struct WindowDef {
  std::string title = "Tiny Trips";
  int width = 1280;  // window size in points
  int height = 720;
  bool fullscreen = false;  // desktop fullscreen at start
  bool vsync = true;
};

class Window {
 public:
  // Opens the window; check isOpen() (no display, no window).
  explicit Window(WindowDef def = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool isOpen() const { return window_ != nullptr; }
  const WindowDef& def() const { return def_; }
  // Changes the title bar's text (a copy that saves nothing says so there).
  void setTitle(const std::string& title);
  void toggleFullscreen();
  bool isFullscreen() const;
  // Pixels the renderer draws into / points the window covers.
  void drawableSize(int& width, int& height) const;
  void windowSize(int& width, int& height) const;
  // Whether the window was asked to close.
  bool closeRequested() const { return closeRequested_; }
  // Applies what the event watch noticed (resize, F11); the renderer calls it each frame.
  void update();
  // Whether the window's content may have been lost or resized since the last call
  // (shown, exposed, resized, restored): the next frame must be drawn even if unchanged.
  bool takeRedrawRequest() {
    bool r = redrawRequested_;
    redrawRequested_ = false;
    return r;
  }

  // Seconds since the last touch, click, key or wheel turn in this run; 0 while a finger or
  // a mouse button is down.
  double secondsWithoutInput() const;

  SDL_Window* handle() const { return window_; }  // engine code only

 private:
  void learnDensity();
  static int eventWatch(void* self, void* event);
  WindowDef def_;
  SDL_Window* window_ = nullptr;
  bool closeRequested_ = false;
  bool fullscreenToggleRequested_ = false;
  bool sizeChanged_ = true;
  bool redrawRequested_ = true;
  uint64_t lastInputTicks_ = 0;  // SDL_GetTicks64
};

}  // namespace tt

/*
 * Owns the SDL window and turns SDL's events into flags that the frame loop picks up later. The
 * constructor starts SDL video, creates the window, measures the display's density and registers
 * eventWatch, which SDL calls as events arrive. eventWatch notes close, resize, redraw, F11 and
 * input time, and update() then carries out the fullscreen switch. If video or the window fails,
 * window_ stays null, and the size and fullscreen methods test it before calling SDL.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/render/screen.h"
#include "platform/services/device.h"

namespace tt {

Window::Window(WindowDef def) : def_(std::move(def)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::error(std::string("No video: ") + SDL_GetError());
    return;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(def_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             def_.width, def_.height, flags);
  if (!window_) {
    Log::error(std::string("No window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  learnDensity();
  SDL_AddEventWatch([](void* self, SDL_Event* e) { return Window::eventWatch(self, e); }, this);
}

void Window::setTitle(const std::string& title) {
  def_.title = title;
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

// Touch targets are sized in millimetres: tell the screen how many drawn pixels make one.
void Window::learnDensity() {
  float diagonal = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 ||
      diagonal <= 0) {
    Screen::setDotsPerInch(0);
    return;
  }
  Screen::setDotsPerInch(diagonal);
}

Window::~Window() {
  // With a null window_ the constructor either never got video started or has already shut it down
  // again, so a second SDL_QuitSubSystem here would be one too many.
  if (!window_) return;
  SDL_DelEventWatch([](void* self, SDL_Event* e) { return Window::eventWatch(self, e); }, this);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::eventWatch(void* self, void* event) {
  auto* w = static_cast<Window*>(self);
  const SDL_Event& e = *static_cast<SDL_Event*>(event);
  bool ours = e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(w->window_);
  if (e.type == SDL_QUIT || (ours && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
    // Closing the last window makes SDL send both the close event and SDL_QUIT; the flag lets only
    // the first of them call Device::quit().
    if (!w->closeRequested_) {
      w->closeRequested_ = true;
      Device::quit();
    }
  } else if (ours && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    w->sizeChanged_ = true;
    w->redrawRequested_ = true;
  } else if (ours && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                      e.window.event == SDL_WINDOWEVENT_SHOWN ||
                      e.window.event == SDL_WINDOWEVENT_RESTORED ||
                      e.window.event == SDL_WINDOWEVENT_MAXIMIZED)) {
    w->redrawRequested_ = true;
  } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
    // Only noted here: the switch itself waits for update(), outside SDL's event delivery. Key
    // repeats are ignored, so holding F11 toggles once.
    w->fullscreenToggleRequested_ = true;
  }
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      w->lastInputTicks_ = SDL_GetTicks64();
      break;
    default:
      break;
  }
  return 1;
}

double Window::secondsWithoutInput() const {
  // A button or finger held still sends no events, so the tick count alone would report idle time
  // in the middle of a press.
  if (SDL_GetMouseState(nullptr, nullptr) != 0) return 0;
  for (int i = 0, n = SDL_GetNumTouchDevices(); i < n; ++i)
    if (SDL_GetNumTouchFingers(SDL_GetTouchDevice(i)) > 0) return 0;
  // Ticks are milliseconds, so 2500 of them give 2.5. Before the first input lastInputTicks_ is 0
  // and the result is the time since SDL started.
  return double(SDL_GetTicks64() - lastInputTicks_) / 1000.0;
}

void Window::update() {
  if (fullscreenToggleRequested_) {
    fullscreenToggleRequested_ = false;
    toggleFullscreen();
  }
  sizeChanged_ = false;
}

void Window::toggleFullscreen() {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::isFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so this test is true
  // for either kind of fullscreen.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::drawableSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GetWindowSizeInPixels(window_, &width, &height);
}

void Window::windowSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace tt

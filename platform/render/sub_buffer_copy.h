// Shows parts of a window's back buffer without swapping buffers, where the window's OpenGL
// is GLX with GLX_MESA_copy_sub_buffer (Linux desktops, Mesa): only the pixels that changed
// are sent to the screen, and the back buffer, never swapped, keeps the whole frame, so the
// next frame redraws only where something moved.
//
// Rules:
// - find() answers null for any other renderer or video driver (EGL, Wayland, SDL's offscreen
//   driver, a phone, the browser, SDL's software renderer); the renderer then keeps its frame
//   in a texture instead (renderer.h).
// - Rectangles are in the window's pixels, y down; show() flushes SDL's queued drawing first.
// - Nothing of GL or X11 is linked: the functions come from SDL_GL_GetProcAddress.
#pragma once

#include <memory>

struct SDL_Renderer;

namespace tt {

class SubBufferCopy {
 public:
  static std::unique_ptr<SubBufferCopy> find(SDL_Renderer* renderer);
  // Puts the back buffer's rectangle on the screen; the window is `windowHeight` pixels high.
  void show(SDL_Renderer* renderer, int x, int y, int w, int h, int windowHeight);

 private:
  using GetDisplay = void* (*)();
  using GetDrawable = unsigned long (*)();
  using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
  GetDisplay display_ = nullptr;
  GetDrawable drawable_ = nullptr;
  CopySubBuffer copy_ = nullptr;
};

}  // namespace tt

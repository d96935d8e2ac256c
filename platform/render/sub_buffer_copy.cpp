#include "platform/render/sub_buffer_copy.h"

#include <SDL.h>

#include <cstring>

namespace tt {

std::unique_ptr<SubBufferCopy> SubBufferCopy::find(SDL_Renderer* renderer) {
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
  (void)renderer;
  return nullptr;
#else
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strcmp(info.name, "opengl") != 0)
    return nullptr;
  // GLX only under SDL's X11 driver without EGL: elsewhere (the offscreen driver, Wayland,
  // X11 forced onto EGL) SDL_GL_GetProcAddress hands out EGL stubs for the GLX names, and
  // calling them answers garbage.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0 ||
      SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE))
    return nullptr;
  using QueryExtensions = const char* (*)(void*, int);
  auto display = reinterpret_cast<GetDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  auto drawable = reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  auto extensions =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!display || !drawable || !extensions || !copy) return nullptr;
  // The renderer's context is current once it has drawn: SDL makes it so at creation.
  SDL_RenderFlush(renderer);
  void* dpy = display();
  if (!dpy || drawable() == 0) return nullptr;  // an EGL context: no GLX here
  const char* names = extensions(dpy, 0);
  if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return nullptr;
  auto found = std::make_unique<SubBufferCopy>();
  found->display_ = display;
  found->drawable_ = drawable;
  found->copy_ = copy;
  return found;
#endif
}

void SubBufferCopy::show(SDL_Renderer* renderer, int x, int y, int w, int h, int windowHeight) {
  SDL_RenderFlush(renderer);
  // GLX counts rows from the bottom; the copy flushes GL itself.
  copy_(display_(), drawable_(), x, windowHeight - (y + h), w, h);
}

}  // namespace tt

// Bunnymark on our engine: N sprites of one 32x32 texture (or SIZE x SIZE: 4 makes filling
// the pixels negligible, so the engine's own cost shows) bouncing in a 1280x720 window,
// vsync off, SDL's OpenGL renderer. The same program for LÖVE is bench/love_bunnymark;
// bench/bunnymark_vs_love runs both the same way and prints the ratio.
//
//   bunnymark N [frames [SIZE]]   prints "bunnymark N <ms per frame>" over `frames` frames
//                                 (300) after 60 frames of warm-up
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kGravity = 0.5f;  // pixels per frame per frame, as in the classic bunnymark

// The bunnies move in pixels (1 unit = 1 pixel: camera size 360), like LÖVE's program.
struct Bunnies {
  std::vector<tt::Transform*> transforms;
  std::vector<float> x, y, vx, vy;
  uint32_t seed = 1;
  float random() {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / float(1 << 24);
  }
  void add(tt::Engine& engine, const std::shared_ptr<tt::Sprite>& sprite) {
    tt::GameObject* g = engine.createObject("Bunny");
    g->addComponent<tt::SpriteRenderer>()->sprite = sprite;
    transforms.push_back(&g->transform());
    x.push_back(random() * kWidth);
    y.push_back(random() * kHeight);
    vx.push_back(random() * 10);
    vy.push_back(random() * 10 - 5);
  }
  void step() {
    for (size_t i = 0; i < x.size(); ++i) {
      x[i] += vx[i];
      y[i] += vy[i];
      vy[i] += kGravity;
      if (x[i] > kWidth) vx[i] *= -1, x[i] = kWidth;
      if (x[i] < 0) vx[i] *= -1, x[i] = 0;
      if (y[i] > kHeight) {
        vy[i] *= -0.85f;
        y[i] = kHeight;
        if (random() > 0.5f) vy[i] -= random() * 6;
      }
      if (y[i] < 0) vy[i] = 0, y[i] = 0;
      // Screen pixels (y down) to world units (y up, origin at the centre).
      transforms[i]->setPosition({x[i] - kWidth / 2.0f, kHeight / 2.0f - y[i], 0});
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
  const int size = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 32) : 32;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  tt::Log::setEcho(false);
  tt::EngineConfig config;
  config.headless = false;
  config.width = kWidth;
  config.height = kHeight;
  tt::Engine engine(config);
  tt::Renderer* renderer = tt::Renderer::addTo(engine);
  if (renderer->isHeadless()) {
    std::fprintf(stderr, "bunnymark: no window (run under xvfb-run)\n");
    return 1;
  }
  tt::GameObject* cam = engine.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 0, -10});
  auto* camera = cam->addComponent<tt::Camera>();
  camera->orthographicSize = kHeight / 2.0f;
  // One 32x32 texture: a white rabbit-ish blob with an outline, at 1 pixel per unit.
  std::vector<uint32_t> pixels(32 * 32, 0);
  for (int py = 0; py < 32; ++py)
    for (int px = 0; px < 32; ++px) {
      float dx = px - 15.5f, dy = py - 17.5f;
      float d = dx * dx + dy * dy;
      if (d < 196) pixels[py * 32 + px] = d < 144 ? 0xf4f0ecffu : 0x8a6f5cffu;
      if ((px == 10 || px == 11 || px == 20 || px == 21) && py < 8)
        pixels[py * 32 + px] = 0xf4f0ecffu;
    }
  // Smaller bunnies: the picture's top-left corner.
  std::vector<uint32_t> picture(size_t(size) * size);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px)
      picture[py * size + px] = size == 32 ? pixels[py * 32 + px] : 0xf4f0ecffu;
  auto sprite = tt::Sprite::fromPixels(size, size, picture, "bunny", 1);
  Bunnies bunnies;
  for (int i = 0; i < count; ++i) bunnies.add(engine, sprite);

  auto frame = [&] {
    bunnies.step();
    engine.step(1.0f / 60);
  };
  for (int i = 0; i < 60; ++i) frame();
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer->handle(), &info);
  std::printf("bunnymark %d %.3f ms per frame (%s, %d draw calls)\n", count, ms / frames, info.name,
              renderer->drawCallCount());
  return 0;
}

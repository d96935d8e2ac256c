// The engine's sprite drawing against a bare SDL loop over the same textures.
//
// Both draw the same N sprites (4 textures, each in one run of consecutive sprites) into the
// same software-rendered 1280 x 720 frame and merge the same way: one SDL_RenderGeometry call
// per run of one texture. Each iteration draws one engine frame and one bare frame, so both
// see the same machine state; the counters report milliseconds per frame and engine / bare.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

using namespace tt;

namespace {

struct Placed {
  Vec2 position;
  int sprite;
};

// A 32 x 32 disc-ish sprite so blending does real work.
std::shared_ptr<Sprite> makeSprite(uint32_t rgb, int index) {
  std::vector<uint32_t> px(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int dx = x - 16, dy = y - 16;
      px[y * 32 + x] = (dx * dx + dy * dy < 256) ? (rgb << 8) | 0xffu : 0;
    }
  return Sprite::fromPixels(32, 32, std::move(px), "bench" + std::to_string(index));
}

void BM_SpritesEngineVsBare(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Log::setEcho(false);
  Engine engine(EngineConfig{true, 1280, 720});
  Renderer* renderer = Renderer::addTo(engine);
  GameObject* camObject = engine.createObject("Main Camera");
  camObject->setTag("MainCamera");
  camObject->addComponent<Camera>();

  std::vector<std::shared_ptr<Sprite>> sprites;
  for (uint32_t rgb : {0xff4040u, 0x40ff40u, 0x4040ffu, 0xffff40u})
    sprites.push_back(makeSprite(rgb, static_cast<int>(sprites.size())));

  // Spread over the visible 17.8 x 10 units, deterministically.
  std::vector<Placed> placed(n);
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0f;
  };
  for (int i = 0; i < n; ++i) {
    placed[i] = {{next() * 17.0f - 8.5f, next() * 9.4f - 4.7f}, i * 4 / n};
    GameObject* g = engine.createObject("sprite");
    g->transform().setPosition({placed[i].position.x, placed[i].position.y, 0});
    g->addComponent<SpriteRenderer>()->sprite = sprites[placed[i].sprite];
  }
  engine.runFrames(2);  // rasterise, sort, warm up
  SDL_Renderer* sdl = renderer->handle();

  // The bare loop: the same quads from plain positions, one geometry call per texture run.
  struct V {
    float x, y;
    SDL_Color c;
    float u, v;
  };
  std::vector<V> verts;
  std::vector<int> idx;
  verts.reserve(4 * n);
  idx.reserve(6 * n);
  const float ppu = 720.0f / 10.0f, halfW = 640, halfH = 360;
  auto bareFrame = [&] {
    SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
    SDL_RenderClear(sdl);
    const Texture* current = nullptr;
    auto flush = [&] {
      if (idx.empty()) return;
      SDL_RenderGeometryRaw(sdl, current->handle(), &verts[0].x, sizeof(V), &verts[0].c, sizeof(V),
                            &verts[0].u, sizeof(V), static_cast<int>(verts.size()), idx.data(),
                            static_cast<int>(idx.size()), sizeof(int));
      verts.clear();
      idx.clear();
    };
    for (const Placed& p : placed) {
      Sprite& s = *sprites[p.sprite];
      const Texture* t = s.currentTexture();
      if (t != current) {
        flush();
        current = t;
      }
      Vec2 half = s.size() * 0.5f;
      float x0 = (p.position.x - half.x) * ppu + halfW, x1 = (p.position.x + half.x) * ppu + halfW;
      float y0 = halfH - (p.position.y + half.y) * ppu, y1 = halfH - (p.position.y - half.y) * ppu;
      int base = static_cast<int>(verts.size());
      SDL_Color white{255, 255, 255, 255};
      verts.push_back({x0, y0, white, 0, 0});
      verts.push_back({x1, y0, white, 1, 0});
      verts.push_back({x1, y1, white, 1, 1});
      verts.push_back({x0, y1, white, 0, 1});
      for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    flush();
    SDL_RenderFlush(sdl);
  };
  auto engineFrame = [&] {
    renderer->draw();
    renderer->endFrame();
    SDL_RenderFlush(sdl);
  };

  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    engineFrame();
    auto t1 = Clock::now();
    bareFrame();
    auto t2 = Clock::now();
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engineSeconds / frames * 1e3;
  state.counters["bare_ms"] = bareSeconds / frames * 1e3;
  state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
  state.counters["draw_calls"] = renderer->drawCallCount();
}

BENCHMARK(BM_SpritesEngineVsBare)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

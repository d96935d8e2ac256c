// libFuzzer target: any bytes as an SVG sprite go the game's way, through the sprite's size
// reading and the art cache's rasterising on a worker thread, and give a picture of the asked
// size or a message, never a crash, a hang or a leak of ours. Seeds: the game's SVGs.
//
// SDL_image's SVG reader loses 16 bytes on an SVG whose XML ends early (cut by a NUL byte or
// the end of the text): tests/fuzz/lsan.supp suppresses only memory allocated while inside it,
// with stacks fully unwound (tools/fuzz; the fast unwinder skips SDL's frames). A leak of ours
// is still reported: TT_FUZZ_LEAK_CHECK=new or =sdl leaks on purpose (memory of ours, an SDL
// object of ours) and tools/fuzz checks both are reported before it fuzzes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"
#include "platform/render/art_cache.h"
#include "platform/render/sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string leakOnPurpose = [] {
    tt::Log::setEcho(false);
    tt::ArtCache::get().setDiskFolder("");
    const char* check = std::getenv("TT_FUZZ_LEAK_CHECK");
    return std::string(check ? check : "");
  }();
  if (leakOnPurpose == "new") {
    char* lost = new char[100];  // a leak of ours: the pointer is dropped at once
    asm volatile("" : : "g"(lost) : "memory");
  } else if (leakOnPurpose == "sdl") {
    // SDL memory of ours, which the tests' broad suppression of SDL would hide.
    SDL_RWops* lost = SDL_RWFromConstMem(data, static_cast<int>(size));
    asm volatile("" : : "g"(lost) : "memory");
  }
  auto svg = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  // A sprite without a usable size is refused at load, before any art is asked for.
  auto sprite = tt::Sprite::fromSvgText(*svg, "fuzz");
  if (!sprite) return 0;
  // A small raster of the sprite's shape, as a distant view would ask for.
  const tt::Vec2 source = sprite->sourceSize();
  const float longest = std::max(source.x, source.y);
  const float scale = std::isfinite(longest) && longest > 0 ? 24 / longest : 1;
  auto side = [&](float s) {
    const float pixels = std::isfinite(s * scale) ? s * scale : 1;
    return std::clamp(static_cast<int>(std::ceil(pixels)), 1, 24);
  };
  const tt::ArtKey key{tt::ArtCache::contentHash(*svg), side(source.x), side(source.y)};
  tt::ArtImage image;
  switch (tt::ArtCache::get().take(svg, key, image, true)) {
    case tt::ArtCache::State::Ready:
      if (image.width != key.width || image.height != key.height || !image.pixels) __builtin_trap();
      break;
    case tt::ArtCache::State::Failed:
      if (image.error.empty()) __builtin_trap();  // a failure must always say why
      break;
    case tt::ArtCache::State::Pending:
      __builtin_trap();  // waited for, so it must have finished
  }
  // Failures stay in memory so they are not retried every frame; a fuzzer would fill it.
  tt::ArtCache::get().dropUntaken();
  tt::Log::clearCapture();
  return 0;
}
